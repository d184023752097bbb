// SPDX-License-Identifier: GPL-3.0-or-later
#include "inprocess/watcher.h"

#include <cstring>

namespace inprocess {

std::string fileNameOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
#ifdef _WIN32
    const char* backslash = std::strrchr(path, '\\');
    if (backslash && (!slash || backslash > slash)) slash = backslash;
#endif
    return slash ? slash + 1 : path;
}

std::string Relay::nameOf(platform::FileHandle file) {
    std::lock_guard<std::mutex> hold(lock_);
    const auto it = names_.find(file);
    return it == names_.end() ? std::string() : it->second;
}

platform::FileHandle Relay::opened(platform::FileHandle file, const char* path, bool command) {
    const std::string name = fileNameOf(path);
    if (file != platform::kNoFile) {
        std::lock_guard<std::mutex> hold(lock_);
        names_[file] = name;
    }
    watcher_.opened(name, command);
    return file;
}

platform::FileHandle Relay::openUnbuffered(const char* path) {
    return opened(inner_.openUnbuffered(path), path, false);
}

bool Relay::readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                   uint32_t& delivered) {
    const bool ok = inner_.readAt(file, position, buffer, count, delivered);
    watcher_.read(nameOf(file), position, count, ok ? delivered : 0);
    return ok;
}

platform::FileHandle Relay::createForWrite(const char* path) {
    return opened(inner_.createForWrite(path), path, true);
}

bool Relay::writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                     uint32_t& written) {
    const bool ok = inner_.writeAll(file, data, count, written);
    watcher_.wrote(data, count, ok ? written : 0);
    return ok;
}

void Relay::close(platform::FileHandle file) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        names_.erase(file);
    }
    inner_.close(file);
}

} // namespace inprocess
