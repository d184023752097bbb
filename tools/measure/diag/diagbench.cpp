// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnosis benchmark: every fault kind of the virtual device on each
// chip of five common boards, dumped by the worker in this process over
// seeded runs, counting the runs whose diagnosis names the right chip and
// line; clean dumps of catalogued cartridges, counting Diagnosis lines; and
// the modelled USB time of reading twice. Writes the Markdown of
// docs/diagnosis.md.
//
//   measure-diagnosis [--runs N] [--clean N] [--seed N] [--out FILE]
//
// The exit status is 1 when a fault kind on a chip and board is named right
// in fewer than 95 % of its runs, when a clean dump gets a Diagnosis line, or
// when reading twice costs more than 2.1 plain dumps.
#include "cartdb/lookup.h"
#include "cartdb/mapperindex.h"
#include "common/usbmodel.h"
#include "faultdump.h"
#include "forcecrc.h"
#include "sim/registry.h"
#include "sim/testimage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t KiB = 1024;
constexpr double kNamedTarget = 95.0;
constexpr double kVerifyCostLimit = 2.1;
constexpr int kDataLines = 8;
constexpr int kRamKiB = 8;

struct BoardCase {
    const char* name;
    int mapper;
    uint32_t prgKiB;
    uint32_t chrKiB; // 0: CHR RAM, nothing to damage
    bool saveRam;
};
const BoardCase kBoards[] = {
    {"NROM", 0, 32, 8, false},   {"MMC1 (SxROM)", 1, 128, 64, true},  {"UxROM", 2, 128, 0, false},
    {"CNROM", 3, 32, 32, false}, {"MMC3 (TxROM)", 4, 256, 128, true},
};

enum class Kind { DataStuck, DataFlaky, AddressStuck, Dead, GoesBad };
struct KindCase {
    Kind kind;
    const char* label;
    bool verify; // dumped with "Read twice"
};
const KindCase kKinds[] = {
    {Kind::DataStuck, "`data-stuck:BIT:VALUE`", false},
    {Kind::DataFlaky, "`data-flaky:BIT:0.05%`", true},
    {Kind::AddressStuck, "`addr-stuck:LINE:VALUE`", false},
    {Kind::Dead, "`dead`", false},
    {Kind::GoesBad, "`data-stuck:BIT:VALUE:after=N`", true},
};

const char* prefixOf(ChipKind chip) {
    return chip == ChipKind::Prg ? "prg" : chip == ChipKind::Chr ? "chr" : "ram";
}
const char* nameOf(ChipKind chip) {
    return chip == ChipKind::Prg ? "PRG" : chip == ChipKind::Chr ? "CHR" : "RAM";
}

int addressLines(uint32_t bytes) {
    int lines = 0;
    while ((2u << lines) <= bytes)
        ++lines;
    return lines;
}

// One run's fault, its line chosen by the run, and what must be named.
struct Planned {
    std::string fault;
    std::string named; // the start of the Diagnosis line that names it
};

Planned plan(Kind kind, ChipKind chip, uint32_t chipBytes, int run) {
    const std::string p = prefixOf(chip), n = nameOf(chip);
    const int bit = run % kDataLines;
    const int value = (run / kDataLines) % 2;
    switch (kind) {
    case Kind::DataStuck:
        return {p + "-data-stuck:" + std::to_string(bit) + ":" + std::to_string(value),
                "Diagnosis: " + n + " D" + std::to_string(bit) + " "};
    case Kind::DataFlaky:
        return {p + "-data-flaky:" + std::to_string(bit) + ":0.05%",
                "Diagnosis: " + n + " D" + std::to_string(bit) + " unstable"};
    case Kind::AddressStuck: {
        const int line = (run * 5 + 3) % addressLines(chipBytes);
        return {p + "-addr-stuck:" + std::to_string(line) + ":" + std::to_string(run % 2),
                "Diagnosis: " + n + " A" + std::to_string(line) + " never changes"};
    }
    case Kind::Dead:
        return {p + "-dead", "Diagnosis: " + n + " does not answer"};
    case Kind::GoesBad:
        return {p + "-data-stuck:" + std::to_string(bit) + ":" + std::to_string(value) +
                    ":after=" + std::to_string(chipBytes / 2),
                "Diagnosis: " + n + " D" + std::to_string(bit) + " "};
    }
    return {};
}

struct Cell {
    std::string kind, board, chip;
    int runs = 0;
    int named = 0;       // the right chip and line
    int alsoOther = 0;   // runs that named another chip or line too
    int written = 0;     // files kept
    std::string example; // the first run's Diagnosis lines
};

