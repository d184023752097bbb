// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelled.h"

#include "common/process.h"
#include "common/report.h"
#include "simmount.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace measure {

namespace {

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The size is compared first because `s.size() - suffix.size()` is unsigned: for a line shorter
// than the suffix it would wrap to a huge position and `compare` would throw.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

// Each field is tested by itself, so a profile with a latency but no bandwidth gives just the
// `--latency-us` pair, and a zero leaves its option out instead of passing 0.
std::vector<std::string> usbModelOptions(const UsbProfile& p) {
    std::vector<std::string> options;
    if (p.latencyUs) options.insert(options.end(), {"--latency-us", std::to_string(p.latencyUs)});
    if (p.kbps) options.insert(options.end(), {"--kbps", std::to_string(p.kbps)});
    return options;
}

ModelledRun runModelled(const ModelledJob& job, const std::string& scratch,
                        const UsbProfile& profile) {
    ModelledRun r;
    const std::string log = scratch + "/device-log.jsonl";
    const std::string data = scratch + "/data";
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    std::filesystem::create_directories(data, ignored);
    // The tool keeps remembered keys and save backups in its data folder.
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);

    // Without this, a run that wrote nothing could pass its check on the file of the run before.
    if (!job.output.empty()) std::remove(job.output.c_str());
    std::vector<std::string> options = job.simOptions;
    for (const std::string& o : usbModelOptions(profile))
        options.push_back(o);
    options.insert(options.end(), {"--log", log});
    SimMount sim(options);
    if (!sim.ok()) {
        r.why = sim.error();
        return r;
    }
    // -1 means not seen yet. The first start is kept and the finish is overwritten each time, so a
    // start at 2.0 s with finishes at 3.5 s and 5.0 s gives one span of 3.0 s, gaps between the
    // erases included.
    double eraseStart = -1, eraseEnd = -1;
    const ProgramRun run =
        runProgram(job.argv(sim.root()), [&](double at, const std::string& line, pid_t) {
            if (startsWith(line, "Start erase ") && eraseStart < 0) eraseStart = at;
            if (startsWith(line, "Erase ") && endsWith(line, " finish.")) eraseEnd = at;
        });
    // The device is stopped before its log is counted and before the check reads any file it
    // leaves behind.
    const bool stopped = sim.stop();
    r.wall = run.wallSeconds;
    r.exitCode = run.exitCode;
    r.lines = run.lines;
    r.eraseStages = eraseStart >= 0 && eraseEnd > eraseStart ? eraseEnd - eraseStart : 0;
    r.counts = countDeviceLog(log);
    std::remove(log.c_str());
    // The first cause found is the one reported, and the job's check runs only when none of the
    // earlier tests fails. With `checkJudgesStatus` a nonzero status passes on to the later tests.
    // The check's return value is not used: an empty `why` is what makes the run good.
    if (run.exitCode != 0 && !job.checkJudgesStatus)
        r.why = "norvo-cli ended with status " + std::to_string(run.exitCode);
    else if (!stopped)
        r.why = "the virtual device did not stop cleanly";
    else if (!r.counts.readable || r.counts.usbRequests() == 0)
        r.why = "the device log shows no requests";
    else if (r.counts.failed)
        r.why = std::to_string(r.counts.failed) + " requests failed";
    else if (job.check)
        job.check(r, r.why);
    r.ok = r.why.empty();
    return r;
}

// A failed run adds to `failures` and to none of the vectors, so their entries stay aligned by
// index and all are empty when no run succeeded; callers must test for that.
ModelledFigures measureModelled(const char* harness, const ModelledJob& job, int runs,
                                const std::string& scratch, const UsbProfile& profile) {
    ModelledFigures f;
    for (int i = 0; i < runs; ++i) {
        ModelledRun r = runModelled(job, scratch, profile);
        if (!r.ok) {
            std::fprintf(stderr, "%s: %s: %s\n", harness, job.name.c_str(), r.why.c_str());
            ++f.failures;
            continue;
        }
        const double modelled = modelledSeconds(r.counts, profile);
        f.wall.push_back(r.wall);
        f.modelled.push_back(modelled);
        f.beyondModel.push_back(r.wall - modelled);
        f.eraseStages.push_back(r.eraseStages);
        // The move comes last because it empties `r`, whose counts and times are read above.
        f.last = std::move(r);
    }
    return f;
}

std::string seconds(double s) {
    return s < 1 ? fixed(s * 1000, 1) + " ms" : fixed(s, 3) + " s";
}

// The early return also protects the dereferences below, as `minmax_element` returns end iterators
// for an empty vector.
std::string medianSpread(const std::vector<double>& v) {
    if (v.empty()) return "-";
    const auto [low, high] = std::minmax_element(v.begin(), v.end());
    return seconds(median(v)) + " (" + seconds(*low) + " - " + seconds(*high) + ")";
}

} // namespace measure
