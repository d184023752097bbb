// SPDX-License-Identifier: GPL-3.0-or-later
// Interrupt sweep: a stop at every step of each job kind. The worker's log
// lines and progress reports come one per device transfer or stage; the
// stop is asked for on the worker's own thread right after the K-th of them,
// for every K of a clean run, so it lands between two transactions exactly
// as a signal handled there would. A stopped job must end with one line,
// "Stopped by the user.", with no script trace and no finish line for the
// stage it cut, report stoppedByUser (the tool's exit status 128 + signal),
// leave its file as it was, keep the backup of a save it began to write, and
// the next job on the same worker must be good. A stop that comes after the
// last step may let the job succeed; then it must not claim to have stopped.
#include "jobkinds.h"
#include "robust.h"

#include "common/mount.h"
#include "common/report.h"
#include "jobs/famicomthread.h"

#include <QRegularExpression>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>

namespace measure {

namespace {

const QString kStopped = QStringLiteral("Stopped by the user.");

// Stops the job after its K-th event; counts them all the while.
struct StopAfter {
    std::atomic<int> events{0};
    std::atomic<int> lines{0};
    std::atomic<int> linesAtStop{-1}; // log lines logged before the stop was asked for
    int at = 0;                       // 0: never
};

void watch(FamicomThread& job, StopAfter& stop) {
    auto count = [&job, &stop] {
        const int n = ++stop.events;
        if (stop.at != 0 && n == stop.at) {
            stop.linesAtStop = stop.lines.load();
            job.controls.abortRequested = true;
        }
    };
    QObject::connect(
        &job, &FamicomThread::log, &job,
        [count, &stop](const QString&) {
            ++stop.lines;
            count();
        },
        Qt::DirectConnection);
    QObject::connect(
        &job, &FamicomThread::set_progress, &job, [count](int, int) { count(); },
        Qt::DirectConnection);
}

// A stage that finished after the stop was asked for: the stop did not cut
// it at its next transaction.
bool finishedAfterStop(const JobReport& report, int linesAtStop) {
    const int end = report.log.lastIndexOf(kStopped);
    for (int i = linesAtStop < 0 ? 0 : linesAtStop; i < end; ++i)
        if (report.log[i].endsWith(QStringLiteral("finish."))) return true;
    return false;
}

// What the stopped run logged where the stop took effect, for grouping.
QString stopContext(const JobReport& report) {
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const int at = report.log.lastIndexOf(kStopped);
    if (at <= 0) return QStringLiteral("(first line)");
    QString before = report.log[at - 1].section('\n', 0, 0);
    before.replace(digits, QStringLiteral("N"));
    return before.left(70);
}

} // namespace

int sweepInterrupts(const RobustArgs& args) {
    Kind kind;
    if (!kindFromName(args.kind, &kind)) {
        std::fprintf(stderr, "measure-robust interrupts: --kind needed\n");
        return 2;
    }
    const std::string simPath = args.binDir + "/zuvuzu-sim";
    KindFixture fixture(kind, args.binDir);
    ScratchDir work;
    useDataFolder(work.file("data"));
    FamicomThread job;
    StopAfter stop;
    watch(job, stop);
    const std::string file = fixture.jobFile();
    const std::string folder = std::filesystem::path(file).parent_path().string();

    auto run = [&](int at, JobReport* report, std::string* why) {
        DeviceMount sim(simPath, fixture.mountOptions());
        if (!sim.ok()) {
            *why = "mount: " + sim.error();
            return false;
        }
        stop.at = at;
        stop.events = 0;
        stop.lines = 0;
        stop.linesAtStop = -1;
        fixture.prepare(job, file);
        *report = runJob(job);
        sim.stop();
        return true;
    };

    JobReport clean;
    std::string why;
    if (!run(0, &clean, &why) || !fixture.goodResult(clean, &why)) {
        std::fprintf(stderr, "measure-robust interrupts %s: the clean run failed: %s\n",
                     kindName(kind), why.c_str());
        return 1;
    }
    const int total = stop.events.load();

    int tried = 0, stopped = 0, late = 0, bad = 0;
    std::map<QString, int> contexts;
    Table problems({"stop after event", "problem"});
    const int every = args.every > 0 ? args.every : 1;
    for (int k = 1; k <= total; k += every) {
        const int at = (k + every > total) ? total : k;
        if (fixture.writesFile()) {
            if (at % 2 == 0)
                writeFile(file, {'o', 'l', 'd'});
            else
                std::filesystem::remove(file);
        }
        std::map<std::string, std::vector<uint8_t>> before;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            before[entry.path().filename().string()] = fileBytes(entry.path().string());
        clearBackups();
        JobReport report;
        if (!run(at, &report, &why)) {
            std::fprintf(stderr, "measure-robust interrupts: %s\n", why.c_str());
            return 1;
        }
        ++tried;
        std::string problem;
        const QString log = report.joinedLog();
        if (report.outcome == 1) {
            // Too late: the job was past its last step; it must say nothing
            // of a stop and its result must be good.
            ++late;
            if (job.outcome.stoppedByUser || report.log.contains(kStopped))
                problem = "succeeded but said it stopped";
            else if (!fixture.goodResult(report, &why))
                problem = "late stop, bad result: " + why;
        } else {
            ++stopped;
            ++contexts[stopContext(report)];
            std::map<std::string, std::vector<uint8_t>> after;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                after[entry.path().filename().string()] = fileBytes(entry.path().string());
            if (!report.endsWithOutcome())
                problem = "no outcome";
            else if (!job.outcome.stoppedByUser)
                problem = "failed, but not as a stop (exit status 1, not 128 + signal)";
            else if (report.log.count(kStopped) != 1)
                problem = "not one stop line";
            else if (log.contains("AN ERROR HAS OCCURRED") || log.contains("CALLSTACK"))
                problem = "the script engine's trace";
            else if (finishedAfterStop(report, stop.linesAtStop.load()))
                problem = "a finish line for the cut stage";
            else if (after != before)
                problem = "the file folder changed";
            else if (kind == Kind::WriteRam && !backupKept(report, fixture.battery()))
                problem = "the save was written without its backup";
        }
        if (problem.empty()) {
            JobReport next;
            if (!run(0, &next, &why) || !fixture.goodResult(next, &why))
                problem = "next job failed: " + why;
        }
        if (!problem.empty()) {
            ++bad;
            problems.add({std::to_string(at), problem});
        }
        if (at == total) break;
    }

    std::printf("### %s\n\n", kindName(kind));
    std::printf("Clean run: %d events. Stops tried: %d (%s): %d took effect, %d came after the "
                "last step. Runs that broke a rule: %d.\n\n",
                total, tried,
                every == 1 ? "after every one"
                           : ("after every " + std::to_string(every) + "th and the last").c_str(),
                stopped, late, bad);
    Table t({"line before \"Stopped by the user.\" (numbers as N)", "runs"});
    for (const auto& c : contexts)
        t.add({"`" + c.first.toStdString() + "`", std::to_string(c.second)});
    std::printf("%s\n", t.markdown().c_str());
    if (bad) std::printf("Runs that broke a rule:\n\n%s\n", problems.markdown().c_str());
    std::fprintf(stderr, "RESULT interrupts kind=%s events=%d tried=%d stopped=%d late=%d bad=%d\n",
                 kindName(kind), total, tried, stopped, late, bad);
    return bad ? 1 : 0;
}

} // namespace measure
