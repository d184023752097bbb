// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// Opens regular files for reading or appending, transfers whole blocks despite short system calls,
// and waits for an exclusive lock with a stall limit. Both open functions go through openChecked,
// which hands out a descriptor only for a regular file; the read, append and lock functions then
// work on that handle. An appender takes the lock, finds the length and passes it to appendWhole,
// which needs it to undo a partial write. Lock waits poll rather than block, so they can notice
// progress in a watched file and the process-wide halt flag.
constexpr mode_t kNewFileMode = 0666;
// The tries of a lock start quick, for the common case of a writer that is
// about to finish, and slow down to a rate that costs nothing.
constexpr auto kFirstRetry = std::chrono::milliseconds(2);
constexpr auto kLongestRetry = std::chrono::milliseconds(50);

// Lock-free, so that a signal handler may set it.
std::atomic<bool> waitsHalted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from signal handlers");

int fdOf(FileHandle file) {
    return static_cast<int>(file);
}

// ENOTDIR counts as missing too: for "a/b" where "a" is a plain file, nothing can exist at that
// path.
OpenResult resultOf(int error) {
    if (error == ENOENT || error == ENOTDIR) return OpenResult::Missing;
    if (isPermissionError(error)) return OpenResult::Denied;
    return OpenResult::Failed;
}

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer and that of
// a device from waiting for a medium; on a regular file it changes nothing,
// and it is cleared before anything is read.
OpenResult openChecked(const std::string& path, int flags, FileHandle& file) {
    // Set before the open, so that every failing return leaves the caller with no handle to close.
    file = kNoFile;
    int fd;
    do
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, kNewFileMode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return resultOf(errno);
    struct stat info;
    // Examines the open descriptor, not the path, so the file that was checked is the one that
    // will be used.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return OpenResult::NotRegular;
    }
    // F_SETFL replaces the status flags as a set; starting from the current ones keeps O_APPEND in
    // force.
    const int status = ::fcntl(fd, F_GETFL);
    if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
        ::close(fd);
        return OpenResult::Failed;
    }
    file = fd;
    return OpenResult::Opened;
}

// A snapshot compared to detect progress. Two missing files compare equal, while appearing,
// vanishing or being replaced by another inode counts as a change.
struct Fingerprint {
    bool exists = false;
    dev_t device = 0;
    ino_t node = 0;
    off_t size = 0;
    struct timespec changed {};

    bool operator==(const Fingerprint& o) const {
        return exists == o.exists && device == o.device && node == o.node && size == o.size &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// An empty path yields the same print as a missing file, so it never shows progress.
Fingerprint fingerprintOf(const std::string& path) {
    Fingerprint print;
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return print;
    print.exists = true;
    print.device = info.st_dev;
    print.node = info.st_ino;
    print.size = info.st_size;
    print.changed = info.st_mtim;
    return print;
}

} // namespace

OpenResult openRegularForRead(const std::string& path, FileHandle& file, int64_t& size) {
    const OpenResult result = openChecked(path, O_RDONLY, file);
    size = result == OpenResult::Opened ? fileLength(file) : 0;
    return result;
}

OpenResult openRegularForAppend(const std::string& path, FileHandle& file, bool& created) {
    // The length decides whether the file is new: another program may make
    // it between a check and the open.
    const OpenResult result = openChecked(path, O_RDWR | O_APPEND | O_CREAT, file);
    created = result == OpenResult::Opened && fileLength(file) == 0;
    return result;
}

// Reaching the end is success with a short `got`: 50 bytes asked at offset 80 of a 100-byte file
// give 20, then a read of 0 ends the loop. On an error `got` still counts what arrived before it.
bool readFileAt(FileHandle file, int64_t offset, void* buffer, size_t count, size_t& got) {
    got = 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (got < count) {
        const ssize_t read = ::pread(fdOf(file), bytes + got, count - got, offset + off_t(got));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return false;
        if (read == 0) break;
        got += size_t(read);
    }
    return true;
}

// O_APPEND places the data; `length` serves only as the point to cut back to, so it must be the
// file's length before this call, with the lock held. If 30 of 80 bytes reach a file of 1000
// before an error, the cut goes back to 1000.
bool appendWhole(FileHandle file, int64_t length, const void* data, size_t count, int& error) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t done = 0;
    error = 0;
    while (done < count && error == 0) {
        const ssize_t put = ::write(fdOf(file), bytes + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        // A write of 0 sets no errno and would repeat forever, so it is reported as a full disk.
        if (put <= 0)
            error = put < 0 ? errno : ENOSPC;
        else
            done += size_t(put);
    }
    // A row that was written but not synced is treated as failed and cut off as well.
    if (error == 0 && ::fsync(fdOf(file)) != 0) error = errno;
    if (error == 0) return true;
    // A part of a row would glue the next one onto it.
    int cut;
    do
        cut = ::ftruncate(fdOf(file), off_t(length));
    while (cut != 0 && errno == EINTR);
    return false;
}

int64_t fileLength(FileHandle file) {
    struct stat info;
    return ::fstat(fdOf(file), &info) == 0 ? int64_t(info.st_size) : -1;
}

void closeFile(FileHandle file) {
    if (file != kNoFile) ::close(fdOf(file));
}

int lastError() {
    return errno;
}

std::string errorText(int error) {
    return std::strerror(error);
}

bool isPermissionError(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Only an atomic store, as a signal handler requires. The flag stays set and ends later waits too,
// until resumeWaits clears it.
void stopWaits() {
    waitsHalted.store(true);
}

void resumeWaits() {
    waitsHalted.store(false);
}

bool waitsStopped() {
    return waitsHalted.load();
}

// `stallSeconds` limits the time without a change in `watched`, not the whole wait: a holder that
// keeps writing may be waited for indefinitely.
LockResult lockExclusively(FileHandle file, const std::string& watched, int stallSeconds,
                           const LockWatch& watch, int& error) {
    using Clock = std::chrono::steady_clock;
    error = 0;
    Fingerprint last = fingerprintOf(watched);
    Clock::time_point unchangedSince = Clock::now();
    auto pause = kFirstRetry;
    for (;;) {
        if (::flock(fdOf(file), LOCK_EX | LOCK_NB) == 0) return LockResult::Locked;
        // An interrupted attempt is handled like a busy lock and tried again after the pause.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = errno;
            return LockResult::Failed;
        }
        // The pause has its first value only in the first round, so the callback runs at most
        // once, and not at all when the lock is free.
        if (pause == kFirstRetry && watch.waiting) watch.waiting(watch.context);
        // Tested after the attempt, so a free lock is still taken while waits are halted.
        if (waitsStopped()) return LockResult::Stopped;
        const Fingerprint now = fingerprintOf(watched);
        if (!(now == last)) {
            last = now;
            unchangedSince = Clock::now();
        } else if (Clock::now() - unchangedSince >= std::chrono::seconds(stallSeconds)) {
            return LockResult::Stalled;
        }
        std::this_thread::sleep_for(pause);
        // Doubles up to the limit: 2, 4, 8, 16, 32, then 50 ms from there on.
        pause = std::min(pause * 2, decltype(pause)(kLongestRetry));
    }
}

void unlockFile(FileHandle file) {
    ::flock(fdOf(file), LOCK_UN);
}

} // namespace platform
