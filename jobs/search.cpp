// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/search.h"

#include "cartdb/mapperindex.h"
#include "device/device.h"
#include "device/protocol.h"
#include "jobs/boardguess.h"
#include "jobs/deviceaccess.h"
#include "jobs/savearea.h"
#include "platform/platform.h"
#include "records/crc32.h"
#include "script/compiledform.h"
#include "script/driver.h"
#include "script/scripthost.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <sqstdio.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {

// What a step of the search answers: a ROM row (0 or more) or one of these.
constexpr int kSearchNotFound = -1;
constexpr int kSearchCancelled = -2;
constexpr int kSearchFailed = -3;

void recordEnd(JobRecord& job, int found) {
    job.outcome.searchRow = found >= 0 ? found : -1;
    job.outcome.search = found >= 0                  ? SearchEnd::Found
                         : found == kSearchCancelled ? SearchEnd::Cancelled
                         : found == kSearchFailed    ? SearchEnd::Failed
                                                     : SearchEnd::NotFound;
}

constexpr uint32_t kBank = 8192; // the unit of every PRG and CHR size
constexpr uint32_t kPrgWindow = 0x8000;
constexpr uint32_t kFixedWindowBytes = 32768; // what a board without PRG banking shows
constexpr uint32_t kHalfWindowBytes = 16384;  // a 16 KiB chip shows twice in it
constexpr uint32_t kChrWindow = 0x0000;
constexpr uint32_t kLastBankAddress = 0xE000;
constexpr uint32_t kLastMapper = 255; // iNES mapper numbers are one byte

// Where a board shows its PRG at $E000 after power-on: the last 8 KiB on
// every board but those whose own logic starts elsewhere. NES-EVENT (105)
// starts in the first 32 KiB of its first chip.
struct PowerOnBank {
    uint32_t mapper;
    uint32_t offset; // from the start of the PRG
};
constexpr PowerOnBank kPowerOnElsewhere[] = {{105, 0x6000}};

uint32_t powerOnBankOffset(uint32_t mapper, uint32_t prgSize) {
    for (const PowerOnBank& board : kPowerOnElsewhere)
        if (board.mapper == mapper && board.offset + kBank <= prgSize) return board.offset;
    return prgSize - kBank;
}
constexpr unsigned kRowsForAChrSize = 1;

// A reading sees the same data again where a wrong script switches nothing
// or lands on banks it read before, and where a smaller chip mirrors: once
// many of its banks repeat, it has shown all it will. Banks of one byte value
// (blank space) repeat on real chips, and so does now and then a fixed bank
// kept twice: neither counts, and a few repeats are allowed.
class RepeatWatch {
  public:
    // True when the reading up to `bytes` repeats too much to go on.
    bool tooManyRepeats(const uint8_t* data, uint32_t bytes) {
        for (; seen + kBank <= bytes; seen += kBank) {
            const uint8_t* bank = data + seen;
            ++banks;
            if (std::all_of(bank, bank + kBank, [bank](uint8_t b) { return b == bank[0]; }))
                continue;
            const uint32_t crc = crc32(bank, kBank);
            if (banks == 1) first = crc;
            // The first bank again: a chip that mirrors repeats it only past
            // its last bank, where its size would have matched already.
            else if (crc == first)
                firstAgain = true;
            if (!crcs.insert(crc).second) ++repeats;
        }
        return firstAgain || (repeats >= kRepeatsAllowed && repeats * kRepeatShare > banks);
    }

  private:
    static constexpr unsigned kRepeatsAllowed = 2;
    static constexpr unsigned kRepeatShare = 8; // more than one bank in eight
    uint32_t seen = 0;
    unsigned banks = 0;
    unsigned repeats = 0;
    uint32_t first = 0;
    bool firstAgain = false;
    std::set<uint32_t> crcs;
};

// Lines and progress of the natives during a trial stay out of the log: only
// the search's own progress reaches the user.
class QuietEvents : public JobEvents {
  public:
    void logLine(const std::string&) override {}
    void progress(int, int) override {}
    bool showsProgress() const override { return false; }
};

