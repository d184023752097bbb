// SPDX-License-Identifier: GPL-3.0-or-later
// Which licensed catalogue cartridges the reader can handle: the mapper
// scripts found beside the program, the boards of the virtual device, and the
// PRG/CHR size combinations the catalogue lists for each mapper.
#pragma once

#include "cartdb/cartdb.h"

#include <QString>

#include <map>
#include <set>
#include <vector>

// Licensed releases only: unlicensed, pirate, prototype, hacked, homebrew and
// aftermarket images carry tags in their catalogue names; images from markets
// with no licensed cartridges and "N in 1" multicarts are left out too.
bool isLicensedRow(const RomRow& row);

struct SizeCombination {
    uint32_t prgSize;
    uint32_t chrSize;
    bool battery;
    bool operator<(const SizeCombination& o) const {
        return prgSize != o.prgSize   ? prgSize < o.prgSize
               : chrSize != o.chrSize ? chrSize < o.chrSize
                                      : battery < o.battery;
    }
};

// An image states PRG in 16 KiB units: an 8 KiB PRG ROM is dumped as 16 KiB
// that hold it twice, as the console sees it mirrored.
inline uint32_t imagePrgSize(uint32_t prgSize) {
    return prgSize < 16384 ? 16384 : prgSize;
}

struct RowSizes {
    uint32_t prgSize;
    uint32_t chrSize;
    bool battery;
};

struct MapperCoverage {
    int mapper = 0;
    int licensedRows = 0;
    int batteryRows = 0;
    std::set<SizeCombination> combinations;
    std::vector<RowSizes> rows;
};

// Licensed rows grouped by mapper, rows of size 0 left out.
std::map<int, MapperCoverage> licensedCoverage();

// What this reader cannot do for a mapper, because a script would have to see
// data, or the save memory is not RAM at $6000-$7FFF. `phrase` is part of the
// script's refusal, so the suite can check that the refusal is what the job
// reports. Rows refusing nothing are notes on boards a user should know.
struct ReaderLimit {
    int mapper;
    bool dump;    // the dump is refused
    bool saveRam; // save-RAM jobs are refused
    const char* phrase;
    const char* reason;
};

const std::vector<ReaderLimit>& readerLimits();
const ReaderLimit* readerLimit(int mapper);

struct ScriptEntryPoints {
    bool loads = false;
    QString error; // the compiler's report when it does not load
    bool dump = false;
    bool saveRam = false;
    bool flash = false;
};

// Loads the script in a VM of its own (no natives: top-level code that calls
// them fails, which no script should do) and looks up its entry points.
ScriptEntryPoints inspectScript(const QString& path);
