// SPDX-License-Identifier: GPL-3.0-or-later
// Host CPU per dump against the time the dump would take on a USB reader:
// norvo-cli dumping every board that has both a mapper script and a model in
// the virtual device, at its smallest and largest sizes, each on a fresh
// mount with --log; the child's user + system time against the USB time
// modelled from the device's log. Then the fixed costs of one job, each on
// its own: the CRC-32 of a dump, the program's start, the output file's write
// with fsync and rename, and the progress reports a dump sends the window.
#include "perf.h"

#include "common/blockingrun.h"
#include "common/devicelog.h"
#include "common/process.h"
#include "common/report.h"
#include "common/scratch.h"
#include "common/usbmodel.h"
#include "jobs/famicomthread.h"
#include "jobs/images.h"
#include "records/crc32.h"
#include "sim/registry.h"
#include "simmount.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <set>

namespace measure {

namespace {

constexpr int KiB = 1024;
// The largest sizes the settings panel offers.
constexpr uint32_t kSettingsPrgMax = 2048 * KiB;
constexpr uint32_t kSettingsChrMax = 1024 * KiB;
constexpr double kTargetShare = 0.05;
constexpr size_t kWorstShown = 10;
// The short version measures every this many boards, at their largest size.
constexpr size_t kShortBoardStride = 6;

// The dump the fixed costs are taken on: MMC3, 512 KiB PRG + 256 KiB CHR.
constexpr int kFixedMapper = 4;
constexpr int kFixedPrg = 512 * KiB;
constexpr int kFixedChr = 256 * KiB;
constexpr int kInesHeader = 16;

struct Case {
    int mapper;
    const zsim::BoardInfo* board;
    uint32_t prg, chr;
};

struct Row {
    Case c;
    double cpu = 0;       // median of the runs, seconds
    double modelled = 0;  // USB time of one dump, seconds
    int requests = 0;     // of one dump
    bool ok = false;      // success and bit-exact
    bool refused = false; // the job reported failure: nothing to compare
    double share() const { return modelled > 0 ? cpu / modelled : 0; }
};

std::string sizeText(uint32_t prg, uint32_t chr) {
    return std::to_string(prg / KiB) + " KiB + " +
           (chr ? std::to_string(chr / KiB) + " KiB" : std::string("CHR RAM"));
}

std::string percent(double share) {
    return fixed(share * 100, 2) + " %";
}

std::string millis(double seconds) {
    return fixed(seconds * 1000, 2) + " ms";
}

double processCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Boards whose model takes CHR ROM with more PRG than any real board of the
// number has: NINA-001 (34) has 64 KiB PRG; BANDAI-JUMP2, the only 512 KiB
// board of 153, has CHR RAM. Their largest real dump has CHR RAM.
struct NoSuchBoard {
    int mapper;
    uint32_t prgAboveWithChrRom;
};
constexpr NoSuchBoard kNoSuchBoard[] = {{34, 64 * KiB}, {153, 256 * KiB}};

std::vector<Case> casesFor(int mapper, const zsim::BoardInfo& b, bool quick) {
    const uint32_t prgMax = std::min(b.prgMax, kSettingsPrgMax);
    const uint32_t chrMax = std::min(b.chrMax, kSettingsChrMax);
    const uint32_t chrMin = b.chrRam || b.chrMax == 0 ? 0 : b.chrMin;
    uint32_t chrLargest = b.chrMax == 0 ? 0 : chrMax;
    for (const NoSuchBoard& n : kNoSuchBoard)
        if (n.mapper == mapper && prgMax > n.prgAboveWithChrRom && b.chrRam) chrLargest = 0;
    std::vector<Case> cases;
    if (!quick && (b.prgMin != prgMax || chrMin != chrLargest))
        cases.push_back({mapper, &b, b.prgMin, chrMin});
    cases.push_back({mapper, &b, prgMax, chrLargest});
    return cases;
}

// One case: a fresh mount logging its requests, `runs` dumps on it.
bool measureCase(const PerfArgs& args, const ScratchDir& dir, int runs, Row& row) {
    const Case& c = row.c;
    const ImageFile image = writeTestImage(dir.file("cart.nes"), c.mapper, c.prg, c.chr, 5);
    const std::string log = dir.file("device.jsonl");
    std::remove(log.c_str());
    SimMount sim({"--cart", image.path, "--log", log});
    if (!sim.ok()) {
        std::fprintf(stderr, "measure-perf hostcpu: %s\n", sim.error().c_str());
        return false;
    }
    std::vector<double> cpu;
    int good = 0;
    for (int r = 0; r < runs; ++r) {
        const std::string out = dir.file("dump.nes");
        std::remove(out.c_str());
        const ProgramRun run =
            runProgram(cliDump(args, out, sim.root(), c.mapper, int(c.prg), int(c.chr)));
        const std::vector<uint8_t> dump = fileBytes(out);
        const bool success = run.exitCode == 0 && endsInSuccess(run.lines);
        if (run.exitCode == 1 && saysFailure(run.lines)) row.refused = true;
        if (success && dump.size() == image.bytes.size() &&
            std::equal(dump.begin() + kInesHeader, dump.end(), image.bytes.begin() + kInesHeader))
            ++good;
        cpu.push_back(run.cpu.total());
    }
    sim.stop();
    row.ok = good == runs;
    row.cpu = median(cpu);
    const DeviceLogCounts counts = countDeviceLog(log);
    // Every dump of a case makes the same requests.
    row.modelled = modelledSeconds(counts) / runs;
    row.requests = counts.usbRequests() / runs;
    return true;
}

struct Spread {
    double median = 0, low = 0, high = 0;
};

Spread spreadOf(std::vector<double> v) {
    Spread s;
    if (v.empty()) return s;
    s.median = median(v);
    s.low = *std::min_element(v.begin(), v.end());
    s.high = *std::max_element(v.begin(), v.end());
    return s;
}

std::string spreadText(const Spread& s, double scale, const char* unit, int decimals) {
    return fixed(s.median * scale, decimals) + " " + unit + " (" + fixed(s.low * scale, decimals) +
           "-" + fixed(s.high * scale, decimals) + ")";
}

// The CRC-32 as it was computed before, a byte at a time through one table:
// the comparison for the figure of the one in use.
uint32_t bytewiseCrc32(const uint8_t* data, size_t length) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t crc = i;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
            t[i] = crc;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < length; ++i)
        crc = (crc >> 8) ^ table[(crc ^ data[i]) & 0xFF];
    return length == 0 ? 0 : crc ^ 0xFFFFFFFF;
}