// Swaps the job's transfer fields for a trial and puts them back after.
class TrialScope {
  public:
    explicit TrialScope(JobRecord& job) : job(job), events(job.events) {
        job.events = &quiet;
        job.controls.trial = true;
    }
    ~TrialScope() {
        job.controls.trial = false;
        job.controls.trialSaveArea = false;
        job.controls.trialReadDone = nullptr;
        job.cursor.buffer = nullptr;
        job.cursor.length = 0;
        job.events = events;
    }

  private:
    JobRecord& job;
    JobEvents* events;
    QuietEvents quiet;
};

enum class Stage { Prg, Chr };

// Runs one dump entry point of a script in trial mode into `data`. False when
// the script stopped before its end (the search stopped it, or it failed).
bool runTrial(JobRecord& job, const std::string& script, Stage stage, uint32_t size,
              std::vector<uint8_t>& data, const std::function<bool()>& done) {
    data.assign(size, 0);
    job.cursor.buffer = data.data();
    job.cursor.length = static_cast<int>(size);
    job.cursor.cpuPos = 0;
    job.cursor.ppuPos = 0;
    job.controls.trialReadDone = done;
    HSQUIRRELVM vm = createScriptVm(&job);
    registerJobNatives(vm, JobNatives::Dump);
    bool ok =
        isScriptFile(script) && SQ_SUCCEEDED(sqstd_dofile(vm, script.c_str(), SQFalse, SQFalse));
    if (ok) {
        const SQChar* entry = stage == Stage::Prg ? "cpu_dump" : "ppu_dump";
        ok = SQ_SUCCEEDED(callEntryPoint(
            vm, entry, &job,
            {static_cast<SQInteger>(size), static_cast<SQInteger>(job.cursor.lastBankCrc)}));
    }
    closeScriptVm(vm);
    job.controls.trialReadDone = nullptr;
    return ok;
}

bool stopped(const JobRecord& job) {
    return job.controls.cancel.load() == 1 || job.controls.abortRequested.load();
}

class Search {
  public:
    Search(const CatalogueView& catalogue, JobRecord& job, const std::string& scriptDir,
           std::vector<SearchStep>* steps)
        : catalogue(catalogue), job(job), scriptDir(scriptDir), steps(steps) {}

    int run();
    // Brings the board back to the power-on view it showed when the search
    // began; false when it shows another bank at $E000 even so.
    bool restorePowerOnView();
    // The outcome line of the save's guard, once the board is back at its
    // power-on view (or could not be brought back); empty when the boards
    // with registers at $6000-$7FFF were not tried.
    QString settleSaveArea(bool atPowerOnView) {
        return guard ? guard->settle(atPowerOnView) : QString();
    }

  private:
    int powerOnView();
    int tryMapper(const MapperCandidates& candidates);
    int matchChr(uint32_t prgCrc, uint32_t prgSize);
    int saveAreaPhase(const std::vector<MapperCandidates>& boards, int done, int total);
    void guessBoard();
    bool stablePrg(const BoardGuesser::Candidate& candidate);
    // The CHR size the candidate's script shows, -1 where it does not fit.
    int64_t guessChr(const BoardGuesser::Candidate& candidate, uint32_t* chrCrc);
    // The CHR size a candidate's script reads: the largest of its mapper's rows.
    uint32_t chrReadSize(uint32_t mapper) const;
    std::string scriptOf(uint32_t mapper) const {
        return scriptDir + "/" + std::to_string(mapper) + ".nut";
    }
    // Whether the script is of a board with registers at $6000-$7FFF.
    bool savesArea(const std::string& script) const {
        for (uint32_t mapper : mappersLeftOutOfSearch())
            if (script == scriptOf(mapper)) return true;
        return false;
    }
    bool showsAtPowerOn(const uint8_t* prg, uint32_t prgCrc, uint32_t prgSize) const;
    void noteTried(const std::string& script) {
        triedScripts.erase(std::remove(triedScripts.begin(), triedScripts.end(), script),
                           triedScripts.end());
        triedScripts.push_back(script);
    }

