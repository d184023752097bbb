// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system beneath the device link: which volumes may carry the
// device, how a file path is formed on them, and the few file calls the link
// makes. Tests replace the whole interface with a scripted fake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using FileHandle = intptr_t;
constexpr FileHandle kNoFile = -1;

struct Volume {
    std::string root;
    // Only removable volumes are probed; others are still examined in order.
    bool removable;
    // Named by the user (kRootsVariable) rather than found among the drives: when
    // it is no device, the path is what the user has to check.
    bool named = false;
};

// What a path names on the file system.
enum class EntryKind { Missing, Folder, OtherFile };

class System {
  public:
    virtual ~System() = default;

    // Volumes in the fixed order in which they are examined.
    virtual std::vector<Volume> volumes() = 0;

    // Path of a file in a volume's root directory.
    virtual std::string filePath(const std::string& root, const char* fileName) = 0;

    // Opens a device file for reads that bypass the file cache. `buffer` of
    // readAt must be aligned to kMemoryAlignment and `count` be a multiple of
    // kSectorSize. `delivered` may be short of `count` at the end of the file.
    virtual FileHandle openUnbuffered(const char* path) = 0;
    virtual bool readAt(FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                        uint32_t& delivered) = 0;

    // Opens the command file for writing. It is never created: the device
    // always has one, and a missing one means the device is gone (a new file
    // would land in the empty mount point). writeAll returns only when the
    // data has reached the device.
    virtual FileHandle createForWrite(const char* path) = 0;
    virtual bool writeAll(FileHandle file, const uint8_t* data, uint32_t count,
                          uint32_t& written) = 0;

    virtual void close(FileHandle file) = 0;

    // What a path names; through the standard library, which every system
    // shares.
    virtual EntryKind entryKind(const std::string& path);

    // Identity of the volume (file system) that holds a directory or an open
    // file: a device unplugged or replaced by another reader has another one.
    // `node` tells the directory apart on its volume (0 where the volume alone
    // names it). False when this system cannot tell; the device link then
    // skips the check.
    virtual bool volumeOf(const std::string& directory, uint64_t& volume, uint64_t& node) {
        (void)directory;
        (void)volume;
        (void)node;
        return false;
    }
    virtual bool volumeOfFile(FileHandle file, uint64_t& volume) {
        (void)file;
        (void)volume;
        return false;
    }
};

// An exclusive lock between programs, named by `key` (letters and digits), held
// until release() or the end of the process. The holder's process id and
// program name are stored with it for the refusal of the next one.
class ExclusiveLock {
  public:
    enum class Result { Acquired, Busy, Failed };
    ExclusiveLock() = default;
    ~ExclusiveLock() { release(); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    // Busy: another process holds it; `holder` then names it ("1234 norvo-cli")
    // when it could be read. Taking a lock already held here is Acquired.
    Result acquire(const std::string& key, std::string& holder);
    void release();
    bool held() const { return handle_ != kNoFile; }
    const std::string& key() const { return key_; }

  private:
    FileHandle handle_ = kNoFile;
    std::string key_;
};

// The system in use: the native one unless a test installed a replacement.
System& current();
System& native();
// Installs a replacement (not owned); nullptr restores the native system.
void replace(System* replacement);

// Unbuffered transfers must start and end on sector boundaries of the medium
// and use memory aligned at least to the sector; a page satisfies every disk.
constexpr uint32_t kSectorSize = 512;
constexpr size_t kMemoryAlignment = 4096;

// Memory aligned for unbuffered transfers, zero-filled unless asked
// otherwise: a read's bounce buffer is overwritten by the read, and filling
// it first costs as much as the copy out of it.
class AlignedBuffer {
  public:
    enum class Fill { Zero, None };
    explicit AlignedBuffer(size_t size, Fill fill = Fill::Zero);
    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    bool valid() const { return data_ != nullptr; }

  private:
    std::unique_ptr<uint8_t[]> storage_;
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

// Environment variable naming the directories that replace the removable
// volumes as the places to find the device (the virtual device, tests).
constexpr const char* kRootsVariable = "ZUVUZU_ROOTS";
#ifdef _WIN32
constexpr char kRootsSeparator = ';';
#else
constexpr char kRootsSeparator = ':';
#endif

// The directories of kRootsVariable in order, or false when it is not set.
bool rootsFromEnvironment(std::vector<Volume>& volumes);

} // namespace platform