struct FixedCosts {
    bool ok = true;
    Spread crc, crcBytewise, startCpu, startWall, writeWall, writeCpu;
    int progressReports = -1;    // the window's, one 512 + 256 KiB dump
    int transferNativeCalls = 0; // the reads of that dump's stages
};

FixedCosts measureFixedCosts(const PerfArgs& args, const ScratchDir& dir) {
    FixedCosts f;
    const int runs = args.quick ? 5 : 51;
    const std::vector<uint8_t> data = noise(kFixedPrg + kFixedChr, 3);

    std::vector<double> sliced, bytewise;
    for (int r = 0; r < runs; ++r) {
        double t = now();
        const uint32_t a = crc32(data.data(), data.size());
        sliced.push_back(now() - t);
        t = now();
        const uint32_t b = bytewiseCrc32(data.data(), data.size());
        bytewise.push_back(now() - t);
        if (a != b) {
            std::fprintf(stderr, "measure-perf hostcpu: CRC-32 differs from the bytewise one\n");
            f.ok = false;
        }
    }
    f.crc = spreadOf(sliced);
    f.crcBytewise = spreadOf(bytewise);

    // The program's start and end with nothing to do but its usage text.
    std::vector<double> startCpu, startWall;
    for (int r = 0; r < runs; ++r) {
        const ProgramRun run = runProgram({args.binDir + "/norvo-cli", "--help"});
        if (run.exitCode != 0) f.ok = false;
        startCpu.push_back(run.cpu.total());
        startWall.push_back(run.wallSeconds);
    }
    f.startCpu = spreadOf(startCpu);
    f.startWall = spreadOf(startWall);

    // The output file: written beside its name, flushed, renamed into place.
    std::vector<double> writeWall, writeCpu;
    const QString out = QString::fromStdString(dir.file("written.nes"));
    for (int r = 0; r < runs; ++r) {
        const double cpu = processCpuSeconds();
        const double t = now();
        const uint32_t put = writeLocalFile(out, data.data(), uint32_t(data.size()));
        writeWall.push_back(now() - t);
        writeCpu.push_back(processCpuSeconds() - cpu);
        if (put != data.size()) f.ok = false;
    }
    f.writeWall = spreadOf(writeWall);
    f.writeCpu = spreadOf(writeCpu);

    // The progress reports one dump sends a window, counted where they are
    // emitted, and the read calls of its stages from the device's log.
    const ImageFile image =
        writeTestImage(dir.file("mmc3.nes"), kFixedMapper, kFixedPrg, kFixedChr, 9);
    const std::string log = dir.file("progress.jsonl");
    SimMount sim({"--cart", image.path, "--log", log});
    if (!sim.ok()) {
        std::fprintf(stderr, "measure-perf hostcpu: %s\n", sim.error().c_str());
        f.ok = false;
        return f;
    }
    FamicomThread job;
    job.settings.kind = kJobDump;
    job.settings.mmcType = kFixedMapper;
    job.settings.prgSize = kFixedPrg;
    job.settings.chrSize = kFixedChr;
    job.settings.fileName = QString::fromStdString(dir.file("progress.nes"));
    job.settings.scriptFile = QString::fromStdString(args.binDir + "/mapper/4.nut");
    int reports = 0;
    QObject::connect(
        &job, &FamicomThread::set_progress, &job, [&reports](int, int) { ++reports; },
        Qt::DirectConnection);
    const int outcome = runJobBlocking(job);
    sim.stop();
    if (outcome != 1) {
        std::fprintf(stderr, "measure-perf hostcpu: the in-process dump failed\n");
        f.ok = false;
    }
    f.progressReports = reports;
    // The identity probe that finds the device is the only read that is no
    // native call.
    f.transferNativeCalls = countDeviceLog(log).dataReads - 1;
    return f;
}

} // namespace