    const CatalogueView& catalogue;
    JobRecord& job;
    std::string scriptDir;
    std::vector<SearchStep>* steps;
    uint32_t startKey = 0;
    bool deviceFailed = false;
    std::vector<uint32_t> powerOnMappers; // of the rows whose PRG the power-on view shows
    std::set<std::pair<uint32_t, uint32_t>> prgChips; // every row's PRG CRC-32 and size
    std::vector<uint32_t> prgSizes;                   // every PRG size of a row, ascending
    std::unique_ptr<SaveAreaGuard> guard;             // once the save-area boards are tried
    BoardGuesser guesser;                             // for a cartridge in no row
    std::vector<uint8_t> powerOnChr;                  // CHR bank 0 at power-on

    // Every script that ran a trial, the latest last.
    std::vector<std::string> triedScripts;
    // Every script the search may run, in its order.
    std::vector<std::string> searchScripts;
};

bool Search::restorePowerOnView() {
    // Whatever stopped the search: the restore is no dump, so a stop does not
    // refuse its writes, and the trial's refusals keep every write away from
    // the save RAM and a flash chip. Its lines stay out of the log.
    TrialScope scope(job);
    const JobPath scriptFile = job.cursor.script;
    // The latest script is the likeliest to hold the board elsewhere; the
    // board's own script sets it back, whichever it is, and it may be one
    // the search had not come to yet (another script's writes moved a latch).
    std::vector<std::string> candidates(triedScripts.rbegin(), triedScripts.rend());
    for (const std::string& script : searchScripts)
        if (std::find(candidates.begin(), candidates.end(), script) == candidates.end())
            candidates.push_back(script);
    // A board with registers at $6000-$7FFF is set back only with the save kept.
    if (!guard)
        candidates.erase(
            std::remove_if(candidates.begin(), candidates.end(),
                           [this](const std::string& script) { return savesArea(script); }),
            candidates.end());
    bool restored = false;
    for (auto it = candidates.begin();; ++it) {
        uint32_t now = 0;
        if (!readLastBankFailure(&now).isEmpty()) break;
        if (now == startKey) {
            restored = true;
            break;
        }
        if (it == candidates.end()) break;
        job.cursor.script = *it;
        job.controls.trialSaveArea = savesArea(*it);
        ::restorePowerOnView(&job);
        job.controls.trialSaveArea = false;
    }
    job.cursor.script = scriptFile;
    return restored;
}

int Search::powerOnView() {
    std::vector<uint8_t> prg(kFixedWindowBytes);
    std::vector<uint8_t> chr(kBank);
    const DeviceOperations& device = deviceOperations();
    if (device.readCpu(kPrgWindow, prg.data(), kFixedWindowBytes) != kFixedWindowBytes ||
        device.readPpu(kChrWindow, chr.data(), kBank) != kBank) {
        deviceFailed = true;
        return kSearchFailed;
    }
    const uint32_t whole = crc32(prg.data(), kFixedWindowBytes);
    const uint32_t upperHalf = crc32(prg.data() + kHalfWindowBytes, kHalfWindowBytes);
    const uint32_t chrBank = crc32(chr.data(), kBank);
    powerOnChr = chr;
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& row = catalogue.romRows[i];
        const bool prgShown = (row.prgSize == kFixedWindowBytes && row.prgCrc == whole) ||
                              (row.prgSize == kHalfWindowBytes && row.prgCrc == upperHalf &&
                               std::equal(prg.begin(), prg.begin() + kHalfWindowBytes,
                                          prg.begin() + kHalfWindowBytes));
        if (!prgShown) continue;
        if (std::find(powerOnMappers.begin(), powerOnMappers.end(), row.mapper) ==
            powerOnMappers.end())
            powerOnMappers.push_back(row.mapper);
        if (row.chrSize == 0 || (row.chrSize == kBank && row.chrCrc == chrBank))
            return static_cast<int>(i);
    }
    return kSearchNotFound;
}

