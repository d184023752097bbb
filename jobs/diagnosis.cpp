// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/diagnosis.h"

#include "cartdb/lookup.h"
#include "records/crc32.h"

#include <algorithm>
#include <cstring>

namespace {

// Turns the bytes of dumped chips, the record of repeated reads and the catalogue into findings,
// one piece of advice and a map of banks. diagnoseDump lists changed data lines first, then
// examines chips the catalogue does not have, and picks the advice last, from the finished list.
// The helpers append to one shared Diagnosis, so the order of the calls is the order of the log,
// except that unsettled banks move to the front. bankMap works on its own, from the bytes and the
// history.
constexpr uint8_t kOpenBusByte = 0xFF;
// A data line that holds one value over a whole chip, or over at least this
// many trailing banks, is a contact: no game keeps a bit of every byte that
// long while the other bits change.
constexpr int kStuckTailBanks = 2;

size_t index(ChipKind chip) {
    return static_cast<size_t>(chip);
}

bool allEqual(const uint8_t* data, int count) {
    for (int i = 1; i < count; ++i)
        if (data[i] != data[0]) return false;
    return count > 0;
}

// Whether offsets that differ only in A`line` read alike all through the chip.
bool lineNeverMatters(const ChipDump& c, int line) {
    const int half = 1 << line;
    const int block = half * 2;
    // Only whole blocks can be compared. For 24 KiB, A13 gives blocks of 16 KiB, which do not fit
    // evenly, so the line counts as mattering and nothing past the end is read.
    if (c.size < block || c.size % block != 0) return false;
    for (int at = 0; at < c.size; at += block)
        if (std::memcmp(c.data + at, c.data + at + half, static_cast<size_t>(half)) != 0)
            return false;
    return true;
}

// Rounds down to a power of two: 32768 bytes give 15 lines, A0 to A14, and 24576 give 14.
int addressLines(int size) {
    int lines = 0;
    while ((2 << lines) <= size)
        ++lines;
    return lines;
}

const RomRow* rowWith(const CatalogueView& cat, ChipKind chip, uint32_t crc, int size) {
    for (unsigned i = 0; i < cat.romCount; ++i) {
        const RomRow& r = cat.romRows[i];
        const bool prg = chip == ChipKind::Prg;
        if ((prg ? r.prgCrc : r.chrCrc) == crc && int(prg ? r.prgSize : r.chrSize) == size)
            return &r;
    }
    return nullptr;
}

void unstableLines(const DiagnosisInput& in, ChipKind chip, Diagnosis& d) {
    if (!in.history) return;
    const ReadHistory& h = *in.history;
    for (int line = kDataLines - 1; line >= 0; --line) {
        const int64_t changed = h.changedBytes[index(chip)][size_t(line)];
        if (changed == 0) continue;
        Finding f;
        f.kind = FindingKind::Unstable;
        f.chip = chip;
        f.line = line;
        f.count = changed;
        f.total = h.bytesRead[index(chip)];
        d.findings.push_back(f);
    }
    Finding unsettled;
    unsettled.kind = FindingKind::Unsettled;
    unsettled.chip = chip;
    for (const WindowReads& w : h.windows) {
        if (w.chip != chip || w.settled || w.reads < 2) continue;
        // A window need not start on a bank border: offset 4096 with 8192 bytes touches banks 0
        // and 1. Windows can share a bank, hence the search before adding.
        for (int bank = w.offset / kDiagnosisBank; bank * kDiagnosisBank < w.offset + w.bytes;
             ++bank)
            if (std::find(unsettled.banks.begin(), unsettled.banks.end(), bank) ==
                unsettled.banks.end())
                unsettled.banks.push_back(bank);
    }
    if (unsettled.banks.empty()) return;
    std::sort(unsettled.banks.begin(), unsettled.banks.end());
    d.unsettled = true;
    // The banks to give up come first, PRG before CHR.
    const auto after = std::find_if(d.findings.begin(), d.findings.end(), [](const Finding& f) {
        return f.kind != FindingKind::Unsettled;
    });
    d.findings.insert(after, unsettled);
}

// The first bank from which bit `line` holds one value to the chip's end,
// or -1 when it changes in the last bank.
int stuckFrom(const ChipDump& c, int line, int* value) {
    const auto bit = static_cast<uint8_t>(1u << line);
    const int banks = (c.size + kDiagnosisBank - 1) / kDiagnosisBank;
    const uint8_t held = c.data[c.size - 1] & bit;
    *value = held ? 1 : 0;
    int from = banks;
    // Walks back from the end and moves `from` only after a whole bank agreed with the last byte.
    // With four banks and the last differing bit in bank 1, banks 3 and 2 pass and the result is
    // 2; a difference in bank 3 gives -1.
    for (int bank = banks - 1; bank >= 0; --bank) {
        const int end = std::min(c.size, (bank + 1) * kDiagnosisBank);
        for (int at = bank * kDiagnosisBank; at < end; ++at)
            if ((c.data[at] & bit) != held) return from < banks ? from : -1;
        from = bank;
    }
    return from;
}

void stuckDataLines(const ChipDump& c, Diagnosis& d) {
    const int banks = (c.size + kDiagnosisBank - 1) / kDiagnosisBank;
    for (int line = kDataLines - 1; line >= 0; --line) {
        int value = 0;
        const int from = stuckFrom(c, line, &value);
        // A line held from bank 0 counts whatever the chip's size. Otherwise the tail must be long
        // enough: of 16 banks, from 14 is reported, from 15 is dropped.
        if (from < 0 || (from > 0 && banks - from < kStuckTailBanks)) continue;
        // Every line holding one value over the tail is padding or a chip
        // that stopped answering, not one line.
        if (from > 0 && allEqual(c.data + from * kDiagnosisBank, c.size - from * kDiagnosisBank))
            return;
        Finding f;
        f.kind = FindingKind::DataStuck;
        f.chip = c.chip;
        f.line = line;
        f.value = value;
        f.from = from;
        d.findings.push_back(f);
    }
}

// The top address lines that never matter, as a chip smaller than the
// setting shows them, or stuck lines anywhere.
void addressFindings(const ChipDump& c, const CatalogueView& cat, Diagnosis& d) {
    const int lines = addressLines(c.size);
    std::vector<bool> idle(static_cast<size_t>(lines), false);
    for (int line = 0; line < lines; ++line)
        idle[size_t(line)] = lineNeverMatters(c, line);
    int top = lines; // lines from `top` up never matter
    while (top > 0 && idle[size_t(top - 1)])
        --top;
    // Tries the smallest size first. If A16 and A17 of a 256 KiB dump never matter, `top` is 16,
    // so 64 KiB is looked up, then 128 KiB, since a catalogued chip can itself hold the same data
    // twice.
    for (int smaller = top; smaller < lines; ++smaller) {
        const int size = 1 << smaller;
        const RomRow* row = rowWith(cat, c.chip, crc32(c.data, size_t(size)), size);
        if (!row) continue;
        Finding f;
        f.kind = FindingKind::SmallerChip;
        f.chip = c.chip;
        f.size = size;
        f.row = row;
        d.findings.push_back(f);
        // The chip's size explains these repeats, so they must not be reported again as stuck
        // lines. Idle lines below `smaller` still are.
        for (int line = smaller; line < lines; ++line)
            idle[size_t(line)] = false;
        break;
    }
    for (int line = lines - 1; line >= 0; --line) {
        if (!idle[size_t(line)]) continue;
        Finding f;
        f.kind = FindingKind::AddressStuck;
        f.chip = c.chip;
        f.line = line;
        d.findings.push_back(f);
    }
}

// What the bytes of a chip the catalogue does not confirm show.
void chipFindings(const ChipDump& c, const CatalogueView& cat, Diagnosis& d) {
    if (c.size <= 0) return;
    // A constant chip would also show every data line as held, so this one finding stands in for
    // the rest.
    if (allEqual(c.data, c.size)) {
        Finding f;
        f.kind = FindingKind::Dead;
        f.chip = c.chip;
        f.value = c.data[0];
        d.findings.push_back(f);
        return;
    }
    stuckDataLines(c, d);
    addressFindings(c, cat, d);
}

void catalogueFindings(const DiagnosisInput& in, bool prgKnown, bool chrKnown, Diagnosis& d) {
    // Speaks only when exactly one chip is known. Both can be known here without matching as a
    // pair, and then neither is the odd one out.
    if (in.chr.size == 0 || prgKnown == chrKnown) return;
    for (const Finding& f : d.findings)
        if (f.kind == FindingKind::SmallerChip) return;
    const ChipDump& known = prgKnown ? in.prg : in.chr;
    Finding f;
    f.kind = FindingKind::ChipMatches;
    f.chip = known.chip;
    f.row = rowWith(*in.catalogue, known.chip, crc32(known.data, size_t(known.size)), known.size);
    d.findings.push_back(f);
}

// Goes through the advices in order of urgency and takes the first that some finding asks for:
// Unstable together with SmallerChip gives CleanAndReadTwice. Every kind maps to an advice other
// than None, so None is left for an empty list.
Advice adviceFor(const Diagnosis& d) {
    Advice advice = Advice::None;
    auto rank = [](FindingKind k) {
        switch (k) {
        case FindingKind::Unsettled:
        case FindingKind::Unstable:
            return Advice::CleanAndReadTwice;
        case FindingKind::DataStuck:
        case FindingKind::AddressStuck:
            return Advice::CheckLine;
        case FindingKind::Dead:
            return Advice::DeadChip;
        case FindingKind::SmallerChip:
            return Advice::ChangeSettings;
        case FindingKind::ChipMatches:
            return Advice::OtherRevision;
        }
        return Advice::None;
    };
    // The first of these that applies: what is flaky is cleaned first,
    // settings only matter once the lines are sound.
    const Advice order[] = {Advice::CleanAndReadTwice, Advice::DeadChip, Advice::CheckLine,
                            Advice::ChangeSettings, Advice::OtherRevision};
    for (Advice a : order)
        for (const Finding& f : d.findings)
            if (advice == Advice::None && rank(f.kind) == a) advice = a;
    return advice;
}

} // namespace

