// SPDX-License-Identifier: GPL-3.0-or-later
// What crosses the link between the host and a device, told as it happens:
// the counting and recording harnesses watch the traffic of the in-process
// device or of a relay to the native system instead of each writing the
// whole platform interface again.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace inprocess {

// Each call comes after the file call it reports, failed ones too. `name` is
// the device file's own name (no folder): "DUMP.ROM", "N-DRIVER.DMP" or
// "CMD.CMD". Calls may come from the worker's thread.
class Watcher {
  public:
    virtual ~Watcher() = default;
    // An open for unbuffered reads, or of the command file for a new batch.
    virtual void opened(const std::string& name, bool command) {
        (void)name;
        (void)command;
    }
    virtual void read(const std::string& name, uint32_t position, uint32_t count,
                      uint32_t delivered) {
        (void)name;
        (void)position;
        (void)count;
        (void)delivered;
    }
    // `data` holds the `count` bytes sent, of which `written` were taken.
    virtual void wrote(const uint8_t* data, uint32_t count, uint32_t written) {
        (void)data;
        (void)count;
        (void)written;
    }
};

// The file name at the end of a path, as the watcher is told it.
std::string fileNameOf(const char* path);

// Passes every call on to another system and tells the watcher what went by.
class Relay : public platform::System {
  public:
    Relay(platform::System& inner, Watcher& watcher) : inner_(inner), watcher_(watcher) {}
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    std::vector<platform::Volume> volumes() override { return inner_.volumes(); }
    std::string filePath(const std::string& root, const char* fileName) override {
        return inner_.filePath(root, fileName);
    }
    platform::FileHandle openUnbuffered(const char* path) override;
    bool readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                uint32_t& delivered) override;
    platform::FileHandle createForWrite(const char* path) override;
    bool writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                  uint32_t& written) override;
    void close(platform::FileHandle file) override;
    bool volumeOf(const std::string& directory, uint64_t& volume, uint64_t& node) override {
        return inner_.volumeOf(directory, volume, node);
    }
    bool volumeOfFile(platform::FileHandle file, uint64_t& volume) override {
        return inner_.volumeOfFile(file, volume);
    }

  private:
    // Remembers the file's name for its reads and tells the watcher.
    platform::FileHandle opened(platform::FileHandle file, const char* path, bool command);
    std::string nameOf(platform::FileHandle file);

    platform::System& inner_;
    Watcher& watcher_;
    // The device link opens its files on the worker's thread while the
    // window's thread may look for the device.
    std::mutex lock_;
    std::map<platform::FileHandle, std::string> names_;
};

} // namespace inprocess
