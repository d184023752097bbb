// SPDX-License-Identifier: GPL-3.0-or-later
#include "cartdb/lookup.h"

#include <functional>

CatalogueView builtInCatalogue() {
    return {kRomTable, kRomTableSize, kReleaseTable, kReleaseTableSize};
}

namespace {

// A battery board whose row gives no size: the 8 KiB nearly every save RAM of
// the era has.
constexpr uint32_t kDefaultSaveRam = 8192;

} // namespace

const RomHeaderFacts* builtInHeaderFacts(const RomRow* row) {
    const std::less<const RomRow*> before;
    if (before(row, kRomTable) || !before(row, kRomTable + kRomTableSize)) return nullptr;
    const auto index = static_cast<unsigned>(row - kRomTable);
    return index < kRomHeaderTableSize ? &kRomHeaderTable[index] : nullptr;
}

uint32_t lookupCartridge(uint32_t lastBankCrc, CartridgeInfo* info) {
    return lookupIn(builtInCatalogue(), lastBankCrc, info);
}

uint32_t lookupIn(const CatalogueView& catalogue, uint32_t lastBankCrc, CartridgeInfo* info) {
    if (info == nullptr || lastBankCrc == kUnknownLastBankCrc) return 0;

    const RomRow* rom = nullptr;
    for (unsigned i = 0; i < catalogue.romCount && rom == nullptr; ++i)
        if (catalogue.romRows[i].lastBankCrc == lastBankCrc) rom = &catalogue.romRows[i];
    if (rom == nullptr) return 0;

    if (rom->prgSize == 0) {
        // Not identified; the row's own fields are copied all the same.
        info->name = rom->name;
        info->mirroring = rom->mirroring;
        info->prgCrc = rom->prgCrc;
        info->chrCrc = rom->chrCrc;
        info->chrSize = rom->chrSize;
        info->mapper = rom->mapper;
        return 0;
    }
    describeRow(catalogue, *rom, info);
    return info->prgSize;
}

void describeRow(const CatalogueView& catalogue, const RomRow& rom, CartridgeInfo* info) {
    info->name = rom.name;
    info->mirroring = rom.mirroring;
    info->prgCrc = rom.prgCrc;
    info->prgSize = rom.prgSize;
    info->chrCrc = rom.chrCrc;
    info->chrSize = rom.chrSize;
    info->mapper = rom.mapper;
    info->saveRam = rom.saveRam != 0 ? rom.saveRam : rom.battery != 0 ? kDefaultSaveRam : 0;
    for (unsigned i = 0; i < catalogue.releaseCount; ++i) {
        const ReleaseRow& release = catalogue.releaseRows[i];
        if (release.prgCrc != info->prgCrc) continue;
        info->date = release.date;
        info->publisher = release.publisher;
        info->nativeTitle = release.nativeTitle;
        info->notes = release.notes;
        info->mirroring = release.mirroring;
        info->mapper = release.mapper;
        break;
    }
}

DumpComparison compareDump(const CatalogueView& catalogue, uint32_t prgCrc, uint32_t prgSize,
                           uint32_t chrCrc, uint32_t chrSize) {
    const RomRow* prgMatch = nullptr;
    const RomRow* chrMatch = nullptr;
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& row = catalogue.romRows[i];
        const bool prg = row.prgCrc == prgCrc && row.prgSize == prgSize;
        // Every board without CHR ROM has the same empty CHR: no evidence.
        const bool chr = row.chrCrc == chrCrc && row.chrSize == chrSize;
        if (prg && chr) return {DumpMatch::Both, &row};
        if (prg && prgMatch == nullptr) prgMatch = &row;
        if (chr && chrSize != 0 && chrMatch == nullptr) chrMatch = &row;
    }
    if (prgMatch != nullptr) return {DumpMatch::PrgOnly, prgMatch};
    if (chrMatch != nullptr) return {DumpMatch::ChrOnly, chrMatch};
    return {DumpMatch::None, nullptr};
}
