// SPDX-License-Identifier: GPL-3.0-or-later
// Board models against their documented register behaviour: tables of
// register writes and the ROM chunks the CPU and PPU windows show after them.
#include "tests/support/boardcases.h"

#include <gtest/gtest.h>

using namespace zsim;
using namespace simtest;

namespace {

TEST(Nrom, BothSizesMapFixed) {
    // The write of 0xFF to $8000 must change nothing, as this board has no register. With 16 KiB
    // of PRG both halves of the CPU window show the same chunk, so $FC00 lands on offset 0x3C00,
    // the same as $BC00 would.
    runCases("nrom", 16 * KiB, 8 * KiB,
             {{"NROM-128 repeats its 16 KiB",
               {{0x8000, 0xFF}},
               {{Bus::Cpu, 0x8000, 0},
                {Bus::Cpu, 0xC000, 0},
                {Bus::Cpu, 0xFC00, 0x3C00},
                {Bus::Ppu, 0x1C00, 0x1C00}}}});
    runCases("nrom", 32 * KiB, 8 * KiB,
             {{"NROM-256", {}, {{Bus::Cpu, 0x8000, 0}, {Bus::Cpu, 0xC000, 0x4000}}}});
}

TEST(Sxrom, PrgAndChrModes) {
    // Offset of the last 16 KiB bank, 240 KiB here, which mode 3 keeps at $C000.
    const uint32_t last = 256 * KiB - 16 * KiB;
    // The register is filled one bit per write, lowest bit first. The row with raw writes shows
    // it: the bits 1, 1, 0, 0, 0 make 3, and because the fifth write goes to $E000 the value
    // becomes PRG bank 3, whatever addresses the earlier four used. A write with bit 7 set drops
    // the bits collected so far and returns to mode 3 but keeps the bank, so bank 5 is still at
    // $8000 after it.
    runCases("sxrom", 256 * KiB, 128 * KiB,
             {
                 {"power-on: mode 3, bank 0 at $8000",
                  {},
                  {{Bus::Cpu, 0x8000, 0}, {Bus::Cpu, 0xC000, last}}},
                 {"mode 3 switches $8000",
                  mmc1({{0xE000, 5}}),
                  {{Bus::Cpu, 0x8000, 5 * 16 * KiB}, {Bus::Cpu, 0xC000, last}}},
                 {"mode 2 fixes the first bank",
                  mmc1({{0x8000, 0x08}, {0xE000, 5}}),
                  {{Bus::Cpu, 0x8000, 0}, {Bus::Cpu, 0xC000, 5 * 16 * KiB}}},
                 {"mode 0 switches 32 KiB, low bit ignored",
                  mmc1({{0x8000, 0x00}, {0xE000, 5}}),
                  {{Bus::Cpu, 0x8000, 4 * 16 * KiB}, {Bus::Cpu, 0xC000, 5 * 16 * KiB}}},
                 {"bit 7 resets to mode 3",
                  join({mmc1({{0x8000, 0x00}, {0xE000, 5}}), {{0x8000, 0x80}}}),
                  {{Bus::Cpu, 0x8000, 5 * 16 * KiB}, {Bus::Cpu, 0xC000, last}}},
                 {"a reset mid-sequence restarts the port",
                  join({{{0xE000, 1}, {0xE000, 1}, {0xE000, 0x80}}, mmc1({{0xE000, 2}})}),
                  {{Bus::Cpu, 0x8000, 2 * 16 * KiB}}},
                 {"the fifth write's address picks the register",
                  {{0x8000, 1}, {0x8000, 1}, {0xA000, 0}, {0xC000, 0}, {0xE000, 0}},
                  {{Bus::Cpu, 0x8000, 3 * 16 * KiB}}},
                 {"8 KiB CHR ignores the low bit",
                  mmc1({{0xA000, 5}, {0xC000, 9}}),
                  {{Bus::Ppu, 0x0000, 4 * 4 * KiB}, {Bus::Ppu, 0x1000, 5 * 4 * KiB}}},
                 {"4 KiB CHR mode",
                  mmc1({{0x8000, 0x1C}, {0xA000, 3}, {0xC000, 9}}),
                  {{Bus::Ppu, 0x0000, 3 * 4 * KiB}, {Bus::Ppu, 0x1C00, 9 * 4 * KiB + 3 * KiB}}},
             });
}

TEST(Sxrom, SuromChrBit4SelectsThePrgHalf) {
    // The PRG register alone reaches sixteen 16 KiB banks, or 256 KiB. Bit 4 of the CHR register
    // adds the half, and the bank fixed at $C000 moves with it: offset 240 KiB in the lower half,
    // 496 KiB in the upper.
    const uint32_t half = 256 * KiB;
    runCases(
        "sxrom", 512 * KiB, 0,
        {
            {"lower half",
             mmc1({{0xA000, 0x00}, {0xE000, 3}}),
             {{Bus::Cpu, 0x8000, 3 * 16 * KiB}, {Bus::Cpu, 0xC000, half - 16 * KiB}}},
            {"upper half, fixed bank too",
             mmc1({{0xA000, 0x10}, {0xE000, 3}}),
             {{Bus::Cpu, 0x8000, half + 3 * 16 * KiB}, {Bus::Cpu, 0xC000, 2 * half - 16 * KiB}}},
        });
}

TEST(Sxrom, SaveRamEnableBits) {
    struct Row {
        const char* what;
        uint32_t prg;
        uint32_t chr;
        std::vector<Write> writes;
        bool enabled;
    };
    // The same CHR register write of 0x10 appears twice with opposite results. Without CHR ROM the
    // bit gates the save RAM; with 128 KiB of CHR ROM it belongs to the bank number and the RAM
    // stays enabled.
    const std::vector<Row> rows = {
        {"power-on", 256 * KiB, 128 * KiB, {}, true},
        {"PRG bit 4 disables", 256 * KiB, 128 * KiB, mmc1({{0xE000, 0x10}}), false},
        {"SNROM: CHR bit 4 disables", 256 * KiB, 0, mmc1({{0xA000, 0x10}}), false},
        {"CHR ROM boards: CHR bit 4 is an address line", 256 * KiB, 128 * KiB,
         mmc1({{0xA000, 0x10}}), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto board = build("sxrom", makeTestCart(1, r.prg, r.chr));
        // The byte is put straight into the RAM, past the enable bit, so the later read through
        // the bus tests only whether reads are gated.
        board->saveRam()[0x123] = 0x42;
        for (const Write& w : r.writes)
            board->cpuWrite(w.addr, w.value);
        // The write goes to the neighbour of the seeded byte, which keeps the read check and the
        // write check independent. The array is then inspected directly, since a disabled board
        // could not show through the bus whether the write got in.
        board->cpuWrite(0x6124, 0x99);
        EXPECT_EQ(board->cpuRead(0x6123), r.enabled ? 0x42 : kOpenBus);
        EXPECT_EQ(board->saveRam()[0x124], r.enabled ? 0x99 : 0x00);
    }
}

TEST(Txrom, BankSelectAndData) {
    const uint32_t prg = 256 * KiB;
    // An even address selects a register and the next odd write fills it. The select value also
    // carries the mode bits, so 0x46 is register 6 with PRG mode 1, and the inversion case has to
    // repeat bit 7 in 0x82 or the second select would undo it. The 2 KiB CHR banks count in 1 KiB
    // units with the low bit dropped: 7 becomes 6, showing 6 KiB at $0000 and 7 KiB at $0400.
    runCases(
        "txrom", prg, 256 * KiB,
        {
            {"power-on",
             {},
             {{Bus::Cpu, 0x8000, 0},
              {Bus::Cpu, 0xA000, 8 * KiB},
              {Bus::Cpu, 0xC000, prg - 16 * KiB},
              {Bus::Cpu, 0xE000, prg - 8 * KiB}}},
            {"R6, R7",
             {{0x8000, 6}, {0x8001, 5}, {0x8000, 7}, {0x8001, 9}},
             {{Bus::Cpu, 0x8000, 5 * 8 * KiB}, {Bus::Cpu, 0xA000, 9 * 8 * KiB}}},
            {"PRG mode 1 swaps $8000 and $C000",
             {{0x8000, 0x46}, {0x8001, 5}},
             {{Bus::Cpu, 0x8000, prg - 16 * KiB},
              {Bus::Cpu, 0xC000, 5 * 8 * KiB},
              {Bus::Cpu, 0xE000, prg - 8 * KiB}}},
            {"R6 keeps six bits", {{0x8000, 6}, {0x8001, 0xC5}}, {{Bus::Cpu, 0x8000, 5 * 8 * KiB}}},
            {"registers repeat across $8000-$9FFF",
             {{0x9FFE, 7}, {0x9FFF, 3}},
             {{Bus::Cpu, 0xA000, 3 * 8 * KiB}}},
            {"2 KiB CHR banks ignore the low bit",
             {{0x8000, 0}, {0x8001, 7}, {0x8000, 2}, {0x8001, 0x21}},
             {{Bus::Ppu, 0x0000, 6 * KiB},
              {Bus::Ppu, 0x0400, 7 * KiB},
              {Bus::Ppu, 0x1000, 0x21 * KiB}}},
            {"CHR inversion",
             {{0x8000, 0x80}, {0x8001, 7}, {0x8000, 0x82}, {0x8001, 0x21}},
             {{Bus::Ppu, 0x1000, 6 * KiB},
              {Bus::Ppu, 0x1400, 7 * KiB},
              {Bus::Ppu, 0x0000, 0x21 * KiB}}},
            {"IRQ registers leave the banks alone",
             {{0xC000, 0x12}, {0xC001, 0}, {0xE001, 0}, {0xE000, 0}},
             {{Bus::Cpu, 0x8000, 0}, {Bus::Cpu, 0xE000, prg - 8 * KiB}}},
        });
}

TEST(Txrom, MirroringAndSaveRamProtect) {
    struct Row {
        const char* what;
        std::vector<Write> writes;
        Mirroring mirroring;
        uint8_t reads; // at $6000 after the RAM held 0x42 and a write of 0x99 was tried
    };
    // One read tells three states apart: open bus when the RAM is off, the old 0x42 when the write
    // was refused, and 0x99 when it went through.
    const std::vector<Row> rows = {
        {"power-on: RAM disabled", {}, Mirroring::Vertical, kOpenBus},
        {"$A001 = $80: read and write", {{0xA001, 0x80}}, Mirroring::Vertical, 0x99},
        {"$A001 = $C0: write-protected", {{0xA001, 0xC0}}, Mirroring::Vertical, 0x42},
        {"$A000 = 1: horizontal", {{0xA000, 1}, {0xA001, 0x80}}, Mirroring::Horizontal, 0x99},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TestImageOptions opt;
        // The image asks for vertical mirroring, so the rows that leave $A000 alone show the
        // image's setting and the horizontal row shows a real change.
        opt.vertical = true;
        auto board = build("txrom", makeTestCart(4, 128 * KiB, 128 * KiB, opt));
        board->saveRam()[0] = 0x42;
        for (const Write& w : r.writes)
            board->cpuWrite(w.addr, w.value);
        board->cpuWrite(0x6000, 0x99);
        EXPECT_EQ(board->cpuRead(0x6000), r.reads);
        EXPECT_EQ(board->mirroring(), r.mirroring);
    }
}

TEST(DiscreteBoards, LatchRegisters) {
    // $BC00 lies 15 KiB into the window, so with bank 15 selected it shows the last 1 KiB of the
    // ROM.
    runCases("uxrom", 256 * KiB, 0,
             {{"bank at $8000, last fixed",
               {{0x8000, 3}},
               {{Bus::Cpu, 0x8000, 3 * 16 * KiB}, {Bus::Cpu, 0xC000, 256 * KiB - 16 * KiB}}},
              {"any address in $8000-$FFFF",
               {{0xFFF0, 15}},
               {{Bus::Cpu, 0xBC00, 15 * 16 * KiB + 15 * KiB}}}});
    runCases("cnrom", 32 * KiB, 32 * KiB,
             {{"CHR bank", {{0x8000, 2}}, {{Bus::Ppu, 0x0000, 16 * KiB}, {Bus::Cpu, 0x8000, 0}}}});
    // Only the low bits of 0x11 select the bank, giving bank 1 at 32 KiB. $E000 is 24 KiB further
    // into the window, hence 56 KiB. Bit 4 selects the screen, which the next test covers.
    runCases("axrom", 256 * KiB, 0,
             {{"32 KiB bank",
               {{0x8000, 0x11}},
               {{Bus::Cpu, 0x8000, 32 * KiB}, {Bus::Cpu, 0xE000, 56 * KiB}}}});
    // 0x21 holds two fields: PRG bank 2, at 64 KiB, and CHR bank 1, at 8 KiB.
    runCases("gxrom", 128 * KiB, 32 * KiB,
             {{"PRG bits 4-5, CHR bits 0-1",
               {{0x8000, 0x21}},
               {{Bus::Cpu, 0x8000, 64 * KiB}, {Bus::Ppu, 0x0000, 8 * KiB}}}});
}

TEST(DiscreteBoards, AxromOneScreenSelect) {
    auto board = build("axrom", makeTestCart(7, 128 * KiB, 0));
    board->setBusConflicts(false);
    board->cpuWrite(0x8000, 0x10);
    EXPECT_EQ(board->mirroring(), Mirroring::SingleUpper);
    board->cpuWrite(0x8000, 0x00);
    EXPECT_EQ(board->mirroring(), Mirroring::SingleLower);
}

// On a console, boards without a mapper chip have the ROM drive the data bus
// while the latch is written, and the latch sees the AND of both. The reader
// keeps the ROM quiet during its writes, so the device latches the value.
TEST(DiscreteBoards, BusConflictsOnlyWhenAskedFor) {
    // The value is what gets written to the latch; shift and mask then cut out the bank field that
    // the chosen window shows. For gxrom 0x30 gives (0x30 >> 4) & 3, bank 3.
    struct Row {
        const char* board;
        uint32_t prg, chr;
        uint8_t value;
        Bus bus;
        uint16_t window;
        uint32_t bankBytes;
        uint8_t bankMask;
        int bankShift;
    };
    const std::vector<Row> rows = {
        {"uxrom", 256 * KiB, 0, 0x0F, Bus::Cpu, 0x8000, 16 * KiB, 0x0F, 0},
        {"cnrom", 32 * KiB, 32 * KiB, 0x03, Bus::Ppu, 0x0000, 8 * KiB, 0x03, 0},
        {"axrom", 256 * KiB, 0, 0x07, Bus::Cpu, 0x8000, 32 * KiB, 0x07, 0},
        {"gxrom", 128 * KiB, 32 * KiB, 0x30, Bus::Cpu, 0x8000, 32 * KiB, 0x03, 4},
    };
    for (const Row& r : rows) {
        for (bool conflicts : {false, true}) {
            SCOPED_TRACE(std::string(r.board) + (conflicts ? " with" : " without") + " conflicts");
            const CartImage img = makeTestCart(0, r.prg, r.chr);
            auto board = build(r.board, img);
            // The other round leaves the setting untouched, so it also pins down that conflicts
            // are off by default.
            if (conflicts) board->setBusConflicts(true);
            // A ROM byte under the latch that clears some, not all, of the value's bits.
            uint16_t addr = 0xE010;
            // A byte that kept all bits would give the same bank with and without conflicts, and
            // one that cleared them all would always give bank 0. With the value 0x0F, a ROM byte
            // of 0x35 qualifies, as the AND leaves 5. The test ROM must hold such a byte somewhere
            // from $E010 up.
            while ((r.value & board->cpuRead(addr)) == r.value ||
                   (r.value & board->cpuRead(addr)) == 0)
                ++addr;
            // This has to be read before the latch is written, because on the boards with 32 KiB
            // banks the write can switch the bank under this address.
            const uint8_t rom = board->cpuRead(addr);
            const uint8_t seen = conflicts ? r.value & rom : r.value;
            board->cpuWrite(addr, r.value);
            const uint32_t bank = (seen >> r.bankShift) & r.bankMask;
            EXPECT_EQ(simtest::windowSource(*board, img, r.bus, r.window),
                      simtest::chunk(bank * r.bankBytes))
                << "ROM byte " << int(rom);
        }
    }
}

} // namespace
