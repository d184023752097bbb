// SPDX-License-Identifier: GPL-3.0-or-later
// The identification benchmark: every licensed catalogue row whose board the
// virtual device models, forged to the row's PRG and CHR CRC-32 with a random
// last bank, identified by Info (its keys learnt row by row, in one key file)
// and its search in this process, with the device requests and bytes of the
// search against a dump of the same cartridge, and the twins of the catalogue.
// Writes the Markdown of docs/identification.md.
//
//   measure-identify [--sample] [--seed N] [--out FILE] [--scripts DIR]
//
// --sample takes one row per mapper and size (what CI runs). The exit status
// is 1 when a row is identified as another row, or when a sample row of a
// searched mapper is missed.
#include "cartdb/lookup.h"
#include "cartdb/mapperindex.h"
#include "common/usbmodel.h"
#include "countingsystem.h"
#include "forcecrc.h"
#include "inprocess/devicesystem.h"
#include "jobs/deviceaccess.h"
#include "jobs/identify.h"
#include "jobs/keystore.h"
#include "jobs/search.h"
#include "records/crc32.h"
#include "script/driver.h"
#include "sim/device.h"
#include "sim/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr uint32_t kKiB = 1024;
constexpr uint32_t kLastBank = 8192;
constexpr size_t kPatchAt = 16; // inside the first bank: the last bank stays random

struct Cost {
    uint64_t requests = 0;
    uint64_t bytes = 0;
    // The harnesses' USB 1.1 full-speed model.
    double ms() const {
        return 1000 * measure::modelledSeconds(static_cast<int64_t>(requests),
                                               static_cast<int64_t>(bytes));
    }
};

struct Result {
    unsigned row;
    bool identified; // as exactly this row
    int foundRow;    // another row, or -1
    SearchEnd end;
    Cost search;
    Cost dump;
    std::string why;
    bool keyAnswered = false; // a key learnt before named it, without a search
};

class NoLog : public JobLog {
  public:
    void line(const QString&) override {}
    void separator() override {}
};

class NoSelection : public SettingsSelector {
  public:
    void selectMmcType(int) override {}
    void selectPrgSize(int) override {}
    void selectChrSize(int) override {}
    void selectMirType(int) override {}
    void selectRamSize(int) override {}
    void setPrgCrc(uint32_t crc) override { prgCrc = crc; }
    void setIdentity(uint32_t, uint32_t prg, uint32_t chr) override {
        prgCrc = prg;
        chrCrc = chr;
    }
    uint32_t prgCrc = 0;
    uint32_t chrCrc = 0;
};

// Rows with the same PRG are one chip to a reader: the same bytes, the same
// last bank, so a key learnt from one stands in front of the others.
using ForgedPrgs = std::map<std::pair<uint32_t, uint32_t>, std::vector<uint8_t>>;

bool sameChips(const RomRow& a, const RomRow& b) {
    return a.prgCrc == b.prgCrc && a.prgSize == b.prgSize && a.chrCrc == b.chrCrc &&
           a.chrSize == b.chrSize;
}

std::vector<uint8_t> forged(uint32_t size, uint32_t crc, std::mt19937& random) {
    std::vector<uint8_t> data(size);
    for (uint8_t& byte : data)
        byte = static_cast<uint8_t>(random());
    if (size >= kPatchAt + 4) forceCrc32(data, kPatchAt, crc);
    return data;
}

std::unique_ptr<zsim::Board> boardFor(const zsim::BoardInfo& info, const zsim::CartImage& image) {
    zsim::BoardResult made = zsim::createBoard(info, image);
    return std::move(made.board);
}

Cost measureDump(const zsim::BoardInfo& info, const zsim::CartImage& image, const RomRow& row,
                 const std::string& scripts, std::vector<uint8_t>* dumped = nullptr) {
    zsim::Device device(boardFor(info, image));
    CountingSystem system(device);
    inprocess::Installed installed(system);
    if (!openDeviceFailure(false).isEmpty()) return {};
    const uint64_t opened = system.requests, openedBytes = system.bytes;
    uint32_t key = 0;
    readLastBankFailure(&key); // the preparation's read of the key
    JobRecord job;
    std::vector<uint8_t> buffer(row.prgSize + row.chrSize);
    job.settings.kind = kJobDump;
    job.cursor.script = scripts + "/" + std::to_string(row.mapper) + ".nut";
    job.cursor.prgBytes = static_cast<int>(row.prgSize);
    job.cursor.chrBytes = static_cast<int>(row.chrSize);
    job.cursor.buffer = buffer.data();
    job.cursor.length = static_cast<int>(buffer.size());
    job.cursor.cpuPos = 0;
    job.cursor.ppuPos = static_cast<int>(row.prgSize);
    job.cursor.lastBankCrc = key;
    runMapperScript(&job);
    if (dumped) *dumped = buffer;
    return {system.requests - opened, system.bytes - openedBytes};
}