// Builds a history from the two buffers, each of at least `count` bytes, and hands it to
// unstableLines. No window is added, so only Unstable findings come out; the catalogue stays null
// because this path does not use it.
Diagnosis diagnoseTwoReads(ChipKind chip, const uint8_t* first, const uint8_t* second, int count) {
    ReadHistory history;
    history.bytesRead[index(chip)] = count;
    for (int i = 0; i < count; ++i) {
        // XOR leaves the flipped bits: 0x41 against 0x43 gives 0x02, so D1 is counted. A byte with
        // several flipped bits counts once for each line.
        const auto changed = static_cast<uint8_t>(first[i] ^ second[i]);
        for (int line = 0; changed != 0 && line < kDataLines; ++line)
            if (changed & (1u << line)) ++history.changedBytes[index(chip)][size_t(line)];
    }
    DiagnosisInput in;
    in.history = &history;
    Diagnosis d;
    unstableLines(in, chip, d);
    d.advice = adviceFor(d);
    return d;
}

bool chipInCatalogue(const CatalogueView& cat, const ChipDump& c) {
    return c.size > 0 && rowWith(cat, c.chip, crc32(c.data, size_t(c.size)), c.size) != nullptr;
}

Diagnosis diagnoseDump(const DiagnosisInput& in) {
    Diagnosis d;
    const bool prgKnown = chipInCatalogue(*in.catalogue, in.prg);
    const bool chrKnown = in.chr.size == 0 || chipInCatalogue(*in.catalogue, in.chr);
    const DumpComparison both = compareDump(
        *in.catalogue, crc32(in.prg.data, size_t(in.prg.size)), uint32_t(in.prg.size),
        in.chr.size ? crc32(in.chr.data, size_t(in.chr.size)) : 0, uint32_t(in.chr.size));
    // Runs even when the catalogue confirms the dump: a bad contact can show between reads
    // although the final bytes match.
    unstableLines(in, ChipKind::Prg, d);
    unstableLines(in, ChipKind::Chr, d);
    if (both.match != DumpMatch::Both) {
        if (!prgKnown) chipFindings(in.prg, *in.catalogue, d);
        if (!chrKnown) chipFindings(in.chr, *in.catalogue, d);
        // Must follow chipFindings, because it looks for SmallerChip among their findings.
        catalogueFindings(in, prgKnown, chrKnown, d);
    }
    d.advice = adviceFor(d);
    return d;
}

