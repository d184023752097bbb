// SPDX-License-Identifier: GPL-3.0-or-later
// Taito boards: TC0190FMC (33), TC0690 (48), X1-005 (80, 207), X1-017 (82).
#include "tests/support/boardcases.h"

using namespace simtest;
using zsim::kOpenBus;

namespace {

// The 256 KiB PRG ROM has 32 banks of 8 KiB, so the two fixed windows are banks 30 and 31. A 2 KiB
// CHR register is multiplied whole: 3 gives 6 KiB at $0000 and 7 KiB at $0400, where a register
// counting 1 KiB units would give 2 and 3 KiB.
TEST(Tc0190fmc, BankRegisters) {
    const uint32_t prg = 256 * KiB;
    // Each case has to start from a power-on board. The last one expects CHR offset 0 at $0000
    // without writing it, although an earlier case put 3 in that register.
    runCases(
        "tc0190fmc", prg, 256 * KiB,
        {
            {"PRG banks at $8000/$A000, last two fixed",
             {{0x8000, 5}, {0x8001, 9}},
             {cpu(0x8000, 5 * 8 * KiB), cpu(0xA000, 9 * 8 * KiB), cpu(0xC000, prg - 16 * KiB),
              cpu(0xE000, prg - 8 * KiB)}},
            {"the mirroring bit is no PRG line", {{0x8000, 0x40 | 5}}, {cpu(0x8000, 5 * 8 * KiB)}},
            {"2 KiB registers count 2 KiB units, low bit included",
             {{0x8002, 3}, {0x8003, 0x41}},
             {ppu(0x0000, 3 * 2 * KiB), ppu(0x0400, 3 * 2 * KiB + KiB),
              ppu(0x0800, 0x41 * 2 * KiB)}},
            {"1 KiB registers at $A000-$A003",
             {{0xA000, 0x10}, {0xA001, 0x21}, {0xA002, 0x32}, {0xA003, 0xFF}},
             {ppu(0x1000, 0x10 * KiB), ppu(0x1400, 0x21 * KiB), ppu(0x1800, 0x32 * KiB),
              ppu(0x1C00, 0xFF * KiB)}},
            {"$9000 and $B000 repeat the registers",
             {{0x9000, 7}, {0xB003, 0x44}},
             {cpu(0x8000, 7 * 8 * KiB), ppu(0x1C00, 0x44 * KiB)}},
            {"nothing answers at $C000-$FFFF",
             {{0x8000, 2}, {0xC000, 6}, {0xE002, 6}},
             {cpu(0x8000, 2 * 8 * KiB), ppu(0x0000, 0)}},
        });
}

// With 128 KiB there are 16 PRG banks, so 0x43, or 67, wraps to bank 3 and shows 24 KiB. The bank
// cases come first, then a single board is kept across several writes to follow its mirroring.
TEST(Tc0690, MirroringAndIrqMoveNoBanks) {
    const uint32_t prg = 128 * KiB;
    runCases("tc0690", prg, 256 * KiB,
             {
                 {"$8000 is all PRG bank",
                  {{0x8000, 0x40 | 3}, {0x8001, 4}},
                  {cpu(0x8000, (0x43 % 16) * 8 * KiB), cpu(0xA000, 4 * 8 * KiB),
                   cpu(0xC000, prg - 16 * KiB)}},
                 {"IRQ and mirroring registers",
                  {{0x8000, 1}, {0xC000, 9}, {0xC001, 9}, {0xC002, 9}, {0xC003, 9}, {0xE000, 0x40}},
                  {cpu(0x8000, 8 * KiB), cpu(0xE000, prg - 8 * KiB), ppu(0x0000, 0)}},
                 {"CHR registers as on the TC0190",
                  {{0x8002, 5}, {0xA003, 0x77}},
                  {ppu(0x0000, 10 * KiB), ppu(0x0400, 11 * KiB), ppu(0x1C00, 0x77 * KiB)}},
             });
    auto board = build("tc0690", zsim::makeTestCart(48, prg, 128 * KiB));
    // Bit 6 set gives horizontal mirroring. Starting there lets the zero writes below show whether
    // they reached the register, since a zero that does will turn it vertical.
    board->cpuWrite(0xE000, 0x40);
    EXPECT_EQ(board->mirroring(), zsim::Mirroring::Horizontal);
    board->cpuWrite(0xE003, 0x00);
    EXPECT_EQ(board->mirroring(), zsim::Mirroring::Horizontal) << "A1-A0 pick the register";
    // $FFFC has A15-A13 set and A1-A0 clear, just like $E000, so this zero lands where the one at
    // $E003 did not.
    board->cpuWrite(0xFFFC, 0x00);
    EXPECT_EQ(board->mirroring(), zsim::Mirroring::Vertical) << "$E000 repeats up to $FFFF";
}

// PRG registers sit in pairs, $7EFA/$7EFB, $7EFC/$7EFD and $7EFE/$7EFF, and either address of a
// pair sets the same window. For the 2 KiB CHR banks, 0x85 loses bit 0 and becomes 0x84, giving
// 132 KiB at $0000 and 133 KiB at $0400.
TEST(X1005, RegistersAndPairedMirrors) {
    const uint32_t prg = 256 * KiB;
    runCases("x1-005", prg, 256 * KiB,
             {
                 {"three PRG registers and the fixed last bank",
                  {{0x7EFA, 1}, {0x7EFC, 2}, {0x7EFE, 3}},
                  {cpu(0x8000, 8 * KiB), cpu(0xA000, 2 * 8 * KiB), cpu(0xC000, 3 * 8 * KiB),
                   cpu(0xE000, prg - 8 * KiB)}},
                 {"each PRG register answers at two addresses",
                  {{0x7EFB, 4}, {0x7EFD, 5}, {0x7EFF, 6}},
                  {cpu(0x8000, 4 * 8 * KiB), cpu(0xA000, 5 * 8 * KiB), cpu(0xC000, 6 * 8 * KiB)}},
                 {"2 KiB CHR banks in 1 KiB units, bit 0 unused; all eight bits",
                  {{0x7EF0, 0x85}, {0x7EF1, 0xF2}},
                  {ppu(0x0000, 0x84 * KiB), ppu(0x0400, 0x85 * KiB), ppu(0x0800, 0xF2 * KiB),
                   ppu(0x0C00, 0xF3 * KiB)}},
                 {"1 KiB CHR banks",
                  {{0x7EF2, 0x11}, {0x7EF5, 0xEE}},
                  {ppu(0x1000, 0x11 * KiB), ppu(0x1C00, 0xEE * KiB)}},
                 {"$6000-$7EEF does not reach the registers",
                  {{0x6000, 5}, {0x7EEA, 5}, {0x7EFA, 1}},
                  {cpu(0x8000, 8 * KiB)}},
             });
}

// The 128 bytes of RAM fill $7F00-$7F7F and appear again at $7F80-$7FFF, so only the low seven
// address bits pick a byte: $7F10 and $7F90 are both byte 0x10. They answer only while the key
// register holds 0xA3.
TEST(X1005, RamAnswersOnlyWithTheKey) {
    struct Row {
        const char* board;
        std::vector<Write> writes;
        bool unlocked;
    };
    // The rows cover no key, the key through either of its two addresses, a value one off, and a
    // key taken back. The last repeats the unlock on the other wiring.
    const std::vector<Row> rows = {
        {"x1-005", {}, false},
        {"x1-005", {{0x7EF8, 0xA3}}, true},
        {"x1-005", {{0x7EF9, 0xA3}}, true},
        {"x1-005", {{0x7EF8, 0xA2}}, false},
        {"x1-005", {{0x7EF8, 0xA3}, {0x7EF8, 0x00}}, false},
        {"x1-005-chrmirror", {{0x7EF8, 0xA3}}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.board) + " after " + std::to_string(r.writes.size()) +
                     " writes");
        auto board = build(r.board, zsim::makeTestCart(80, 128 * KiB, 128 * KiB));
        // A fatal check, because the lines below index the RAM directly and would run past the end
        // of a smaller one.
        ASSERT_EQ(board->saveRam().size(), 128u);
        // Seeded through the array rather than the bus, so the byte is there even when the board
        // stays locked.
        board->saveRam()[0x10] = 0x42;
        writeAll(*board, r.writes);
        board->cpuWrite(0x7F91, 0x99); // the repeat at $7F80 reaches byte $11
        EXPECT_EQ(board->cpuRead(0x7F10), r.unlocked ? 0x42 : kOpenBus);
        EXPECT_EQ(board->cpuRead(0x7F90), r.unlocked ? 0x42 : kOpenBus);
        // The array is inspected because a locked read gives open bus whether or not the write got
        // through. The expected 0x00 also relies on the RAM starting out cleared.
        EXPECT_EQ(board->saveRam()[0x11], r.unlocked ? 0x99 : 0x00);
        EXPECT_EQ(board->cpuRead(0x6010), kOpenBus) << "no RAM at $6000";
    }
}

