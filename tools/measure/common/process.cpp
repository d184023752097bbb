// SPDX-License-Identifier: GPL-3.0-or-later
#include "process.h"

#include <dirent.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace measure {

namespace {

std::string procPath(pid_t pid, const char* entry) {
    return pid == 0 ? std::string("/proc/self/") + entry
                    : "/proc/" + std::to_string(pid) + "/" + entry;
}

long statusField(pid_t pid, const char* field) {
    std::ifstream in(procPath(pid, "status"));
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::strtol(line.c_str() + n + 1, nullptr, 10);
    return -1;
}

int countEntries(const char* dir) {
    DIR* d = ::opendir(dir);
    if (!d) return -1;
    int n = 0;
    while (dirent* e = ::readdir(d))
        if (e->d_name[0] != '.') ++n;
    ::closedir(d);
    return n - 1; // the descriptor opendir itself holds
}

double seconds(const timeval& tv) {
    return double(tv.tv_sec) + double(tv.tv_usec) / 1e6;
}

} // namespace

CpuTimes cpuTimes(pid_t pid) {
    std::ifstream in(procPath(pid, "stat"));
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The command name may hold spaces and parentheses: fields follow the last ')'.
    const size_t close = text.rfind(')');
    CpuTimes t;
    if (close == std::string::npos) return t;
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    // Fields 3 to 13 come before utime (14) and stime (15).
    for (int i = 3; i <= 13; ++i)
        fields >> skip;
    long long user = 0, system = 0;
    fields >> user >> system;
    const double tick = double(::sysconf(_SC_CLK_TCK));
    t.user = double(user) / tick;
    t.system = double(system) / tick;
    return t;
}

double threadCpuSeconds(pid_t pid) {
    const std::string tasks = procPath(pid, "task");
    DIR* d = ::opendir(tasks.c_str());
    if (!d) return -1;
    double total = 0;
    while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
        unsigned long long ns = 0;
        if (in >> ns) total += double(ns) / 1e9;
    }
    ::closedir(d);
    return total;
}

long residentKiB(pid_t pid) {
    return statusField(pid, "VmRSS");
}

long peakResidentKiB(pid_t pid) {
    return statusField(pid, "VmHWM");
}

int openDescriptorCount() {
    return countEntries("/proc/self/fd");
}

namespace {

// Mount points in /proc/self/mountinfo are escaped: blank, tab, newline and
// backslash are written as a backslash and three octal digits.
std::string unescapedMountPoint(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (digits.size() == 3 && digits.find_first_not_of("01234567") == std::string::npos) {
                out += char(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace

// Only the given mount points count: other mounts of the machine, the virtual
// device's included, come and go with whatever else runs beside the
// measurement.
int mountCount(const std::vector<std::string>& points) {
    std::ifstream in("/proc/self/mountinfo");
    int n = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Fields: mount ID, parent ID, major:minor, root, mount point, ...
        std::istringstream fields(line);
        std::string skip, point;
        fields >> skip >> skip >> skip >> skip >> point;
        const std::string path = unescapedMountPoint(point);
        for (const std::string& own : points)
            if (path == own) ++n;
    }
    return n;
}

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ProgramRun runProgram(const std::vector<std::string>& argv,
                      const std::function<void(double, const std::string&, pid_t)>& onLine) {
    ProgramRun run;
    int out[2];
    if (::pipe(out) != 0) return run;
    const double start = now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return run;
    }
    run.started = true;
    std::string pending;
    char buf[4096];
    for (;;) {
        const ssize_t got = ::read(out[0], buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        const double at = now() - start;
        pending.append(buf, size_t(got));
        size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            if (onLine) onLine(at, line, pid);
            run.lines.push_back(std::move(line));
        }
    }
    if (!pending.empty()) run.lines.push_back(pending);
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.wallSeconds = now() - start;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.cpu.user = seconds(usage.ru_utime);
    run.cpu.system = seconds(usage.ru_stime);
    run.maxResidentKiB = usage.ru_maxrss;
    return run;
}

std::string executableDir() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    std::string p(path, size_t(n));
    return p.substr(0, p.rfind('/'));
}

} // namespace measure
