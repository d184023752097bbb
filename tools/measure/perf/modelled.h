// SPDX-License-Identifier: GPL-3.0-or-later
// Whole norvo-cli jobs against the virtual device started with a USB time
// model: the job's wall time against the time its requests take on the
// modelled link, from the device's own log.
#pragma once

#include "common/devicelog.h"
#include "common/usbmodel.h"
#include "perf.h"

#include <functional>
#include <string>
#include <vector>

namespace measure {

// No model: the device answers at once (for counting requests only).
constexpr UsbProfile kNoUsbModel{"none", 0, 0};

// zuvuzu-sim's options for the profile; none for kNoUsbModel.
std::vector<std::string> usbModelOptions(const UsbProfile& profile = kUsbFullSpeed);

struct ModelledRun {
    bool ok = false;
    std::string why; // what was wrong, when not ok
    int exitCode = -1;
    double wall = 0;        // the tool's process, start to exit
    double eraseStages = 0; // first "Start erase" to last erase finish line; 0 without
    DeviceLogCounts counts;
    std::vector<std::string> lines; // the tool's output
};

struct ModelledJob {
    std::string name;
    std::vector<std::string> simOptions; // besides the model and the log
    std::string output;                  // the job's file, removed before every run
    // The tool's command line, given the mount's root.
    std::function<std::vector<std::string>(const std::string& root)> argv;
    // Whether the run's result is right; sets `why` when not. Runs after the
    // device has stopped (its --sav and --save-flash files are written).
    std::function<bool(const ModelledRun&, std::string& why)> check;
    // The check judges the exit status too (a search may end in "not found").
    bool checkJudgesStatus = false;
};

// One run on a fresh mount with the model and a log, in `scratch`; the data
// folder (remembered keys, backups) is a fresh one for every run, so that no
// run learns from the one before.
ModelledRun runModelled(const ModelledJob& job, const std::string& scratch,
                        const UsbProfile& profile = kUsbFullSpeed);

struct ModelledFigures {
    std::vector<double> wall, modelled;
    std::vector<double> beyondModel; // wall minus modelled: the host's own time and any waits
    std::vector<double> eraseStages;
    ModelledRun last; // the last good run: its counts and lines
    int failures = 0;
};

// `runs` runs of the job; every wrong result is reported on standard error.
ModelledFigures measureModelled(const char* harness, const ModelledJob& job, int runs,
                                const std::string& scratch,
                                const UsbProfile& profile = kUsbFullSpeed);

// A duration in seconds as the tables show it: milliseconds below a second.
std::string seconds(double s);
// The median with the fastest and slowest run.
std::string medianSpread(const std::vector<double>& v);

} // namespace measure
