// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixtures of the device-link tests: scratch directories on the real
// disk, a stand-in device made of plain files, and a scripted platform.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A fresh directory below the working directory (the build tree: a real disk,
// where unbuffered reads are honoured). Removed with everything in it.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path sub(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readFile(const std::filesystem::path& path);

// Byte i of the stand-in data and identity files: distinct within any 256
// consecutive offsets and different from one 256-byte page to the next.
uint8_t patternByte(uint32_t offset);
std::vector<uint8_t> patternBytes(uint32_t size);

constexpr uint32_t kDeviceFileSize = 0x10000;

// A directory that answers like the device: DUMP.ROM and N-DRIVER.DMP of
// 64 KiB with pattern bytes, the session data at the start of the identity
// file, and the CMD.CMD that the host writes.
class FakeDeviceDir {
  public:
    explicit FakeDeviceDir(const std::filesystem::path& root);
    void setSession(const std::vector<uint8_t>& sixteenBytes);
    std::vector<uint8_t> commandFile() const;
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

// Sets ZUVUZU_ROOTS for the lifetime of the object and restores the earlier
// value (or its absence) afterwards.
class RootsOverride {
  public:
    explicit RootsOverride(const std::vector<std::string>& roots);
    ~RootsOverride();

  private:
    bool hadValue_;
    std::string previous_;
};

// The native platform with scripted failures and a record of the calls.
class ScriptedSystem : public platform::System {
  public:
    ScriptedSystem();
    ~ScriptedSystem() override;

    bool rejectOpenForRead = false;
    bool rejectRead = false;
    // When set, a read delivers at most this many bytes.
    int64_t readLimit = -1;
    // The bytes a limited read cuts off are left as garbage instead of zeros,
    // as a read that transfers whole sectors may leave them.
    bool scribblePastLimit = false;
    bool rejectCreate = false;
    bool rejectWrite = false;
    // When set, a write takes at most this many bytes and reports them, as a
    // write cut short by a device error does.
    int64_t writeLimit = -1;
    // When not empty, replaces the native volume list.
    std::vector<platform::Volume> scriptedVolumes;

    int readOpens = 0;
    int createOpens = 0;
    int reads = 0;
    int writes = 0;
    int closes = 0;
    std::vector<uint32_t> readPositions;
    std::vector<uint32_t> readCounts;
    std::vector<const uint8_t*> readBuffers;

    std::vector<platform::Volume> volumes() override;
    std::string filePath(const std::string& root, const char* fileName) override;
    platform::FileHandle openUnbuffered(const char* path) override;
    bool readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                uint32_t& delivered) override;
    platform::FileHandle createForWrite(const char* path) override;
    bool writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                  uint32_t& written) override;
    void close(platform::FileHandle file) override;
    bool volumeOf(const std::string& directory, uint64_t& volume, uint64_t& node) override;
    bool volumeOfFile(platform::FileHandle file, uint64_t& volume) override;
};

// The command blocks of a batch, one vector of 512 bytes each.
std::vector<std::vector<uint8_t>> splitBlocks(const std::vector<uint8_t>& batch);
uint32_t littleEndian32(const uint8_t* at);

} // namespace testing_support
