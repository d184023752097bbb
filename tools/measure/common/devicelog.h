// SPDX-License-Identifier: GPL-3.0-or-later
// Counts taken from the virtual device's event log (zuvuzu-sim --log): one
// JSON object per line for every read, command-file write and block.
#pragma once

#include <cstdint>
#include <string>

namespace measure {

struct DeviceLogCounts {
    bool readable = false;
    int dataReads = 0;          // reads of "DUMP.ROM" and "N-DRIVER.DMP"
    int commandWrites = 0;      // writes into "CMD.CMD"
    int batches = 0;            // creations or truncations of "CMD.CMD"
    int opens = 0;              // file opens, of any of the device's files
    int fsyncs = 0;             // flushes of a file's data
    int failed = 0;             // transactions answered with an error
    int blocks = 0;             // blocks the device decoded
    int ignoredBlocks = 0;      // blocks it refused (bad mark, check, command, length, chip busy)
    int64_t bytesRequested = 0; // by the data reads that succeeded
    int64_t bytesWritten = 0;
    // The device's own transaction count: every data read and command write.
    int transactions() const { return dataReads + commandWrites; }
    // Requests a USB mass-storage reader answers one by one, each paying the
    // link's latency: opens, data reads, command writes and flushes.
    int usbRequests() const { return opens + dataReads + commandWrites + fsyncs; }
    int64_t usbBytes() const { return bytesRequested + bytesWritten; }
};

DeviceLogCounts countDeviceLog(const std::string& path);

} // namespace measure
