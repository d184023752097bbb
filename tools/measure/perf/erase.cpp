// SPDX-License-Identifier: GPL-3.0-or-later
// CPU used while a flash job waits for the chip to erase: the command-line
// tool flashing the flash-nrom board whose chips take S seconds per erase,
// its process CPU time read from /proc between the erase lines. Then the wall
// time of a whole flash onto flash-mmc3 on the USB model, where the PRG and
// CHR chips erase at once, and every flash chip on both flash boards.
#include "perf.h"

#include "common/process.h"
#include "common/report.h"
#include "common/scratch.h"
#include "common/usbmodel.h"
#include "simmount.h"

#include <algorithm>
#include <cstdio>

namespace measure {

namespace {

constexpr int KiB = 1024;
constexpr double kTargetShare = 0.01; // of one core
constexpr double kInstantWaitSeconds = 0.2;

// The flash whose wall time is a target: 256 + 128 KiB onto flash-mmc3 with
// chips that take 4 s per erase, on the USB full-speed model. Two erases one
// after the other took about 8.6 s; at once they cost one erase, and the CHR
// wait reads its chip at once.
constexpr int kJointPrg = 256 * KiB;
constexpr int kJointChr = 128 * KiB;
constexpr int kJointEraseSeconds = 4;
constexpr double kJointTargetSeconds = 7.5;
constexpr int kJointMapper = 4;
constexpr int kHeader = 16;

struct Span {
    const char* start = "";
    const char* finish = "";
    double t0 = -1, t1 = -1;
    double c0 = 0, c1 = 0;
    double seconds() const { return t1 - t0; }
    double cpu() const { return c1 - c0; }
};

struct JointRun {
    bool ok = false;
    double wall = 0;
    double prgWait = 0, chrWait = 0; // between each erase stage's lines
};

// One flash of the target job through the tool; ok only when it succeeded
// and the chips hold the image.
JointRun flashWithJointErase(const PerfArgs& args, const ScratchDir& dir, const ImageFile& image) {
    JointRun r;
    const std::string saved = dir.file("joint-chips.nes");
    SimMount sim({"--board", "flash-mmc3", "--erase-seconds", std::to_string(kJointEraseSeconds),
                  "--save-flash", saved, "--latency-us", std::to_string(kUsbFullSpeed.latencyUs),
                  "--kbps", std::to_string(kUsbFullSpeed.kbps)});
    if (!sim.ok()) {
        std::fprintf(stderr, "measure-perf erase: %s\n", sim.error().c_str());
        return r;
    }
    Span prg, chr;
    const ProgramRun run =
        runProgram({args.binDir + "/norvo-cli", "flash", image.path, "--device", sim.root()},
                   [&](double at, const std::string& line, pid_t) {
                       if (line == "Start erase PRG...") prg.t0 = at;
                       if (line == "Erase PRG finish.") prg.t1 = at;
                       if (line == "Start erase CHR...") chr.t0 = at;
                       if (line == "Erase CHR finish.") chr.t1 = at;
                   });
    const bool flashed = run.exitCode == 0 && endsInSuccess(run.lines);
    if (!sim.stop() || !flashed) {
        std::fprintf(stderr, "measure-perf erase: the flash onto flash-mmc3 failed\n");
        return r;
    }
    // A blank board saves its whole chips; each holds the image's first copy
    // at its start.
    const std::vector<unsigned char> chips = fileBytes(saved);
    const size_t chipPrg = chips.size() > kHeader ? size_t(chips[4]) * 16 * KiB : 0;
    const auto imagePrg = image.bytes.begin() + kHeader;
    const auto imageChr = imagePrg + kJointPrg;
    const bool prgSame = chips.size() >= kHeader + chipPrg + kJointChr && chipPrg >= kJointPrg &&
                         std::equal(imagePrg, imageChr, chips.begin() + kHeader);
    const bool chrSame =
        prgSame && std::equal(imageChr, image.bytes.end(), chips.begin() + long(kHeader + chipPrg));
    if (!prgSame || !chrSame) {
        std::fprintf(stderr, "measure-perf erase: flash-mmc3 does not hold the image after the "
                             "flash\n");
        return r;
    }
    r.ok = true;
    r.wall = run.wallSeconds;
    r.prgWait = prg.seconds();
    r.chrWait = chr.seconds();
    return r;
}

std::string spread(const std::vector<double>& v) {
    return fixed(*std::min_element(v.begin(), v.end()), 2) + "-" +
           fixed(*std::max_element(v.begin(), v.end()), 2) + " s";
}

// The flash target: the whole tool's wall time, median of the runs.
int measureJointErase(const PerfArgs& args, std::string& result) {
    const int runs = args.runs > 0 ? args.runs : args.quick ? 1 : 3;
    ScratchDir dir;
    const ImageFile image =
        writeTestImage(dir.file("mmc3.nes"), kJointMapper, kJointPrg, kJointChr, 7);
    std::vector<double> wall, prgWait, chrWait;
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        const JointRun r = flashWithJointErase(args, dir, image);
        if (!r.ok) {
            ++failures;
            continue;
        }
        wall.push_back(r.wall);
        prgWait.push_back(r.prgWait);
        chrWait.push_back(r.chrWait);
    }
    std::printf("## Flash with both chips erasing at once\n\n");
    std::printf("norvo-cli flash of a 256 KiB + 128 KiB image onto flash-mmc3 with "
                "`--erase-seconds %d` on the USB full-speed model (`--latency-us %d --kbps %d`), "
                "%d run%s: the PRG erase stage starts both chips, so the CHR wait reads its chip "
                "at once and finds it erased. Wall time of the whole tool, from start to "
                "exit.\n\n",
                kJointEraseSeconds, kUsbFullSpeed.latencyUs, kUsbFullSpeed.kbps, runs,
                runs == 1 ? "" : "s, medians");
    if (!wall.empty()) {
        Table t({"span", "median", "fastest-slowest"});
        t.add(
            {"PRG erase stage (wait included)", fixed(median(prgWait), 2) + " s", spread(prgWait)});
        t.add(
            {"CHR erase stage (wait included)", fixed(median(chrWait), 2) + " s", spread(chrWait)});
        t.add({"whole flash", fixed(median(wall), 2) + " s", spread(wall)});
        std::printf("%s\nTarget: at most %s s; %s.\n\n", t.markdown().c_str(),
                    fixed(kJointTargetSeconds, 1).c_str(),
                    median(wall) <= kJointTargetSeconds ? "met" : "missed");
    }
    result = wall.empty() ? "" : fixed(median(wall), 2);
    return failures;
}

// The chips zuvuzu-sim fits into the flash boards, as --flash-chip names them.
const char* const kChips[] = {"am29f010",   "am29f002",   "am29f040",  "mx29f040",
                              "sst39sf010", "sst39sf020", "sst39sf040"};

struct ChipBoard {
    const char* board;
    int mapper;
    int prg, chr;
};
const ChipBoard kChipBoards[] = {
    {"flash-nrom", 0, 32 * KiB, 8 * KiB},
    {"flash-mmc3", 4, 128 * KiB, 64 * KiB},
};

// Whether every copy of the image's PRG and CHR that the saved chips hold
// is the image's.
bool holdsImage(const std::vector<unsigned char>& chips, const ImageFile& image, int prg, int chr) {
    if (chips.size() <= kHeader) return false;
    const size_t chipPrg = size_t(chips[4]) * 16 * KiB, chipChr = size_t(chips[5]) * 8 * KiB;
    if (chips.size() != kHeader + chipPrg + chipChr || chipPrg < size_t(prg) ||
        chipChr < size_t(chr))
        return false;
    const auto imagePrg = image.bytes.begin() + kHeader, imageChr = imagePrg + prg;
    for (size_t at = 0; at < chipPrg; at += size_t(prg))
        if (!std::equal(imagePrg, imageChr, chips.begin() + long(kHeader + at))) return false;
    for (size_t at = 0; at < chipChr; at += size_t(chr))
        if (!std::equal(imageChr, imageChr + chr, chips.begin() + long(kHeader + chipPrg + at)))
            return false;
    return true;
}

// One flash through the tool on the USB model; the chips' contents after it
// in `chips`. Empty `cart`: a blank board.
ProgramRun flashOnModel(const PerfArgs& args, const ScratchDir& dir, const ChipBoard& board,
                        const char* chip, const ImageFile& image, const std::string& cart,
                        std::vector<unsigned char>& chips) {
    const std::string saved = dir.file("chip-board.nes");
    std::vector<std::string> options{"--board",         board.board,
                                     "--flash-chip",    chip,
                                     "--erase-seconds", "0",
                                     "--save-flash",    saved,
                                     "--latency-us",    std::to_string(kUsbFullSpeed.latencyUs),
                                     "--kbps",          std::to_string(kUsbFullSpeed.kbps)};
    if (!cart.empty()) options.insert(options.end(), {"--cart", cart});
    SimMount sim(options);
    if (!sim.ok()) {
        std::fprintf(stderr, "measure-perf erase: %s\n", sim.error().c_str());
        return ProgramRun();
    }
    const ProgramRun run = runProgram(
        {args.binDir + "/norvo-cli", "flash", image.path, "--device", sim.root()}, nullptr);
    chips = sim.stop() ? fileBytes(saved) : std::vector<unsigned char>();
    return run;
}

// Every chip onto both boards, read back by the job and compared with the
// image from the chips themselves; then a chip whose ID no row has, which
// must be refused with its game untouched.
int measureChipsOnBoards(const PerfArgs& args) {
    ScratchDir dir;
    int failures = 0;
    std::printf("## Every flash chip on both flash boards\n\n");
    std::printf("norvo-cli flash onto each board fitted with each chip (`--flash-chip`, "
                "`--erase-seconds 0`) on the USB full-speed model, one run each: the job reads "
                "the chips back, and the chips' contents (`--save-flash`) are compared with the "
                "image, every copy the board shows. flash-mmc3 repeats the image across what "
                "the MMC3 reaches (512 + 256 KiB), so a smaller chip takes each byte more than "
                "once.\n\n");
    Table t({"chip", "board", "image", "wall", "result"});
    for (const ChipBoard& board : kChipBoards) {
        const ImageFile image = writeTestImage(dir.file(std::string(board.board) + ".nes"),
                                               board.mapper, board.prg, board.chr, 17);
        for (const char* chip : kChips) {
            std::vector<unsigned char> chips;
            const ProgramRun run = flashOnModel(args, dir, board, chip, image, "", chips);
            const bool ok = run.exitCode == 0 && endsInSuccess(run.lines) &&
                            holdsImage(chips, image, board.prg, board.chr);
            if (!ok) ++failures;
            t.add(
                {chip, board.board,
                 std::to_string(board.prg / KiB) + " + " + std::to_string(board.chr / KiB) + " KiB",
                 fixed(run.wallSeconds, 2) + " s", ok ? "read back bit-exact" : "**failed**"});
        }
    }
    // The unknown chip holds an older game, which the refusal must keep.
    for (const ChipBoard& board : kChipBoards) {
        const ImageFile old = writeTestImage(dir.file(std::string(board.board) + "-old.nes"),
                                             board.mapper, board.prg, board.chr, 18);
        const ImageFile image = writeTestImage(dir.file(std::string(board.board) + "-new.nes"),
                                               board.mapper, board.prg, board.chr, 19);
        std::vector<unsigned char> chips;
        const ProgramRun run = flashOnModel(args, dir, board, "unknown", image, old.path, chips);
        bool refused = run.exitCode == 1 && holdsImage(chips, old, board.prg, board.chr);
        for (const std::string& line : run.lines)
            if (line.rfind("Start erase", 0) == 0) refused = false;
        if (!refused) ++failures;
        t.add({"unknown (ID DA 45)", board.board,
               std::to_string(board.prg / KiB) + " + " + std::to_string(board.chr / KiB) + " KiB",
               fixed(run.wallSeconds, 2) + " s",
               refused ? "refused before the erase, chips untouched" : "**not refused**"});
    }
    std::printf("%s\n", t.markdown().c_str());
    return failures;
}

} // namespace

