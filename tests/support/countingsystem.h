// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process virtual device, counting what a USB reader's link carries.
#pragma once

#include "app/cli/simsystem.h"

#include <cstdint>

// Counts what crosses the cable as a USB reader answers it: every open, read,
// write and flush a request of its own (the platform's write flushes too),
// and the bytes read and written.
class CountingSystem : public SimSystem {
  public:
    using SimSystem::SimSystem;
    platform::FileHandle openUnbuffered(const char* path) override {
        ++requests;
        return SimSystem::openUnbuffered(path);
    }
    platform::FileHandle createForWrite(const char* path) override {
        ++requests;
        return SimSystem::createForWrite(path);
    }
    bool readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                uint32_t& delivered) override {
        const bool ok = SimSystem::readAt(file, position, buffer, count, delivered);
        ++requests;
        bytes += delivered;
        return ok;
    }
    bool writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                  uint32_t& written) override {
        const bool ok = SimSystem::writeAll(file, data, count, written);
        requests += kRequestsPerWrite;
        bytes += written;
        return ok;
    }
    static constexpr uint64_t kRequestsPerWrite = 2; // the write and its flush
    uint64_t requests = 0;
    uint64_t bytes = 0;
};