bool Search::showsAtPowerOn(const uint8_t* prg, uint32_t prgCrc, uint32_t prgSize) const {
    // The bank a row's board shows at $E000 must be the one the cartridge
    // showed when the search began, whichever script made the reading.
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& row = catalogue.romRows[i];
        if (row.prgCrc != prgCrc || row.prgSize != prgSize) continue;
        if (crc32(prg + powerOnBankOffset(row.mapper, prgSize), kBank) == startKey) return true;
    }
    return false;
}

int Search::matchChr(uint32_t prgCrc, uint32_t prgSize) {
    // The CHR readings so far, by the mapper whose script made them.
    std::map<uint32_t, std::vector<uint8_t>> readings;
    const std::vector<uint32_t>& leftOut = mappersLeftOutOfSearch();
    auto chrOf = [&](uint32_t mapper) -> const std::vector<uint8_t>* {
        auto known = readings.find(mapper);
        if (known != readings.end()) return &known->second;
        std::vector<uint8_t>& chr = readings[mapper];
        const std::string script = scriptDir + "/" + std::to_string(mapper) + ".nut";
        const bool savesArea = std::find(leftOut.begin(), leftOut.end(), mapper) != leftOut.end();
        if ((savesArea && !job.controls.trialSaveArea) ||
            !QFileInfo::exists(QString::fromStdString(script)))
            return &chr;
        std::vector<const RomRow*> rows;
        uint32_t largest = 0;
        for (unsigned i = 0; i < catalogue.romCount; ++i) {
            const RomRow& row = catalogue.romRows[i];
            if (row.mapper != mapper || row.prgCrc != prgCrc || row.prgSize != prgSize ||
                row.chrSize == 0)
                continue;
            rows.push_back(&row);
            largest = std::max(largest, row.chrSize);
        }
        uint32_t read = 0;
        RepeatWatch watch;
        auto done = [&]() {
            const uint32_t at = static_cast<uint32_t>(job.cursor.ppuPos);
            if (stopped(job)) return false;
            for (const RomRow* row : rows)
                if (row->chrSize > read && row->chrSize <= at &&
                    crc32(chr.data(), row->chrSize) == row->chrCrc)
                    return false;
            read = at;
            return !watch.tooManyRepeats(chr.data(), at);
        };
        job.cursor.prgBytes = static_cast<int>(prgSize);
        job.cursor.chrBytes = static_cast<int>(largest);
        noteTried(script);
        if (!runTrial(job, script, Stage::Chr, largest, chr, done))
            chr.resize(static_cast<size_t>(job.cursor.ppuPos));
        return &chr;
    };
    // Among rows with this PRG the catalogue order decides, as in the lookup;
    // each row's CHR is read by the script of its own mapper.
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& row = catalogue.romRows[i];
        if (row.prgCrc != prgCrc || row.prgSize != prgSize) continue;
        if (row.chrSize == 0) return static_cast<int>(i);
        const std::vector<uint8_t>* chr = chrOf(row.mapper);
        if (row.chrSize <= chr->size() && crc32(chr->data(), row.chrSize) == row.chrCrc)
            return static_cast<int>(i);
        if (stopped(job)) break;
    }
    return kSearchNotFound;
}

int Search::tryMapper(const MapperCandidates& candidates) {
    const std::string script = scriptDir + "/" + std::to_string(candidates.mapper) + ".nut";
    if (!QFileInfo::exists(QString::fromStdString(script))) return kSearchNotFound;
    const uint32_t largest = candidates.prgSizes.back();
    std::vector<uint8_t> prg;
    uint32_t checked = 0;
    uint32_t foundSize = 0;
    uint32_t foundCrc = 0;
    RepeatWatch watch;
    // Every smaller chip is mirrored through the larger banking, so one reading
    // at the largest size holds each size as a prefix. A script of another
    // board may read a chip in order too: the prefix is checked against the
    // rows of every mapper. A row counts only where its board would show at
    // $E000 the bank the cartridge showed there: a larger board whose first
    // half is a smaller row fixes another bank.
    auto done = [&]() {
        if (stopped(job)) return false;
        const uint32_t at = static_cast<uint32_t>(job.cursor.cpuPos);
        for (uint32_t size : prgSizes) {
            if (size <= checked || size > at) continue;
            const uint32_t crc = crc32(prg.data(), size);
            if (prgChips.count({crc, size}) == 0) continue;
            if (showsAtPowerOn(prg.data(), crc, size)) {
                foundSize = size;
                foundCrc = crc;
                return false;
            }
        }
        checked = at;
        return !watch.tooManyRepeats(prg.data(), at);
    };
    job.cursor.prgBytes = static_cast<int>(largest);
    job.cursor.chrBytes = 0;
    noteTried(script);
    runTrial(job, script, Stage::Prg, largest, prg, done);
    if (foundSize == 0)
        guesser.note(candidates.mapper, prg.data(),
                     std::min(static_cast<uint32_t>(job.cursor.cpuPos), largest), startKey,
                     job.controls.trialSaveArea);
    if (steps) steps->push_back({candidates.mapper, foundSize != 0});
    if (foundSize == 0) return kSearchNotFound;
    return matchChr(foundCrc, foundSize);
}