// On this wiring bit 7 of the 2 KiB CHR registers selects a nametable page instead of a CHR line.
// So 0x80 | 0x22 still shows offset 0x22 KiB, and the second half of the test reads the effect of
// that bit through mirroring().
TEST(X1005ChrMirror, Bit7PagesNametablesNotChr) {
    runCases("x1-005-chrmirror", 256 * KiB, 128 * KiB,
             {
                 {"bit 7 of a 2 KiB register",
                  {{0x7EF0, 0x80 | 0x22}, {0x7EF1, 0x80 | 0x40}},
                  {ppu(0x0000, 0x22 * KiB), ppu(0x0800, 0x40 * KiB)}},
                 {"bit 7 of a 1 KiB register", {{0x7EF3, 0x80 | 0x13}}, {ppu(0x1400, 0x13 * KiB)}},
             });
    struct Row {
        uint8_t low, high;
        zsim::Mirroring expected;
    };
    // $7EF0 supplies the page for the upper two nametables and $7EF1 for the lower two. Bits 0 and
    // 1 give pages 0, 0, 1, 1, which is horizontal; equal bits put all four on one page.
    for (const Row& r : {Row{0x00, 0x80, zsim::Mirroring::Horizontal},
                         Row{0x80, 0x80, zsim::Mirroring::SingleUpper},
                         Row{0x00, 0x00, zsim::Mirroring::SingleLower}}) {
        auto board = build("x1-005-chrmirror", zsim::makeTestCart(207, 256 * KiB, 128 * KiB));
        board->cpuWrite(0x7EF6, 0x01); // no effect on this wiring
        board->cpuWrite(0x7EF0, r.low);
        board->cpuWrite(0x7EF1, r.high);
        // The casts make a failure print the register values as numbers, since a uint8_t would be
        // streamed as a character.
        EXPECT_EQ(board->mirroring(), r.expected) << int(r.low) << "/" << int(r.high);
    }
}

