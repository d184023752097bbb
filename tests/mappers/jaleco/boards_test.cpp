// SPDX-License-Identifier: GPL-3.0-or-later
// The Jaleco SS88006 and 74*139/74 boards against their documented
// registers: a few writes, then what the CPU and PPU buses show, and which
// writes reach the save RAM.
#include "sim/boards/boards.h"
#include "tests/support/boardcases.h"

using namespace zsim;
using namespace zsim::boards;
using namespace simtest;

namespace {

TEST(JalecoBoards, RegisterWritesSwitchTheDocumentedBanks) {
    runMadeCases({
        // Jaleco SS88006: banks written a nibble at a time.
        {"SS88006 nibbles",
         makeSs88006,
         512,
         256,
         {{0x8000, 0x5}, {0x8001, 0x1}, {0x9000, 0xC}, {0x9001, 0x2}, {0xD002, 0xA}, {0xD003, 0xB}},
         {{Bus::Cpu, 0x8000, 0x15 * k8k},
          {Bus::Cpu, 0xC000, 0x2C * k8k},
          {Bus::Ppu, 0x1C00, 0xBA * KiB}}},
        // Discrete latches.
        {"74*139/74 crossed data lines",
         make74x139,
         32,
         32,
         {{0x6000, 0x01}},
         {{Bus::Ppu, 0x0000, 2 * k8k}}},
        {"74*139/74 ignores $8000",
         make74x139,
         32,
         32,
         {{0x6000, 0x02}, {0x8000, 0x03}},
         {{Bus::Ppu, 0x0000, 1 * k8k}}},
    });
}

TEST(JalecoBoards, SaveRamGates) {
    runRamCases({
        {"SS88006 read-only RAM", makeSs88006, true, {{0x9002, 0x01}}, 0x6000, false},
        {"SS88006 writable RAM", makeSs88006, true, {{0x9002, 0x03}}, 0x6000, true},
    });
}

} // namespace
