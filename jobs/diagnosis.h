// SPDX-License-Identifier: GPL-3.0-or-later
// What a dump that the catalogue does not confirm, or whose reads changed,
// tells about the cartridge: which data line flips or holds one value, which
// address line never changes what is read, which chip does not answer, and
// which chip is the catalogue's when the other is not. Free of the toolkit:
// the texts are in diagnosistext.h.
#pragma once

#include "records/readhistory.h"

#include <cstdint>
#include <vector>

struct CatalogueView;
struct RomRow;

constexpr int kDiagnosisBank = 8192; // the map and the bank lists count 8 KiB banks

struct ChipDump {
    ChipKind chip = ChipKind::Prg;
    const uint8_t* data = nullptr;
    int size = 0;
};

struct DiagnosisInput {
    ChipDump prg;
    ChipDump chr;                             // size 0: the board has no CHR ROM
    const ReadHistory* history = nullptr;     // the reads of a dump that read twice
    const CatalogueView* catalogue = nullptr; // where the chips are looked up; set for a dump
};

enum class FindingKind {
    Unsettled,    // `banks` never read the same twice in a row
    Unstable,     // D`line` changed in `count` of `total` bytes between reads
    Dead,         // every byte reads `value`
    DataStuck,    // D`line` holds `value` from bank `from` to the chip's end
    AddressStuck, // A`line` never changes what is read
    SmallerChip,  // the chip is `row`'s `size` bytes, repeated up to the setting
    ChipMatches,  // this chip matches `row`, the other does not
};

struct Finding {
    FindingKind kind = FindingKind::Unstable;
    ChipKind chip = ChipKind::Prg;
    int line = -1;
    int value = 0;
    int64_t count = 0;
    int64_t total = 0;
    int from = 0; // DataStuck: first 8 KiB bank
    int size = 0; // SmallerChip: the catalogued size
    const RomRow* row = nullptr;
    std::vector<int> banks;
};

// What to do, the worst finding first.
enum class Advice { None, CleanAndReadTwice, CheckLine, DeadChip, ChangeSettings, OtherRevision };

struct Diagnosis {
    std::vector<Finding> findings;
    Advice advice = Advice::None;
    bool unsettled = false; // some window never settled: the dump must not be kept
    bool empty() const { return findings.empty(); }
};

// The diagnosis of a dump. A dump whose chips both match one catalogue row
// and whose reads never changed gets none.
Diagnosis diagnoseDump(const DiagnosisInput& input);

// Two whole reads of a memory that differ (a save read twice): which data
// lines changed, and what to do.
Diagnosis diagnoseTwoReads(ChipKind chip, const uint8_t* first, const uint8_t* second, int count);

// Whether the chip's checksum and size are a catalogue row's.
bool chipInCatalogue(const CatalogueView& catalogue, const ChipDump& chip);

// One cell per 8 KiB bank of a chip for the report's map.
enum class BankState { Read, Verified, Settled, Unstable, Repeating };
// `verified`: the chip matches the catalogue.
std::vector<BankState> bankMap(const ChipDump& chip, const ReadHistory* history, bool verified);
