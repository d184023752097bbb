// SPDX-License-Identifier: GPL-3.0-or-later
// Device transactions per dump, counted from the virtual device's log, for
// every mapper script with a board, against the least the board needs; both
// judged by the time they model on a USB reader.
#include "minimum.h"
#include "perf.h"

#include "common/devicelog.h"
#include "common/process.h"
#include "common/report.h"
#include "common/scratch.h"
#include "common/usbmodel.h"
#include "sim/registry.h"
#include "simmount.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <map>
#include <set>

namespace measure {

namespace {

constexpr int KiB = 1024;
// The largest sizes the settings panel offers.
constexpr uint32_t kSettingsPrgMax = 2048 * KiB;
constexpr uint32_t kSettingsChrMax = 1024 * KiB;
// A ratio of exactly 1.05 still meets the target, as the tests use `>`. The table headings and the
// printed text spell the number out, so they must be changed together with it.
constexpr double kTarget = 1.05;

// Doubles from `low`, so the results are powers of two only if `low` is one: 32 KiB to 200 KiB
// gives 32, 64 and 128 KiB. The test of `s` ends the loop at once for a `low` of 0, which would
// otherwise never grow, and when doubling overflows to 0.
std::vector<uint32_t> powersBetween(uint32_t low, uint32_t high) {
    std::vector<uint32_t> out;
    for (uint32_t s = low; s && s <= high; s *= 2)
        out.push_back(s);
    return out;
}

// Size pairs the board table takes although no real board of the number has
// them: one board model stands for boards of different shapes.
struct Impossible {
    int mapper;
    // The bound itself is still a possible size: for mapper 34 with CHR ROM, 64 KiB PRG is counted
    // and 128 KiB is not.
    uint32_t prgAbove; // PRG larger than this...
    // Compared for equality, so false would restrict an entry to CHR RAM cases and not mean
    // "either".
    bool withChrRom;   // ...together with CHR ROM
    const char* why;
};
const Impossible kImpossible[] = {
    {34, 64 * KiB, true, "NINA-001, the only board of mapper 34 with CHR ROM, has 64 KiB PRG"},
    {153, 256 * KiB, true, "BANDAI-JUMP2, the only 512 KiB board of mapper 153, has CHR RAM"},
};

const Impossible* impossible(int mapper, uint32_t prg, uint32_t chr) {
    for (const Impossible& i : kImpossible)
        if (i.mapper == mapper && prg > i.prgAbove && (chr > 0) == i.withChrRom) return &i;
    return nullptr;
}

// `board` is not owned. Rows copy the case and read the board's name when the report is printed,
// so the registry's entry must live until then.
struct Case {
    int mapper;
    const zsim::BoardInfo* board;
    uint32_t prg, chr;
};

// Builds each pairing of a PRG size with a CHR size, both capped at what the settings offer. A CHR
// size of 0 stands for CHR RAM and comes first where the board allows it. PRG sizes of 32, 64 and
// 128 KiB with CHR RAM, 8 and 16 KiB make 9 cases, or 2 in the short version.
std::vector<Case> casesFor(int mapper, const zsim::BoardInfo& b, bool quick) {
    std::vector<uint32_t> prgs = powersBetween(b.prgMin, std::min(b.prgMax, kSettingsPrgMax));
    std::vector<uint32_t> chrs;
    if (b.chrRam) chrs.push_back(0);
    for (uint32_t c : powersBetween(b.chrMin, std::min(b.chrMax, kSettingsChrMax)))
        chrs.push_back(c);
    std::vector<Case> cases;
    // `front` and `back` need both lists to have an entry, so a board's smallest size must be
    // above 0 and within the cap.
    if (quick) {
        // The smallest and the largest of each memory.
        cases.push_back({mapper, &b, prgs.front(), chrs.front()});
        // A board with one size of each memory gets the same case twice here.
        cases.push_back({mapper, &b, prgs.back(), chrs.back()});
        return cases;
    }
    for (uint32_t p : prgs)
        for (uint32_t c : chrs)
            cases.push_back({mapper, &b, p, c});
    return cases;
}

struct Row {
    Case c;
    int writes = 0, reads = 0;
    double seconds = 0; // modelled from the device log
    Transactions least;
    bool ok = false;      // success, bit-exact
    bool refused = false; // the job reported failure: not a dump to count
    bool unreal = false;  // a size pair no real board has
    std::string why;      // the script's error, or the last line before the outcome
    // Rows that do not count get a ratio of 0 from both functions below. They therefore stay out
    // of the totals above the target and sort behind the counted rows. A bad dump on a possible
    // board still counts.
    bool counted() const { return !refused && !unreal; }
    // By modelled time, the judgement.
    double ratio() const { return least.total() && counted() ? seconds / least.seconds() : 0; }
    // By the count of transactions alone.
    double countRatio() const {
        // The cast makes this a real division; with integers, 21 transactions against 20 would
        // give 1 instead of 1.05.
        return least.total() && counted() ? double(writes + reads) / least.total() : 0;
    }
};

// The error text a script raised, else the last line before the outcome.
std::string refusal(const std::vector<std::string>& lines) {
    // The spelling has to stay as it is, since it is searched for in the tool's output.
    const std::string marker = "AN ERROR HAS OCCURED [";
    std::string last;
    for (const std::string& l : lines) {
        const size_t at = l.find(marker);
        if (at != std::string::npos) {
            // The text runs to the last closing bracket of the line, so brackets inside the
            // message survive: "[bad size [3]]" gives "bad size [3]".
            const size_t start = at + marker.size();
            return "`" + l.substr(start, l.rfind(']') - start) + "`";
        }
        // What follows the outcome line explains nothing, so the last non-empty line before it is
        // used.
        if (l == ">Operation failure.") break;
        if (!l.empty()) last = l;
    }
    return "`" + last + "`";
}

std::string sizeText(uint32_t prg, uint32_t chr) {
    return std::to_string(prg / KiB) + " KiB + " +
           (chr ? std::to_string(chr / KiB) + " KiB" : std::string("CHR RAM"));
}

} // namespace

// Takes names made of digits followed by ".nut": in "4.nut" the first character that is no digit
// is at 1, which is the length 5 minus 4. A name such as "mmc3.nut" fails that test, and ".nut"
// alone is too short, which keeps an empty string from `stoi`. The set returns the numbers in
// ascending order, whatever order the directory has.
std::set<int> scriptMappers(const std::string& binDir) {
    std::set<int> mappers;
    DIR* d = ::opendir((binDir + "/mapper").c_str());
    // A folder that cannot be opened gives an empty set, and the caller then measures nothing.
    if (!d) return mappers;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".nut") == 0 &&
            name.find_first_not_of("0123456789") == name.size() - 4)
            mappers.insert(std::stoi(name));
    }
    ::closedir(d);
    return mappers;
}