// PRG values are shifted right by two: (2 << 2) | 3 is 11, and 11 >> 2 is bank 2, so the low two
// bits drop out. With $7EF6 bit 1 set, the 2 KiB banks move to $1000 and the 1 KiB banks to $0000.
TEST(X1017, PrgInBits2To7AndChrModes) {
    const uint32_t prg = 128 * KiB;
    // The IRQ case never writes $7EFC yet expects bank 2 at $C000, so it also pins that register's
    // power-on value. Had 0x55 been taken as a bank there, it would give 21, wrapping to 5 of 16.
    runCases("x1-017", prg, 256 * KiB,
             {
                 {"PRG registers hold the bank in bits 2-7",
                  {{0x7EFA, 1 << 2}, {0x7EFB, (2 << 2) | 3}, {0x7EFC, 3 << 2}},
                  {cpu(0x8000, 8 * KiB), cpu(0xA000, 2 * 8 * KiB), cpu(0xC000, 3 * 8 * KiB),
                   cpu(0xE000, prg - 8 * KiB)}},
                 {"2 KiB banks low, 1 KiB banks high",
                  {{0x7EF0, 0x21}, {0x7EF1, 0x40}, {0x7EF2, 0x81}, {0x7EF5, 0xFF}},
                  {ppu(0x0000, 0x20 * KiB), ppu(0x0400, 0x21 * KiB), ppu(0x0800, 0x40 * KiB),
                   ppu(0x1000, 0x81 * KiB), ppu(0x1C00, 0xFF * KiB)}},
                 {"$7EF6 bit 1 swaps the halves",
                  {{0x7EF6, 0x02}, {0x7EF0, 0x20}, {0x7EF2, 0x81}, {0x7EF5, 0xFF}},
                  {ppu(0x1000, 0x20 * KiB), ppu(0x1400, 0x21 * KiB), ppu(0x0000, 0x81 * KiB),
                   ppu(0x0C00, 0xFF * KiB)}},
                 {"IRQ registers move no bank",
                  {{0x7EFA, 1 << 2}, {0x7EFD, 0x55}, {0x7EFE, 0x55}, {0x7EFF, 0x55}},
                  {cpu(0x8000, 8 * KiB), cpu(0xC000, 2 * 8 * KiB)}},
             });
}

