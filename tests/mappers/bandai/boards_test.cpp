// SPDX-License-Identifier: GPL-3.0-or-later
// The Bandai boards, 74*161, FCG, LZ93D50 and JUMP2, against their
// documented registers: a few writes, then what the CPU and PPU buses show,
// and which writes reach the save RAM.
#include "sim/boards/boards.h"
#include "sim/chips/bandaifcg.h"
#include "tests/support/boardcases.h"

using namespace zsim;
using namespace zsim::boards;
using namespace simtest;

namespace {

Maker fcg = [](const CartImage& i) { return makeBandaiBoard(i, BandaiBoard::Fcg); };

TEST(BandaiBoards, RegisterWritesSwitchTheDocumentedBanks) {
    runMadeCases({
        {"Bandai 74*161 PPPP CCCC",
         makeBandai74161,
         256,
         128,
         {{0x8000, 0xE5}},
         {{Bus::Cpu, 0x8000, 14 * k16k}, {Bus::Ppu, 0x0000, 5 * k8k}}},
        {"Bandai 74*161 one-screen: bit 7 is no PRG bit",
         makeBandai74161OneScreen,
         128,
         128,
         {{0x8000, 0xB5}},
         {{Bus::Cpu, 0x8000, 3 * k16k}, {Bus::Ppu, 0x0000, 5 * k8k}}},
        // The FCG answers at $6000, the LZ93D50 at $8000.
        {"FCG registers at $6000",
         fcg,
         256,
         256,
         {{0x6008, 3}, {0x8008, 5}, {0x6007, 0x99}},
         {{Bus::Cpu, 0x8000, 3 * k16k}, {Bus::Ppu, 0x1C00, 0x99 * KiB}}},
        {"LZ93D50 registers at $8000",
         makeLz93d50,
         256,
         256,
         {{0x6008, 3}, {0x8008, 5}, {0xFFF3, 0x99}},
         {{Bus::Cpu, 0x8000, 5 * k16k},
          {Bus::Ppu, 0x0C00, 0x99 * KiB},
          {Bus::Cpu, 0xC000, 15 * k16k}}},
        {"JUMP2 PRG A18 on the CHR registers",
         makeBandaiJump2,
         512,
         0,
         {{0x8000, 0}, {0x8008, 2}},
         {{Bus::Cpu, 0x8000, 2 * k16k}, {Bus::Cpu, 0xC000, 15 * k16k}}},
        {"JUMP2 upper half",
         makeBandaiJump2,
         512,
         0,
         {{0x8008, 2}, {0x8003, 1}},
         {{Bus::Cpu, 0x8000, 18 * k16k}, {Bus::Cpu, 0xC000, 31 * k16k}}},
        {"153 with CHR ROM is an FCG board",
         makeBandaiJump2,
         128,
         128,
         {{0x6008, 3}, {0x6000, 0x21}},
         {{Bus::Cpu, 0x8000, 3 * k16k}, {Bus::Ppu, 0x0000, 0x21 * KiB}}},
    });
}

// The JUMP2 board takes PRG A18 from whichever of $8000-$8003 the PPU's A10-A11
// select at the time, so a bank written to one register alone comes and goes
// with the PPU address.
TEST(BandaiBoards, Jump2OuterBankFollowsThePpuAddress) {
    const CartImage img = makeTestCart(153, 512 * KiB, 0);
    std::unique_ptr<Board> board = makeBandaiJump2(img);
    board->cpuWrite(0x8008, 2);
    board->cpuWrite(0x8000, 0);
    EXPECT_EQ(windowSource(*board, img, Bus::Cpu, 0x8000), chunk(2 * k16k));
    board->ppuRead(0x0C00); // register $8003, still at its power-on bank
    EXPECT_EQ(windowSource(*board, img, Bus::Cpu, 0x8000), chunk(18 * k16k));
    EXPECT_EQ(windowSource(*board, img, Bus::Cpu, 0xC000), chunk(31 * k16k));
    board->cpuWrite(0x8003, 0);
    EXPECT_EQ(windowSource(*board, img, Bus::Cpu, 0x8000), chunk(2 * k16k));
}

TEST(BandaiBoards, SaveRamGates) {
    runRamCases({
        {"JUMP2 $800D bit 5", makeBandaiJump2, true, {{0x800D, 0x20}}, 0x6000, true, true},
        {"JUMP2 RAM off at power-on", makeBandaiJump2, true, {}, 0x6000, false, true},
    });
}

} // namespace
