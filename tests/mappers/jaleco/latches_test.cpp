// SPDX-License-Identifier: GPL-3.0-or-later
// Jaleco's discrete boards: JF-17 (72), JF-19 (92), JF-13 (86), JF-11
// (140) and JF-10 (101).
#include "tests/support/boardcases.h"

using namespace simtest;

namespace {

TEST(JalecoLatches, BitsOfEachBoard) {
    runCases("jf-13", 128 * KiB, 64 * KiB,
             {{"bits 4-5 PRG, bits 0-1 and 6 CHR",
               {{0x6FFF, 0x40 | 0x20 | 0x01}},
               {cpu(0x8000, 2 * 32 * KiB), ppu(0x0000, 5 * 8 * KiB)}},
              {"$7000 is the speech chip",
               {{0x6000, 0x00}, {0x7000, 0x33}},
               {cpu(0x8000, 0), ppu(0x0000, 0)}}});
    runCases("jf-11", 128 * KiB, 128 * KiB,
             {{"bits 4-5 PRG, bits 0-3 CHR",
               {{0x7FFF, 0x1E}},
               {cpu(0x8000, 32 * KiB), ppu(0x0000, 14 * 8 * KiB)}}});
    runCases("jf-10", 32 * KiB, 32 * KiB,
             {{"CHR bank in order at $6000", {{0x6000, 2}}, {ppu(0x0000, 2 * 8 * KiB)}},
              {"$8000 is ROM", {{0x6000, 1}, {0x8000, 3}}, {ppu(0x0000, 8 * KiB)}}});
}

// The JF-17/JF-19 banks load from the low four bits only when a strobe bit
// rises; a write with the strobe already high changes nothing.
TEST(JalecoStrobes, BanksLoadOnTheRisingEdge) {
    const uint32_t prg = 128 * KiB;
    runCases("jf-17", prg, 128 * KiB,
             {
                 {"PRG strobe",
                  {{0x8000, 0x03}, {0x8000, 0x83}},
                  {cpu(0x8000, 3 * 16 * KiB), cpu(0xC000, prg - 16 * KiB), ppu(0x0000, 0)}},
                 {"strobe held high",
                  {{0x8000, 0x03}, {0x8000, 0x83}, {0x8000, 0x85}},
                  {cpu(0x8000, 3 * 16 * KiB)}},
                 {"CHR strobe",
                  {{0x8000, 0x07}, {0xFFFF, 0x47}},
                  {ppu(0x0000, 7 * 8 * KiB), cpu(0x8000, 0)}},
             });
    runCases("jf-19", 256 * KiB, 128 * KiB,
             {
                 {"first bank fixed, PRG strobe switches $C000",
                  {{0x8000, 0x09}, {0x8000, 0x89}},
                  {cpu(0x8000, 0), cpu(0xC000, 9 * 16 * KiB)}},
                 {"both strobes at once",
                  {{0x8000, 0x05}, {0x8000, 0xC5}},
                  {cpu(0xC000, 5 * 16 * KiB), ppu(0x0000, 5 * 8 * KiB)}},
             });
}

} // namespace
