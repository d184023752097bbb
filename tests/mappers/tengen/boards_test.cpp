// SPDX-License-Identifier: GPL-3.0-or-later
// Tengen RAMBO-1 boards 800032 (64) and 800037 (158).
#include "tests/support/boardcases.h"

using namespace simtest;

namespace {

// The select byte also carries the mode bits, so each load rewrites the mode. Loads joined in one
// case must repeat the same mode bits, or the last one decides.
std::vector<Write> load(uint8_t select, uint8_t bank) {
    return {{0x8000, select}, {0x8001, bank}};
}

// Mode bit 6 rotates the three switchable windows while $E000 stays on the last bank. After loads
// of 1, 2 and 3, $8000 shows R6's bank 1 in mode 0 and RF's bank 3 in mode 1.
TEST(Rambo1, PrgModes) {
    const uint32_t prg = 128 * KiB;
    runCases("tengen-800032", prg, 128 * KiB,
             {
                 {"mode 0: R6, R7, RF at $8000, $A000, $C000",
                  join({load(6, 1), load(7, 2), load(15, 3)}),
                  {cpu(0x8000, 8 * KiB), cpu(0xA000, 2 * 8 * KiB), cpu(0xC000, 3 * 8 * KiB),
                   cpu(0xE000, prg - 8 * KiB)}},
                 {"mode 1: RF, R6, R7",
                  join({load(0x40 | 6, 1), load(0x40 | 7, 2), load(0x40 | 15, 3)}),
                  {cpu(0x8000, 3 * 8 * KiB), cpu(0xA000, 8 * KiB), cpu(0xC000, 2 * 8 * KiB),
                   cpu(0xE000, prg - 8 * KiB)}},
                 {"registers repeat by A0 across each 8 KiB",
                  {{0x9FFE, 6}, {0x9FFF, 5}},
                  {cpu(0x8000, 5 * 8 * KiB)}},
             });
}

// The shared loads end with bits 5 and 7 clear, leaving the 2 KiB mode, where R1's 0x21 becomes
// banks 0x20 and 0x21. A later lone write to $8000 changes only the mode and keeps the banks. Bit
// 5 brings in R8 and R9; 0xA0 adds bit 7, which exchanges the pattern table halves.
TEST(Rambo1, ChrModes) {
    const std::vector<Write> regs = join(
        {load(0, 0x10), load(1, 0x21), load(2, 0x32), load(5, 0x65), load(8, 0x48), load(9, 0x59)});
    runCases("tengen-800032", 128 * KiB, 256 * KiB,
             {
                 {"2 KiB mode: R0, R1 drop their low bit; R8, R9 unused",
                  regs,
                  {ppu(0x0000, 0x10 * KiB), ppu(0x0400, 0x11 * KiB), ppu(0x0800, 0x20 * KiB),
                   ppu(0x0C00, 0x21 * KiB), ppu(0x1000, 0x32 * KiB), ppu(0x1C00, 0x65 * KiB)}},
                 {"1 KiB mode: R0, R8, R1, R9",
                  join({regs, {{0x8000, 0x20}}}),
                  {ppu(0x0000, 0x10 * KiB), ppu(0x0400, 0x48 * KiB), ppu(0x0800, 0x21 * KiB),
                   ppu(0x0C00, 0x59 * KiB)}},
                 {"1 KiB mode with the halves swapped",
                  join({regs, {{0x8000, 0xA0}}}),
                  {ppu(0x1000, 0x10 * KiB), ppu(0x1400, 0x48 * KiB), ppu(0x0000, 0x32 * KiB),
                   ppu(0x0C00, 0x65 * KiB)}},
             });
}

TEST(Rambo1, The800037PagesNametablesWithChrBit7) {
    runCases("tengen-800037", 128 * KiB, 128 * KiB,
             {{"bit 7 is no CHR line",
               join({load(0x20 | 0, 0x85), load(0x20 | 8, 0x86)}),
               {ppu(0x0000, 5 * KiB), ppu(0x0400, 6 * KiB)}}});
    // Fields follow the order of the 1 KiB windows from $0000 to $0C00, which is also nametable
    // order, not the order of register numbers.
    struct Row {
        uint8_t r0, r8, r1, r9;
        zsim::Mirroring expected;
    };
    // Each bit 7 picks the page of one nametable: 0, 0, 1, 1 is horizontal and 0, 1, 0, 1 is
    // vertical.
    for (const Row& r : {Row{0x00, 0x00, 0x80, 0x80, zsim::Mirroring::Horizontal},
                         Row{0x00, 0x80, 0x00, 0x80, zsim::Mirroring::Vertical},
                         Row{0x80, 0x80, 0x80, 0x80, zsim::Mirroring::SingleUpper}}) {
        auto board = build("tengen-800037", zsim::makeTestCart(158, 128 * KiB, 128 * KiB));
        // $A000 is written last, so if it did control mirroring it would override the pages just
        // loaded.
        writeAll(*board, join({load(0x20 | 0, r.r0),
                               load(0x20 | 8, r.r8),
                               load(0x20 | 1, r.r1),
                               load(0x20 | 9, r.r9),
                               {{0xA000, 0x01}}}));
        EXPECT_EQ(board->mirroring(), r.expected) << "$A000 has no say on this board";
    }
}

} // namespace
