// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The built-in cartridge catalogue: two constant tables compiled in.

struct RomRow {
    const char16_t* name;
    uint32_t mirroring;
    uint32_t battery;
    uint32_t prgCrc;
    uint32_t prgSize;
    uint32_t chrCrc;
    uint32_t chrSize;
    uint32_t lastBankCrc;
    uint32_t mapper;
    // The battery-backed save RAM in bytes (8 KiB where a battery board's
    // data gives no size); 0 without a battery.
    uint32_t saveRam = 0;
};

struct ReleaseRow {
    const char16_t* title;
    const char16_t* date;
    const char16_t* publisher;
    const char16_t* nativeTitle;
    uint32_t mirroring;
    uint32_t prgCrc;
    uint32_t prgKiB;
    uint32_t chrCrc;
    uint32_t chrKiB;
    uint32_t mapper;
    const char16_t* notes;
};

extern const RomRow kRomTable[];
extern const unsigned kRomTableSize;

// A fact of an NES 2.0 header field that the catalogue's sources do not give.
constexpr uint32_t kFactUnknown = 0xFFFFFFFF;

// The NES 2.0 header fields that the sources give for a ROM row.
struct RomHeaderFacts {
    uint32_t timing;    // byte 12: 0 NTSC, 1 PAL, 2 multiple-region
    uint32_t submapper; // where the board needs one
    uint32_t prgRam;    // bytes of volatile PRG RAM
    uint32_t prgNvram;  // bytes of battery-backed PRG RAM or serial EEPROM
    uint32_t chrRam;    // bytes of CHR RAM
};

// One entry per ROM row, by the same index.
extern const RomHeaderFacts kRomHeaderTable[];
extern const unsigned kRomHeaderTableSize;
extern const ReleaseRow kReleaseTable[];
extern const unsigned kReleaseTableSize;

struct CartridgeInfo {
    const char16_t* name;
    const char16_t* date;
    const char16_t* publisher;
    const char16_t* nativeTitle;
    uint32_t mirroring;
    uint32_t prgCrc;
    uint32_t prgSize;
    uint32_t chrCrc;
    uint32_t chrSize;
    uint32_t mapper;
    const char16_t* notes;
    // The ROM row's save RAM in bytes: what Info selects where no release
    // row's note says otherwise.
    uint32_t saveRam;
};

// Fills the caller's zero-cleared record; returns the found PRG size, 0 when
// the cartridge is not identified.
uint32_t lookupCartridge(uint32_t lastBankCrc, CartridgeInfo* info);