// Works in two passes. The first dumps each case on its own mount and keeps one `Row` with its
// counts, its least and its outcome; the second prints all tables from those rows. Nothing goes to
// standard output before the measuring is done, so a mount that fails leaves no half-written
// document.
int measureTransactions(const PerfArgs& args) {
    ScratchDir dir;
    std::vector<Row> rows;
    std::vector<std::string> unmeasured;
    int failures = 0;
    for (int mapper : scriptMappers(args.binDir)) {
        const zsim::BoardInfo* board = zsim::boardForMapper(mapper);
        const BoardMinimum* least = boardMinimum(mapper);
        // Both are needed: the board supplies the sizes to try and the minimum supplies what to
        // compare with. Mappers lacking either are listed at the end of the section and are not
        // failures.
        if (!board || !least) {
            unmeasured.push_back("mapper " + std::to_string(mapper) +
                                 (board
                                      ? ": no minimum defined for board " + std::string(board->name)
                                      : ": no board in the virtual device"));
            continue;
        }
        for (const Case& c : casesFor(mapper, *board, args.quick)) {
            const ImageFile image = writeTestImage(dir.file("cart.nes"), mapper, c.prg, c.chr, 3);
            const std::string log = dir.file("device.jsonl");
            // No model options are passed, so the device does not wait for a modelled link; the
            // time comes later from the logged counts.
            SimMount sim({"--cart", image.path, "--log", log});
            if (!sim.ok()) {
                std::fprintf(stderr, "measure-perf transactions: %s\n", sim.error().c_str());
                return 1;
            }
            const std::string out = dir.file("dump.nes");
            const ProgramRun run =
                runProgram(cliDump(args, out, sim.root(), mapper, int(c.prg), int(c.chr)));
            // The log is counted after the device has stopped, when nothing is being added to it
            // any more.
            sim.stop();
            const std::vector<uint8_t> dump = fileBytes(out);
            Row row;
            row.c = c;
            const bool success = run.exitCode == 0 && endsInSuccess(run.lines);
            // A refusal needs status 1, a failure line and no success line. A tool that ends any
            // other way without a right dump, for instance by a crash, is treated as a bad dump.
            row.refused = run.exitCode == 1 && saysFailure(run.lines) && !endsInSuccess(run.lines);
            // `&&` stops at the first false part, so the contents are compared only when the sizes
            // agree and `std::equal` stays within the image. The 16 header bytes are not compared.
            row.ok = success && dump.size() == image.bytes.size() &&
                     std::equal(dump.begin() + 16, dump.end(), image.bytes.begin() + 16);
            if (row.refused) row.why = refusal(run.lines);
            const DeviceLogCounts counts = countDeviceLog(log);
            row.writes = counts.commandWrites;
            row.reads = counts.dataReads;
            row.seconds = modelledSeconds(counts);
            row.least = dumpMinimum(*least, c.prg, c.chr);
            // Impossible pairs are dumped all the same and appear in the last table, but a wrong
            // result for one is no failure.
            row.unreal = impossible(mapper, c.prg, c.chr) != nullptr;
            // A refusal is an honest outcome; a success with wrong data is not.
            if (!row.ok && !row.refused && !row.unreal) {
                std::fprintf(stderr, "measure-perf transactions: mapper %d %s: bad dump\n", mapper,
                             sizeText(c.prg, c.chr).c_str());
                ++failures;
            }
            rows.push_back(row);
        }
    }

    // The copy leaves `rows` in mapper and size order for the later tables. The stable sort keeps
    // that order among equal ratios, so the list of the worst does not shuffle between runs with
    // equal figures.
    std::vector<Row> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Row& a, const Row& b) { return a.ratio() > b.ratio(); });
    int missed = 0, missedByCount = 0, refused = 0, unreal = 0;
    for (const Row& r : rows) {
        // The two totals can differ: an extra read of many bytes costs much time but is one
        // transaction, while an extra small write weighs the same in the count and little in time.
        if (r.ratio() > kTarget) ++missed;
        if (r.countRatio() > kTarget) ++missedByCount;
        if (r.refused) ++refused;
        if (r.unreal) ++unreal;
    }

    // The differences are signed. A dump with 5 writes and 10 reads against a least of 3 and 12
    // shows "2 + -2": it trades reads for writes and is not short of data.
    auto extra = [](const Row& r) {
        return std::to_string(r.writes - r.least.writes) + " + " +
               std::to_string(r.reads - r.least.reads);
    };
    auto ms = [](double seconds) { return fixed(seconds * 1000, 1); };
    // Used for both the worst list and the closing list. The dump column tests `ok` first, so an
    // impossible pair that dumped correctly still reads "bit-exact", while its ratio and target
    // cells stay "-".
    auto addRow = [&](Table& t, const Row& r) {
        const bool counted = r.counted();
        t.add({std::to_string(r.c.mapper), r.c.board->name, sizeText(r.c.prg, r.c.chr),
               std::to_string(r.writes) + " + " + std::to_string(r.reads),
               std::to_string(r.least.writes) + " + " + std::to_string(r.least.reads),
               counted ? extra(r) : "-", ms(r.seconds), ms(r.least.seconds()),
               counted ? fixed(r.ratio(), 3) : "-",
               !counted               ? "-"
               : r.ratio() <= kTarget ? "met"
                                      : "missed",
               r.ok        ? "bit-exact"
               : r.refused ? "refused: " + r.why
               : r.unreal  ? "differs (no such board)"
                           : "**bad dump**"});
    };
    // Eleven headings, in the order in which `addRow` fills its cells; a column has to be added or
    // moved in both places.
    const std::vector<std::string> headers = {
        "mapper", "board",       "PRG + CHR", "measured writes + reads", "least writes + reads",
        "extra",  "modelled ms", "least ms",  "ratio by time",           "target 1.05",
        "dump"};
    std::printf("## Device transactions per dump\n\n");
    std::printf("%zu dumps through norvo-cli, each on a fresh mount with `--log`, of every mapper "
                "that has both a script and a board in the virtual device, at every power-of-two "
                "PRG and CHR size the board and the settings take%s. Each dump and the least of "
                "its board are judged by the time they model on a %s reader (%d us per request, "
                "%d kbit/s): every open, data read, command write and flush is a request, every "
                "byte read or written (512 per command block) pays the bandwidth. Above 1.05 "
                "times the least by modelled time: %d (by the count of transactions alone: %d). "
                "Refused by their script (the board cannot be dumped that way): %d. Size pairs no "
                "real board has: %d (listed below, not counted).\n\n",
                rows.size(), args.quick ? " (short version: the smallest and the largest)" : "",
                kUsbFullSpeed.name, kUsbFullSpeed.latencyUs, kUsbFullSpeed.kbps, missed,
                missedByCount, refused, unreal);
    std::printf("Worst ten:\n\n");
    Table worst(headers);
    // With fewer than ten counted dumps the list is filled up from the uncounted rows at the end.
    for (size_t i = 0; i < sorted.size() && i < 10; ++i)
        addRow(worst, sorted[i]);
    std::printf("%s\n", worst.markdown().c_str());

    std::printf("Per board: the worst dump, and where the extra transactions are.\n\n");
    Table boards({"mapper", "board", "dumps", "above 1.05", "worst ratio by time", "at",
                  "extra writes + reads there", "extra ms there"});
    // The map holds pointers into `rows`, so nothing may be added to that vector from here on.
    std::map<int, std::vector<const Row*>> byMapper;
    for (const Row& r : rows)
        byMapper[r.c.mapper].push_back(&r);
    for (const auto& m : byMapper) {
        const Row* w = nullptr;
        int above = 0, counted = 0;
        for (const Row* r : m.second) {
            if (!r->counted()) continue;
            ++counted;
            if (r->ratio() > kTarget) ++above;
            // The strict comparison keeps the first of equal ratios, which is the smaller size
            // because the rows are in ascending order.
            if (!w || r->ratio() > w->ratio()) w = r;
        }
        // No dump of this mapper counted, so there is no worst one to show, and the dumps column
        // gives the number tried instead of the number counted.
        if (!w) {
            boards.add({std::to_string(m.first), m.second.front()->c.board->name,
                        std::to_string(m.second.size()), "-", "-", "-", "refused", "-"});
            continue;
        }
        boards.add({std::to_string(m.first), w->c.board->name, std::to_string(counted),
                    std::to_string(above), fixed(w->ratio(), 3), sizeText(w->c.prg, w->c.chr),
                    extra(*w), ms(w->seconds - w->least.seconds())});
    }
    std::printf("%s\n", boards.markdown().c_str());

    std::printf("The least per board, besides the %d reads and %d writes of every job (each stage "
                "from an unknown register state; mode, outer-bank and bank writes of one setup "
                "counted as one batch when eight pairs hold them; where narrower setups are "
                "listed, the mix of windows that models fastest):\n\n",
                kJobFixedReads, kJobFixedWrites);
    Table rules({"mapper", "board", "PRG", "CHR"});
    for (const auto& m : byMapper) {
        // This cannot be null: a mapper gets rows only after the same lookup succeeded in the
        // measuring loop.
        const BoardMinimum* b = boardMinimum(m.first);
        rules.add({std::to_string(m.first), m.second.front()->c.board->name, describe(b->prg),
                   describe(b->chr)});
    }
    std::printf("%s\n", rules.markdown().c_str());
    for (const std::string& u : unmeasured)
        std::printf("- Not measured: %s.\n", u.c_str());
    for (const Impossible& i : kImpossible)
        std::printf("- Not counted: mapper %d with CHR ROM and more than %u KiB PRG: %s; the board "
                    "table of the virtual device takes the pair.\n",
                    i.mapper, i.prgAbove / KiB, i.why);
    std::printf("\n<details><summary>Every dump above the target, and every one not "
                "counted</summary>\n\n");
    Table all(headers);
    for (const Row& r : rows)
        if (r.ratio() > kTarget || r.refused || r.unreal) addRow(all, r);
    std::printf("%s\n</details>\n\n", all.markdown().c_str());
    // `above_target` carries the total by transaction count and `above_modelled` the total by
    // time, which is the one the tables judge by.
    std::fprintf(stderr,
                 "RESULT transactions dumps=%zu above_target=%d above_modelled=%d refused=%d "
                 "failures=%d\n",
                 rows.size(), missedByCount, missed, refused, failures);
    // Missing the target or being refused does not fail the command; only a bad dump of a possible
    // board does, besides the early return for a failed mount.
    return failures ? 1 : 0;
}

} // namespace measure