// The backup of a save the search keeps: a file costs no cable time, so the
// harness keeps it in memory.
bool keptInMemory(const uint8_t*, int, std::string& where) {
    where = "(kept by the harness)";
    return true;
}

Result measureRow(unsigned index, const RomRow& row, const zsim::BoardInfo& info,
                  const std::string& scripts, std::mt19937& random, ForgedPrgs& prgs,
                  KeyStore& keys) {
    zsim::CartImage image;
    image.mapper = static_cast<int>(row.mapper);
    auto prg = prgs.find({row.prgCrc, row.prgSize});
    if (prg == prgs.end())
        prg = prgs.emplace(std::make_pair(row.prgCrc, row.prgSize),
                           forged(row.prgSize, row.prgCrc, random))
                  .first;
    image.prg = prg->second;
    if (row.chrSize) image.chr = forged(row.chrSize, row.chrCrc, random);
    image.battery = row.battery != 0;
    image.vertical = row.mirroring == 0;
    image.fourScreen = row.mirroring == 4;

    Result result{index, false, -1, SearchEnd::NotFound, {}, {}, {}};
    {
        zsim::Device device(boardFor(info, image));
        CountingSystem system(device);
        inprocess::Installed installed(system);
        if (!openDeviceFailure(false).isEmpty()) {
            result.why = "the device did not open";
            return result;
        }
        // Info first, with the keys the rows before have taught.
        NoLog quiet;
        NoSelection selection;
        const InfoOutcome info =
            lookupStep(builtInCatalogue(), &keys, SettingsRecord{}, quiet, selection, nullptr);
        const uint64_t opened = system.requests, openedBytes = system.bytes;
        JobRecord job;
        job.settings.kind = kJobSearch;
        if (info == InfoOutcome::Identified) {
            result.keyAnswered = true;
            job.outcome.searchRow = rowWithChips(builtInCatalogue(), selection.prgCrc, row.prgSize,
                                                 selection.chrCrc, row.chrSize);
        } else {
            job.controls.backUpSave = keptInMemory;
            searchCatalogue(builtInCatalogue(), job, scripts);
            result.search = {system.requests - opened, system.bytes - openedBytes};
            finishSearch(builtInCatalogue(), job, &keys, quiet, selection);
        }
        result.foundRow = job.outcome.searchRow;
        result.end = job.outcome.search;
    }
    result.dump = measureDump(info, image, row, scripts);
    const RomRow* found = result.foundRow >= 0 ? &kRomTable[result.foundRow] : nullptr;
    // Rows with the same chips are one cartridge to a reader: the first answers.
    result.identified = found && found->prgCrc == row.prgCrc && found->prgSize == row.prgSize &&
                        found->chrCrc == row.chrCrc && found->chrSize == row.chrSize &&
                        found->mapper == row.mapper;
    if (found && !result.identified) {
        result.why = result.keyAnswered ? "named by a key learnt from another row"
                                        : "identified as another row";
    } else if (!found) {
        const auto& out = mappersLeftOutOfSearch();
        if (std::find(out.begin(), out.end(), row.mapper) != out.end())
            result.why = "registers at $6000-$7FFF, tried last: no trial read matched";
        else if (result.end == SearchEnd::Failed)
            result.why = "the power-on view was not restored";
        else
            result.why = "no trial read matched";
    }
    return result;
}

// A cartridge in no catalogue: random chips on a modelled board, so the
// search runs every trial, the save-area boards last.
struct Unknown {
    int mapper;
    uint32_t prg, chr;
    Cost search;
    size_t trials;
};