bool namesOther(const QStringList& lines, const std::string& named, ChipKind chip) {
    // The line of the fault, the banks that never settled and the catalogue
    // comparison are about the fault; any other chip or line is not.
    const QString chipName = nameOf(chip);
    for (const QString& l : lines) {
        if (l.startsWith(QString::fromStdString(named))) continue;
        if (l.startsWith("Diagnosis: " + chipName + " banks ")) continue;
        return true;
    }
    return false;
}

std::string scratchFile(const char* name) {
    const QString dir = QDir::tempPath() + "/norvo-measure-diagnosis";
    QDir().mkpath(dir);
    return (dir + "/" + name).toStdString();
}

Cell measureCell(const KindCase& kind, const BoardCase& board, ChipKind chip, int runs,
                 uint32_t seed) {
    Cell cell{kind.label, board.name, nameOf(chip), 0, 0, 0, 0, {}};
    const bool ram = chip == ChipKind::Ram;
    const uint32_t chipBytes = chip == ChipKind::Prg   ? board.prgKiB * KiB
                               : chip == ChipKind::Chr ? board.chrKiB * KiB
                                                       : kRamKiB * KiB;
    for (int run = 0; run < runs; ++run) {
        zsim::TestImageOptions options;
        options.seed = seed + uint32_t(run);
        options.battery = board.saveRam;
        zsim::CartImage image =
            zsim::makeTestCart(board.mapper, board.prgKiB * KiB, board.chrKiB * KiB, options);
        const Planned p = plan(kind.kind, chip, chipBytes, run);
        const FaultDump d =
            runFaultDump(image, {faultOf(p.fault)}, seed * 7919 + uint32_t(run), kind.verify,
                         scratchFile(ram ? "run.sav" : "run.nes"), ram ? kRamKiB : 0);
        const QStringList lines = d.diagnosis();
        ++cell.runs;
        bool named = false;
        for (const QString& l : lines)
            named = named || l.startsWith(QString::fromStdString(p.named));
        cell.named += named;
        cell.alsoOther += namesOther(lines, p.named, chip);
        cell.written += d.written;
        if (run == 0) cell.example = lines.join(QStringLiteral("<br>")).toStdString();
    }
    return cell;
}

// Random chips forged to a catalogue row's checksums.
zsim::CartImage forgedRow(const RomRow& row, std::mt19937& random) {
    zsim::CartImage image;
    image.mapper = static_cast<int>(row.mapper);
    auto chip = [&random](uint32_t size, uint32_t crc) {
        std::vector<uint8_t> data(size);
        for (uint8_t& b : data)
            b = static_cast<uint8_t>(random());
        forceCrc32(data, 16, crc);
        return data;
    };
    image.prg = chip(row.prgSize, row.prgCrc);
    if (row.chrSize) image.chr = chip(row.chrSize, row.chrCrc);
    image.battery = row.battery != 0;
    image.vertical = row.mirroring == 0;
    image.fourScreen = row.mirroring == 4;
    return image;
}

struct CleanResult {
    int dumps = 0;
    int verified = 0;
    int withDiagnosis = 0;
    int readTwice = 0;
    int refused = 0; // dump jobs that failed: the script cannot dump the row's board
    std::vector<std::string> examples;
    std::vector<std::string> unverified; // rows whose dump the catalogue does not confirm
};

CleanResult measureClean(int wanted, uint32_t seed) {
    std::vector<const RomRow*> rows;
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& row = kRomTable[i];
        const zsim::BoardInfo* info = zsim::boardForMapper(static_cast<int>(row.mapper));
        if (licensedRow(row) && info && zsim::acceptsSizes(*info, row.prgSize, row.chrSize))
            rows.push_back(&row);
    }
    std::mt19937 random(seed);
    std::shuffle(rows.begin(), rows.end(), random);
    CleanResult result;
    // Rows whose script refuses to dump (a CHR no reader can reach) are no
    // dump at all: they are counted apart and the next row takes their place.
    for (size_t k = 0; result.dumps < wanted && k < 2 * size_t(wanted) && !rows.empty(); ++k) {
        const RomRow& row = *rows[k % rows.size()];
        const bool twice = result.dumps % 2 == 1;
        const FaultDump d = runFaultDump(forgedRow(row, random), {}, seed + uint32_t(k), twice,
                                         scratchFile("clean.nes"));
        if (d.report.outcome != 1) {
            ++result.refused;
            continue;
        }
        ++result.dumps;
        result.readTwice += twice;
        const bool verified = !d.report.log.filter("Verified: PRG and CHR match").isEmpty();
        result.verified += verified;
        if (!verified && result.unverified.size() < 10)
            result.unverified.push_back(QString::fromUtf16(row.name).toStdString() + " (mapper " +
                                        std::to_string(row.mapper) + ")");
        if (!d.diagnosis().isEmpty()) {
            ++result.withDiagnosis;
            if (result.examples.size() < 10)
                result.examples.push_back(QString::fromUtf16(row.name).toStdString() + ": " +
                                          d.diagnosis().join("; ").toStdString());
        }
    }
    return result;
}