int Search::run() {
    if (!readLastBankFailure(&startKey).isEmpty()) {
        deviceFailed = true;
        return kSearchFailed;
    }
    job.cursor.lastBankCrc = startKey;
    job.outcome.boardGuess = {};
    std::set<uint32_t> sizes;
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& row = catalogue.romRows[i];
        if (row.prgSize < kBank) continue;
        prgChips.insert({row.prgCrc, row.prgSize});
        sizes.insert(row.prgSize);
    }
    prgSizes.assign(sizes.begin(), sizes.end());
    int found = powerOnView();
    if (found != kSearchNotFound) return found;

    std::vector<MapperCandidates> order = searchOrder(catalogue);
    const std::vector<uint32_t>& leftOut = mappersLeftOutOfSearch();
    // A PRG the power-on view already shows needs only its CHR read: its
    // mappers go first.
    std::stable_partition(order.begin(), order.end(), [this](const MapperCandidates& c) {
        return std::find(powerOnMappers.begin(), powerOnMappers.end(), c.mapper) !=
               powerOnMappers.end();
    });
    // The boards with registers at $6000-$7FFF come last, in the same order,
    // and only with the save kept.
    const auto saveAreaFirst =
        std::stable_partition(order.begin(), order.end(), [&leftOut](const MapperCandidates& c) {
            return std::find(leftOut.begin(), leftOut.end(), c.mapper) == leftOut.end();
        });
    const std::vector<MapperCandidates> saveArea(saveAreaFirst, order.end());
    order.erase(saveAreaFirst, order.end());
    for (const MapperCandidates& c : order) {
        const std::string script = scriptOf(c.mapper);
        if (QFileInfo::exists(QString::fromStdString(script))) searchScripts.push_back(script);
    }
    // A board of a mapper no licensed row has is put back by its own script
    // too; the boards with registers at $6000-$7FFF last.
    for (uint32_t mapper = 0; mapper <= kLastMapper; ++mapper) {
        const std::string script = scriptOf(mapper);
        if (std::find(leftOut.begin(), leftOut.end(), mapper) == leftOut.end() &&
            std::find(searchScripts.begin(), searchScripts.end(), script) == searchScripts.end() &&
            QFileInfo::exists(QString::fromStdString(script)))
            searchScripts.push_back(script);
    }
    for (uint32_t mapper : leftOut)
        if (QFileInfo::exists(QString::fromStdString(scriptOf(mapper))))
            searchScripts.push_back(scriptOf(mapper));
    const int others = static_cast<int>(order.size());
    const int total = others + static_cast<int>(saveArea.size());
    for (int i = 0; i < others && found < 0; ++i) {
        if (stopped(job)) return kSearchCancelled;
        job.reportProgress(i, total);
        TrialScope scope(job);
        found = tryMapper(order[static_cast<size_t>(i)]);
    }
    if (found < 0 && !stopped(job)) found = saveAreaPhase(saveArea, others, total);
    if (found == kSearchNotFound && !stopped(job)) guessBoard();
    if (stopped(job) && found < 0) return kSearchCancelled;
    return found;
}

