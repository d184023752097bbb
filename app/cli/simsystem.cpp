// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/simsystem.h"

#include "sim/device.h"

#include <cstring>

namespace {
// Not a path on any disk: the device link only passes it back to us.
constexpr const char* kRoot = "zuvuzu-sim:";
} // namespace

SimSystem::SimSystem(zsim::Device& device) : device_(device) {}
SimSystem::~SimSystem() = default;

std::vector<platform::Volume> SimSystem::volumes() {
    return {{kRoot, true}};
}

std::string SimSystem::filePath(const std::string& root, const char* fileName) {
    return root + "/" + fileName;
}

platform::FileHandle SimSystem::open(const char* path) {
    if (!device_.present()) return platform::kNoFile;
    const std::string prefix = std::string(kRoot) + "/";
    if (std::strncmp(path, prefix.c_str(), prefix.size()) != 0) return platform::kNoFile;
    const std::string name = path + prefix.size();
    zsim::DeviceFile file;
    if (name == zsim::kDumpRomName)
        file = zsim::DeviceFile::DumpRom;
    else if (name == zsim::kIdentityName)
        file = zsim::DeviceFile::Identity;
    else if (name == zsim::kCommandName)
        file = zsim::DeviceFile::Command;
    else
        return platform::kNoFile;
    const platform::FileHandle handle = next_++;
    open_[handle] = {file, 0};
    return handle;
}

platform::FileHandle SimSystem::openUnbuffered(const char* path) {
    return open(path);
}

bool SimSystem::readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer,
                       uint32_t count, uint32_t& delivered) {
    delivered = 0;
    const auto it = open_.find(file);
    if (it == open_.end()) return false;
    const int64_t got = device_.read(it->second.file, position, buffer, count);
    if (got < 0) return false;
    delivered = static_cast<uint32_t>(got);
    return true;
}

platform::FileHandle SimSystem::createForWrite(const char* path) {
    const platform::FileHandle handle = open(path);
    if (handle == platform::kNoFile) return handle;
    // Creating or truncating the command file starts a batch, as on the drive.
    if (open_[handle].file == zsim::DeviceFile::Command) device_.newBatch();
    return handle;
}

bool SimSystem::writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                         uint32_t& written) {
    written = 0;
    const auto it = open_.find(file);
    if (it == open_.end() || it->second.file != zsim::DeviceFile::Command) return false;
    const int64_t took = device_.writeCommand(it->second.writeAt, data, count);
    if (took < 0) return false;
    it->second.writeAt += static_cast<uint64_t>(took);
    written = static_cast<uint32_t>(took);
    return true;
}

void SimSystem::close(platform::FileHandle file) {
    open_.erase(file);
}
