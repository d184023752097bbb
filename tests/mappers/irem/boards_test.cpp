// SPDX-License-Identifier: GPL-3.0-or-later
// Irem boards: G-101 (32), H-3001 (65), 74*161/161/21/138 (77), Holy Diver
// (78) and TAM-S1 (97).
#include "tests/support/boardcases.h"

using namespace simtest;

namespace {

TEST(G101, PrgModesAndChrRegisters) {
    const uint32_t prg = 256 * KiB;
    runCases(
        "g101", prg, 128 * KiB,
        {
            {"mode 0: $8000 switched, second-last at $C000",
             {{0x8000, 3}, {0xA000, 4}},
             {cpu(0x8000, 3 * 8 * KiB), cpu(0xA000, 4 * 8 * KiB), cpu(0xC000, prg - 16 * KiB),
              cpu(0xE000, prg - 8 * KiB)}},
            {"mode 1 moves register 0 to $C000",
             {{0x9000, 0x02}, {0x8FFF, 3}},
             {cpu(0x8000, prg - 16 * KiB), cpu(0xC000, 3 * 8 * KiB), cpu(0xE000, prg - 8 * KiB)}},
            {"the mirroring bit leaves the PRG mode alone",
             {{0x9000, 0x01}, {0x8000, 3}},
             {cpu(0x8000, 3 * 8 * KiB)}},
            {"CHR registers by A2-A0",
             {{0xB000, 0x10}, {0xB003, 0x23}, {0xB007, 0x7F}, {0xBFF9, 0x31}},
             {ppu(0x0000, 0x10 * KiB), ppu(0x0C00, 0x23 * KiB), ppu(0x1C00, 0x7F * KiB),
              ppu(0x0400, 0x31 * KiB)}},
        });
    auto board = build("g101", zsim::makeTestCart(32, prg, 128 * KiB));
    board->cpuWrite(0x6123, 0x5A);
    EXPECT_EQ(board->cpuRead(0x6123), 0x5A) << "8 KiB RAM at $6000";
}

TEST(H3001, PowerOnBanksAndLayout) {
    const uint32_t prg = 256 * KiB;
    runCases("h3001", prg, 256 * KiB,
             {
                 {"power-on: 0 and 1 in the PRG registers",
                  {},
                  {cpu(0x8000, 0), cpu(0xA000, 8 * KiB), cpu(0xC000, prg - 16 * KiB),
                   cpu(0xE000, prg - 8 * KiB)}},
                 {"layout bit swaps $8000 and $C000",
                  {{0x9000, 0x80}, {0x8000, 5}},
                  {cpu(0x8000, prg - 16 * KiB), cpu(0xC000, 5 * 8 * KiB)}},
                 {"$C000 is no register",
                  {{0xC000, 5}, {0xA000, 6}},
                  {cpu(0xC000, prg - 16 * KiB), cpu(0xA000, 6 * 8 * KiB)}},
                 {"mirroring and IRQ writes leave the layout",
                  {{0x8000, 5}, {0x9001, 0x80}, {0x9003, 0x80}, {0x9005, 0xFF}, {0x9006, 0xFF}},
                  {cpu(0x8000, 5 * 8 * KiB)}},
                 {"CHR registers",
                  {{0xB000, 0xF0}, {0xB006, 0x0E}},
                  {ppu(0x0000, 0xF0 * KiB), ppu(0x1800, 0x0E * KiB)}},
             });
}

TEST(Irem74161, ChrRomBelowChrRam) {
    const uint32_t prg = 128 * KiB, chr = 32 * KiB;
    runCases("irem-74161-21-138", prg, chr,
             {
                 {"bits 0-3 PRG, 4-7 the 2 KiB CHR ROM bank",
                  {{0x8000, 0xA2}},
                  {cpu(0x8000, 2 * 32 * KiB), ppu(0x0000, 0xA * 2 * KiB),
                   ppu(0x0400, 0xA * 2 * KiB + KiB)}},
             });
    auto board = build("irem-74161-21-138", zsim::makeTestCart(77, prg, chr));
    board->ppuWrite(0x0800, 0x11);
    board->ppuWrite(0x1FFF, 0x22);
    board->ppuWrite(0x0000, 0x33);
    EXPECT_EQ(board->ppuRead(0x0800), 0x11);
    EXPECT_EQ(board->ppuRead(0x1FFF), 0x22);
    EXPECT_NE(board->ppuRead(0x0000), 0x33) << "PPU $0000-$07FF is ROM";
    EXPECT_EQ(board->mirroring(), zsim::Mirroring::FourScreen);
}

TEST(IremLatches, BitsOfEachBoard) {
    runCases("irem-holydiver", 128 * KiB, 128 * KiB,
             {{"bits 0-2 PRG at $8000, bit 3 mirroring, 4-7 CHR",
               {{0xC000, 0xFB}},
               {cpu(0x8000, 3 * 16 * KiB), cpu(0xC000, 7 * 16 * KiB), ppu(0x0000, 15 * 8 * KiB)}}});
    runCases("tam-s1", 256 * KiB, 0,
             {{"$C000 switched, last bank fixed at $8000",
               {{0x8000, 0xC5}},
               {cpu(0x8000, 15 * 16 * KiB), cpu(0xC000, 5 * 16 * KiB)}},
              {"writes at $C000-$FFFF reach no register",
               {{0x8000, 2}, {0xC000, 7}, {0xFFFF, 7}},
               {cpu(0xC000, 2 * 16 * KiB)}}});
}

} // namespace
