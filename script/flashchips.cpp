// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/flashchips.h"

namespace {

// Holds a constant table of flash chips and looks a chip up by the two ID bytes it answers with.
// The driver does this before its first erase, then compares the row's size with the image and
// turns its erase bound into a poll limit: 67000 ms gives 67 + 1 = 68 polls, 100 ms gives 2. In
// each row the sector counts times their sizes add up to the chip's size.
constexpr uint32_t KiB = 1024;

// Manufacturer codes, matched against the first byte of the ID read.
constexpr uint8_t kAmd = 0x01;
constexpr uint8_t kSt = 0x20;
constexpr uint8_t kSst = 0xBF;
constexpr uint8_t kMacronix = 0xC2;

// AMD-style embedded erase: at most 8 s per 64 KiB or 16 KiB sector plus the
// programming of every byte to 00h that precedes it. SST chips erase without
// preprogramming: 100 ms at most for the whole chip (TSCE).
const FlashChip kChips[] = {
    {"Am29F010B",
     kAmd,
     0x20,
     128 * KiB,
     {{8, 16 * KiB}},
     CommandDecode::A10ToA0,
     67000,
     "AMD Am29F010B, publication 22336 (eight 16 KiB sectors, 8 s max per sector)"},
    {"Am29F002B (top boot)",
     kAmd,
     0xB0,
     256 * KiB,
     {{3, 64 * KiB}, {1, 32 * KiB}, {2, 8 * KiB}, {1, 16 * KiB}},
     CommandDecode::A10ToA0,
     62000,
     "AMD Am29F002B/Am29F002NB (device ID B0h: top boot block)"},
    {"Am29F002B (bottom boot)",
     kAmd,
     0x34,
     256 * KiB,
     {{1, 16 * KiB}, {2, 8 * KiB}, {1, 32 * KiB}, {3, 64 * KiB}},
     CommandDecode::A10ToA0,
     62000,
     "AMD Am29F002B/Am29F002NB (device ID 34h: bottom boot block)"},
    {"Am29F040B",
     kAmd,
     0xA4,
     512 * KiB,
     {{8, 64 * KiB}},
     CommandDecode::A10ToA0,
     75000,
     "AMD Am29F040B, publication 21445 (64 s chip erase plus 10.8 s chip programming, max)"},
    {"M29F040B",
     kSt,
     0xE2,
     512 * KiB,
     {{8, 64 * KiB}},
     CommandDecode::A10ToA0,
     75000,
     "ST M29F040B (eight 64 KiB blocks, AMD-compatible command set)"},
    {"MX29F040",
     kMacronix,
     0xA4,
     512 * KiB,
     {{8, 64 * KiB}},
     CommandDecode::A10ToA0,
     75000,
     "Macronix MX29F040 / MX29F040C, P/N PM1201 (eight 64 KiB sectors)"},
    {"SST39SF010A",
     kSst,
     0xB5,
     128 * KiB,
     {{32, 4 * KiB}},
     CommandDecode::A14ToA0,
     100,
     "Microchip SST39SF010A/020A/040, DS20005022C (chip erase 100 ms max)"},
    {"SST39SF020A",
     kSst,
     0xB6,
     256 * KiB,
     {{64, 4 * KiB}},
     CommandDecode::A14ToA0,
     100,
     "Microchip SST39SF010A/020A/040, DS20005022C (chip erase 100 ms max)"},
    {"SST39SF040",
     kSst,
     0xB7,
     512 * KiB,
     {{128, 4 * KiB}},
     CommandDecode::A14ToA0,
     100,
     "Microchip SST39SF010A/020A/040, DS20005022C (chip erase 100 ms max)"},
};

} // namespace

// Points at the first row of static storage; flashChipCount() bounds the walk.
const FlashChip* flashChips() {
    return kChips;
}

// Derived from the array, so an added row needs no second edit.
int flashChipCount() {
    return static_cast<int>(sizeof kChips / sizeof kChips[0]);
}

// Both bytes must match: device code 0xA4 appears under two manufacturers.
const FlashChip* findFlashChip(uint8_t manufacturer, uint8_t device) {
    // Iterates by reference, so the returned address lies in the table and outlives the call.
    for (const FlashChip& chip : kChips)
        if (chip.manufacturer == manufacturer && chip.device == device) return &chip;
    // On null, flashMayBegin refuses the job before anything is erased.
    return nullptr;
}
