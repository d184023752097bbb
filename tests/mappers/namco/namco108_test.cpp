// SPDX-License-Identifier: GPL-3.0-or-later
// The Namco 108 family against the chip's register description and the
// rewiring of each board: DxROM (206), NAMCOT-3446 (76), NAMCOT-3443 (88),
// NAMCOT-3425 (95) and NAMCOT-3453 (154).
#include "tests/support/boardcases.h"

using namespace simtest;

namespace {

TEST(Namco108, ChipRegisters) {
    runCases("dxrom", 128 * KiB, 64 * KiB,
             {{"R6/R7 at $8000/$A000, the last two banks fixed",
               banks({{6, 5}, {7, 9}}),
               {{Bus::Cpu, 0x8000, 5 * k8k},
                {Bus::Cpu, 0xA000, 9 * k8k},
                {Bus::Cpu, 0xC000, 14 * k8k},
                {Bus::Cpu, 0xE000, 15 * k8k}}},
              {"no PRG mode bit: $8000 bit 6 does not swap the windows",
               banks({{6, 3}}, 0x40),
               {{Bus::Cpu, 0x8000, 3 * k8k}, {Bus::Cpu, 0xC000, 14 * k8k}}},
              {"no CHR inversion: $8000 bit 7 does not swap the tables",
               banks({{0, 8}, {2, 40}}, 0x80),
               {{Bus::Ppu, 0x0000, 8 * k1k}, {Bus::Ppu, 0x1000, 40 * k1k}}},
              {"R0/R1 ignore bit 0, R2-R5 take six bits",
               banks({{0, 5}, {1, 0x3F}, {3, 0x3F}, {5, 0x7F}}),
               {{Bus::Ppu, 0x0000, 4 * k1k},
                {Bus::Ppu, 0x0400, 5 * k1k},
                {Bus::Ppu, 0x0800, 62 * k1k},
                {Bus::Ppu, 0x0C00, 63 * k1k},
                {Bus::Ppu, 0x1400, 63 * k1k},
                {Bus::Ppu, 0x1C00, 63 * k1k}}},
              {"PRG registers take four bits", banks({{6, 0x13}}), {{Bus::Cpu, 0x8000, 3 * k8k}}},
              {"registers answer at $8000-$9FFF only",
               {{0xA000, 6}, {0xA001, 2}, {0xE000, 7}, {0xE001, 3}, {0x9FFE, 6}, {0x9FFF, 4}},
               {{Bus::Cpu, 0x8000, 4 * k8k}, {Bus::Cpu, 0xA000, 1 * k8k}}}});
}

TEST(Namco108, BoardsRewireTheChr) {
    runCases("namcot-3446", 128 * KiB, 128 * KiB,
             {{"R2-R5 select 2 KiB banks at $0000-$1800, R0/R1 nothing",
               banks({{0, 0}, {2, 3}, {3, 0x3F}, {4, 20}, {5, 7}}),
               {{Bus::Ppu, 0x0000, 3 * k2k},
                {Bus::Ppu, 0x0400, 3 * k2k + k1k},
                {Bus::Ppu, 0x0800, 63 * k2k},
                {Bus::Ppu, 0x1000, 20 * k2k},
                {Bus::Ppu, 0x1C00, 7 * k2k + k1k}}}});
    for (const char* board : {"namcot-3443", "namcot-3453"}) {
        runCases(board, 128 * KiB, 128 * KiB,
                 {{"PPU A12 is CHR A16: the upper table reaches the second 64 KiB",
                   banks({{0, 6}, {1, 62}, {2, 6}, {5, 63}}),
                   {{Bus::Ppu, 0x0000, 6 * k1k},
                    {Bus::Ppu, 0x0C00, 63 * k1k},
                    {Bus::Ppu, 0x1000, k64k + 6 * k1k},
                    {Bus::Ppu, 0x1C00, k64k + 63 * k1k}}}});
    }
    runCases("namcot-3425", 128 * KiB, 32 * KiB,
             {{"bit 5 of the bank values is not CHR",
               banks({{0, 0x24}, {2, 0x27}}),
               {{Bus::Ppu, 0x0000, 4 * k1k}, {Bus::Ppu, 0x1000, 7 * k1k}}}});
}

TEST(Namco108, BoardsWithNametableControl) {
    struct {
        const char* what;
        const char* board;
        std::vector<Write> writes;
        zsim::Mirroring mirroring;
    } cases[] = {
        {"3425: R0 and R1 without bit 5", "namcot-3425", banks({{0, 0x00}, {1, 0x02}}),
         zsim::Mirroring::SingleLower},
        {"3425: R1 with bit 5", "namcot-3425", banks({{0, 0x00}, {1, 0x22}}),
         zsim::Mirroring::Horizontal},
        {"3425: both with bit 5", "namcot-3425", banks({{0, 0x20}, {1, 0x22}}),
         zsim::Mirroring::SingleUpper},
        {"3453: bit 6 of any write", "namcot-3453", {{0xC000, 0x40}}, zsim::Mirroring::SingleUpper},
        {"3453: the last write counts",
         "namcot-3453",
         {{0xC000, 0x40}, {0x8001, 0x05}},
         zsim::Mirroring::SingleLower},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = build(c.board, zsim::makeTestCart(0, 128 * KiB, 32 * KiB));
        ASSERT_TRUE(board);
        writeAll(*board, c.writes);
        EXPECT_EQ(board->mirroring(), c.mirroring);
    }
}

} // namespace
