// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process virtual device, counting what a USB reader's link carries.
#pragma once

#include "inprocess/devicesystem.h"

#include <cstdint>

// Counts what crosses the cable as a USB reader answers it: every open, read,
// write and flush a request of its own (the platform's write flushes too),
// and the bytes read and written.
class CountingTraffic : public inprocess::Watcher {
  public:
    void opened(const std::string&, bool) override { ++requests; }
    void read(const std::string&, uint32_t, uint32_t, uint32_t delivered) override {
        ++requests;
        bytes += delivered;
    }
    void wrote(const uint8_t*, uint32_t, uint32_t written) override {
        requests += kRequestsPerWrite;
        bytes += written;
    }
    static constexpr uint64_t kRequestsPerWrite = 2; // the write and its flush
    uint64_t requests = 0;
    uint64_t bytes = 0;
};

// The device's files with their traffic counted.
class CountingSystem : public CountingTraffic, public inprocess::DeviceSystem {
  public:
    explicit CountingSystem(zsim::Device& device) : DeviceSystem(device, this) {}
};
