// SPDX-License-Identifier: GPL-3.0-or-later
// Unlicensed and homebrew boards: Color Dreams (11), AVE NINA-03/06 (79),
// HES NTD-8 (113), Bit Corp. (38), UNROM 512 (30), MMC3 with a 32 KiB PRG
// register (189), BxROM with RAM (241) and Sachen SA-020A (243).
#include "tests/support/boardcases.h"

using namespace simtest;

namespace {

// 0xFD is 1111 1101 in binary: PRG bank 1 from the low two bits and CHR bank 15 from the high
// four. For the second board 0x09 is 1001, so PRG bank 1 and CHR bank 2; a decoded 0x0F at $6000
// would have moved both to bank 3.
TEST(Latches, BitsOfEachBoard) {
    runCases("colordreams", 128 * KiB, 128 * KiB,
             {{"bits 0-1 PRG, 4-7 CHR, 2-3 no memory line",
               {{0x8000, 0xFD}},
               {cpu(0x8000, 32 * KiB), ppu(0x0000, 15 * 8 * KiB)}}});
    runCases("bitcorp-74161-138", 128 * KiB, 32 * KiB,
             {{"bits 0-1 PRG, 2-3 CHR at $7000",
               {{0x7000, 0x09}},
               {cpu(0x8000, 32 * KiB), ppu(0x0000, 2 * 8 * KiB)}},
              {"$6000 is outside the decode",
               {{0x7FFF, 0x00}, {0x6000, 0x0F}},
               {cpu(0x8000, 0), ppu(0x0000, 0)}}});
}

// An address counts when A15-A13 are 010 and A8 is set, that is, when addr & 0xE100 equals 0x4100.
// $5F80 passes, $4200 lacks A8, and $6100 and $C100 fail on the upper lines.
TEST(Nina, RegisterDecodeAtX100) {
    struct Row {
        uint16_t addr;
        bool decoded;
    };
    const std::vector<Row> rows = {{0x4100, true},  {0x41FF, true},  {0x4300, true},
                                   {0x5F80, true},  {0x4200, false}, {0x4000, false},
                                   {0x6100, false}, {0xC100, false}};
    for (const Row& r : rows) {
        // The first write clears the register so that an ignored second one leaves both banks at
        // 0. If decoded, 0x0D gives PRG bank 1 from bit 3 and CHR bank 5 from bits 0-2.
        runCases(
            "nina-03-06", 64 * KiB, 64 * KiB,
            {{"$4100 decode",
              {{0x4100, 0x00}, {r.addr, 0x0D}},
              {cpu(0x8000, r.decoded ? 32 * KiB : 0), ppu(0x0000, r.decoded ? 5 * 8 * KiB : 0)}}});
    }
    // The value is 0x6B: bits 3-5 give PRG bank 5, and bit 6 adds 8 to the low 3 for CHR bank 11.
    runCases("hes-ntd-8", 256 * KiB, 128 * KiB,
             {{"bits 3-5 PRG, 0-2 and 6 CHR",
               {{0x4100, 0x40 | 0x28 | 0x03}},
               {cpu(0x8000, 5 * 32 * KiB), ppu(0x0000, 11 * 8 * KiB)}}});
    auto board = build("hes-ntd-8", zsim::makeTestCart(113, 256 * KiB, 128 * KiB));
    board->cpuWrite(0x4100, 0x80);
    EXPECT_EQ(board->mirroring(), zsim::Mirroring::Vertical);
}

// The latch holds the PRG bank in bits 0-4 and the CHR RAM bank in bits 5-6. With 512 KiB there
// are 32 PRG banks, so 0xFF selects 31, the same bank that is fixed at $C000.
TEST(Unrom512, RegisterWhereTheWiringPutsIt) {
    runCases("unrom-512", 512 * KiB, 0,
             {{"bits 0-4 PRG at $8000, last bank fixed",
               {{0x8000, 0xFF}},
               {cpu(0x8000, 31 * 16 * KiB), cpu(0xC000, 31 * 16 * KiB)}}});
    // The battery option stands for the self-flashable wiring. The $8000 write must come second:
    // the latch then keeps 3 if that write goes to the flash chip and becomes 5 if it is latched.
    for (bool flashable : {false, true}) {
        zsim::TestImageOptions options;
        options.battery = flashable;
        const zsim::CartImage img = zsim::makeTestCart(30, 256 * KiB, 0, options);
        auto board = build("unrom-512", img);
        board->cpuWrite(0xC000, 0x03);
        board->cpuWrite(0x8000, 0x05);
        EXPECT_EQ(simtest::windowSource(*board, img, simtest::Bus::Cpu, 0x8000),
                  simtest::chunk((flashable ? 3 : 5) * 16 * KiB))
            << (flashable ? "self-flashable: $8000-$BFFF is the flash chip"
                          : "every write latches");
    }
    auto board = build("unrom-512", zsim::makeTestCart(30, 256 * KiB, 0));
    board->ppuWrite(0x0123, 0x11);
    // 0x60 selects CHR RAM bank 3. The same PPU address then takes a second value, and going back
    // to bank 0 must show the first one untouched.
    board->cpuWrite(0xC000, 0x60);
    board->ppuWrite(0x0123, 0x22);
    EXPECT_EQ(board->ppuRead(0x0123), 0x22);
    board->cpuWrite(0xC000, 0x00);
    EXPECT_EQ(board->ppuRead(0x0123), 0x11) << "four 8 KiB CHR RAM banks";
}

// The whole byte is the 32 KiB bank, so 0x0B lands at 352 KiB. $7FFF is just below the latch range
// and must behave as RAM.
TEST(BxromWram, BankAndRam) {
    runCases(
        "bxrom-wram", 512 * KiB, 0,
        {{"any write to $8000-$FFFF, all bits", {{0xFFFF, 0x0B}}, {cpu(0x8000, 11 * 32 * KiB)}}});
    auto board = build("bxrom-wram", zsim::makeTestCart(241, 128 * KiB, 0));
    board->cpuWrite(0x7FFF, 0x5A);
    EXPECT_EQ(board->cpuRead(0x7FFF), 0x5A);
}

// 0x30 and 0x05 each fill one nibble and leave the other zero, giving banks 3 and 5. The register
// needs A8 set, as in $4120 and $6132; $4020 and $6000 have it clear, so their 7 must not replace
// the 2.
TEST(Mmc3Prg32k, PrgFromTheExtraRegister) {
    runCases("mmc3-prg32k", 512 * KiB, 256 * KiB,
             {
                 {"either nibble selects the bank",
                  {{0x4120, 0x30}},
                  {cpu(0x8000, 3 * 32 * KiB), cpu(0xE000, 3 * 32 * KiB + 24 * KiB)}},
                 {"the MMC3's PRG registers are ignored",
                  {{0x6132, 0x05}, {0x8000, 6}, {0x8001, 0}, {0x8000, 0x40}},
                  {cpu(0x8000, 5 * 32 * KiB), cpu(0xC000, 5 * 32 * KiB + 16 * KiB)}},
                 {"A8 low reaches no register",
                  {{0x4120, 0x02}, {0x4020, 0x07}, {0x6000, 0x07}},
                  {cpu(0x8000, 2 * 32 * KiB)}},
                 {"CHR as on the MMC3", {{0x8000, 2}, {0x8001, 0x91}}, {ppu(0x1000, 0x91 * KiB)}},
             });
}

// $4100 stores an index and $4101 writes the register it names, so each pair must stay in order.
// In the first case R6's 3 contributes 12 to the CHR bank, R2's 1 adds 1 and R4's 0 adds nothing,
// giving 13.
TEST(SachenSa020a, IndexedRegisters) {
    // In the decode case $4200 & $C101 is $4000, so the index stays 5 and the final 3 goes to the
    // PRG register. Had $4200 counted, that 3 would have gone to R2 and PRG would still be bank 1.
    runCases("sachen-sa-020a", 128 * KiB, 128 * KiB,
             {
                 {"R5 PRG, R2/R4/R6 CHR",
                  {{0x4100, 5},
                   {0x4101, 2},
                   {0x4100, 2},
                   {0x4101, 1},
                   {0x4100, 4},
                   {0x4101, 0},
                   {0x4100, 6},
                   {0x4101, 3}},
                  {cpu(0x8000, 2 * 32 * KiB), ppu(0x0000, (12 + 1) * 8 * KiB)}},
                 {"registers 0, 1 and 3 move nothing",
                  {{0x4100, 5}, {0x4101, 1}, {0x4100, 0}, {0x4101, 7}, {0x4100, 3}, {0x4101, 7}},
                  {cpu(0x8000, 32 * KiB), ppu(0x0000, 0)}},
                 {"decode mask $C101: $4300 is the index too, $4200 is not",
                  {{0x4300, 5}, {0x4101, 1}, {0x4200, 2}, {0x4101, 3}},
                  {cpu(0x8000, 3 * 32 * KiB)}},
             });
}

} // namespace
