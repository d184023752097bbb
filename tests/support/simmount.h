// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The virtual device mounted on a fresh temporary folder, found by the
// device link through ZUVUZU_ROOTS: for one test, or one run of a measuring
// harness. Unmounted and removed on destruction, also when the test fails.
class SimMount {
  public:
    // When the mount counts as up: once the device's files show (what a test
    // wants), or once the mount point is mounted, so that a device gone from
    // the start (--vanish-after 0) can be mounted too.
    enum class Ready { DeviceFiles, Mounted };

    // `options` follow the mount point on zuvuzu-sim's command line; the
    // first form runs the zuvuzu-sim of this build.
    explicit SimMount(const std::vector<std::string>& options);
    SimMount(const std::string& simPath, const std::vector<std::string>& options, Ready ready);
    ~SimMount();
    SimMount(const SimMount&) = delete;
    SimMount& operator=(const SimMount&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    const std::string& root() const { return root_; }
    pid_t serverPid() const { return pid_; }

    // Stops the server (which then writes --sav, --save-flash and --log
    // files) and unmounts. Returns false when the server did not stop
    // cleanly.
    bool stop();

    // Why FUSE tests cannot run here, or empty when they can.
    static std::string unavailableReason();

    // A scratch folder on a real disk for the test's own files.
    static std::string scratchDir();

  private:
    std::string base_;
    std::string root_;
    std::string error_;
    pid_t pid_ = -1;
    bool ok_ = false;
};
