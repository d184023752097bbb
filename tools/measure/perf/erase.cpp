// SPDX-License-Identifier: GPL-3.0-or-later
// CPU used while a flash job waits for the chip to erase: the command-line
// tool flashing the flash-nrom board whose chips take S seconds per erase,
// its process CPU time read from /proc between the erase lines.
#include "perf.h"

#include "common/process.h"
#include "common/report.h"
#include "common/scratch.h"
#include "simmount.h"

#include <algorithm>
#include <cstdio>

namespace measure {

namespace {

constexpr int KiB = 1024;
constexpr double kTargetShare = 0.01; // of one core

struct Span {
    const char* start = "";
    const char* finish = "";
    double t0 = -1, t1 = -1;
    double c0 = 0, c1 = 0;
    double seconds() const { return t1 - t0; }
    double cpu() const { return c1 - c0; }
};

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
        const double share = s.cpu() / s.seconds();
        worst = std::max(worst, share);
        t.add({std::string(s.start).substr(6, 9), fixed(s.seconds(), 2) + " s",
               fixed(s.cpu() * 1000, 2) + " ms", fixed(share * 100, 3) + " %",
               share < kTargetShare ? "met" : "missed"});
    }
    std::printf("%s\n", t.markdown().c_str());
    std::printf("Whole job: %s s wall, %s ms CPU.\n\n", fixed(run.wallSeconds, 2).c_str(),
                fixed(run.cpu.total() * 1000, 0).c_str());
    std::fprintf(stderr, "RESULT erase share_percent=%s failures=%d\n",
                 fixed(worst * 100, 3).c_str(), failures);
    return failures;
}

} // namespace measure
