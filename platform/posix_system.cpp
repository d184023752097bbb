// SPDX-License-Identifier: GPL-3.0-or-later
// Linux: removable volumes from the mount table; device files read with
// O_DIRECT so that every read reaches the device.
#include "platform/platform.h"
#include "platform/posix_volumes.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kMountInfoPath = "/proc/self/mountinfo";
constexpr const char* kSysRoot = "/sys";
constexpr const char* kProgramNamePath = "/proc/self/comm";
constexpr const char* kRuntimeDirVariable = "XDG_RUNTIME_DIR";
constexpr const char* kSharedTemporaryDir = "/tmp";
constexpr mode_t kLockFileMode = 0600;
constexpr size_t kHolderTextLimit = 256;
// statx(2) mask bit of the 64-bit mount id that is never reused (Linux 6.8;
// older headers lack the name).
constexpr unsigned kMountIdUnique = 0x4000U;
constexpr int kMountIdShift = 24;

std::string readWholeFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A device file is a regular file. O_NONBLOCK keeps the open of a FIFO or a
// device node planted in a root from waiting forever for a writer; on a
// regular file it changes nothing.
int openRegular(const char* path, int flags) {
    const int fd = openRetrying(path, flags | O_NONBLOCK);
    if (fd < 0) return fd;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

class PosixSystem final : public System {
  public:
    std::vector<Volume> volumes() override {
        std::vector<Volume> found;
        if (rootsFromEnvironment(found)) return found;
        for (std::string& point : removableMountPoints(readWholeFile(kMountInfoPath), kSysRoot))
            found.push_back({std::move(point), true});
        return found;
    }

    std::string filePath(const std::string& root, const char* fileName) override {
        if (!root.empty() && root.back() == '/') return root + fileName;
        return root + "/" + fileName;
    }

    FileHandle openUnbuffered(const char* path) override {
        int fd = openRegular(path, O_RDONLY | O_DIRECT);
        // tmpfs and some FUSE mounts refuse O_DIRECT at open; there a plain
        // read is the only way to the file.
        if (fd < 0 && errno == EINVAL) fd = openRegular(path, O_RDONLY);
        return fd < 0 ? kNoFile : fd;
    }

    bool readAt(FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                uint32_t& delivered) override {
        delivered = 0;
        ssize_t got;
        do {
            got = ::pread(static_cast<int>(file), buffer, count, static_cast<off_t>(position));
        } while (got < 0 && errno == EINTR);
        if (got < 0) return false;
        delivered = static_cast<uint32_t>(got);
        return true;
    }

    FileHandle createForWrite(const char* path) override {
        const int fd = openRegular(path, O_WRONLY | O_TRUNC);
        return fd < 0 ? kNoFile : fd;
    }

    bool writeAll(FileHandle file, const uint8_t* data, uint32_t count,
                  uint32_t& written) override {
        written = 0;
        const int fd = static_cast<int>(file);
        ssize_t put;
        do {
            put = ::write(fd, data, count);
        } while (put < 0 && errno == EINTR);
        if (put < 0) return false;
        // A buffered write would stay in the page cache: the device acts on a
        // batch only when it arrives, and the host reads the effect right after.
        int synced;
        do {
            synced = ::fsync(fd);
        } while (synced != 0 && errno == EINTR);
        if (synced != 0) return false;
        written = static_cast<uint32_t>(put);
        return true;
    }

    // close() is not retried on EINTR: Linux releases the descriptor anyway.
    void close(FileHandle file) override { ::close(static_cast<int>(file)); }

    bool volumeOf(const std::string& directory, uint64_t& volume, uint64_t& node) override {
        struct statx info;
        if (::statx(AT_FDCWD, directory.c_str(), 0, STATX_INO | kMountIdUnique, &info) != 0)
            return false;
        volume = ::makedev(info.stx_dev_major, info.stx_dev_minor);
        // Device numbers are given out again after an unmount, also to the
        // next reader plugged in; the unique mount id (Linux 6.8) is not.
        node = info.stx_ino;
        if (info.stx_mask & kMountIdUnique) node ^= info.stx_mnt_id << kMountIdShift;
        return true;
    }

    bool volumeOfFile(FileHandle file, uint64_t& volume) override {
        struct stat info;
        if (::fstat(static_cast<int>(file), &info) != 0) return false;
        volume = static_cast<uint64_t>(info.st_dev);
        return true;
    }
};

// The user's runtime folder; without one, the shared temporary folder with the
// user's id in the name so that users do not share a lock file.
std::string lockFilePath(const std::string& key) {
    const char* runtime = std::getenv(kRuntimeDirVariable);
    if (runtime != nullptr && runtime[0] == '/')
        return std::string(runtime) + "/norvo-reader-" + key + ".lock";
    return std::string(kSharedTemporaryDir) + "/norvo-" + std::to_string(::getuid()) + "-reader-" +
           key + ".lock";
}

std::string holderNote() {
    std::string name = readWholeFile(kProgramNamePath);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
        name.pop_back();
    return std::to_string(::getpid()) + (name.empty() ? "" : " " + name);
}

} // namespace

ExclusiveLock::Result ExclusiveLock::acquire(const std::string& key, std::string& holder) {
    holder.clear();
    if (held() && key == key_) return Result::Acquired;
    release();
    const std::string path = lockFilePath(key);
    // O_NOFOLLOW: in the shared temporary folder a planted link must not
    // make the lock truncate another file.
    const int fd = openRetrying(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, kLockFileMode);
    if (fd < 0) return Result::Failed;
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        char text[kHolderTextLimit] = {};
        const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
        ::close(fd);
        if (error != EWOULDBLOCK) return Result::Failed;
        if (got > 0) holder.assign(text, static_cast<size_t>(got));
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\0'))
            holder.pop_back();
        return Result::Busy;
    }
    // The note is only for the refusal's text; the lock is the flock itself.
    const std::string note = holderNote() + "\n";
    if (::ftruncate(fd, 0) == 0) {
        const ssize_t put = ::pwrite(fd, note.data(), note.size(), 0);
        (void)put;
    }
    handle_ = fd;
    key_ = key;
    return Result::Acquired;
}

void ExclusiveLock::release() {
    if (!held()) return;
    // The file stays: removing it would let a third program lock a new file
    // while a second still waits on the old one.
    const int fd = static_cast<int>(handle_);
    const int cleared = ::ftruncate(fd, 0);
    (void)cleared;
    ::close(fd);
    handle_ = kNoFile;
    key_.clear();
}

System& native() {
    static PosixSystem system;
    return system;
}

} // namespace platform
