// SPDX-License-Identifier: GPL-3.0-or-later
// The Konami VRC boards against their documented registers: a few writes,
// then what the CPU and PPU buses show, and which writes reach the save RAM.
#include "sim/boards/boards.h"
#include "sim/chips/vrc24.h"
#include "sim/chips/vrc6.h"
#include "tests/support/boardcases.h"

using namespace zsim;
using namespace zsim::boards;
using namespace simtest;

namespace {

constexpr uint32_t kWram = 8 * KiB;

Maker vrc4c = [](const CartImage& i) { return makeVrc24Board(i, kVrc4c, kWram); };
Maker vrc4e = [](const CartImage& i) { return makeVrc24Board(i, kVrc4e, kWram); };
Maker vrc6a = [](const CartImage& i) { return makeVrc6Board(i, false); };

TEST(KonamiBoards, RegisterWritesSwitchTheDocumentedBanks) {
    runMadeCases({
        // VRC2/VRC4: only the two wired address lines pick the register.
        {"VRC4a swap mode puts PRG0 at $C000",
         makeVrc4a,
         256,
         128,
         {{0x8000, 3}, {0x9004, 0x02}},
         {{Bus::Cpu, 0x8000, 30 * k8k}, {Bus::Cpu, 0xC000, 3 * k8k}, {Bus::Cpu, 0xE000, 31 * k8k}}},
        {"VRC4a CHR low and high nibbles on A1",
         makeVrc4a,
         256,
         256,
         {{0xB000, 0x2}, {0xB002, 0x1}, {0xB004, 0x5}, {0xB006, 0xF}},
         {{Bus::Ppu, 0x0000, 0x12 * KiB}, {Bus::Ppu, 0x0400, 0xF5 * KiB}}},
        {"VRC4c ignores A1/A2: $B002 is CHR0 low",
         vrc4c,
         256,
         256,
         {{0xB000, 0x2}, {0xB002, 0x5}, {0xB040, 0x1}},
         {{Bus::Ppu, 0x0000, 0x15 * KiB}}},
        {"VRC4e takes A2/A3",
         vrc4e,
         128,
         256,
         {{0xC000, 0x7}, {0xC004, 0x1}, {0xC008, 0x9}},
         {{Bus::Ppu, 0x0800, 0x17 * KiB}, {Bus::Ppu, 0x0C00, 0x9 * KiB}}},
        {"VRC2a drops CHR A10",
         makeVrc2a,
         128,
         128,
         {{0xB000, 0x6}, {0xB002, 0x1}},
         {{Bus::Ppu, 0x0000, 0x0B * KiB}}},
        {"VRC2b has no swap mode",
         makeVrc2b,
         128,
         128,
         {{0x8000, 5}, {0x9002, 0x02}},
         {{Bus::Cpu, 0x8000, 5 * k8k}, {Bus::Cpu, 0xC000, 14 * k8k}}},
        // VRC6: a 16 KiB and an 8 KiB bank; VRC6b swaps A0 and A1.
        {"VRC6a registers",
         makeVrc6a,
         256,
         256,
         {{0x8000, 2}, {0xC000, 9}, {0xB003, 0x00}, {0xD001, 0x21}, {0xE003, 0x33}},
         {{Bus::Cpu, 0x8000, 2 * k16k},
          {Bus::Cpu, 0xA000, 2 * k16k + k8k},
          {Bus::Cpu, 0xC000, 9 * k8k},
          {Bus::Ppu, 0x0400, 0x21 * KiB},
          {Bus::Ppu, 0x1C00, 0x33 * KiB}}},
        {"VRC6b takes $D001 as R2",
         makeVrc6b,
         256,
         256,
         {{0xB003, 0x00}, {0xD001, 0x21}},
         {{Bus::Ppu, 0x0800, 0x21 * KiB}, {Bus::Ppu, 0x0400, 1 * KiB}}},
        {"VRC6 2 KiB banks take A10 from the register",
         vrc6a,
         256,
         256,
         {{0xB003, 0x01}, {0xD000, 0x41}},
         {{Bus::Ppu, 0x0000, 0x41 * KiB}, {Bus::Ppu, 0x0400, 0x41 * KiB}}},
        // VRC7: CHR ROM boards decode A3, CHR RAM boards A4.
        {"VRC7b: $8008 is PRG1, $8010 PRG0",
         makeVrc7,
         128,
         128,
         {{0x8008, 4}, {0x8010, 6}},
         {{Bus::Cpu, 0x8000, 6 * k8k}, {Bus::Cpu, 0xA000, 4 * k8k}}},
        {"VRC7a: $8010 is PRG1",
         makeVrc7,
         512,
         0,
         {{0x8008, 4}, {0x8010, 6}, {0x9000, 0x21}},
         {{Bus::Cpu, 0x8000, 4 * k8k},
          {Bus::Cpu, 0xA000, 6 * k8k},
          {Bus::Cpu, 0xC000, 0x21 * k8k}}},
        {"VRC3 PRG at $F000 only",
         makeVrc3,
         128,
         0,
         {{0xF000, 2}, {0xE000, 5}},
         {{Bus::Cpu, 0x8000, 2 * k16k}, {Bus::Cpu, 0xC000, 7 * k16k}}},
        {"VRC1 CHR A16 in $9000",
         makeVrc1,
         128,
         128,
         {{0x9000, 0x06}, {0xE000, 0x1}, {0xF000, 0x2}, {0xC000, 9}},
         {{Bus::Ppu, 0x0000, 0x11 * 4 * KiB},
          {Bus::Ppu, 0x1000, 0x12 * 4 * KiB},
          {Bus::Cpu, 0xC000, 9 * k8k}}},
    });
}

TEST(KonamiBoards, SaveRamGates) {
    runRamCases({
        {"VRC4 enable at its $9002", makeVrc4a, true, {{0x9004, 0x01}}, 0x6000, true},
        {"VRC4a ignores VRC4c's $9080", makeVrc4a, true, {{0x9080, 0x01}}, 0x6000, false},
        {"VRC6 $B003 bit 7", makeVrc6a, true, {{0xB003, 0x80}}, 0x6000, true},
        {"VRC6b $B003 bit 7", makeVrc6b, true, {{0xB003, 0x80}}, 0x6000, true},
        {"VRC7 $E000 bit 7", makeVrc7, true, {{0xE000, 0x80}}, 0x6000, true, true},
        {"VRC7 IRQ latch is no enable", makeVrc7, true, {{0xE010, 0x80}}, 0x6000, false, true},
    });
}

} // namespace
