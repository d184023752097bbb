// SPDX-License-Identifier: GPL-3.0-or-later
// The Namco 163 and 175 boards against their documented registers: a few
// writes, then what the CPU and PPU buses show, and which writes reach the
// save RAM.
#include "sim/boards/boards.h"
#include "tests/support/boardcases.h"

using namespace zsim;
using namespace zsim::boards;
using namespace simtest;

namespace {

TEST(NamcoBoards, RegisterWritesSwitchTheDocumentedBanks) {
    runMadeCases({
        // Namco: CHR values $E0-$FF are nametable RAM unless $E800 keeps ROM.
        {"Namco 163 nametable banks",
         makeNamco163,
         128,
         256,
         {{0x8000, 0xE0}, {0x9800, 0xE3}, {0xA000, 0xE1}, {0xE800, 0x45}},
         {{Bus::Ppu, 0x0000, 0xE0 * KiB},
          {Bus::Ppu, 0x0C00, 0xE3 * KiB},
          {Bus::Ppu, 0x1000, kOpen},
          {Bus::Cpu, 0xA000, 5 * k8k}}},
        {"Namco 163 without keep bits",
         makeNamco163,
         128,
         256,
         {{0x8000, 0xE0}, {0x8800, 0xDF}},
         {{Bus::Ppu, 0x0000, kOpen}, {Bus::Ppu, 0x0400, 0xDF * KiB}}},
        {"Namco 175 PRG and CHR",
         makeNamco175,
         512,
         128,
         {{0xE000, 0x3F}, {0xF000, 0x21}, {0xB800, 0x7F}},
         {{Bus::Cpu, 0x8000, 63 * k8k},
          {Bus::Cpu, 0xC000, 0x21 * k8k},
          {Bus::Ppu, 0x1C00, 0x7F * KiB}}},
    });
}

TEST(NamcoBoards, SaveRamGates) {
    runRamCases({
        {"Namco 163 $F800 = $40 allows writes", makeNamco163, true, {{0xF800, 0x40}}, 0x6000, true},
        {"Namco 163 protects by 2 KiB quarter",
         makeNamco163,
         true,
         {{0xF800, 0x42}},
         0x6800,
         false},
        {"Namco 163 other quarters stay open", makeNamco163, true, {{0xF800, 0x42}}, 0x7800, true},
        {"Namco 163 needs the key nibble", makeNamco163, true, {{0xF800, 0x50}}, 0x6000, false},
        {"Namco 163 protected at power-on", makeNamco163, true, {}, 0x6000, false},
        {"Namco 175 enable", makeNamco175, true, {{0xC000, 0x01}}, 0x7FFF, true},
        {"Namco 340 has no RAM", makeNamco175, false, {{0xC000, 0x01}}, 0x6000, false},
    });
}

} // namespace
