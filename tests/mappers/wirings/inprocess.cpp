// SPDX-License-Identifier: GPL-3.0-or-later
#include "inprocess.h"

#include <cstring>

namespace {
// A made-up mount point: volumes() reports it and filePath() prefixes it, but named() compares
// only the end of a path, so nothing has to exist on disk.
constexpr const char* kRoot = "/in-process-zuvuzu";
// One fixed handle per file. Opening keeps no state besides the command offset, so close() has
// nothing to release.
constexpr platform::FileHandle kDumpHandle = 1;
constexpr platform::FileHandle kIdentityHandle = 2;
constexpr platform::FileHandle kCommandHandle = 3;

// Compares the end of the path. The length test comes first because path + n - m would point
// before the string if the path were shorter than the name.
bool named(const char* path, const char* fileName) {
    const size_t n = std::strlen(path), m = std::strlen(fileName);
    return n >= m && std::strcmp(path + n - m, fileName) == 0;
}
} // namespace

InProcessDevice::InProcessDevice(std::unique_ptr<zsim::Board> board) : device_(std::move(board)) {
    platform::replace(this);
}

// Runs before device_ is destroyed, so the platform drops its pointer while the object is still
// whole.
InProcessDevice::~InProcessDevice() {
    platform::replace(nullptr);
}

std::vector<platform::Volume> InProcessDevice::volumes() {
    return {{kRoot, true}};
}

std::string InProcessDevice::filePath(const std::string& root, const char* fileName) {
    return root + "/" + fileName;
}

platform::FileHandle InProcessDevice::openUnbuffered(const char* path) {
    if (named(path, zsim::kDumpRomName)) return kDumpHandle;
    if (named(path, zsim::kIdentityName)) return kIdentityHandle;
    return platform::kNoFile;
}

bool InProcessDevice::readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer,
                             uint32_t count, uint32_t& delivered) {
    const zsim::DeviceFile which =
        file == kDumpHandle ? zsim::DeviceFile::DumpRom : zsim::DeviceFile::Identity;
    const int64_t got = device_.read(which, position, buffer, count);
    // On failure delivered stays untouched. A short read is a success, with the shorter count in
    // delivered.
    if (got < 0) return false;
    delivered = static_cast<uint32_t>(got);
    return true;
}

platform::FileHandle InProcessDevice::createForWrite(const char* path) {
    if (!named(path, zsim::kCommandName)) return platform::kNoFile;
    // Creating the command file starts a new batch, so its offset restarts at 0; writeAll() then
    // continues where the last call ended.
    device_.newBatch();
    commandOffset_ = 0;
    return kCommandHandle;
}

bool InProcessDevice::writeAll(platform::FileHandle, const uint8_t* data, uint32_t count,
                               uint32_t& written) {
    const int64_t took = device_.writeCommand(commandOffset_, data, count);
    if (took < 0) return false;
    commandOffset_ += static_cast<uint64_t>(took);
    written = static_cast<uint32_t>(took);
    return true;
}

void InProcessDevice::close(platform::FileHandle) {}