int measureEraseWait(const PerfArgs& args) {
    const int eraseSeconds = args.quick ? 3 : 10;
    ScratchDir dir;
    const ImageFile image = writeTestImage(dir.file("nrom.nes"), 0, 32 * KiB, 8 * KiB, 5);
    SimMount sim({"--board", "flash-nrom", "--erase-seconds", std::to_string(eraseSeconds)});
    if (!sim.ok()) {
        std::fprintf(stderr, "measure-perf erase: %s\n", sim.error().c_str());
        return 1;
    }
    Span spans[2];
    spans[0].start = "Start erase PRG...";
    spans[0].finish = "Erase PRG finish.";
    spans[1].start = "Start erase CHR...";
    spans[1].finish = "Erase CHR finish.";
    const ProgramRun run =
        runProgram({args.binDir + "/norvo-cli", "flash", image.path, "--device", sim.root()},
                   [&](double at, const std::string& line, pid_t pid) {
                       for (Span& s : spans) {
                           if (line == s.start) {
                               s.t0 = at;
                               s.c0 = threadCpuSeconds(pid);
                           } else if (line == s.finish) {
                               s.t1 = at;
                               s.c1 = threadCpuSeconds(pid);
                           }
                       }
                   });
    const bool ok = run.exitCode == 0 && endsInSuccess(run.lines);
    int failures = ok ? 0 : 1;
    if (!ok) std::fprintf(stderr, "measure-perf erase: the flash job failed\n");

    std::printf("## CPU during a flash erase wait\n\n");
    std::printf("norvo-cli flash of a 32 KiB + 8 KiB image onto flash-nrom with `--erase-seconds "
                "%d`; the tool's process CPU time (all threads, from "
                "/proc/PID/task/*/schedstat) between the stage lines.\n\n",
                eraseSeconds);
    Table t({"wait", "wall", "CPU", "share of a core", "target under 1 %"});
    double worst = 0;
    for (const Span& s : spans) {
        if (s.t0 < 0 || s.t1 < 0) {
            t.add({s.start, "-", "-", "-", "not seen"});
            failures = 1;
            continue;
        }
        // A chip that erased alongside the one waited for is read at once:
        // no wait to share out.
        if (s.seconds() < kInstantWaitSeconds) {
            t.add({std::string(s.start).substr(6, 9), fixed(s.seconds(), 2) + " s",
                   fixed(s.cpu() * 1000, 2) + " ms", "-", "no wait: read at once"});
            continue;
        }
        const double share = s.cpu() / s.seconds();
        worst = std::max(worst, share);
        t.add({std::string(s.start).substr(6, 9), fixed(s.seconds(), 2) + " s",
               fixed(s.cpu() * 1000, 2) + " ms", fixed(share * 100, 3) + " %",
               share < kTargetShare ? "met" : "missed"});
    }
    std::printf("%s\n", t.markdown().c_str());
    std::printf("Whole job: %s s wall, %s ms CPU.\n\n", fixed(run.wallSeconds, 2).c_str(),
                fixed(run.cpu.total() * 1000, 0).c_str());

    std::string flashSeconds;
    if (measureJointErase(args, flashSeconds) != 0) failures = 1;
    const int chipFailures = measureChipsOnBoards(args);
    if (chipFailures != 0) failures = 1;
    std::fprintf(stderr,
                 "RESULT erase share_percent=%s flash_seconds=%s chip_failures=%d failures=%d\n",
                 fixed(worst * 100, 3).c_str(), flashSeconds.c_str(), chipFailures, failures);
    return failures;
}

} // namespace measure
