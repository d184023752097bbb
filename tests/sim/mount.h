// SPDX-License-Identifier: GPL-3.0-or-later
// Runs zuvuzu-sim on a temporary directory for a test and always unmounts
// it again, also when the test fails.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace simtest {

// Why FUSE tests cannot run here, or empty.
std::string fuseMissing();

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

struct RunResult {
    int exitCode = -1;
    std::string stderrText;
};

// Runs zuvuzu-sim with these arguments to completion (for option errors).
RunResult runSim(const std::vector<std::string>& args, const std::string& scratch);

class SimMount {
  public:
    // Mounts on dir/mnt in the foreground with the given extra arguments.
    SimMount(const TempDir& dir, const std::vector<std::string>& args);
    ~SimMount();
    SimMount(const SimMount&) = delete;
    SimMount& operator=(const SimMount&) = delete;

    bool mounted() const { return mounted_; }
    std::string path(const std::string& file) const { return mnt_ + "/" + file; }
    const std::string& mountpoint() const { return mnt_; }
    pid_t pid() const { return pid_; }
    std::string log() const; // the server's stderr

    // Unmounts and waits for the server; its exit code, or -1.
    int stop();
    // Waits for the server to end by itself (after a signal); its exit code.
    int wait();

  private:
    std::string mnt_, stderrPath_;
    pid_t pid_ = -1;
    bool mounted_ = false;
};

bool isMountpoint(const std::string& dir);
// Waits until dir is (or is no longer) a mount point.
bool waitMounted(const std::string& dir, bool wanted, int timeoutMs = 10000);

// One device read with O_DIRECT (plain when the filesystem refuses it).
// Returns the bytes read or -errno.
long readDevice(const std::string& path, long offset, std::vector<uint8_t>& out, size_t size);
// Creates/truncates the file and writes the batch in one write, then fsyncs.
long writeBatch(const std::string& path, const std::vector<uint8_t>& data);

} // namespace simtest
