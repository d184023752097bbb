// SPDX-License-Identifier: GPL-3.0-or-later
// Fault sweep: the virtual device fails (--fail-after N) or vanishes
// (--vanish-after N-1) at every transaction N of a job, its read-back and
// backup stages included. Every run must fail with a failure line, leave the
// output file as it was (absent or unchanged), a save write that began must
// have its backup of the old save, and the same worker must then run a good
// job on a fresh mount.
#include "jobkinds.h"
#include "robust.h"

#include "common/devicelog.h"
#include "common/mount.h"
#include "common/process.h"
#include "common/report.h"
#include "jobs/famicomthread.h"

#include <QRegularExpression>

#include <cstdio>
#include <filesystem>
#include <map>

namespace measure {

namespace {

// What the output folder holds: names and contents.
std::map<std::string, std::vector<uint8_t>> folderState(const std::string& dir) {
    std::map<std::string, std::vector<uint8_t>> state;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        state[entry.path().filename().string()] = fileBytes(entry.path().string());
    return state;
}

// A failure line with its numbers taken out, so that runs can be grouped.
QString category(const QString& line) {
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    QString first = line.trimmed().section('\n', 0, 0);
    first.replace(digits, QStringLiteral("N"));
    return first.left(90);
}

struct Position {
    int transaction = 0;
    bool failed = false;      // the job reported failure
    bool failureLine = false; // and logged why
    bool fileKept = false;    // the output (or input) folder is as it was
    bool nextJobOk = false;   // a good job on a fresh mount afterwards
    QString category;
    std::string problem;
};

} // namespace

int sweepFaults(const RobustArgs& args) {
    Kind kind;
    if (!kindFromName(args.kind, &kind) || (args.mode != "fail" && args.mode != "vanish")) {
        std::fprintf(stderr, "measure-robust sweep: --kind and --mode needed\n");
        return 2;
    }
    const bool fail = args.mode == "fail";
    const std::string simPath = args.binDir + "/zuvuzu-sim";
    KindFixture fixture(kind, args.binDir);
    ScratchDir work;
    useDataFolder(work.file("data"));
    FamicomThread job; // one worker for the whole sweep, as the window has
    const std::string log = work.file("device.jsonl");
    const std::string file = fixture.jobFile();
    const std::string folder = std::filesystem::path(file).parent_path().string();

    auto goodRun = [&](std::string* why, int* transactions) {
        std::vector<std::string> options = fixture.mountOptions();
        options.insert(options.end(), {"--log", log});
        DeviceMount sim(simPath, options);
        if (!sim.ok()) {
            *why = "mount: " + sim.error();
            return false;
        }
        fixture.prepare(job, file);
        const JobReport report = runJob(job);
        sim.stop();
        if (transactions) *transactions = countDeviceLog(log).transactions();
        return fixture.goodResult(report, why) && fixture.deviceHoldsResult(why);
    };

    std::string why;
    int total = 0;
    if (!goodRun(&why, &total)) {
        std::fprintf(stderr, "measure-robust sweep %s: the clean run failed: %s\n", kindName(kind),
                     why.c_str());
        return 1;
    }

    std::vector<Position> results;
    const int every = args.every > 0 ? args.every : 1;
    for (int n = 1; n <= total; n += every) {
        const int at = (n + every > total) ? total : n; // the last position always
        Position p;
        p.transaction = at;
        // Dumps and save reads meet an existing file on even positions and
        // none on odd ones; flash and save writes keep their input file.
        if (fixture.writesFile()) {
            if (at % 2 == 0)
                writeFile(file, {'o', 'l', 'd'});
            else
                std::filesystem::remove(file);
        }
        const auto before = folderState(folder);
        clearBackups();

        std::vector<std::string> options = fixture.mountOptions();
        options.insert(options.end(), {fail ? "--fail-after" : "--vanish-after",
                                       std::to_string(fail ? at : at - 1), "--log", log});
        {
            DeviceMount sim(simPath, options);
            if (!sim.ok()) {
                std::fprintf(stderr, "measure-robust sweep: mount: %s\n", sim.error().c_str());
                return 1;
            }
            fixture.prepare(job, file);
            const JobReport report = runJob(job);
            sim.stop();
            if (report.outcome == -1) {
                std::fprintf(stderr, "measure-robust sweep %s %s %d: no outcome:\n%s\n",
                             kindName(kind), args.mode.c_str(), at, qPrintable(report.joinedLog()));
                return 1;
            }
            p.failed = report.outcome == 0 && report.endsWithOutcome();
            const QString line = firstFailureLine(report);
            p.failureLine = !line.isEmpty();
            p.category = p.failed ? category(line) : QStringLiteral(">Success!");
            if (!p.failed)
                p.problem = "reported success";
            else if (!p.failureLine)
                p.problem = "failed without a failure line";
            else if (kind == Kind::WriteRam && !backupKept(report, fixture.battery()))
                p.problem = "the save was written without its backup";
        }
        p.fileKept = folderState(folder) == before;
        if (!p.fileKept && p.problem.empty()) p.problem = "output folder changed";
        std::string next;
        p.nextJobOk = goodRun(&next, nullptr);
        if (!p.nextJobOk && p.problem.empty()) p.problem = "next job failed: " + next;
        results.push_back(p);
        if (at == total) break;
    }

    int bad = 0;
    std::map<QString, int> outcomes;
    for (const Position& p : results) {
        if (!p.problem.empty()) ++bad;
        ++outcomes[p.category];
    }
    std::printf("### %s, device %s\n\n", kindName(kind),
                fail ? "fails (--fail-after N)" : "vanishes (--vanish-after N-1)");
    std::printf("Clean run: %d device transactions. Positions tried: %zu (%s). Runs that broke a "
                "rule: %d.\n\n",
                total, results.size(),
                every == 1 ? "every one"
                           : ("every " + std::to_string(every) + "th and the last").c_str(),
                bad);
    Table t({"first failure line (numbers as N)", "runs"});
    for (const auto& o : outcomes)
        t.add({"`" + o.first.toStdString() + "`", std::to_string(o.second)});
    std::printf("%s\n", t.markdown().c_str());
    if (bad) {
        Table b({"transaction", "problem", "first failure line"});
        for (const Position& p : results)
            if (!p.problem.empty())
                b.add({std::to_string(p.transaction), p.problem,
                       "`" + p.category.toStdString() + "`"});
        std::printf("Runs that broke a rule:\n\n%s\n", b.markdown().c_str());
    }
    std::fprintf(stderr, "RESULT sweep kind=%s mode=%s transactions=%d positions=%zu bad=%d\n",
                 kindName(kind), args.mode.c_str(), total, results.size(), bad);
    return bad ? 1 : 0;
}

} // namespace measure