struct Cost {
    std::string board;
    double plainMs = 0;
    double twiceMs = 0;
};

Cost measureCost(const BoardCase& board) {
    const zsim::CartImage image =
        zsim::makeTestCart(board.mapper, board.prgKiB * KiB, board.chrKiB * KiB);
    auto ms = [](const FaultDump& d) {
        return 1000 * measure::modelledSeconds(int64_t(d.requests), int64_t(d.bytes));
    };
    const FaultDump plain = runFaultDump(image, {}, 1, false, scratchFile("cost.nes"));
    const FaultDump twice = runFaultDump(image, {}, 1, true, scratchFile("cost.nes"));
    return {board.name, ms(plain), ms(twice)};
}

std::string fixed(double v, int digits = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

struct Options {
    int runs = 20;
    int clean = 1000;
    uint32_t seed = 25;
    std::string out;
};

struct Measured {
    std::vector<Cell> cells;
    CleanResult clean;
    std::vector<Cost> costs;
    double seconds = 0;
    int named = 0, total = 0, below = 0;
    double worst = 100;
    double dearest = 0;
};

Measured measureAll(const Options& o) {
    Measured m;
    const auto started = std::chrono::steady_clock::now();
    for (const KindCase& kind : kKinds)
        for (const BoardCase& board : kBoards) {
            m.cells.push_back(measureCell(kind, board, ChipKind::Prg, o.runs, o.seed));
            if (board.chrKiB)
                m.cells.push_back(measureCell(kind, board, ChipKind::Chr, o.runs, o.seed));
        }
    for (const BoardCase& board : kBoards)
        if (board.saveRam)
            m.cells.push_back(measureCell(kKinds[1], board, ChipKind::Ram, o.runs, o.seed));
    m.clean = measureClean(o.clean, o.seed);
    for (const BoardCase& board : kBoards)
        m.costs.push_back(measureCost(board));
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (const Cell& c : m.cells) {
        m.named += c.named;
        m.total += c.runs;
        const double share = 100.0 * c.named / c.runs;
        m.worst = std::min(m.worst, share);
        m.below += share < kNamedTarget;
    }
    for (const Cost& c : m.costs)
        m.dearest = std::max(m.dearest, c.twiceMs / c.plainMs);
    return m;
}

void writeSummary(std::ostringstream& md, const Options& o, const Measured& m) {
    md << "# Diagnosis of damaged cartridges: measured\n\n"
       << "Generated by `tools/measure/diagnosis.sh` (the harness `measure-diagnosis`: runs a "
          "cell "
       << o.runs << ", clean dumps " << o.clean << ", seed " << o.seed
       << "); do not edit by hand.\n\n"
       << "Each fault kind of the virtual device (docs/device.md, Faults) is put on each chip "
          "of five boards and the cartridge is dumped by the program's own worker, the virtual "
          "device in the same process, as the window's Dump does. Run *n* of a cell picks the "
          "data line D(*n* mod 8) stuck at (*n* div 8) mod 2, or the chip's address line "
          "A((5*n* + 3) mod its lines) stuck at *n* mod 2, and seeds the test image and the "
          "flaky lines by *n*. A run is named right when one of its `Diagnosis:` lines names "
          "the fault's chip and line (for a dead chip: that it does not answer). The flaky "
          "lines and the contact that goes bad halfway through the chip (`after=` half its "
          "size) are dumped with \"Read twice\" (`--verify`), as a user would once a dump "
          "does not verify: a single read cannot tell a flipped bit from the data. The save "
          "RAM's flaky line is read by Read RAM, which always reads twice.\n\n"
       << "| Figure | Value | Target |\n|---|---|---|\n"
       << "| runs named right, all cells | " << m.named << " of " << m.total << " ("
       << fixed(100.0 * m.named / std::max(m.total, 1)) << " %) | |\n"
       << "| the worst cell | " << fixed(m.worst) << " % | at least 95 % |\n"
       << "| cells below 95 % | " << m.below << " of " << m.cells.size() << " | 0 |\n"
       << "| clean dumps of catalogued cartridges | " << m.clean.dumps << " (" << m.clean.readTwice
       << " of them read twice), " << m.clean.verified << " verified | |\n"
       << "| catalogued cartridges whose script refuses the dump, skipped | " << m.clean.refused
       << " | |\n"
       << "| clean dumps with a `Diagnosis:` line | " << m.clean.withDiagnosis << " | 0 |\n"
       << "| read twice / plain dump, modelled USB time, dearest board | " << fixed(m.dearest, 2)
       << "x | at most 2.1x |\n"
       << "| run time of the harness | " << fixed(m.seconds, 0) << " s | |\n\n";
}

void writeFaults(std::ostringstream& md, const Measured& m) {
    md << "## Faults\n\n"
       << "\"Also another\" counts runs that named some other chip or line as well (the "
          "banks that never settled and the catalogue comparison aside); \"Kept\" the runs "
          "whose file was written (a dump with windows that never settled, or a save whose "
          "two reads differ, is not).\n\n"
       << "| Fault | Board | Chip | Named right | Also another | Kept | First run's diagnosis "
          "|\n|---|---|---|---|---|---|---|\n";
    for (const Cell& c : m.cells)
        md << "| " << c.kind << " | " << c.board << " | " << c.chip << " | " << c.named << " of "
           << c.runs << " | " << c.alsoOther << " | " << c.written << " | " << c.example << " |\n";
}

void writeCleanAndCosts(std::ostringstream& md, const Measured& m) {
    md << "\n## Clean cartridges\n\n"
       << "Licensed catalogue rows whose board the virtual device models, shuffled, their "
          "chips forged to the rows' CRC-32s; every second dump read twice.\n\n";
    if (m.clean.examples.empty()) md << "No dump got a `Diagnosis:` line.\n";
    for (const std::string& e : m.clean.examples)
        md << "- " << e << "\n";
    if (!m.clean.unverified.empty()) md << "\nDumps that did not verify (the first ten):\n\n";
    for (const std::string& e : m.clean.unverified)
        md << "- " << e << "\n";

    md << "\n## The cost of reading twice\n\n"
       << "A clean dump of each board's test cartridge, plain and read twice, priced on the "
          "USB 1.1 full-speed model of docs/performance.md (1 ms for every open, read, write "
          "and flush, every byte at 1 MB/s). Reading twice repeats each window's read right "
          "after it, without the bank switching again.\n\n"
       << "| Board | PRG KiB | CHR KiB | Plain ms | Read twice ms | Ratio |\n"
          "|---|---|---|---|---|---|\n";
    for (size_t i = 0; i < m.costs.size(); ++i)
        md << "| " << m.costs[i].board << " | " << kBoards[i].prgKiB << " | " << kBoards[i].chrKiB
           << " | " << fixed(m.costs[i].plainMs) << " | " << fixed(m.costs[i].twiceMs) << " | "
           << fixed(m.costs[i].twiceMs / m.costs[i].plainMs, 2) << "x |\n";
}

bool parseArguments(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            o.runs = std::max(1, std::stoi(argv[++i]));
        else if (arg == "--clean" && i + 1 < argc)
            o.clean = std::max(0, std::stoi(argv[++i]));
        else if (arg == "--seed" && i + 1 < argc)
            o.seed = static_cast<uint32_t>(std::stoul(argv[++i]));
        else if (arg == "--out" && i + 1 < argc)
            o.out = argv[++i];
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options o;
    if (!parseArguments(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: measure-diagnosis [--runs N] [--clean N] [--seed N] [--out FILE]\n");
        return 2;
    }
    const Measured m = measureAll(o);
    std::ostringstream md;
    writeSummary(md, o, m);
    writeFaults(md, m);
    writeCleanAndCosts(md, m);
    const std::string text = md.str();
    if (o.out.empty()) {
        std::fputs(text.c_str(), stdout);
    } else {
        QFile file(QString::fromStdString(o.out));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
            std::fprintf(stderr, "cannot write %s\n", o.out.c_str());
            return 1;
        }
    }
    const bool met = m.below == 0 && m.clean.withDiagnosis == 0 && m.dearest <= kVerifyCostLimit;
    return met ? 0 : 1;
}
