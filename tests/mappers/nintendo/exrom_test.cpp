// SPDX-License-Identifier: GPL-3.0-or-later
// MMC5 (ExROM) against its register description: the four PRG modes, PRG RAM
// in the ROM windows and its write protection, the page layout of the two RAM
// chips, the four CHR modes with both register sets, ExRAM and the multiplier.
#include "tests/support/boardcases.h"

using namespace simtest;
using zsim::Board;

namespace {

constexpr uint32_t kPrg = 256 * KiB; // 32 banks of 8 KiB
constexpr uint32_t kChr = 256 * KiB;

TEST(Exrom, PrgModes) {
    runCases("exrom", kPrg, kChr,
             {{"mode 3: four 8 KiB banks, $5117 is ROM whatever its bit 7",
               {{0x5100, 3}, {0x5114, 0x81}, {0x5115, 0x85}, {0x5116, 0x89}, {0x5117, 0x0A}},
               {{Bus::Cpu, 0x8000, 1 * k8k},
                {Bus::Cpu, 0xA000, 5 * k8k},
                {Bus::Cpu, 0xC000, 9 * k8k},
                {Bus::Cpu, 0xFC00, 10 * k8k + 7 * k1k}}},
              {"mode 0: $5117 picks 32 KiB, its low two bits ignored",
               {{0x5100, 0}, {0x5117, 0x87}},
               {{Bus::Cpu, 0x8000, 4 * k8k}, {Bus::Cpu, 0xE000, 7 * k8k}}},
              {"mode 1: $5115 and $5117 pick 16 KiB, low bit ignored",
               {{0x5100, 1}, {0x5115, 0x83}, {0x5117, 0x0D}},
               {{Bus::Cpu, 0x8000, 2 * k8k},
                {Bus::Cpu, 0xA000, 3 * k8k},
                {Bus::Cpu, 0xC000, 12 * k8k},
                {Bus::Cpu, 0xE000, 13 * k8k}}},
              {"mode 2: 16 KiB from $5115, 8 KiB from $5116 and $5117",
               {{0x5100, 2}, {0x5115, 0x85}, {0x5116, 0x87}, {0x5117, 0x09}},
               {{Bus::Cpu, 0x8000, 4 * k8k},
                {Bus::Cpu, 0xA000, 5 * k8k},
                {Bus::Cpu, 0xC000, 7 * k8k},
                {Bus::Cpu, 0xE000, 9 * k8k}}},
              {"bank numbers wrap at the ROM size",
               {{0x5114, 0x80 | 33}},
               {{Bus::Cpu, 0x8000, 1 * k8k}}}});
}

struct RamFixture : ::testing::Test {
    zsim::CartImage img = zsim::makeTestCart(5, kPrg, kChr);
    std::unique_ptr<Board> board = build("exrom", img);
    void write(uint16_t addr, uint8_t value) { board->cpuWrite(addr, value); }
    uint8_t read(uint16_t addr) { return board->cpuRead(addr); }
    void unlock() {
        write(0x5102, 0x02);
        write(0x5103, 0x01);
    }
};

TEST_F(RamFixture, WritesNeedBothProtectKeys) {
    const struct {
        const char* what;
        uint8_t p1, p2;
        bool written;
    } cases[] = {
        {"power-on", 0x00, 0x00, false},
        {"first key only", 0x02, 0x00, false},
        {"second key only", 0x00, 0x01, false},
        {"both keys", 0x02, 0x01, true},
        {"upper bits are ignored", 0xFE, 0xFD, true},
    };
    uint8_t value = 0x40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(0x5102, c.p1);
        write(0x5103, c.p2);
        const uint8_t before = read(0x6123);
        write(0x6123, ++value);
        EXPECT_EQ(read(0x6123), c.written ? value : before) << "reads work regardless";
    }
}

TEST_F(RamFixture, PagesOfTheTwoChips) {
    // $5113 bit 2 selects the second 32 KiB chip: page 4 is its first page,
    // where ETROM keeps its second 8 KiB chip.
    unlock();
    for (uint8_t page = 0; page < 8; ++page) {
        write(0x5113, page);
        write(0x6000, static_cast<uint8_t>(0xA0 + page));
    }
    for (uint32_t page = 0; page < 8; ++page)
        EXPECT_EQ(board->saveRam()[page * k8k], 0xA0 + page) << "page " << page;
    write(0x5113, 0x0C); // only three bits count
    EXPECT_EQ(read(0x6000), 0xA4);
}

TEST_F(RamFixture, RamInTheRomWindows) {
    unlock();
    write(0x5113, 3);
    write(0x6010, 0x5A);
    write(0x5114, 0x03); // bit 7 clear: RAM page 3 at $8000
    EXPECT_EQ(read(0x8010), 0x5A);
    write(0x9FFF, 0x77);
    EXPECT_EQ(read(0x7FFF), 0x77) << "the same RAM through $6000";
    write(0x5114, 0x83);
    EXPECT_EQ(simtest::windowSource(*board, img, Bus::Cpu, 0x8000), simtest::chunk(3 * k8k));
    write(0x8010, 0x00);
    EXPECT_EQ(board->saveRam()[3 * k8k + 0x10], 0x5A) << "a ROM window takes no writes";
    // Mode 1's 16 KiB window holds two consecutive RAM pages.
    write(0x5100, 1);
    write(0x5115, 0x02);
    EXPECT_EQ(read(0xBFFF), 0x77);
    // $5117 is ROM in every mode.
    write(0x5100, 3);
    write(0x5117, 0x03);
    EXPECT_EQ(simtest::windowSource(*board, img, Bus::Cpu, 0xE000), simtest::chunk(3 * k8k));
}

