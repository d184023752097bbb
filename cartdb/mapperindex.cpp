// SPDX-License-Identifier: GPL-3.0-or-later
#include "cartdb/mapperindex.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace {

// Ranks mappers by their number of licensed rows and finds the index of single rows. searchOrder
// counts the rows that licensedRow accepts by name, then gathers PRG sizes for those mappers; the
// other functions return a row's index or -1. A null name contains no tag, so its row counts as
// licensed.
bool nameHas(const char16_t* name, std::u16string_view tag) {
    return name != nullptr && std::u16string_view(name).find(tag) != std::u16string_view::npos;
}

} // namespace

bool licensedRow(const RomRow& row) {
    return !nameHas(row.name, u"(Unl") && !nameHas(row.name, u"Pirate");
}

std::vector<MapperCandidates> searchOrder(const CatalogueView& catalogue) {
    std::map<uint32_t, unsigned> counts;
    std::map<uint32_t, std::set<uint32_t>> sizes;
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& row = catalogue.romRows[i];
        if (!licensedRow(row)) continue;
        ++counts[row.mapper];
    }
    // The sizes come from every row of a searched mapper: a reading at the
    // largest size serves the unlicensed rows on the same board too.
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& row = catalogue.romRows[i];
        // A mapper with only unlicensed rows has no count and stays out; a size of 0 gives nothing
        // to read.
        if (counts.count(row.mapper) != 0 && row.prgSize != 0)
            sizes[row.mapper].insert(row.prgSize);
    }
    std::vector<MapperCandidates> order;
    // The map yields ascending mapper numbers and the sets ascending sizes. A mapper whose rows
    // all have size 0 gets an empty list.
    for (const auto& [mapper, count] : counts)
        order.push_back(
            {mapper, count, std::vector<uint32_t>(sizes[mapper].begin(), sizes[mapper].end())});
    // Stability keeps the map's order on ties: mappers 1 and 4 with ten rows each stay 1, then 4.
    std::stable_sort(order.begin(), order.end(),
                     [](const MapperCandidates& a, const MapperCandidates& b) {
                         return a.licensedRows > b.licensedRows;
                     });
    return order;
}

int firstPrgRow(const CatalogueView& catalogue, uint32_t mapper, uint32_t prgCrc,
                uint32_t prgSize) {
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& row = catalogue.romRows[i];
        // The mapper is part of the match, so the same PRG listed under another mapper is passed
        // over.
        if (row.mapper == mapper && row.prgSize == prgSize && row.prgCrc == prgCrc)
            return static_cast<int>(i);
    }
    return -1;
}

int rowIndex(const CatalogueView& catalogue, const RomRow* row) {
    if (row < catalogue.romRows || row >= catalogue.romRows + catalogue.romCount) return -1;
    return static_cast<int>(row - catalogue.romRows);
}

int rowWithChips(const CatalogueView& catalogue, uint32_t prgCrc, uint32_t prgSize, uint32_t chrCrc,
                 uint32_t chrSize) {
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& row = catalogue.romRows[i];
        // With a CHR size of 0 on both sides the checksums are ignored, whatever value either
        // holds; compareDump, in contrast, always compares them.
        if (row.prgCrc == prgCrc && row.prgSize == prgSize && row.chrSize == chrSize &&
            (chrSize == 0 || row.chrCrc == chrCrc))
            return static_cast<int>(i);
    }
    return -1;
}
