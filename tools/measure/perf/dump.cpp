// SPDX-License-Identifier: GPL-3.0-or-later
// Dump throughput: the command-line tool dumping a 512 KiB + 256 KiB MMC3
// image, against the raw reader reading as many bytes from the same mount.
#include "perf.h"

#include "common/blockingrun.h"
#include "common/process.h"
#include "common/recorder.h"
#include "common/report.h"
#include "common/scratch.h"
#include "jobs/famicomthread.h"
#include "simmount.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sched.h>
#include <unistd.h>

namespace measure {

namespace {

// Times a dump by the command-line tool against two raw readers on one simulated mount and prints
// the medians as Markdown tables. The harness is pinned first if asked, then the mount is started,
// then one untimed pass of the tool and the plain reader precedes the counted runs. Each run takes
// the three programs in rotating order and ends with an in-process dump whose recorded traffic is
// replayed by a separate program. Failed or inexact passes add to one shared count, which decides
// the exit code.
constexpr int kMapper = 4;
constexpr int kPrgBytes = 512 * 1024;
constexpr int kChrBytes = 256 * 1024;
constexpr double kMiB = 1024.0 * 1024.0;

struct DumpSample {
    double wall = 0;     // process start to exit
    double transfer = 0; // first stage line to last stage line
    double cpu = 0;      // user + system
};

struct RawSample {
    double wall = 0;
    double loop = 0; // the read loop alone
};

// ok is set when the job returned 1, both stage lines were seen and the replay gave a positive
// time. Otherwise job may still be 0 and replay 0 or -1.
struct ReplaySample {
    bool ok = false;
    double job = 0;    // the worker's stages, stamped on the worker
    double replay = 0; // the same reads and batches written by a plain loop
};

// The dump on this process's own worker with its device traffic recorded,
// then that traffic sent again with the least system calls.
ReplaySample replayDump(const PerfArgs& args, const std::string& root, const std::string& out) {
    ReplaySample s;
    // Held by pointer so that it can be destroyed as soon as the job ends, before the replay
    // starts, and not at the end of the function.
    auto recording = std::make_unique<Recording>();
    FamicomThread job;
    job.settings.kind = kJobDump;
    job.settings.mmcType = kMapper;
    job.settings.prgSize = kPrgBytes;
    job.settings.chrSize = kChrBytes;
    job.settings.fileName = QString::fromStdString(out);
    job.settings.scriptFile = QString::fromStdString(args.binDir + "/mapper/4.nut");
    double start = -1, finish = -1;
    // The direct connection runs the lambda on the thread that emits the signal, so now() is taken
    // at the moment of the message and not when an event loop gets to it. The texts must match the
    // job's log lines exactly, or the times stay at -1.
    QObject::connect(
        &job, &FamicomThread::log, &job,
        [&](const QString& text) {
            if (text == "Start dump PRG...") start = now();
            if (text == "Dump CHR finish.") finish = now();
        },
        Qt::DirectConnection);
    const int outcome = runJobBlocking(job);
    // Taken out before the recording is destroyed. The pointers collected in stages refer to this
    // vector, so it must stay alive and unchanged until saveOps has run.
    const std::vector<DeviceOp> ops = std::move(recording->traffic.ops);
    recording.reset();
    // A missing last line is caught here too: with start at 5.0 and finish still at -1, finish is
    // less than start.
    if (outcome != 1 || start < 0 || finish < start) return s;
    std::vector<const DeviceOp*> stages;
    // Traffic outside the two stage lines is dropped, so that the replay covers the same span as
    // the job time it is compared with.
    for (const DeviceOp& op : ops)
        if (op.at >= start && op.at <= finish) stages.push_back(&op);
    s.job = finish - start;
    const std::string opsFile = out + ".ops";
    // -1 stands for an operations file that could not be saved, and makes ok false below.
    s.replay = saveOps(opsFile, stages) ? replayInOwnProcess(args.binDir, opsFile, root) : -1;
    std::remove(opsFile.c_str());
    s.ok = s.replay > 0;
    return s;
}

std::string rate(double bytes, double seconds) {
    // 786432 bytes are 0.75 MiB, so half a second gives 1.5 MiB/s. A time of zero or less gives a
    // dash instead of a division by zero.
    return seconds > 0 ? fixed(bytes / kMiB / seconds, 1) + " MiB/s" : "-";
}

// The header is the tool's own work from the settings; the data must match.
bool sameData(const std::vector<uint8_t>& dump, const std::vector<uint8_t>& image) {
    // The sizes must be compared first: std::equal gets no end for the image and would read as
    // many bytes from it as the dump holds.
    return dump.size() == image.size() &&
           std::equal(dump.begin() + 16, dump.end(), image.begin() + 16);
}

double best(const std::vector<double>& v) {
    // min_element returns the end iterator for an empty vector, which must not be dereferenced.
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

double worst(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The median with the fastest and the slowest run: on a shared or virtual
// machine the spread says how far a single figure can be trusted.
std::string spread(const std::vector<double>& v) {
    return fixed(median(v) * 1000, 2) + " ms (" + fixed(best(v) * 1000, 1) + "-" +
           fixed(worst(v) * 1000, 1) + ")";
}

// The CPUs the figures are taken on: the program and the device sharing one
// CPU answer a FUSE request in a few microseconds, across two CPUs in tens,
// so an unpinned run mixes both at the scheduler's whim.
constexpr const char* kProgramCpu = "0";
constexpr const char* kDeviceCpu = "1";
// The same CPU as kDeviceCpu, as a number for CPU_ISSET; change both together. The matching test
// for the program's CPU uses a literal 0, which has to follow kProgramCpu.
constexpr int kDeviceCpuIndex = 1;

std::string onPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // For "/usr/bin:/bin" the pieces are 0 to 8 and 9 to 13; start then becomes 14, past the
    // length of 13, and the loop ends.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string candidate = dirs.substr(start, end - start) + "/" + program;
        // An empty entry, as between two colons, is skipped and not taken as the current
        // directory.
        if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// taskset -a: every thread of the process; threads and children started
// later inherit it.
bool pin(const std::string& taskset, pid_t pid, const char* cpus) {
    return runProgram({taskset, "-a", "-p", "-c", cpus, std::to_string(pid)}).exitCode == 0;
}

struct Placement {
    bool pinned = false;
    std::string heading;     // the section's title
    std::string description; // where everything runs, for the text
    std::string missing;     // why the figures are not taken, when they are not
};

Placement describePlacement(const std::string& cpus) {
    Placement p;
    if (cpus == "one") {
        p.heading = "Dump throughput, one CPU";
        p.description = "Pinned with `taskset -c " + std::string(kProgramCpu) +
                        "`: the harness, norvo-cli, the raw reader and the virtual device all on "
                        "CPU " +
                        kProgramCpu + ".";
    } else if (cpus == "two") {
        p.heading = "Dump throughput, two CPUs";
        p.description = "Pinned with `taskset`: the harness, norvo-cli and the raw reader on CPU " +
                        std::string(kProgramCpu) + ", the virtual device on CPU " + kDeviceCpu +
                        " (`taskset -a -p -c " + kDeviceCpu + "` once it has mounted).";
    } else {
        // An empty cpus argument ends up here; the caller then runs no taskset at all.
        p.heading = "Dump throughput";
        p.description = "Not pinned: the scheduler places the programs.";
    }
    return p;
}

} // namespace

int measureDumpThroughput(const PerfArgs& args) {
    // A positive count from the arguments wins over quick. Both defaults are odd, so the median is
    // the middle one of the measured values, the 11th of 21.
    const int runs = args.runs > 0 ? args.runs : args.quick ? 5 : 21;
    Placement place = describePlacement(args.cpus);
    const std::string taskset = args.cpus.empty() ? std::string() : onPath("taskset");
    if (!args.cpus.empty()) {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        // Read before the harness is pinned, because afterwards the mask would hold just the CPU
        // it was pinned to. If the call fails, the mask stays cleared and the message reports 0
        // CPUs.
        const bool known = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0;
        // The pin comes last in this chain because it is the step that changes something. It also
        // has to precede the mount and the measured programs, which inherit the harness's CPU.
        if (taskset.empty())
            place.missing = "taskset is not installed (package util-linux)";
        else if (!known || !CPU_ISSET(0, &allowed) ||
                 (args.cpus == "two" && !CPU_ISSET(kDeviceCpuIndex, &allowed)))
            place.missing = "this machine has no CPU " +
                            std::string(args.cpus == "two" ? kDeviceCpu : kProgramCpu) +
                            " for the harness (" + std::to_string(CPU_COUNT(&allowed)) +
                            " CPUs allowed)";
        else if (!pin(taskset, ::getpid(), kProgramCpu))
            place.missing = "taskset could not pin the harness to CPU " + std::string(kProgramCpu);
    }
    // A machine that cannot be pinned as asked counts as skipped, not as failed: the report says
    // why, failures stays 0 and so does the exit code.
    if (!place.missing.empty()) {
        std::printf("## %s\n\nNot measured: %s.\n\n", place.heading.c_str(), place.missing.c_str());
        std::fprintf(stderr, "measure-perf dump: not pinned: %s\n", place.missing.c_str());
        std::fprintf(stderr, "RESULT dump-throughput failures=0\n");
        return 0;
    }
    // Declared before the mount, so it is destroyed after it; the mount uses an image inside this
    // directory.
    ScratchDir dir;
    const ImageFile image = writeTestImage(dir.file("mmc3.nes"), kMapper, kPrgBytes, kChrBytes, 11);
    SimMount sim({"--cart", image.path});
    if (!sim.ok()) {
        std::fprintf(stderr, "measure-perf dump: %s\n", sim.error().c_str());
        return 1;
    }
    // The device process was started under the harness's pin, so in the two-CPU case it has to be
    // moved to its own CPU before the first pass.
    if (args.cpus == "two" && !pin(taskset, sim.serverPid(), kDeviceCpu)) {
        std::fprintf(stderr, "measure-perf dump: taskset could not pin the device to CPU %s\n",
                     kDeviceCpu);
        return 1;
    }
    const std::string out = dir.file("dump.nes");
    // 524288 + 262144 = 786432 bytes, the payload without the file header. All rates below are
    // based on this figure.
    const double bytes = kPrgBytes + kChrBytes;
    int failures = 0;

    auto dumpOnce = [&](DumpSample& s) {
        double started = -1, finished = -1;
        const ProgramRun run =
            runProgram(cliDump(args, out, sim.root(), kMapper, kPrgBytes, kChrBytes),
                       [&](double at, const std::string& line, pid_t) {
                           if (line == "Start dump PRG...") started = at;
                           if (line == "Dump CHR finish.") finished = at;
                       });
        s.wall = run.wallSeconds;
        s.cpu = run.cpu.total();
        // If either stage line did not appear, the transfer time is 0 and not a difference with -1
        // in it.
        s.transfer = started >= 0 && finished >= 0 ? finished - started : 0;
        // The comparison runs after the program has ended and its times are taken, so reading the
        // file back adds nothing to them.
        if (run.exitCode != 0 || !endsInSuccess(run.lines) ||
            !sameData(fileBytes(out), image.bytes)) {
            std::fprintf(stderr, "measure-perf dump: the dump was not bit-exact\n");
            ++failures;
        }
    };
    auto rawOnce = [&](RawSample& s, bool reopen) {
        std::vector<std::string> argv = {args.binDir + "/measure-rawread", sim.root(),
                                         std::to_string(kPrgBytes), std::to_string(kChrBytes)};
        if (reopen) argv.push_back("--reopen");
        const ProgramRun run = runProgram(argv);
        s.wall = run.wallSeconds;
        // Without any output there is no last line to parse. The early return leaves loop at 0.
        if (run.exitCode != 0 || run.lines.empty()) {
            std::fprintf(stderr, "measure-perf dump: the raw reader failed\n");
            ++failures;
            return;
        }
        // The reader's last line must have the form "seconds 0.25"; with other text loop keeps its
        // 0.
        std::sscanf(run.lines.back().c_str(), "seconds %lf", &s.loop);
    };

    // One of each first, so neither pays for a cold start.
    DumpSample warmDump;
    RawSample warmRaw;
    dumpOnce(warmDump);
    rawOnce(warmRaw, false);

    std::vector<double> dumpWall, dumpTransfer, dumpCpu, rawWall, rawLoop, reopenLoop, jobStages,
        replayed;
    for (int r = 0; r < runs; ++r) {
        DumpSample d;
        RawSample w, o;
        // Rotate the order so that none always follows another.
        for (int k = 0; k < 3; ++k) {
            // Run 0 goes dump, raw, reopen; run 1 raw, reopen, dump; run 2 reopen, dump, raw; then
            // the cycle repeats. Each program still runs once per run.
            switch ((r + k) % 3) {
            case 0:
                dumpOnce(d);
                break;
            case 1:
                rawOnce(w, false);
                break;
            default:
                rawOnce(o, true);
                break;
            }
        }
        dumpWall.push_back(d.wall);
        dumpTransfer.push_back(d.transfer);
        // Divided by the wall time of the same run before the median is taken: 0.3 s of CPU in 1.2
        // s gives 0.25, printed later as 25.0 %.
        dumpCpu.push_back(d.cpu / d.wall);
        rawWall.push_back(w.wall);
        rawLoop.push_back(w.loop);
        reopenLoop.push_back(o.loop);
        // Kept out of the rotation: it comes after the three programs and writes to a file of its
        // own, so the tool's output is left alone.
        const ReplaySample rs = replayDump(args, sim.root(), dir.file("inprocess.nes"));
        if (!rs.ok) {
            std::fprintf(stderr, "measure-perf dump: the in-process dump failed\n");
            ++failures;
        }
        jobStages.push_back(rs.job);
        replayed.push_back(rs.replay);
    }
    const double js = median(jobStages), rp = median(replayed);
    const double dw = median(dumpWall), dt = median(dumpTransfer), rw = median(rawWall),
                 rl = median(rawLoop), ol = median(reopenLoop);

    std::printf("## %s\n\n", place.heading.c_str());
    std::printf("MMC3 (txrom) image, 512 KiB PRG + 256 KiB CHR (%.0f bytes), %d runs of each "
                "program alternating, medians; every dump compared byte for byte with the image. "
                "%s\n\n",
                bytes, runs, place.description.c_str());
    Table t({"measured span", "norvo-cli dump: median (fastest-slowest)", "raw reader",
             "dump / raw throughput (medians)"});
    // Both sides move the same bytes, so the throughput ratio is the inverse ratio of the times. A
    // dump of 2.0 s against 1.0 s for the raw reader gives 0.50.
    t.add({"whole program, start to exit", spread(dumpWall) + ", " + rate(bytes, dw),
           spread(rawWall) + ", " + rate(bytes, rw), fixed(rw / dw, 2)});
    t.add({"transfer: first to last stage line / read loop",
           spread(dumpTransfer) + ", " + rate(bytes, dt), spread(rawLoop) + ", " + rate(bytes, rl),
           fixed(rl / dt, 2)});
    t.add({"raw reader opening the file for every read (as the device link does)", "-",
           spread(reopenLoop) + ", " + rate(bytes, ol), fixed(ol / dt, 2)});
    std::printf("%s\n", t.markdown().c_str());
    std::printf("Where the time goes: the same dump on this harness's own worker thread, its "
                "device traffic recorded through the platform layer, then the same %s written "
                "again by a plain program of its own (one O_DIRECT descriptor for all reads; "
                "create or truncate, one write, close for each batch).\n\n",
                "reads and command batches");
    Table d({"transfer stages", "median (fastest-slowest)", "throughput",
             "job / replay throughput (medians)"});
    d.add({"in-process dump job", spread(jobStages), rate(bytes, js), "1.00"});
    // The job is the baseline, hence the fixed 1.00 above. A replay of 0.8 s against a job of 1.0
    // s gives 0.80: the job reaches 80 % of the replay's throughput.
    d.add({"raw replay of its reads and batches", spread(replayed), rate(bytes, rp),
           fixed(rp / js, 2)});
    std::printf("%s\n", d.markdown().c_str());
    std::printf("Host CPU of norvo-cli (user + system) per dump: median %s %% of its wall time "
                "(the virtual device's own process not counted).\n\n",
                fixed(median(dumpCpu) * 100, 1).c_str());
    // The summary goes to stderr so that stdout holds just the Markdown report. Its ratios have
    // three decimals where the tables have two.
    std::fprintf(stderr,
                 "RESULT dump-throughput ratio_whole=%s ratio_transfer=%s replay_ratio=%s "
                 "cpu_percent=%s failures=%d\n",
                 fixed(rw / dw, 3).c_str(), fixed(rl / dt, 3).c_str(), fixed(rp / js, 3).c_str(),
                 fixed(median(dumpCpu) * 100, 1).c_str(), failures);
    return failures ? 1 : 0;
}

} // namespace measure
