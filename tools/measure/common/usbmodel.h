// SPDX-License-Identifier: GPL-3.0-or-later
// The time a job would take on a USB reader, from the requests it made: each
// request pays the link's latency, each byte its share of the bandwidth. The
// virtual device applies the same model when started with --latency-us and
// --kbps.
#pragma once

#include "devicelog.h"

#include <cstdint>

namespace measure {

struct UsbProfile {
    const char* name;
    int latencyUs; // per request: the command, status and scheduling round trip
    int kbps;      // payload bandwidth, kilobits (1000 bits) per second
};

// USB 1.1 full speed: 12 Mbit/s on the wire, about 1 MB/s of bulk payload
// after framing, and a mass-storage request (command, data, status) that
// spans about a millisecond of frames.
constexpr UsbProfile kUsbFullSpeed{"USB 1.1 full speed", 1000, 8000};

inline double modelledSeconds(int64_t requests, int64_t bytes,
                              const UsbProfile& p = kUsbFullSpeed) {
    return static_cast<double>(requests) * p.latencyUs * 1e-6 +
           static_cast<double>(bytes) * 8.0 / (static_cast<double>(p.kbps) * 1000.0);
}

inline double modelledSeconds(const DeviceLogCounts& c, const UsbProfile& p = kUsbFullSpeed) {
    return modelledSeconds(c.usbRequests(), c.usbBytes(), p);
}

} // namespace measure