Unknown measureUnknown(int mapper, uint32_t prg, uint32_t chr, const std::string& scripts,
                       std::mt19937& random) {
    Unknown u{mapper, prg, chr, {}, 0};
    const zsim::BoardInfo* info = zsim::boardForMapper(mapper);
    if (!info) return u;
    zsim::CartImage image;
    image.mapper = mapper;
    image.prg = forged(prg, static_cast<uint32_t>(random()), random);
    if (chr) image.chr = forged(chr, static_cast<uint32_t>(random()), random);
    image.battery = true;
    zsim::Device device(boardFor(*info, image));
    CountingSystem system(device);
    inprocess::Installed installed(system);
    if (!openDeviceFailure(false).isEmpty()) return u;
    const uint64_t opened = system.requests, openedBytes = system.bytes;
    JobRecord job;
    job.settings.kind = kJobSearch;
    job.controls.backUpSave = keptInMemory;
    std::vector<SearchStep> steps;
    searchCatalogue(builtInCatalogue(), job, scripts, &steps);
    u.search = {system.requests - opened, system.bytes - openedBytes};
    u.trials = steps.size();
    return u;
}

// The board guess for random chips of one board and size, and whether a
// dump with its settings gives the chips back.
enum class GuessOutcome { Right, Wrong, None };

struct GuessCase {
    uint32_t mapper, prg, chr;
    GuessOutcome outcome;
    BoardGuess guess;
};

GuessCase measureGuess(const zsim::BoardInfo& info, uint32_t mapper, uint32_t prg, uint32_t chr,
                       const std::string& scripts, std::mt19937& random) {
    GuessCase c{mapper, prg, chr, GuessOutcome::None, {}};
    zsim::CartImage image;
    image.mapper = static_cast<int>(mapper);
    image.prg = forged(prg, static_cast<uint32_t>(random()), random);
    if (chr) image.chr = forged(chr, static_cast<uint32_t>(random()), random);
    {
        zsim::Device device(boardFor(info, image));
        CountingSystem system(device);
        inprocess::Installed installed(system);
        if (!openDeviceFailure(false).isEmpty()) return c;
        JobRecord job;
        job.settings.kind = kJobSearch;
        job.controls.backUpSave = keptInMemory;
        searchCatalogue(builtInCatalogue(), job, scripts);
        c.guess = job.outcome.boardGuess;
        if (job.outcome.searchRow >= 0 || job.outcome.boardGuess.mapper < 0) return c;
    }
    RomRow settings{};
    settings.mapper = static_cast<uint32_t>(c.guess.mapper);
    settings.prgSize = static_cast<uint32_t>(c.guess.prgSize);
    settings.chrSize = static_cast<uint32_t>(c.guess.chrSize);
    std::vector<uint8_t> dumped;
    measureDump(info, image, settings, scripts, &dumped);
    std::vector<uint8_t> chips = image.prg;
    chips.insert(chips.end(), image.chr.begin(), image.chr.end());
    c.outcome = dumped == chips ? GuessOutcome::Right : GuessOutcome::Wrong;
    return c;
}

