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

// Up to `count` cartridges of different catalogue rows of NROM and MMC3
// boards, each built so that its PRG, its CHR and its last bank have the
// row's checksums: a dump of one is verified, Info names it, and no two carry
// the same name.
std::vector<CataloguedCart> makeCataloguedBox(size_t count);

// Changes the last four bytes of `data` so that its CRC-32 becomes `target`.
void forceCrc32(uint8_t* data, size_t length, uint32_t target);
