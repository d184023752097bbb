// SPDX-License-Identifier: GPL-3.0-or-later
// The smaller Nintendo boards against their register descriptions:
// CPROM, BNROM/NINA-001, TxSROM, TQROM, UN1ROM, UNROM+74HC08, the protected
// CNROM, MMC1A SxROM and NES-EVENT.
#include "tests/support/boardcases.h"

#include "sim/boards/boards.h"

using namespace simtest;

namespace {

TEST(Cprom, FourPagesOfChrRamBehindTheUpperTable) {
    auto board = build("cprom", zsim::makeTestCart(13, 32 * KiB, 0));
    ASSERT_TRUE(board);
    // Mark each page through the switched table, then look at all of them.
    for (uint8_t page = 0; page < 4; ++page) {
        board->cpuWrite(0x8000, page);
        board->ppuWrite(0x1000, static_cast<uint8_t>(0xC0 + page));
        board->ppuWrite(0x1FFF, static_cast<uint8_t>(0xD0 + page));
    }
    for (uint8_t page = 0; page < 4; ++page) {
        board->cpuWrite(0xFFFF, static_cast<uint8_t>(0xFC | page)); // two bits count
        EXPECT_EQ(board->ppuRead(0x1000), 0xC0 + page);
        EXPECT_EQ(board->ppuRead(0x1FFF), 0xD0 + page);
    }
    EXPECT_EQ(board->ppuRead(0x0000), 0xC0) << "$0000-$0FFF is page 0 for good";
}

TEST(Bnrom, LatchAndNina001Registers) {
    runCases("bnrom", 128 * KiB, 0,
             {{"BNROM: any write to $8000-$FFFF picks 32 KiB",
               {{0xC123, 2}},
               {{Bus::Cpu, 0x8000, 2 * k32k}, {Bus::Cpu, 0xFC00, 3 * k32k - k1k}}},
              {"BNROM: $7FFD is not a register", {{0x7FFD, 0}}, {{Bus::Cpu, 0x8000, 3 * k32k}}}});
    runCases("bnrom", 64 * KiB, 64 * KiB,
             {{"NINA-001: $7FFD picks 32 KiB, $7FFE/$7FFF 4 KiB of CHR",
               {{0x7FFD, 0}, {0x7FFE, 3}, {0x7FFF, 14}},
               {{Bus::Cpu, 0x8000, 0}, {Bus::Ppu, 0x0000, 3 * k4k}, {Bus::Ppu, 0x1000, 14 * k4k}}},
              {"NINA-001: writes to $8000-$FFFF do nothing",
               {{0x8000, 0}, {0xFFFF, 0}},
               {{Bus::Cpu, 0x8000, k32k}}}});
}

TEST(Txsrom, ChrA17IsTheNametableNotChr) {
    // Bank values with bit 7 set show the same CHR as without it.
    runCases("txsrom", 256 * KiB, 128 * KiB,
             {{"R0 with bit 7, R2 with bit 7",
               banks({{0, 0x84}, {2, 0x8B}, {6, 3}}),
               {{Bus::Ppu, 0x0000, 4 * k1k},
                {Bus::Ppu, 0x0400, 5 * k1k},
                {Bus::Ppu, 0x1000, 11 * k1k},
                {Bus::Cpu, 0x8000, 3 * k8k}}}});
    struct {
        const char* what;
        std::vector<Write> writes;
        zsim::Mirroring mirroring;
    } cases[] = {
        {"R0 and R1 clear", banks({{0, 0x00}, {1, 0x02}}), zsim::Mirroring::SingleLower},
        {"R0 and R1 set", banks({{0, 0x80}, {1, 0x82}}), zsim::Mirroring::SingleUpper},
        {"R1 only", banks({{0, 0x00}, {1, 0x82}}), zsim::Mirroring::Horizontal},
        {"inverted CHR: R2-R5 per quadrant",
         banks({{2, 0x00}, {3, 0x80}, {4, 0x00}, {5, 0x80}}, 0x80), zsim::Mirroring::Vertical},
        {"the mirroring register is not connected",
         {{0xA000, 0x01}, {0xA000, 0x00}},
         zsim::Mirroring::SingleLower},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = build("txsrom", zsim::makeTestCart(118, 128 * KiB, 128 * KiB));
        writeAll(*board, c.writes);
        EXPECT_EQ(board->mirroring(), c.mirroring);
    }
}

TEST(Tqrom, BankBitSixPicksTheChrRam) {
    const zsim::CartImage img = zsim::makeTestCart(119, 128 * KiB, 64 * KiB);
    auto board = build("tqrom", img);
    ASSERT_TRUE(board);
    writeAll(*board, banks({{2, 0x41}, {3, 0x47}, {4, 0x09}}));
    board->ppuWrite(0x1000, 0x11); // RAM page 1
    board->ppuWrite(0x1400, 0x77); // RAM page 7
    board->ppuWrite(0x1800, 0x99); // ROM: ignored
    EXPECT_EQ(simtest::windowSource(*board, img, Bus::Ppu, 0x1800), simtest::chunk(9 * k1k));
    writeAll(*board, banks({{5, 0x41}}));
    EXPECT_EQ(board->ppuRead(0x1C00), 0x11) << "the same RAM page through another register";
    writeAll(*board, banks({{2, 0x01}}));
    EXPECT_EQ(simtest::windowSource(*board, img, Bus::Ppu, 0x1000), simtest::chunk(1 * k1k));
    EXPECT_EQ(board->ppuRead(0x1400), 0x77);
}

TEST(DiscreteBoards, PrgLatches) {
    runCases("un1rom", 128 * KiB, 0,
             {{"bits 2-4 switch 16 KiB at $8000",
               {{0x8000, 5 << 2}},
               {{Bus::Cpu, 0x8000, 5 * k16k}, {Bus::Cpu, 0xC000, 7 * k16k}}},
              {"bits 0-1 and 5-7 are not part of it",
               {{0x8000, 0xE3 | (2 << 2)}},
               {{Bus::Cpu, 0x8000, 2 * k16k}}}});
    runCases("unrom-74hc08", 128 * KiB, 0,
             {{"the first bank is fixed, the upper window switches",
               {{0x8000, 3}},
               {{Bus::Cpu, 0x8000, 0},
                {Bus::Cpu, 0xC000, 3 * k16k},
                {Bus::Cpu, 0xFC00, 4 * k16k - k1k}}}});
}

TEST(CnromProtected, ChrAnswersOnlyToTheUnlockValue) {
    const zsim::CartImage img = zsim::makeTestCart(185, 32 * KiB, 8 * KiB);
    auto board = build("cnrom-protected", img);
    ASSERT_TRUE(board);
    for (uint8_t value : {0x01, 0x02, 0x03, 0x00, 0xFC}) {
        SCOPED_TRACE(int(value));
        board->cpuWrite(0x8000, value);
        const bool unlocked = (value & 3) == 0;
        EXPECT_EQ(board->ppuRead(0x0100), unlocked ? img.chr[0x0100] : zsim::kOpenBus);
        EXPECT_EQ(simtest::windowSource(*board, img, Bus::Cpu, 0x8000), simtest::chunk(0))
            << "PRG is never locked";
    }
}

TEST(SxromMmc1a, SaveRamIgnoresTheDisableBit) {
    const zsim::CartImage img = zsim::makeTestCart(155, 128 * KiB, 128 * KiB);
    auto board = build("sxrom-mmc1a", img);
    ASSERT_TRUE(board);
    writeAll(*board, mmc1({{0xE000, 0x10 | 2}}));
    board->cpuWrite(0x6000, 0x42);
    EXPECT_EQ(board->cpuRead(0x6000), 0x42) << "an MMC1B would have disabled the RAM";
    EXPECT_EQ(simtest::windowSource(*board, img, Bus::Cpu, 0x8000), simtest::chunk(2 * k16k));
    runCases("sxrom-mmc1a", 128 * KiB, 128 * KiB,
             {{"32 KiB PRG and 4 KiB CHR modes",
               mmc1({{0x8000, 0x10}, {0xE000, 5}, {0xA000, 7}, {0xC000, 30}}),
               {{Bus::Cpu, 0x8000, 2 * k32k},
                {Bus::Cpu, 0xC000, 5 * k16k},
                {Bus::Ppu, 0x0000, 7 * k4k},
                {Bus::Ppu, 0x1000, 30 * k4k}}}});
}

// NES-EVENT is not in the board table: it powers on showing the first
// 32 KiB, not the last bank.
TEST(NesEvent, LockedUntilTheTimerBitToggles) {
    const zsim::CartImage img = zsim::makeTestCart(105, 256 * KiB, 0);
    auto board = zsim::boards::makeNesEvent(img);
    const auto shows = [&](uint16_t addr) {
        return simtest::windowSource(*board, img, Bus::Cpu, addr);
    };
    EXPECT_EQ(shows(0xE000), simtest::chunk(3 * k8k)) << "power-on view";
    writeAll(*board, mmc1({{0xA000, 0x10 | 0x04}}));
    EXPECT_EQ(shows(0x8000), simtest::chunk(0)) << "bit 4 set without a 0 before: still locked";
    writeAll(*board, mmc1({{0xA000, 0x00}, {0xA000, 0x10 | 0x06}}));
    EXPECT_EQ(shows(0x8000), simtest::chunk(3 * k32k)) << "first chip, 32 KiB bank 3";
    writeAll(*board, mmc1({{0x8000, 0x0C}, {0xE000, 2}, {0xA000, 0x10 | 0x08}}));
    EXPECT_EQ(shows(0x8000), simtest::chunk(128 * KiB + 2 * k16k)) << "second chip, MMC1 banking";
    EXPECT_EQ(shows(0xC000), simtest::chunk(256 * KiB - k16k));
    writeAll(*board, mmc1({{0x8000, 0x00}, {0xE000, 6}}));
    EXPECT_EQ(shows(0x8000), simtest::chunk(128 * KiB + 6 * k16k));
    EXPECT_EQ(shows(0xC000), simtest::chunk(128 * KiB + 7 * k16k));
    writeAll(*board, mmc1({{0xA000, 0x02}}));
    EXPECT_EQ(shows(0x8000), simtest::chunk(k32k)) << "the timer running keeps it unlocked";
}

} // namespace
