// SPDX-License-Identifier: GPL-3.0-or-later
#include "devicelog.h"

#include <cstdlib>
#include <fstream>

namespace measure {

namespace {

bool has(const std::string& line, const char* text) {
    return line.find(text) != std::string::npos;
}

int64_t numberAfter(const std::string& line, const char* key) {
    const size_t at = line.find(key);
    if (at == std::string::npos) return 0;
    return std::strtoll(line.c_str() + at + std::char_traits<char>::length(key), nullptr, 10);
}

} // namespace

DeviceLogCounts countDeviceLog(const std::string& path) {
    DeviceLogCounts c;
    std::ifstream in(path);
    if (!in) return c;
    c.readable = true;
    std::string line;
    while (std::getline(in, line)) {
        const bool failed = has(line, "\"ok\":false");
        if (has(line, "{\"t\":\"read\"")) {
            // Reading back the command file is no device transaction.
            if (has(line, "\"file\":\"CMD.CMD\"")) continue;
            ++c.dataReads;
            if (failed)
                ++c.failed;
            else
                c.bytesRequested += numberAfter(line, "\"size\":");
        } else if (has(line, "{\"t\":\"write\"")) {
            ++c.commandWrites;
            if (failed)
                ++c.failed;
            else
                c.bytesWritten += numberAfter(line, "\"size\":");
        } else if (has(line, "{\"t\":\"open\"")) {
            ++c.opens;
        } else if (has(line, "{\"t\":\"fsync\"")) {
            ++c.fsyncs;
        } else if (has(line, "{\"t\":\"batch\"")) {
            ++c.batches;
        } else if (has(line, "{\"t\":\"block\"")) {
            ++c.blocks;
            if (failed) ++c.ignoredBlocks;
        }
    }
    return c;
}

} // namespace measure
