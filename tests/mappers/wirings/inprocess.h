// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual device without FUSE: the device link's file calls go straight
// to a zsim::Device in this process, so a job can run against any board
// model, including wirings that no board table row selects.
#pragma once

#include "platform/platform.h"
#include "sim/board.h"
#include "sim/device.h"

#include <memory>

class InProcessDevice : public platform::System {
  public:
    // Installs itself as the platform until destroyed.
    explicit InProcessDevice(std::unique_ptr<zsim::Board> board);
    ~InProcessDevice() override;
    InProcessDevice(const InProcessDevice&) = delete;
    InProcessDevice& operator=(const InProcessDevice&) = delete;

    zsim::Board& board() { return *device_.board(); }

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
    zsim::Device device_;
    uint64_t commandOffset_ = 0;
};
