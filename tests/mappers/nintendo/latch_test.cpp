// SPDX-License-Identifier: GPL-3.0-or-later
// MMC2 (PxROM) and MMC4 (FxROM): PRG banking, and the CHR latches that the
// PPU sets by fetching tiles $FD and $FE, on the byte that triggers them.
#include "tests/support/boardcases.h"

#include <sstream>

using namespace simtest;

namespace {

TEST(Pxrom, PrgBankAndFixedBanks) {
    runCases("pxrom", 128 * KiB, 128 * KiB,
             {{"$A000 switches 8 KiB at $8000, the last three follow",
               {{0xA000, 5}},
               {{Bus::Cpu, 0x8000, 5 * k8k},
                {Bus::Cpu, 0xA000, 13 * k8k},
                {Bus::Cpu, 0xC000, 14 * k8k},
                {Bus::Cpu, 0xE000, 15 * k8k}}},
              {"the register is decoded on A12-A15 only",
               {{0xAFFF, 2}, {0x9000, 7}},
               {{Bus::Cpu, 0x8000, 2 * k8k}}}});
}

TEST(Fxrom, PrgBankAndSaveRam) {
    runCases("fxrom", 256 * KiB, 128 * KiB,
             {{"$A000 switches 16 KiB at $8000, the last 16 KiB is fixed",
               {{0xA000, 3}},
               {{Bus::Cpu, 0x8000, 12 * k4k},
                {Bus::Cpu, 0xBC00, 15 * k4k + 3 * KiB},
                {Bus::Cpu, 0xC000, 240 * KiB}}}});
    auto board = build("fxrom", zsim::makeTestCart(10, 128 * KiB, 128 * KiB));
    board->cpuWrite(0x6000, 0x3C);
    EXPECT_EQ(board->cpuRead(0x6000), 0x3C) << "no enable register: always on";
    EXPECT_TRUE(board->battery());
}

// The four CHR registers each hold a distinct bank, so every PPU read names
// the register that served it.
struct LatchCase {
    const char* board;
    uint16_t trigger; // the PPU address read
    int table;        // the latch it belongs to: 0 for $0000, 1 for $1000
    bool setsFd;      // which register the trigger aims at: $FD, else $FE
    bool fires;       // whether this chip takes the address as the trigger
};

TEST(Latches, TriggerAddressesPerChip) {
    const LatchCase cases[] = {
        {"pxrom", 0x0FD8, 0, true, true},  {"pxrom", 0x0FD9, 0, true, false},
        {"pxrom", 0x0FE8, 0, false, true}, {"pxrom", 0x0FEF, 0, false, false},
        {"pxrom", 0x1FD8, 1, true, true},  {"pxrom", 0x1FDF, 1, true, true},
        {"pxrom", 0x1FE8, 1, false, true}, {"pxrom", 0x1FF0, 1, false, false},
        {"pxrom", 0x0FD0, 0, true, false}, {"fxrom", 0x0FD8, 0, true, true},
        {"fxrom", 0x0FDF, 0, true, true},  {"fxrom", 0x0FEF, 0, false, true},
        {"fxrom", 0x1FDC, 1, true, true},  {"fxrom", 0x1FE0, 1, false, false},
    };
    for (const LatchCase& c : cases) {
        std::ostringstream what;
        what << c.board << " read of $" << std::hex << c.trigger;
        SCOPED_TRACE(what.str());
        const zsim::CartImage img = zsim::makeTestCart(9, 128 * KiB, 128 * KiB);
        auto board = build(c.board, img);
        ASSERT_TRUE(board);
        writeAll(*board, {{0xB000, 4}, {0xC000, 5}, {0xD000, 6}, {0xE000, 7}});
        const uint16_t base = c.table ? 0x1000 : 0x0000;
        // Power-on leaves both latches on $FE; move the one under test to
        // the other side first where the trigger aims at $FE.
        if (!c.setsFd) board->ppuRead(static_cast<uint16_t>(base + 0x0FD8));
        const uint32_t before = c.setsFd ? 5 + 2 * c.table : 4 + 2 * c.table;
        const uint32_t after = c.fires ? (c.setsFd ? 4 + 2 * c.table : 5 + 2 * c.table) : before;
        const uint8_t seen = board->ppuRead(c.trigger);
        EXPECT_EQ(seen, img.chr[before * k4k + (c.trigger & 0x0FFF)])
            << "the triggering fetch still comes from the old bank";
        EXPECT_EQ(simtest::windowSource(*board, img, Bus::Ppu, base), simtest::chunk(after * k4k));
    }
}

TEST(Latches, BothRegistersEqualMakeTheLatchIrrelevant) {
    const zsim::CartImage img = zsim::makeTestCart(9, 128 * KiB, 128 * KiB);
    auto board = build("pxrom", img);
    writeAll(*board, {{0xB000, 8}, {0xC000, 8}, {0xD000, 9}, {0xE000, 9}});
    for (uint16_t a = 0; a < 0x2000; a += static_cast<uint16_t>(KiB))
        EXPECT_EQ(simtest::windowSource(*board, img, Bus::Ppu, a), simtest::chunk(8 * k4k + a));
}

} // namespace
