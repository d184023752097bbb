// SPDX-License-Identifier: GPL-3.0-or-later
#include "mount.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace simtest {

namespace {
constexpr size_t kDirectAlign = 4096;

pid_t spawn(const std::vector<std::string>& argv, const std::string& stderrPath) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (!stderrPath.empty())
        posix_spawn_file_actions_addopen(&fa, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// Waits for a child with a time limit; its exit code, or -1.
int waitChild(pid_t pid, int timeoutMs) {
    for (int waited = 0; waited <= timeoutMs * NORVO_TEST_TIME_SCALE; waited += 10) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -2;
}

int runToEnd(const std::vector<std::string>& argv) {
    const pid_t pid = spawn(argv, "/dev/null");
    return pid < 0 ? -1 : waitChild(pid, 10000);
}

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
} // namespace

std::string fuseMissing() {
    if (::access("/dev/fuse", R_OK | W_OK) != 0) return "no usable /dev/fuse";
    if (runToEnd({"fusermount3", "-V"}) != 0) return "no fusermount3";
    return {};
}

TempDir::TempDir() {
    char tmpl[] = "/tmp/zuvuzu-test-XXXXXX";
    if (::mkdtemp(tmpl)) path_ = tmpl;
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    // A mount left below (also one whose server died: its directory then
    // fails with ENOTCONN) would make the removal fail; never recurse into it.
    const std::string mnt = path_ + "/mnt";
    struct stat st {};
    if (isMountpoint(mnt) || (::stat(mnt.c_str(), &st) != 0 && errno == ENOTCONN))
        runToEnd({"fusermount3", "-u", "-z", mnt});
    runToEnd({"rm", "-rf", "--one-file-system", path_});
}

RunResult runSim(const std::vector<std::string>& args, const std::string& scratch) {
    std::vector<std::string> argv = {ZUVUZU_SIM_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string err = scratch + "/run.stderr";
    RunResult r;
    const pid_t pid = spawn(argv, err);
    if (pid < 0) return r;
    r.exitCode = waitChild(pid, 10000);
    r.stderrText = slurp(err);
    return r;
}

bool isMountpoint(const std::string& dir) {
    struct stat a {
    }, b{};
    if (::stat(dir.c_str(), &a) != 0 || ::stat((dir + "/..").c_str(), &b) != 0) return false;
    return a.st_dev != b.st_dev;
}

bool waitMounted(const std::string& dir, bool wanted, int timeoutMs) {
    for (int waited = 0; waited <= timeoutMs * NORVO_TEST_TIME_SCALE; waited += 10) {
        if (isMountpoint(dir) == wanted) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

SimMount::SimMount(const TempDir& dir, const std::vector<std::string>& args)
    : mnt_(dir.file("mnt")), stderrPath_(dir.file("sim.stderr")) {
    ::mkdir(mnt_.c_str(), 0755);
    std::vector<std::string> argv = {ZUVUZU_SIM_PATH, mnt_, "-f"};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = spawn(argv, stderrPath_);
    if (pid_ < 0) return;
    for (int waited = 0; waited < 10000 * NORVO_TEST_TIME_SCALE; waited += 10) {
        if (isMountpoint(mnt_)) {
            mounted_ = true;
            return;
        }
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1; // ended without mounting
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

SimMount::~SimMount() {
    stop();
}

std::string SimMount::log() const {
    return slurp(stderrPath_);
}

int SimMount::stop() {
    if (pid_ < 0) return -1;
    if (isMountpoint(mnt_) && runToEnd({"fusermount3", "-u", mnt_}) != 0)
        runToEnd({"fusermount3", "-u", "-z", mnt_});
    int code = waitChild(pid_, 10000);
    if (code == -2) {
        ::kill(pid_, SIGKILL);
        code = waitChild(pid_, 10000);
    }
    pid_ = -1;
    mounted_ = false;
    return code;
}

int SimMount::wait() {
    if (pid_ < 0) return -1;
    const int code = waitChild(pid_, 10000);
    if (code != -2) pid_ = -1;
    mounted_ = isMountpoint(mnt_);
    return code;
}

long readDevice(const std::string& path, long offset, std::vector<uint8_t>& out, size_t size) {
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECT);
    if (fd < 0 && errno == EINVAL) fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return -errno;
    void* buf = nullptr;
    if (::posix_memalign(&buf, kDirectAlign, size + kDirectAlign) != 0) {
        ::close(fd);
        return -ENOMEM;
    }
    const ssize_t n = ::pread(fd, buf, size, offset);
    const int err = errno;
    ::close(fd);
    if (n >= 0) out.assign(static_cast<uint8_t*>(buf), static_cast<uint8_t*>(buf) + n);
    std::free(buf);
    return n < 0 ? -err : n;
}

long writeBatch(const std::string& path, const std::vector<uint8_t>& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return -errno;
    const ssize_t n = ::write(fd, data.data(), data.size());
    const int err = errno;
    if (n >= 0 && ::fsync(fd) != 0) {
        ::close(fd);
        return -errno;
    }
    ::close(fd);
    return n < 0 ? -err : n;
}

} // namespace simtest
