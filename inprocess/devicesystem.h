// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual device in this process: the sim's device core presented to the
// device link as the only removable volume, without FUSE. The host code above
// the platform seam runs unchanged; check-script dumps through it, and the
// tests and measuring tools run whole jobs on any board model with it,
// wirings no board table row selects included.
#pragma once

#include "inprocess/watcher.h"
#include "platform/platform.h"

#include <map>
#include <memory>
#include <mutex>

namespace zsim {
class Board;
class Device;
enum class DeviceFile;
} // namespace zsim

namespace inprocess {

// The device's three files in the one volume "zuvuzu-sim:". A path names a
// file only as the device link forms it, the root, a slash and the file's
// name; a device that has vanished opens nothing. Safe to call from several
// threads.
class DeviceSystem : public platform::System {
  public:
    // `watcher`, when given, is told every open, read and write.
    explicit DeviceSystem(zsim::Device& device, Watcher* watcher = nullptr);
    ~DeviceSystem() override;
    DeviceSystem(const DeviceSystem&) = delete;
    DeviceSystem& operator=(const DeviceSystem&) = delete;

    std::vector<platform::Volume> volumes() override;
    std::string filePath(const std::string& root, const char* fileName) override;
    platform::FileHandle openUnbuffered(const char* path) override;
    bool readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                uint32_t& delivered) override;
    platform::FileHandle createForWrite(const char* path) override;
    bool writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                  uint32_t& written) override;
    void close(platform::FileHandle file) override;

    zsim::Device& device() { return device_; }

  private:
    struct Open {
        zsim::DeviceFile file;
        uint64_t writeAt;
    };
    platform::FileHandle open(const char* path);
    bool readFile(platform::FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                  uint32_t& delivered);
    bool writeFile(platform::FileHandle file, const uint8_t* data, uint32_t count,
                   uint32_t& written);

    zsim::Device& device_;
    Watcher* watcher_;
    // The window's thread looks for the device while the worker reads it; the
    // device, like the drive, answers one request at a time, and the watcher
    // is told in that order.
    std::mutex lock_;
    std::map<platform::FileHandle, Open> open_;
    platform::FileHandle next_ = 1;
};

// Installs a system for its lifetime and puts the native one back after.
class Installed {
  public:
    explicit Installed(platform::System& system) { platform::replace(&system); }
    ~Installed() { platform::replace(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};

// A board in a device of its own, installed as the only drive until
// destroyed.
class InstalledDevice {
  public:
    explicit InstalledDevice(std::unique_ptr<zsim::Board> board);
    ~InstalledDevice();
    InstalledDevice(const InstalledDevice&) = delete;
    InstalledDevice& operator=(const InstalledDevice&) = delete;

    zsim::Board& board();
    zsim::Device& device() { return *device_; }

  private:
    std::unique_ptr<zsim::Device> device_;
    DeviceSystem system_;
    Installed installed_;
};

} // namespace inprocess