TEST(Exrom, ChrModesWithEightPixelSprites) {
    runCases("exrom", kPrg, kChr,
             {{"mode 0: $5127 picks 8 KiB",
               {{0x5101, 0}, {0x5127, 3}},
               {{Bus::Ppu, 0x0000, 3 * k8k}, {Bus::Ppu, 0x1C00, 3 * k8k + 7 * k1k}}},
              {"mode 1: $5123 and $5127 pick 4 KiB",
               {{0x5101, 1}, {0x5123, 2}, {0x5127, 5}},
               {{Bus::Ppu, 0x0000, 8 * k1k}, {Bus::Ppu, 0x1000, 20 * k1k}}},
              {"mode 2: the odd registers pick 2 KiB",
               {{0x5101, 2}, {0x5121, 1}, {0x5123, 4}, {0x5125, 6}, {0x5127, 9}},
               {{Bus::Ppu, 0x0000, 2 * k1k},
                {Bus::Ppu, 0x0C00, 9 * k1k},
                {Bus::Ppu, 0x1000, 12 * k1k},
                {Bus::Ppu, 0x1800, 18 * k1k}}},
              {"mode 3: one register per 1 KiB",
               {{0x5101, 3}, {0x5120, 10}, {0x5123, 13}, {0x5127, 17}},
               {{Bus::Ppu, 0x0000, 10 * k1k},
                {Bus::Ppu, 0x0C00, 13 * k1k},
                {Bus::Ppu, 0x1C00, 17 * k1k}}},
              {"the background set is ignored with 8x8 sprites",
               {{0x5101, 0}, {0x5127, 3}, {0x512B, 6}},
               {{Bus::Ppu, 0x0000, 3 * k8k}}}});
}

TEST(Exrom, ChrWithSixteenPixelSprites) {
    // With 8x16 sprites, fetches outside rendering use the set written last.
    runCases("exrom", kPrg, kChr,
             {{"background set written last, mode 3 repeats $5128-$512B",
               {{0x2000, 0x20}, {0x5101, 3}, {0x5120, 1}, {0x5128, 20}, {0x512B, 23}},
               {{Bus::Ppu, 0x0000, 20 * k1k},
                {Bus::Ppu, 0x0C00, 23 * k1k},
                {Bus::Ppu, 0x1000, 20 * k1k}}},
              {"background set, mode 2: $5129 and $512B repeat in both tables",
               {{0x2000, 0x20}, {0x5101, 2}, {0x5129, 3}, {0x512B, 7}},
               {{Bus::Ppu, 0x0000, 6 * k1k},
                {Bus::Ppu, 0x0800, 14 * k1k},
                {Bus::Ppu, 0x1000, 6 * k1k},
                {Bus::Ppu, 0x1800, 14 * k1k}}},
              {"sprite set written last",
               {{0x2000, 0x20}, {0x5101, 0}, {0x512B, 6}, {0x5127, 3}},
               {{Bus::Ppu, 0x0000, 3 * k8k}}},
              {"the PPU control register repeats every 8 bytes up to $3FFF",
               {{0x3FF8, 0x20}, {0x5101, 0}, {0x5127, 3}, {0x512B, 6}},
               {{Bus::Ppu, 0x0000, 6 * k8k}}}});
}

TEST(Exrom, UpperChrBitsAreLatchedWithEachRegister) {
    runCases("exrom", kPrg, 512 * KiB,
             {{"$5130 before the register write",
               {{0x5101, 3}, {0x5130, 1}, {0x5120, 5}, {0x5130, 0}, {0x5121, 6}},
               {{Bus::Ppu, 0x0000, 261 * k1k}, {Bus::Ppu, 0x0400, 6 * k1k}}}});
}

TEST_F(RamFixture, ExramAndMultiplier) {
    write(0x5C00, 0x11);
    EXPECT_EQ(read(0x5C00), zsim::kOpenBus) << "modes 0 and 1 keep ExRAM for the PPU";
    write(0x5104, 2);
    write(0x5FFF, 0x22);
    EXPECT_EQ(read(0x5FFF), 0x22);
    write(0x5104, 3);
    write(0x5FFF, 0x33);
    EXPECT_EQ(read(0x5FFF), 0x22) << "mode 3 is read-only";
    write(0x5205, 200);
    write(0x5206, 150);
    EXPECT_EQ(read(0x5205), (200 * 150) & 0xFF);
    EXPECT_EQ(read(0x5206), (200 * 150) >> 8);
    EXPECT_EQ(read(0x5104), zsim::kOpenBus) << "a write-only register";
}

} // namespace