std::string name(const RomRow& row) {
    return QString::fromUtf16(row.name).toStdString();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string fixed(double v, int digits = 2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool sample = false;
    uint32_t seed = 12;
    std::string out;
    std::string scripts = QCoreApplication::applicationDirPath().toStdString() + "/mapper";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sample")
            sample = true;
        else if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<uint32_t>(std::stoul(argv[++i]));
        else if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--scripts" && i + 1 < argc)
            scripts = argv[++i];
        else {
            std::fprintf(stderr, "usage: measure-identify [--sample] [--seed N] [--out FILE] "
                                 "[--scripts DIR]\n");
            return 2;
        }
    }

    std::mt19937 random(seed);
    std::vector<Result> results;
    ForgedPrgs prgs;
    QTemporaryDir keyFolder;
    KeyStore keys(keyFolder.filePath(QStringLiteral("lastbank-keys.txt")));
    std::set<std::pair<uint32_t, std::pair<uint32_t, uint32_t>>> sampled;
    unsigned licensed = 0, modelled = 0;
    const auto started = std::chrono::steady_clock::now();
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& row = kRomTable[i];
        if (!licensedRow(row)) continue;
        ++licensed;
        const zsim::BoardInfo* info = zsim::boardForMapper(static_cast<int>(row.mapper));
        if (!info || !zsim::acceptsSizes(*info, row.prgSize, row.chrSize)) continue;
        ++modelled;
        if (sample && !sampled.insert({row.mapper, {row.prgSize, row.chrSize}}).second) continue;
        results.push_back(measureRow(i, row, *info, scripts, random, prgs, keys));
        if (results.size() % 100 == 0) std::fprintf(stderr, "%zu rows measured\n", results.size());
    }
    // Every modelled board at each size its licensed rows have.
    std::vector<GuessCase> guesses;
    std::set<std::tuple<uint32_t, uint32_t, uint32_t>> guessSizes;
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& row = kRomTable[i];
        if (!licensedRow(row)) continue;
        const zsim::BoardInfo* info = zsim::boardForMapper(static_cast<int>(row.mapper));
        if (!info || !zsim::acceptsSizes(*info, row.prgSize, row.chrSize)) continue;
        if (!guessSizes.insert({row.mapper, row.prgSize, row.chrSize}).second) continue;
        guesses.push_back(
            measureGuess(*info, row.mapper, row.prgSize, row.chrSize, scripts, random));
    }
    std::vector<Unknown> unknowns;
    for (const auto& [mapper, prg, chr] :
         {std::tuple<int, uint32_t, uint32_t>{0, 32 * kKiB, 8 * kKiB},
          {1, 256 * kKiB, 0},
          {4, 512 * kKiB, 256 * kKiB}})
        unknowns.push_back(measureUnknown(mapper, prg, chr, scripts, random));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Twins in the catalogue: rows that share a PRG (and so its last bank),
    // and built-in keys held by rows with other chips.
    std::map<std::pair<uint32_t, uint32_t>, std::vector<const RomRow*>> byPrg;
    std::map<uint32_t, std::vector<const RomRow*>> byKey;
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& row = kRomTable[i];
        if (row.prgSize == 0) continue;
        byPrg[{row.prgCrc, row.prgSize}].push_back(&row);
        if (row.lastBankCrc != kUnknownLastBankCrc) byKey[row.lastBankCrc].push_back(&row);
    }
    unsigned sharedPrgGroups = 0, sharedPrgRows = 0, sharedKeys = 0, sharedKeyRows = 0,
             sharedKeyOtherPrg = 0, impliedAmbiguous = 0;
    auto distinct = [](const std::vector<const RomRow*>& rows) {
        unsigned n = 0;
        for (size_t i = 0; i < rows.size(); ++i)
            if (std::none_of(rows.begin(), rows.begin() + i,
                             [&](const RomRow* r) { return sameChips(*r, *rows[i]); }))
                ++n;
        return n;
    };
    for (const auto& [prg, rows] : byPrg)
        if (distinct(rows) > 1) {
            ++sharedPrgGroups;
            sharedPrgRows += static_cast<unsigned>(rows.size());
            // One key in front of them all, learnt or built in.
            ++impliedAmbiguous;
        }
    for (const auto& [key, rows] : byKey) {
        if (distinct(rows) < 2) continue;
        ++sharedKeys;
        sharedKeyRows += static_cast<unsigned>(rows.size());
        const bool onePrg = std::all_of(rows.begin(), rows.end(), [&](const RomRow* r) {
            return r->prgCrc == rows[0]->prgCrc && r->prgSize == rows[0]->prgSize;
        });
        if (!onePrg) {
            ++sharedKeyOtherPrg;
            ++impliedAmbiguous;
        }
    }
    std::set<std::pair<uint32_t, uint32_t>> measuredPrgs;
    for (const Result& r : results)
        measuredPrgs.insert({kRomTable[r.row].prgCrc, kRomTable[r.row].prgSize});
    unsigned measuredGroups = 0;
    for (const auto& [prg, rows] : byPrg)
        if (distinct(rows) > 1 && measuredPrgs.count(prg)) ++measuredGroups;
    unsigned ambiguousAfter = 0, keysAfter = 0;
    for (const RememberedKey& key : keys.load()) {
        ++keysAfter;
        ambiguousAfter += key.ambiguous;
    }

    unsigned identified = 0, wrong = 0, over3 = 0, byKeyWrong = 0;
    const Result* slowest = nullptr;
    std::vector<double> ratios;
    std::map<uint32_t, std::vector<const Result*>> byMapper;
    for (const Result& r : results) {
        if (r.identified) ++identified;
        if (!r.identified && r.foundRow >= 0) ++wrong;
        if (!r.identified && r.foundRow >= 0 && r.keyAnswered) ++byKeyWrong;
        const double ratio = r.dump.ms() > 0 ? r.search.ms() / r.dump.ms() : 0;
        // A row a key named was not searched: no figure of the search.
        if (!r.keyAnswered) ratios.push_back(ratio);
        if (ratio > 3) ++over3;
        if (!slowest || r.search.ms() > slowest->search.ms()) slowest = &r;
        byMapper[kRomTable[r.row].mapper].push_back(&r);
    }

    std::ostringstream md;
    md << "# Identification by reading: measured\n\n"
       << "Generated by `tools/measure/identify.sh" << (sample ? " --sample" : "")
       << "` (the harness `measure-identify`, seed " << seed << "); do not edit by hand.\n\n"
       << "Every licensed catalogue row whose board the virtual device models"
       << (sample ? " (one row per mapper and size)" : "")
       << " is forged: random PRG and CHR whose CRC-32 are the row's, with a random last bank "
          "(the same for rows that share a PRG), so no built-in key answers and Info must "
          "search by reading, unless a key learnt from an earlier row answers. The search runs in "
          "the program's "
          "own code against the virtual device in one process. The cost is what crosses the "
          "cable on the USB 1.1 full-speed model of docs/performance.md (1 ms for every open, "
          "read, "
          "write and flush, every byte at 1 MB/s), against a dump of "
          "the same cartridge (its key read and its script).\n\n"
       << "| Figure | Value |\n|---|---|\n"
       << "| licensed rows | " << licensed << " |\n"
       << "| rows the virtual device models | " << modelled << " |\n"
       << "| rows measured | " << results.size() << " |\n"
       << "| identified as exactly that row | " << identified << " ("
       << fixed(results.empty() ? 0 : 100.0 * identified / results.size(), 1) << " %) |\n"
       << "| identified as another row | " << wrong << " |\n"
       << "| of them named by a key learnt from another row | " << byKeyWrong << " |\n"
       << "| search / dump, median | " << fixed(median(ratios)) << "x |\n"
       << "| search / dump, largest | "
       << fixed(ratios.empty() ? 0 : *std::max_element(ratios.begin(), ratios.end())) << "x |\n"
       << "| rows above 3x | " << over3 << " |\n"
       << "| slowest search, modelled USB time | "
       << (slowest ? fixed(slowest->search.ms() / 1000, 1) + " s (" +
                         name(kRomTable[slowest->row]) + ")"
                   : std::string("-"))
       << " |\n"
       << "| run time of the harness | " << fixed(seconds, 0) << " s |\n\n";

    md << "## Twins\n\n"
       << "Rows are measured in catalogue order with one key file, as one user's Info "
          "learns keys: rows with the same PRG get the same forged PRG, so they show the same "
          "last bank, and a key learnt from one stands in front of the others.\n\n"
       << "| Figure | Value |\n|---|---|\n"
       << "| groups of rows sharing a PRG, other CHR | " << sharedPrgGroups << " (" << sharedPrgRows
       << " rows) |\n"
       << "| built-in keys held by rows with other chips | " << sharedKeys << " (" << sharedKeyRows
       << " rows; " << sharedKeyOtherPrg << " of them with another PRG) |\n"
       << "| ambiguous keys the catalogue implies | " << impliedAmbiguous << " |\n"
       << "| groups sharing a PRG with a row measured here | " << measuredGroups << " |\n"
       << "| keys learnt in the run | " << keysAfter << " |\n"
       << "| of them ambiguous | " << ambiguousAfter << " |\n"
       << "| rows named by a learnt key | "
       << std::count_if(results.begin(), results.end(),
                        [](const Result& r) { return r.keyAnswered; })
       << " |\n\n"
       << "What decides each kind of twin:\n\n"
       << "- **Same PRG, other CHR.** The reader sees the same PRG and so the same last bank: "
          "only the CHR tells them apart. The search reads the CHR with the script of each "
          "row's own mapper, rows in catalogue order, and names the row whose PRG and CHR both "
          "match. Its key is remembered ambiguous at once, so every later Info reads the CHR "
          "again instead of naming a row from the key.\n"
       << "- **Same last bank, other PRG** (two revisions whose last 8 KiB are equal). Nothing "
          "in the catalogue shows them: the first found teaches the key. A dump of the other "
          "is named and verified by its own PRG and CHR (Info's row is only the expectation, "
          "and a line says the key named another row), and the key becomes ambiguous in the "
          "key file; Info then searches by reading. A built-in key that a dump contradicts is "
          "marked in the key file the same way.\n"
       << "- **Same PRG and same CHR.** One cartridge to a reader: the first of the rows in "
          "catalogue order names it.\n"
       << "- **The search's start bank.** A PRG the reading shows counts only where its row's "
          "board would show, at power-on, the 8 KiB the cartridge showed at $E000 (the last "
          "bank, or the first 32 KiB's on NES-EVENT), whichever script made the reading: a "
          "larger board whose first part is a smaller row's PRG is not that row.\n\n";

    md << "Targets: at least 99.5 % identified as exactly the row, none as another row; search "
          "at most 3x the dump on every row, median at most 1.5x. Rows with the same PRG and CHR "
          "are one cartridge to a reader: the first of them in catalogue order counts as the "
          "row.\n\n"
          "Mappers whose registers sit at $6000-$7FFF, where other boards keep their battery "
          "RAM, are tried last, only after every other trial failed:";
    for (uint32_t mapper : mappersLeftOutOfSearch())
        md << " " << mapper;
    md << ". Before the first of them the search reads $6000-$7FFF in the power-on view and, "
          "unless it is open bus, keeps it and writes it to the backups folder as a `.sav` "
          "named after the key and the time (named in the log). During these trials every byte "
          "a script writes there is read before and after its write and put back where it "
          "changed (a register reads the same either side of its write, a RAM byte does not). "
          "After the search, with the board back at its power-on view, the area is read again; "
          "where it differs the kept bytes are written back and read once more. One log line "
          "gives the outcome; where the area still differs it names the backup and how to "
          "restore it with Write RAM. Flash unlock cycles and commands are never sent in any "
          "trial. Details: docs/scripting.md.\n\n";

    md << "## Cartridges in no catalogue\n\n"
       << "Random chips on a battery board of the mapper: no row matches, so the search runs "
          "every trial, the boards with registers at $6000-$7FFF last, then reads again for the "
          "board guess (below); the time is all of it.\n\n"
       << "| Mapper | PRG KiB | CHR KiB | Trials | Requests | KiB | Modelled USB time |\n"
          "|---|---|---|---|---|---|---|\n";
    for (const Unknown& u : unknowns)
        md << "| " << u.mapper << " | " << u.prg / kKiB << " | " << u.chr / kKiB << " | "
           << u.trials << " | " << u.search.requests << " | " << u.search.bytes / kKiB << " | "
           << fixed(u.search.ms() / 1000, 1) << " s |\n";
    md << "\n";

    unsigned guessedRight = 0, guessedWrong = 0;
    for (const GuessCase& g : guesses) {
        guessedRight += g.outcome == GuessOutcome::Right;
        guessedWrong += g.outcome == GuessOutcome::Wrong;
    }
    const auto share = [&guesses](unsigned n) {
        return fixed(guesses.empty() ? 0 : 100.0 * n / guesses.size(), 1);
    };
    md << "## Board guesses\n\n"
       << "Random chips (in no catalogue) on every board the virtual device models, at each "
          "PRG and CHR size its licensed rows have: the search finds no row and names the board "
          "its readings fit best. A guess counts as right when a dump with its settings "
          "(mapper, PRG and CHR size) equals the chips, whatever mapper number it gives. "
          "Target: right on at least 95 %, and no guess rather than a wrong one.\n\n"
       << "| Figure | Value |\n|---|---|\n"
       << "| boards and sizes | " << guesses.size() << " |\n"
       << "| guess right | " << guessedRight << " (" << share(guessedRight) << " %) |\n"
       << "| guess wrong | " << guessedWrong << " (" << share(guessedWrong) << " %) |\n"
       << "| no guess | " << guesses.size() - guessedRight - guessedWrong << " ("
       << share(static_cast<unsigned>(guesses.size()) - guessedRight - guessedWrong) << " %) |\n\n";
    unsigned listed = 0;
    for (const GuessCase& g : guesses) {
        if (g.outcome == GuessOutcome::Right) continue;
        if (listed++ == 0) md << "| Mapper | PRG KiB | CHR KiB | Outcome |\n|---|---|---|---|\n";
        md << "| " << g.mapper << " | " << g.prg / kKiB << " | " << g.chr / kKiB << " | ";
        if (g.outcome == GuessOutcome::None)
            md << "no guess";
        else
            md << "wrong: mapper " << g.guess.mapper << ", PRG " << g.guess.prgSize / kKiB
               << " KiB, CHR " << g.guess.chrSize / kKiB << " KiB";
        md << " |\n";
    }
    if (listed) md << "\n";

    md << "## By mapper\n\n"
       << "| Mapper | Rows | Identified | Median requests | Median KiB | Median search/dump "
          "| Largest search/dump |\n|---|---|---|---|---|---|---|\n";
    for (const auto& [mapper, rows] : byMapper) {
        std::vector<double> t, k, q;
        unsigned ok = 0;
        for (const Result* r : rows) {
            ok += r->identified;
            t.push_back(static_cast<double>(r->search.requests));
            k.push_back(r->search.bytes / 1024.0);
            q.push_back(r->dump.ms() > 0 ? r->search.ms() / r->dump.ms() : 0);
        }
        md << "| " << mapper << " | " << rows.size() << " | " << ok << " | " << fixed(median(t), 0)
           << " | " << fixed(median(k), 0) << " | " << fixed(median(q)) << "x | "
           << fixed(*std::max_element(q.begin(), q.end())) << "x |\n";
    }

    md << "\n## Misses\n\n";
    unsigned misses = 0;
    for (const Result& r : results) {
        if (r.identified) continue;
        const RomRow& row = kRomTable[r.row];
        if (misses == 0)
            md << "| Row | Mapper | PRG KiB | CHR KiB | Why |\n|---|---|---|---|---|\n";
        ++misses;
        md << "| " << name(row) << " | " << row.mapper << " | " << row.prgSize / kKiB << " | "
           << row.chrSize / kKiB << " | " << r.why;
        if (r.foundRow >= 0) md << ": \"" << name(kRomTable[r.foundRow]) << "\"";
        md << " |\n";
    }
    if (misses == 0) md << "None.\n";

    md << "\n## Rows above 3x\n\n";
    unsigned slow = 0;
    for (const Result& r : results) {
        const double ratio = r.dump.ms() > 0 ? r.search.ms() / r.dump.ms() : 0;
        if (ratio <= 3) continue;
        const RomRow& row = kRomTable[r.row];
        if (slow == 0)
            md << "| Row | Mapper | PRG KiB | CHR KiB | Search ms | Dump ms | Ratio |\n"
                  "|---|---|---|---|---|---|---|\n";
        ++slow;
        md << "| " << name(row) << " | " << row.mapper << " | " << row.prgSize / kKiB << " | "
           << row.chrSize / kKiB << " | " << fixed(r.search.ms(), 0) << " | "
           << fixed(r.dump.ms(), 0) << " | " << fixed(ratio) << "x |\n";
    }
    if (slow == 0) md << "None.\n";

    const std::string text = md.str();
    if (out.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
    } else {
        QFile file(QString::fromStdString(out));
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "measure-identify: cannot write %s\n", out.c_str());
            return 1;
        }
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    std::fprintf(stderr,
                 "%u of %zu identified, %u as another row, median %.2fx, %.0f s; %u ambiguous "
                 "keys implied, %u of %u learnt keys ambiguous\n",
                 identified, results.size(), wrong, median(ratios), seconds, impliedAmbiguous,
                 ambiguousAfter, keysAfter);
    unsigned searchedMisses = 0;
    for (const Result& r : results) {
        const auto& out = mappersLeftOutOfSearch();
        if (!r.identified && r.foundRow < 0 &&
            std::find(out.begin(), out.end(), kRomTable[r.row].mapper) == out.end())
            ++searchedMisses;
    }
    if (sample && searchedMisses != 0)
        std::fprintf(stderr, "%u sample rows of searched mappers missed\n", searchedMisses);
    return wrong == 0 && (!sample || searchedMisses == 0) ? 0 : 1;
}
