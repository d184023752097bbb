// SPDX-License-Identifier: GPL-3.0-or-later
// The Sunsoft boards, FME-7 and Sunsoft-1 to -4, against their documented
// registers: a few writes, then what the CPU and PPU buses show, and which
// writes reach the save RAM.
#include "sim/boards/boards.h"
#include "tests/support/boardcases.h"

using namespace zsim;
using namespace zsim::boards;
using namespace simtest;

namespace {

// Rows give a label, a board maker, two ROM sizes in KiB, bus writes in order and the windows to
// check. Order matters on the FME-7: $8000 picks a command and $A000 then supplies its parameter,
// so command 9 with 5 puts offset 40 KiB at $8000.
TEST(SunsoftBoards, RegisterWritesSwitchTheDocumentedBanks) {
    // Several values pack two fields. Sunsoft-1's 0x21 gives 4 KiB bank 1 low and 2 | 4 = 6 high.
    // Sunsoft-2's 0x93 gives PRG bank 1 from bits 4-6, and CHR bank 3 + 8 = 11 from bits 0-2 and
    // 7.
    runMadeCases({
        // FME-7: command/parameter pairs, ROM or RAM at $6000.
        {"FME-7 PRG, CHR and a ROM bank at $6000",
         makeFme7,
         256,
         256,
         {{0x8000, 0x9}, {0xA000, 5}, {0x8000, 0x7}, {0xA000, 0xC4}, {0x8000, 0x8}, {0xA000, 3}},
         {{Bus::Cpu, 0x8000, 5 * k8k},
          {Bus::Ppu, 0x1C00, 0xC4 * KiB},
          {Bus::Cpu, 0x6000, 3 * k8k}}},
        {"FME-7 RAM selected but disabled",
         makeFme7,
         256,
         256,
         {{0x8000, 0x8}, {0xA000, 0x43}},
         {{Bus::Cpu, 0x6000, kOpen}}},
        // Sunsoft.
        {"Sunsoft-1 forces CHR A14 at $1000",
         makeSunsoft1,
         32,
         32,
         {{0x6000, 0x21}},
         {{Bus::Ppu, 0x0000, 1 * 4 * KiB}, {Bus::Ppu, 0x1000, 6 * 4 * KiB}}},
        {"Sunsoft-1 upper bank with H = 0",
         makeSunsoft1,
         32,
         32,
         {{0x7FFF, 0x03}},
         {{Bus::Ppu, 0x0000, 3 * 4 * KiB}, {Bus::Ppu, 0x1000, 4 * 4 * KiB}}},
        {"Sunsoft-2 CHR A16 in bit 7",
         makeSunsoft2,
         128,
         128,
         {{0xC000, 0x93}},
         {{Bus::Cpu, 0x8000, 1 * k16k}, {Bus::Ppu, 0x0000, 11 * k8k}}},
        {"Sunsoft-3R CHR RAM disable",
         makeSunsoft3r,
         128,
         0,
         {{0x8000, 0x20}},
         {{Bus::Cpu, 0x8000, 2 * k16k}, {Bus::Ppu, 0x0000, kOpen}}},
        {"Sunsoft-3 answers only at $x800",
         makeSunsoft3,
         128,
         128,
         {{0x8800, 5}, {0x8000, 7}, {0xB800, 9}, {0xF800, 3}, {0xF000, 6}},
         {{Bus::Ppu, 0x0000, 5 * 2 * KiB},
          {Bus::Ppu, 0x1800, 9 * 2 * KiB},
          {Bus::Cpu, 0x8000, 3 * k16k}}},
        {"Sunsoft-4 PRG and CHR",
         makeSunsoft4,
         128,
         256,
         {{0xF000, 0x12}, {0xB000, 0x7E}},
         {{Bus::Cpu, 0x8000, 2 * k16k}, {Bus::Ppu, 0x1800, 0x7E * 2 * KiB}}},
    });
}

// FME-7 parameter 0xC0 sets both bit 6, which selects RAM, and bit 7, which enables it; the bank
// test's 0x43 has only bit 6 and reads as open bus.
TEST(SunsoftBoards, SaveRamGates) {
    runRamCases({
        {"FME-7 RAM enabled", makeFme7, true, {{0x8000, 8}, {0xA000, 0xC0}}, 0x6000, true},
        {"Sunsoft-4 $F000 bit 4", makeSunsoft4, true, {{0xF000, 0x10}}, 0x6000, true},
    });
}

} // namespace
