// SPDX-License-Identifier: GPL-3.0-or-later
// Cartridge images the built-in catalogue knows: by their last-bank key, or
// only by their PRG and CHR CRC-32 (the key random, so Info must search by
// reading), forged the way the identification benchmark forges them.
#pragma once

#include "cartdb/cartdb.h"

#include <cstdint>
#include <string>

namespace measure {

// The first licensed catalogue row of the mapper whose board the virtual
// device models, with these sizes when they are given (0: any); null when
// there is none.
const RomRow* firstModelledRow(uint32_t mapper, uint32_t prgBytes = 0, uint32_t chrBytes = 0);

// The row's name in UTF-8.
std::string rowName(const RomRow& row);

// An image whose PRG and CHR have the row's CRC-32 and whose last bank is
// random: no key answers.
bool writeForgedRow(const std::string& path, const RomRow& row, uint32_t seed);

// An image of random PRG and CHR whose last bank ($E000-$FFFF) has the row's
// key: Info finds the row by the key alone.
bool writeKnownByKey(const std::string& path, const RomRow& row, uint32_t seed);

} // namespace measure