bool Search::stablePrg(const BoardGuesser::Candidate& candidate) {
    // A board with registers at $6000-$7FFF is read again only with the save kept.
    if (candidate.saveArea && !guard) return false;
    TrialScope scope(job);
    job.controls.trialSaveArea = candidate.saveArea;
    job.cursor.prgBytes = static_cast<int>(candidate.prgSize);
    job.cursor.chrBytes = 0;
    std::vector<uint8_t> prg;
    noteTried(scriptOf(candidate.mapper));
    return runTrial(job, scriptOf(candidate.mapper), Stage::Prg, candidate.prgSize, prg, nullptr) &&
           crc32(prg.data(), candidate.prgSize) == candidate.prgCrc;
}

uint32_t Search::chrReadSize(uint32_t mapper) const {
    uint32_t largest = 0;
    // The largest size two licensed rows have: the odd size of one row alone
    // (a bad dump, a pirate board) would read past the chip.
    std::map<uint32_t, unsigned> rowsOfSize;
    for (unsigned i = 0; i < catalogue.romCount; ++i)
        if (catalogue.romRows[i].mapper == mapper && licensedRow(catalogue.romRows[i]))
            ++rowsOfSize[catalogue.romRows[i].chrSize];
    for (const auto& [size, rows] : rowsOfSize)
        if (rows >= kRowsForAChrSize) largest = std::max(largest, size);
    return largest;
}

int64_t Search::guessChr(const BoardGuesser::Candidate& candidate, uint32_t* chrCrc) {
    const uint32_t largest = chrReadSize(candidate.mapper);
    *chrCrc = 0;
    // A board of CHR RAM only: the cartridge must show no CHR ROM at power-on.
    if (largest == 0) return oneByteValue(powerOnChr.data()) ? 0 : -1;
    TrialScope scope(job);
    job.controls.trialSaveArea = candidate.saveArea;
    job.cursor.prgBytes = static_cast<int>(candidate.prgSize);
    job.cursor.chrBytes = static_cast<int>(largest);
    std::vector<uint8_t> first;
    std::vector<uint8_t> again;
    const std::string script = scriptOf(candidate.mapper);
    noteTried(script);
    if (!runTrial(job, script, Stage::Chr, largest, first, nullptr) ||
        !runTrial(job, script, Stage::Chr, largest, again, nullptr) || first != again)
        return -1;
    const int64_t size = repeatingChrSize(first.data(), largest);
    if (size > 0) *chrCrc = crc32(first.data(), static_cast<uint32_t>(size));
    return size;
}

void Search::guessBoard() {
    // Among the trials that read the most PRG, the same bytes, read the same
    // again: the board whose own CHR banking reads the most CHR in order; the
    // earliest trial (the mappers of most rows first) where two read as much.
    constexpr size_t kReadAgain = 3; // readings that differ the second time: no chip
    const std::vector<BoardGuesser::Candidate>& ranked = guesser.candidates();
    const BoardGuesser::Candidate* stable = nullptr;
    for (size_t i = 0; i < ranked.size() && i < kReadAgain && !stable && !stopped(job); ++i)
        if (ranked[i].prgSize == ranked.front().prgSize && stablePrg(ranked[i]))
            stable = &ranked[i];
    if (!stable) return;
    const BoardGuesser::Candidate* best = nullptr;
    int64_t bestChr = -1;
    for (const BoardGuesser::Candidate& c : ranked) {
        if (stopped(job)) return;
        if (c.prgSize != stable->prgSize || c.prgCrc != stable->prgCrc) continue;
        // A script that reads no more CHR than the best so far cannot beat it.
        if (best && static_cast<int64_t>(chrReadSize(c.mapper)) <= bestChr) continue;
        if (c.saveArea && !guard) continue;
        uint32_t chrCrc = 0;
        const int64_t chr = guessChr(c, &chrCrc);
        if (chr <= bestChr) continue;
        best = &c;
        bestChr = chr;
    }
    if (!best) return;
    int agreeing = 0;
    for (const BoardGuesser::Candidate& other : ranked)
        agreeing += other.prgSize == best->prgSize && other.prgCrc == best->prgCrc;
    job.outcome.boardGuess = {static_cast<int>(best->mapper), static_cast<int>(best->prgSize),
                              static_cast<int>(bestChr), agreeing};
}