std::vector<BankState> bankMap(const ChipDump& chip, const ReadHistory* history, bool verified) {
    // Rounds up, so a part bank at the end gets a cell: 20000 bytes make 3 banks, the last of 3616
    // bytes.
    const int banks = (chip.size + kDiagnosisBank - 1) / kDiagnosisBank;
    std::vector<BankState> map(static_cast<size_t>(banks),
                               verified ? BankState::Verified : BankState::Read);
    auto bankBytes = [&chip](int bank) {
        return std::min(kDiagnosisBank, chip.size - bank * kDiagnosisBank);
    };
    if (!verified) {
        std::vector<uint32_t> crcs(static_cast<size_t>(banks));
        for (int b = 0; b < banks; ++b)
            crcs[size_t(b)] = crc32(chip.data + b * kDiagnosisBank, size_t(bankBytes(b)));
        // The checksum rules out unlike banks cheaply and memcmp confirms the rest. Pairs are
        // tried both ways, so every copy is marked, the first one included.
        for (int a = 0; a < banks; ++a)
            for (int b = 0; b < banks; ++b)
                if (a != b && crcs[size_t(a)] == crcs[size_t(b)] && bankBytes(a) == bankBytes(b) &&
                    std::memcmp(chip.data + a * kDiagnosisBank, chip.data + b * kDiagnosisBank,
                                size_t(bankBytes(a))) == 0)
                    map[size_t(a)] = BankState::Repeating;
    }
    if (!history) return map;
    for (const WindowReads& w : history->windows) {
        if (w.chip != chip.chip) continue;
        // A window that settled within two reads leaves the cell as it is. Settled replaces
        // Verified or Repeating; Unstable replaces any state and is not overwritten by a later
        // window.
        const BankState state = !w.settled    ? BankState::Unstable
                                : w.reads > 2 ? BankState::Settled
                                              : BankState::Read;
        if (state == BankState::Read) continue;
        for (int bank = w.offset / kDiagnosisBank;
             bank < banks && bank * kDiagnosisBank < w.offset + w.bytes; ++bank)
            if (map[size_t(bank)] != BankState::Unstable) map[size_t(bank)] = state;
    }
    return map;
}