// Three registers lock three regions separately: $7EF7 with 0xCA for $6000-$67FF, $7EF8 with 0x69
// for $6800-$6FFF, and $7EF9 with 0x84 for $7000-$73FF. Together they make the 5 KiB.
TEST(X1017, EachRamRegionHasItsOwnKey) {
    struct Row {
        const char* what;
        std::vector<Write> keys;
        bool region[3]; // $6000, $6800, $7000 unlocked
    };
    // The wrong-register row uses three valid keys, each in a neighbour's place, so a board that
    // accepted any key anywhere would fail. The last row shows that relocking one region leaves
    // another open.
    const std::vector<Row> rows = {
        {"power-on", {}, {false, false, false}},
        {"all three keys", {{0x7EF7, 0xCA}, {0x7EF8, 0x69}, {0x7EF9, 0x84}}, {true, true, true}},
        {"only the middle key", {{0x7EF8, 0x69}}, {false, true, false}},
        {"keys in the wrong registers",
         {{0x7EF7, 0x69}, {0x7EF8, 0x84}, {0x7EF9, 0xCA}},
         {false, false, false}},
        {"locked again", {{0x7EF7, 0xCA}, {0x7EF7, 0x00}, {0x7EF9, 0x84}}, {false, false, true}},
    };
    // One address inside each region; less 0x6000 they index the save RAM at 0x123, 0x923 and
    // 0x1323, all below its 0x1400 bytes.
    const uint16_t probes[3] = {0x6123, 0x6923, 0x7323};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto board = build("x1-017", zsim::makeTestCart(82, 128 * KiB, 128 * KiB));
        ASSERT_EQ(board->saveRam().size(), 5u * KiB);
        // Each region gets its own value, 0x40 to 0x42, so a read that lands in the wrong region
        // is noticed.
        for (int i = 0; i < 3; ++i)
            board->saveRam()[probes[i] - 0x6000] = uint8_t(0x40 + i);
        writeAll(*board, r.keys);
        for (int i = 0; i < 3; ++i) {
            // The write goes one byte past the seeded one, leaving the seed intact for the read
            // check that follows.
            board->cpuWrite(uint16_t(probes[i] + 1), 0x99);
            // Pull-downs in the chip: locked RAM reads 0, not open bus.
            EXPECT_EQ(board->cpuRead(probes[i]), r.region[i] ? 0x40 + i : 0) << i;
            EXPECT_EQ(board->saveRam()[probes[i] + 1 - 0x6000], r.region[i] ? 0x99 : 0x00) << i;
        }
        // This holds in every row, including the one with all three keys set.
        EXPECT_EQ(board->cpuRead(0x7400), 0) << "nothing past the 5 KiB";
    }
}

} // namespace