int measureHostCpu(const PerfArgs& args) {
    const int runs = args.runs > 0 ? args.runs : args.quick ? 1 : 3;
    ScratchDir dir;
    std::vector<Row> rows;
    int failures = 0;
    size_t boardIndex = 0;
    for (int mapper : scriptMappers(args.binDir)) {
        const zsim::BoardInfo* board = zsim::boardForMapper(mapper);
        if (!board) continue;
        if (args.quick && boardIndex++ % kShortBoardStride != 0) continue;
        for (const Case& c : casesFor(mapper, *board, args.quick)) {
            Row row;
            row.c = c;
            if (!measureCase(args, dir, runs, row)) return 1;
            // A refusal is an honest outcome; a success with wrong data is not.
            if (!row.ok && !row.refused) {
                std::fprintf(stderr, "measure-perf hostcpu: mapper %d %s: bad dump\n", mapper,
                             sizeText(c.prg, c.chr).c_str());
                ++failures;
            }
            rows.push_back(row);
        }
    }
    const FixedCosts fixedCosts = measureFixedCosts(args, dir);
    if (!fixedCosts.ok) ++failures;

    std::vector<const Row*> counted;
    for (const Row& r : rows)
        if (r.ok) counted.push_back(&r);
    std::stable_sort(counted.begin(), counted.end(),
                     [](const Row* a, const Row* b) { return a->share() > b->share(); });
    int above = 0;
    for (const Row* r : counted)
        if (r->share() > kTargetShare) ++above;
    // The target is judged per board on its largest dump; the smallest dumps
    // are listed beside it.
    const Row* worstLargest = nullptr;
    int largestAbove = 0, largestCounted = 0;
    for (const Row* r : counted) {
        const uint32_t prgMax = std::min(r->c.board->prgMax, kSettingsPrgMax);
        if (r->c.prg != prgMax) continue;
        ++largestCounted;
        if (r->share() > kTargetShare) ++largestAbove;
        if (!worstLargest || r->share() > worstLargest->share()) worstLargest = r;
    }

    const std::vector<std::string> headers = {
        "mapper",   "board", "PRG + CHR", "USB requests", "modelled USB time",
        "host CPU", "share", "target 5 %"};
    auto addRow = [](Table& t, const Row& r) {
        t.add({std::to_string(r.c.mapper), r.c.board->name, sizeText(r.c.prg, r.c.chr),
               std::to_string(r.requests), millis(r.modelled), millis(r.cpu), percent(r.share()),
               r.share() <= kTargetShare ? "met" : "missed"});
    };

    std::printf("## Host CPU per dump\n\n");
    std::printf("%zu dumps through norvo-cli (standard error no terminal, so no progress bar), "
                "each case on a fresh mount with `--log`: every board with a mapper script and a "
                "model in the virtual device, at %s. Host CPU is the child's user + system time "
                "(wait4), the median of %d run%s; the USB time is modelled from the device's log "
                "on the %s profile (%d µs per request, %d kbit/s). Dumps that were refused or not "
                "bit-exact are not counted.\n\n",
                rows.size(),
                args.quick ? "its largest size (short version: every sixth board)"
                           : "its smallest and its largest size",
                runs, runs == 1 ? "" : "s", kUsbFullSpeed.name, kUsbFullSpeed.latencyUs,
                kUsbFullSpeed.kbps);
    std::printf("Largest dumps above 5 %%: %d of %d. All dumps above 5 %%: %d of %zu.%s\n\n",
                largestAbove, largestCounted, above, counted.size(),
                worstLargest
                    ? (" Worst largest dump: mapper " + std::to_string(worstLargest->c.mapper) +
                       " (" + worstLargest->c.board->name + "), " + percent(worstLargest->share()) +
                       ".")
                          .c_str()
                    : "");
    // The program's start and exit is a floor under every dump's host CPU:
    // a dump whose USB time is under twenty times that floor cannot meet 5 %.
    const double floorCpu = fixedCosts.startCpu.median;
    int underFloor = 0;
    for (const Row* r : counted)
        if (r->modelled * kTargetShare < floorCpu) ++underFloor;
    std::printf("The program's start and exit alone take %s of CPU (the `--help` row below: "
                "mostly the kernel mapping the program and its libraries, and the dynamic "
                "loader), which is 5 %% of %s of USB time: %d of the %zu dumps model shorter "
                "than that and cannot meet the target whatever the job does.\n\n",
                millis(floorCpu).c_str(), millis(floorCpu / kTargetShare).c_str(), underFloor,
                counted.size());
    std::printf("Worst ten:\n\n");
    Table worst(headers);
    for (size_t i = 0; i < counted.size() && i < kWorstShown; ++i)
        addRow(worst, *counted[i]);
    std::printf("%s\n", worst.markdown().c_str());

    std::printf("Fixed costs of one job, each measured on its own in this process (medians, "
                "fastest-slowest in brackets):\n\n");
    Table costs({"cost", "figure"});
    const double dumpBytes = kFixedPrg + kFixedChr;
    costs.add({"CRC-32 of 512 + 256 KiB, eight bytes a step",
               spreadText(fixedCosts.crc, 1000, "ms", 3) + ", " +
                   fixed(dumpBytes / fixedCosts.crc.median / 1e9, 2) + " GB/s"});
    costs.add({"the same, a byte at a time (for comparison)",
               spreadText(fixedCosts.crcBytewise, 1000, "ms", 3)});
    costs.add({"norvo-cli start and exit (`--help`): CPU",
               spreadText(fixedCosts.startCpu, 1000, "ms", 2)});
    costs.add({"norvo-cli start and exit (`--help`): wall",
               spreadText(fixedCosts.startWall, 1000, "ms", 2)});
    costs.add({"output file 768 KiB: write, fsync, rename: wall",
               spreadText(fixedCosts.writeWall, 1000, "ms", 2)});
    costs.add({"output file 768 KiB: write, fsync, rename: CPU",
               spreadText(fixedCosts.writeCpu, 1000, "ms", 2)});
    costs.add({"progress reports to the window, one 512 + 256 KiB MMC3 dump",
               std::to_string(fixedCosts.progressReports) + " (for " +
                   std::to_string(fixedCosts.transferNativeCalls) +
                   " read calls; none without a receiver)"});
    std::printf("%s\n", costs.markdown().c_str());

    std::printf("<details><summary>Every dump</summary>\n\n");
    Table all({"mapper", "board", "PRG + CHR", "USB requests", "modelled USB time", "host CPU",
               "share", "dump"});
    for (const Row& r : rows)
        all.add({std::to_string(r.c.mapper), r.c.board->name, sizeText(r.c.prg, r.c.chr),
                 std::to_string(r.requests), millis(r.modelled), millis(r.cpu),
                 r.ok ? percent(r.share()) : "-",
                 r.ok        ? "bit-exact"
                 : r.refused ? "refused"
                             : "**bad dump**"});
    std::printf("%s\n</details>\n\n", all.markdown().c_str());

    auto named = [](const Row* r) {
        return r ? std::to_string(r->c.mapper) + "/" + r->c.board->name : std::string();
    };
    auto sized = [&named](const Row* r) {
        return r ? named(r) + "/" + std::to_string(r->c.prg / KiB) + "+" +
                       std::to_string(r->c.chr / KiB) + "KiB"
                 : std::string();
    };
    auto percentFigure = [](const Row* r) {
        return r ? fixed(r->share() * 100, 2) : std::string();
    };
    const Row* worstAny = counted.empty() ? nullptr : counted.front();
    std::fprintf(
        stderr,
        "RESULT hostcpu dumps=%zu counted=%zu above_target=%d largest_above=%d "
        "worst_largest_percent=%s worst_largest_board=%s worst_percent=%s "
        "worst_board=%s crc_ms=%s progress_reports=%d failures=%d\n",
        rows.size(), counted.size(), above, largestAbove, percentFigure(worstLargest).c_str(),
        named(worstLargest).c_str(), percentFigure(worstAny).c_str(), sized(worstAny).c_str(),
        fixed(fixedCosts.crc.median * 1000, 3).c_str(), fixedCosts.progressReports, failures);
    return failures ? 1 : 0;
}

} // namespace measure
