// SPDX-License-Identifier: GPL-3.0-or-later
#include "simmount.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#ifndef ZUVUZU_SIM_PATH
#error "ZUVUZU_SIM_PATH must name the zuvuzu-sim executable"
#endif

namespace {

constexpr std::chrono::seconds kMountLimit(30 * NORVO_TEST_TIME_SCALE);
constexpr std::chrono::seconds kStopLimit(30 * NORVO_TEST_TIME_SCALE);
constexpr std::chrono::seconds kKillLimit(10 * NORVO_TEST_TIME_SCALE);
constexpr std::chrono::milliseconds kPoll(2);

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool mounted(const std::string& point) {
    std::ifstream in("/proc/self/mountinfo");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, where;
        fields >> id >> parent >> device >> root >> where;
        if (where == point) return true;
    }
    return false;
}

bool waitForExit(pid_t pid, int* status, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        const pid_t r = ::waitpid(pid, status, WNOHANG);
        if (r == pid) return true;
        if (r < 0 && errno != EINTR) return true;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

std::string unavailableWith(const std::string& simPath) {
    if (!exists("/dev/fuse")) return "/dev/fuse is missing";
    if (::access(simPath.c_str(), X_OK) != 0) return "no " + simPath;
    if (std::system("command -v fusermount3 >/dev/null 2>&1") != 0) return "no fusermount3";
    return {};
}

} // namespace

std::string SimMount::unavailableReason() {
    return unavailableWith(ZUVUZU_SIM_PATH);
}

std::string SimMount::scratchDir() {
    // Under the build tree: a real disk, unlike /tmp on some machines.
    std::string pattern = std::string(ZUVUZU_SCRATCH_DIR) + "/scratch-XXXXXX";
    ::mkdir(ZUVUZU_SCRATCH_DIR, 0755);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) return {};
    return name.data();
}

SimMount::SimMount(const std::vector<std::string>& options)
    : SimMount(ZUVUZU_SIM_PATH, options, Ready::DeviceFiles) {}

SimMount::SimMount(const std::string& simPath, const std::vector<std::string>& options,
                   Ready ready) {
    const std::string why = unavailableWith(simPath);
    if (!why.empty()) {
        error_ = why;
        return;
    }
    char pattern[] = "/tmp/zuvuzu-test-XXXXXX";
    if (!::mkdtemp(pattern)) {
        error_ = std::strerror(errno);
        return;
    }
    base_ = pattern;
    root_ = base_ + "/mnt";
    ::mkdir(root_.c_str(), 0755);

    std::vector<std::string> args = {simPath, root_, "-f"};
    args.insert(args.end(), options.begin(), options.end());
    pid_ = ::fork();
    if (pid_ == 0) {
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid_ < 0) {
        error_ = std::strerror(errno);
        return;
    }
    const auto until = std::chrono::steady_clock::now() + kMountLimit;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error_ = "zuvuzu-sim exited at start";
            return;
        }
        if (ready == Ready::Mounted ? mounted(root_) : exists(root_ + "/N-DRIVER.DMP")) {
            ok_ = true;
            ::setenv("ZUVUZU_ROOTS", root_.c_str(), 1);
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
    error_ = "zuvuzu-sim did not mount in time";
}

bool SimMount::stop() {
    bool clean = true;
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        if (!waitForExit(pid_, &status, kStopLimit)) {
            ::kill(pid_, SIGKILL);
            waitForExit(pid_, &status, kKillLimit);
            clean = false;
        } else {
            clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        pid_ = -1;
    }
    if (!root_.empty()) {
        // A server that ended by itself may leave the mount point behind.
        if (mounted(root_)) {
            const std::string command = "fusermount3 -u -z '" + root_ + "' >/dev/null 2>&1";
            [[maybe_unused]] const int ignored = std::system(command.c_str());
        }
        ::rmdir(root_.c_str());
        ::rmdir(base_.c_str());
        root_.clear();
    }
    return clean;
}

SimMount::~SimMount() {
    stop();
}
