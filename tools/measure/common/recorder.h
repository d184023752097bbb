// SPDX-License-Identifier: GPL-3.0-or-later
// What a job sent through the native platform, in order: each device read
// (file, position, size) and each command batch with its bytes, so that the
// job's exact traffic can be written again by a plain program.
#pragma once

#include "inprocess/watcher.h"
#include "platform/platform.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace measure {

struct DeviceOp {
    double at = 0;              // seconds on the monotonic clock
    bool isBatch = false;       // a command batch; otherwise a read
    std::string file;           // the file read
    uint32_t position = 0;      // of the read
    uint32_t size = 0;          // of the read
    std::vector<uint8_t> bytes; // of the batch
};

// Keeps the traffic of the native system, which the relay passes on.
class RecordingWatcher final : public inprocess::Watcher {
  public:
    void opened(const std::string& name, bool command) override;
    void read(const std::string& name, uint32_t position, uint32_t count,
              uint32_t delivered) override;
    void wrote(const uint8_t* data, uint32_t count, uint32_t written) override;

    // Everything recorded; read once the job has ended.
    std::vector<DeviceOp> ops;

  private:
    std::mutex lock;
};

// Installs the recorder for its lifetime.
class Recording {
  public:
    Recording() { platform::replace(&relay); }
    ~Recording() { platform::replace(nullptr); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    RecordingWatcher traffic;

  private:
    inprocess::Relay relay{platform::native(), traffic};
};

// Stores `ops` for measure-replay: per op a tag ('R' read, 'B' batch), then
// for a read the file name's length and bytes, position and size; for a
// batch its size and bytes (all numbers 32-bit little-endian).
bool saveOps(const std::string& path, const std::vector<const DeviceOp*>& ops);

// Runs measure-replay from `binDir` on the saved ops against the device in
// `root`, in a process of its own; the seconds it took, or -1.
double replayInOwnProcess(const std::string& binDir, const std::string& opsFile,
                          const std::string& root);

} // namespace measure
