// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cartdb/cartdb.h"

#include <cstdint>

// The catalogue searches over any pair of tables: the built-in functions run
// them over kRomTable and kReleaseTable, the tests over small fixtures.
struct CatalogueView {
    const RomRow* romRows;
    unsigned romCount;
    const ReleaseRow* releaseRows;
    unsigned releaseCount;
};

CatalogueView builtInCatalogue();

// Rows whose last-bank checksum no public source gives hold this value; the
// lookup treats it as no key at all, so such rows never answer.
constexpr uint32_t kUnknownLastBankCrc = 0;

uint32_t lookupIn(const CatalogueView& catalogue, uint32_t lastBankCrc, CartridgeInfo* info);

// What Info reports for a row: the row, joined with its release row.
void describeRow(const CatalogueView& catalogue, const RomRow& row, CartridgeInfo* info);

// How a dumped image compares with the ROM rows; `row` is the first row that
// matches both chips, else the first that matches the PRG, else the first
// that matches a non-empty CHR, else null.
enum class DumpMatch { Both, PrgOnly, ChrOnly, None };

struct DumpComparison {
    DumpMatch match;
    const RomRow* row;
};

// The NES 2.0 facts of a row of the built-in ROM table; null for a row of
// another table.
const RomHeaderFacts* builtInHeaderFacts(const RomRow* row);

DumpComparison compareDump(const CatalogueView& catalogue, uint32_t prgCrc, uint32_t prgSize,
                           uint32_t chrCrc, uint32_t chrSize);
