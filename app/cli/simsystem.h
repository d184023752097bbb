// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual device in this process: the sim's device core presented to the
// device link as the only removable volume, without FUSE. check-script dumps
// through it; the host code above the platform seam runs unchanged.
#pragma once

#include "platform/platform.h"

#include <map>
#include <memory>

namespace zsim {
class Device;
enum class DeviceFile;
} // namespace zsim

class SimSystem : public platform::System {
  public:
    explicit SimSystem(zsim::Device& device);
    ~SimSystem() override;
    SimSystem(const SimSystem&) = delete;
    SimSystem& operator=(const SimSystem&) = delete;

    std::vector<platform::Volume> volumes() override;
    std::string filePath(const std::string& root, const char* fileName) override;
    platform::FileHandle openUnbuffered(const char* path) override;
    bool readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                uint32_t& delivered) override;
    platform::FileHandle createForWrite(const char* path) override;
    bool writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                  uint32_t& written) override;
    void close(platform::FileHandle file) override;

  private:
    struct Open {
        zsim::DeviceFile file;
        uint64_t writeAt;
    };
    platform::FileHandle open(const char* path);

    zsim::Device& device_;
    std::map<platform::FileHandle, Open> open_;
    platform::FileHandle next_ = 1;
};

// Installs the system for its lifetime and puts the native one back after.
class InstalledSystem {
  public:
    explicit InstalledSystem(platform::System& system) { platform::replace(&system); }
    ~InstalledSystem() { platform::replace(nullptr); }
    InstalledSystem(const InstalledSystem&) = delete;
    InstalledSystem& operator=(const InstalledSystem&) = delete;
};