int Search::saveAreaPhase(const std::vector<MapperCandidates>& boards, int done, int total) {
    if (boards.empty()) return kSearchNotFound;
    // The save is kept as the board shows it at power-on, where it is
    // compared again after the search.
    if (!restorePowerOnView()) return kSearchNotFound;
    guard = std::make_unique<SaveAreaGuard>(job);
    QString failure;
    if (!guard->keep(&failure)) {
        job.reportLine(failure.toStdString());
        guard.reset();
        return kSearchNotFound;
    }
    int found = kSearchNotFound;
    for (size_t i = 0; i < boards.size() && found < 0; ++i) {
        if (stopped(job)) return kSearchCancelled;
        job.reportProgress(done + static_cast<int>(i), total);
        TrialScope scope(job);
        job.controls.trialSaveArea = true;
        found = tryMapper(boards[i]);
    }
    return found;
}

} // namespace

const std::vector<uint32_t>& mappersLeftOutOfSearch() {
    // Registers at $6000-$7FFF: Bandai FCG-1/FCG-2 (16, 153, 159) at $6000-$600F;
    // NINA-001 (34) at $7FFD-$7FFF; the multicart outer registers of 37, 45 and
    // 47 at $6000-$7FFF and 41 at $6000-$67FF; 38 at $7000-$7FFF; Taito X1-005
    // and X1-017 (80, 82, 207) at $7EF0-$7EFF; Jaleco JF-05 to JF-11 and
    // JF-13 latches (86, 87, 101, 140) and Sunsoft-1 (184) at $6000-$7FFF; the
    // high PRG register of 189 at $6120.
    static const std::vector<uint32_t> mappers = {16, 34, 37,  38,  41,  45,  47,  80,  82,
                                                  86, 87, 101, 140, 153, 159, 184, 189, 207};
    return mappers;
}

namespace {

// The reader's files are there as long as the reader is: a root without them,
// or another volume now, is a reader unplugged in the middle of the search.
bool readerGone() {
    if (deviceLost() || !deviceStillThere()) return true;
    platform::System& system = platform::current();
    return system.entryKind(system.filePath(deviceLetter(), protocol::kIdentityFile)) !=
           platform::EntryKind::OtherFile;
}

} // namespace

bool searchCatalogue(const CatalogueView& catalogue, JobRecord& job, const std::string& scriptDir,
                     std::vector<SearchStep>* steps) {
    Search search(catalogue, job, scriptDir, steps);
    const int found = search.run();
    recordEnd(job, found);
    job.controls.trial = false;
    // A stop ends the trials, never the way back: the board returns to its
    // power-on view and the save is compared there.
    job.controls.restoring = true;
    const bool restored = found == kSearchFailed || search.restorePowerOnView();
    const QString saveOutcome = search.settleSaveArea(found != kSearchFailed && restored);
    job.controls.restoring = false;
    if (!saveOutcome.isEmpty()) job.reportLine(saveOutcome.toStdString());
    // Reads that fail because the reader went away say nothing of the board.
    if ((found == kSearchFailed || !restored) && readerGone()) {
        recordEnd(job, kSearchFailed);
        job.reportLine(QCoreApplication::translate(
                           "MainTab", "The reader was lost during the search: the cartridge is "
                                      "not identified. Plug the reader in again, then run Info.")
                           .toStdString());
        return false;
    }
    if (found == kSearchFailed) {
        job.reportLine(
            QCoreApplication::translate("MainTab", "Read cartridge error.").toStdString());
        return false;
    }
    // The next job reads its key at $E000: it must find what Info found.
    if (!restored) {
        recordEnd(job, kSearchFailed);
        job.reportLine(QCoreApplication::translate(
                           "MainTab", "The cartridge did not return to its power-on view after "
                                      "the search: unplug it and plug it in again before the "
                                      "next job.")
                           .toStdString());
        return false;
    }
    return found >= 0;
}
