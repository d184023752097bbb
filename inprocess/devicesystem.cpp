// SPDX-License-Identifier: GPL-3.0-or-later
#include "inprocess/devicesystem.h"

#include "sim/board.h"
#include "sim/device.h"

#include <cstring>

namespace inprocess {

namespace {
// Not a path on any disk: the device link only passes it back to us.
constexpr const char* kRoot = "zuvuzu-sim:";

struct NamedFile {
    const char* name;
    zsim::DeviceFile file;
};
constexpr NamedFile kFiles[] = {
    {zsim::kDumpRomName, zsim::DeviceFile::DumpRom},
    {zsim::kIdentityName, zsim::DeviceFile::Identity},
    {zsim::kCommandName, zsim::DeviceFile::Command},
};

const char* nameOf(zsim::DeviceFile file) {
    for (const NamedFile& named : kFiles)
        if (named.file == file) return named.name;
    return "";
}
} // namespace

DeviceSystem::DeviceSystem(zsim::Device& device, Watcher* watcher)
    : device_(device), watcher_(watcher) {}
DeviceSystem::~DeviceSystem() = default;

std::vector<platform::Volume> DeviceSystem::volumes() {
    return {{kRoot, true}};
}

std::string DeviceSystem::filePath(const std::string& root, const char* fileName) {
    return root + "/" + fileName;
}

platform::FileHandle DeviceSystem::open(const char* path) {
    if (!device_.present()) return platform::kNoFile;
    const std::string prefix = std::string(kRoot) + "/";
    if (std::strncmp(path, prefix.c_str(), prefix.size()) != 0) return platform::kNoFile;
    const char* name = path + prefix.size();
    for (const NamedFile& named : kFiles) {
        if (std::strcmp(name, named.name) != 0) continue;
        const platform::FileHandle handle = next_++;
        open_[handle] = {named.file, 0};
        return handle;
    }
    return platform::kNoFile;
}

platform::FileHandle DeviceSystem::openUnbuffered(const char* path) {
    std::lock_guard<std::mutex> hold(lock_);
    const platform::FileHandle handle = open(path);
    if (watcher_) watcher_->opened(fileNameOf(path), false);
    return handle;
}

bool DeviceSystem::readFile(platform::FileHandle file, uint32_t position, uint8_t* buffer,
                            uint32_t count, uint32_t& delivered) {
    delivered = 0;
    const auto it = open_.find(file);
    if (it == open_.end()) return false;
    const int64_t got = device_.read(it->second.file, position, buffer, count);
    if (got < 0) return false;
    delivered = static_cast<uint32_t>(got);
    return true;
}

bool DeviceSystem::readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer,
                          uint32_t count, uint32_t& delivered) {
    std::lock_guard<std::mutex> hold(lock_);
    const bool ok = readFile(file, position, buffer, count, delivered);
    if (watcher_) {
        const auto it = open_.find(file);
        watcher_->read(it == open_.end() ? "" : nameOf(it->second.file), position, count,
                       delivered);
    }
    return ok;
}

platform::FileHandle DeviceSystem::createForWrite(const char* path) {
    std::lock_guard<std::mutex> hold(lock_);
    const platform::FileHandle handle = open(path);
    // Creating or truncating the command file starts a batch, as on the drive.
    if (handle != platform::kNoFile && open_[handle].file == zsim::DeviceFile::Command)
        device_.newBatch();
    if (watcher_) watcher_->opened(fileNameOf(path), true);
    return handle;
}

bool DeviceSystem::writeFile(platform::FileHandle file, const uint8_t* data, uint32_t count,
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

bool DeviceSystem::writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                            uint32_t& written) {
    std::lock_guard<std::mutex> hold(lock_);
    const bool ok = writeFile(file, data, count, written);
    if (watcher_) watcher_->wrote(data, count, written);
    return ok;
}

void DeviceSystem::close(platform::FileHandle file) {
    std::lock_guard<std::mutex> hold(lock_);
    open_.erase(file);
}

InstalledDevice::InstalledDevice(std::unique_ptr<zsim::Board> board)
    : device_(std::make_unique<zsim::Device>(std::move(board))), system_(*device_),
      installed_(system_) {}

InstalledDevice::~InstalledDevice() = default;

zsim::Board& InstalledDevice::board() {
    return *device_->board();
}

} // namespace inprocess
