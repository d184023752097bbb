// SPDX-License-Identifier: GPL-3.0-or-later
// A cartridge that the built-in catalogue knows: random contents whose last
// PRG bank is given the last-bank checksum of a catalogued NROM game, so Info
// identifies it without any real game data.
#pragma once

#include "cartdb/cartdb.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

struct CataloguedCart {
    bool found = false; // the catalogue has a usable row
    CartridgeInfo info{};
    uint32_t lastBankCrc = 0;
    std::vector<uint8_t> image; // a complete .nes file
    QString title() const { return QString::fromUtf16(info.name); }
};

CataloguedCart makeCataloguedNrom();

// Changes the last four bytes of `data` so that its CRC-32 becomes `target`.
void forceCrc32(uint8_t* data, size_t length, uint32_t target);
