// SPDX-License-Identifier: GPL-3.0-or-later
// The 5 V parallel NOR flash chips that rewritable boards carry, as their
// data sheets describe them: what the autoselect (software ID) read answers,
// how the chip is laid out and decodes its commands, and how long its chip
// erase may take at worst.
#pragma once

#include <cstdint>

// The address lines that take part in decoding unlock and command cycles.
// Both kinds accept AA at chip 5555 and 55 at chip 2AAA; an A14-A0 chip
// ignores a 555/2AA unlock.
enum class CommandDecode { A10ToA0, A14ToA0 };

// `count` sectors of `bytes` each, in address order.
struct SectorRun {
    uint16_t count;
    uint32_t bytes;
};

constexpr int kMaxSectorRuns = 5;

struct FlashChip {
    const char* name;
    uint8_t manufacturer;
    uint8_t device;
    uint32_t bytes;
    SectorRun sectors[kMaxSectorRuns]; // runs of count 0 end the list
    CommandDecode decode;
    // A chip erase's worst case from the data sheet's erase and programming
    // table, the embedded erase's preprogramming to 00h included.
    int eraseBoundMs;
    const char* dataSheet;
};

// Every chip the host flashes, one row each.
const FlashChip* flashChips();
int flashChipCount();

// The row with this ID pair; null for a chip the table does not know.
const FlashChip* findFlashChip(uint8_t manufacturer, uint8_t device);
