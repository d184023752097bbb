// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cartdb/lookup.h"

#include <cstdint>
#include <vector>

// The catalogue indexed by mapper, as the search by reading walks it: the
// mappers of the licensed rows with the sizes their rows have, and the matches
// of a reading against the rows.

// A row of a licensed release: not an unlicensed, pirate or homebrew image.
bool licensedRow(const RomRow& row);

struct MapperCandidates {
    uint32_t mapper;
    unsigned licensedRows;
    std::vector<uint32_t> prgSizes; // every PRG size its rows have, ascending
};

// The mappers of the licensed rows, most rows first (ties: lower number first).
std::vector<MapperCandidates> searchOrder(const CatalogueView& catalogue);

// The first row, in catalogue order, of `mapper` whose PRG is `prgCrc` over
// `prgSize` bytes; -1 when none.
int firstPrgRow(const CatalogueView& catalogue, uint32_t mapper, uint32_t prgCrc, uint32_t prgSize);

// The index of a row, -1 when it is not one of the catalogue's.
int rowIndex(const CatalogueView& catalogue, const RomRow* row);

// The first row with these PRG and CHR checksums and sizes; -1 when none.
int rowWithChips(const CatalogueView& catalogue, uint32_t prgCrc, uint32_t prgSize, uint32_t chrCrc,
                 uint32_t chrSize);
