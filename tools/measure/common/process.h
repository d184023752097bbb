// SPDX-License-Identifier: GPL-3.0-or-later
// What the harnesses read about processes: CPU time, memory and open
// resources from /proc, and child programs run with their output followed
// line by line.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace measure {

struct CpuTimes {
    double user = 0;
    double system = 0;
    double total() const { return user + system; }
};

// CPU time a process has used so far (from /proc/PID/stat); pid 0 is this
// process.
CpuTimes cpuTimes(pid_t pid = 0);

// CPU time on all of a process's threads in seconds, at nanosecond
// resolution (the sum of /proc/PID/task/*/schedstat); -1 when unreadable.
double threadCpuSeconds(pid_t pid);

// Resident set size now and at its peak, in KiB (from /proc/PID/status).
long residentKiB(pid_t pid = 0);
long peakResidentKiB(pid_t pid = 0);

// Entries of /proc/self/fd, and the entries of /proc/self/mountinfo whose
// mount point is one of `points`.
int openDescriptorCount();
int mountCount(const std::vector<std::string>& points);

// Seconds on the monotonic clock.
double now();

struct ProgramRun {
    bool started = false;
    int exitCode = -1; // -1 when it did not exit normally
    double wallSeconds = 0;
    CpuTimes cpu; // the child's own CPU time
    long maxResidentKiB = 0;
    std::vector<std::string> lines; // standard output
};

// Runs a program (argv[0] is its path) with standard output captured;
// `onLine` sees every line as it arrives, with the seconds since the start and
// the child's pid. Standard error passes through.
ProgramRun
runProgram(const std::vector<std::string>& argv,
           const std::function<void(double at, const std::string& line, pid_t pid)>& onLine = {});

// The folder of the running executable.
std::string executableDir();

} // namespace measure
