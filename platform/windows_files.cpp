// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace platform {

namespace {

// Opens disk files for reading or appending, transfers whole blocks at explicit positions, and
// waits for an exclusive lock with a stall limit, all through Win32 handles. Both open functions
// go through openChecked, which refuses folders and anything that is not a disk file. An appender
// takes the lock, finds the length and passes it to appendWhole, which writes there and cuts back
// to it on failure. Lock waits poll rather than block, so they can notice progress in a watched
// file and the process-wide halt flag.
constexpr auto kFirstRetry = std::chrono::milliseconds(2);
constexpr auto kLongestRetry = std::chrono::milliseconds(50);
// LockFileEx's range: the whole of any file.
constexpr DWORD kWholeRange = MAXDWORD;

// Shared by all lock waits of the process; once set, it ends later waits too, until resumeWaits
// clears it.
std::atomic<bool> waitsHalted{false};

HANDLE toHandle(FileHandle file) {
    return reinterpret_cast<HANDLE>(file);
}

// Passing -1 makes the length include the terminating null: "ab" gives 3, and the final resize
// drops it to 2. A failed conversion gives an empty string.
std::wstring widened(const std::string& path) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, &wide[0], length);
    wide.resize(size_t(length - 1));
    return wide;
}

OpenResult resultOf(DWORD error) {
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return OpenResult::Missing;
    if (isPermissionError(int(error))) return OpenResult::Denied;
    return OpenResult::Failed;
}

// A named pipe, a console or a device answers GetFileType with something
// other than a disk file; a folder opens only with backup semantics.
OpenResult openChecked(const std::string& path, DWORD access, DWORD disposition, FileHandle& file) {
    // Set before the open, so that every failing return leaves the caller with no handle to close.
    file = kNoFile;
    // Sharing both reads and writes lets several programs hold the file open at once; the lock,
    // not the open, keeps them apart. Delete sharing is not granted, so the file cannot be removed
    // or renamed meanwhile.
    const HANDLE handle =
        CreateFileW(widened(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return resultOf(GetLastError());
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(handle);
        return OpenResult::NotRegular;
    }
    file = reinterpret_cast<FileHandle>(handle);
    return OpenResult::Opened;
}

// A snapshot compared to detect progress. Two missing files compare equal, while appearing,
// vanishing, or a new write time or length counts as a change.
struct Fingerprint {
    bool exists = false;
    FILETIME written{};
    DWORD sizeHigh = 0, sizeLow = 0;
    bool operator==(const Fingerprint& o) const {
        return exists == o.exists && written.dwLowDateTime == o.written.dwLowDateTime &&
               written.dwHighDateTime == o.written.dwHighDateTime && sizeHigh == o.sizeHigh &&
               sizeLow == o.sizeLow;
    }
};

// An empty path yields the same print as a missing file, so it never shows progress.
Fingerprint fingerprintOf(const std::string& path) {
    Fingerprint print;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (path.empty() || !GetFileAttributesExW(widened(path).c_str(), GetFileExInfoStandard, &data))
        return print;
    print.exists = true;
    print.written = data.ftLastWriteTime;
    print.sizeHigh = data.nFileSizeHigh;
    print.sizeLow = data.nFileSizeLow;
    return print;
}

} // namespace

OpenResult openRegularForRead(const std::string& path, FileHandle& file, int64_t& size) {
    const OpenResult result = openChecked(path, GENERIC_READ, OPEN_EXISTING, file);
    size = result == OpenResult::Opened ? fileLength(file) : 0;
    return result;
}

OpenResult openRegularForAppend(const std::string& path, FileHandle& file, bool& created) {
    // Write access, not append only: a failed row is cut off again. Each
    // write names its position, the end the lock holder found.
    const OpenResult result = openChecked(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, file);
    // Judged by length, so a file that already existed but is empty also counts as created.
    created = result == OpenResult::Opened && fileLength(file) == 0;
    return result;
}

// Reaching the end is success with a short `got`: 50 bytes asked at offset 80 of a 100-byte file
// give 20. On an error `got` still counts what arrived before it.
bool readFileAt(FileHandle file, int64_t offset, void* buffer, size_t count, size_t& got) {
    got = 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (got < count) {
        // The handle was not opened for overlapped work, so the call still completes before
        // returning; the structure only carries the position.
        OVERLAPPED at{};
        // The position travels as two 32-bit halves: 5368709120 (5 GiB) becomes OffsetHigh 1 and
        // Offset 1073741824.
        const uint64_t position = uint64_t(offset) + got;
        at.Offset = DWORD(position);
        at.OffsetHigh = DWORD(position >> 32);
        // ReadFile counts in 32 bits, so a larger request is split: 3 GiB is asked as 2147483647
        // bytes and then 1073741825.
        const DWORD ask = DWORD(std::min<size_t>(count - got, MAXDWORD / 2));
        DWORD read = 0;
        // With an explicit position, a read starting at the end of the file fails with
        // ERROR_HANDLE_EOF instead of delivering 0 bytes; that is a normal end here.
        if (!ReadFile(toHandle(file), bytes + got, ask, &read, &at))
            return GetLastError() == ERROR_HANDLE_EOF;
        if (read == 0) break;
        got += read;
    }
    return true;
}

// `length` is both where the row is written and where a failure cuts the file, so it must be the
// current end, found with the lock held. If 30 of 80 bytes reach a file of 1000 before an error,
// the end is set back to 1000.
bool appendWhole(FileHandle file, int64_t length, const void* data, size_t count, int& error) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t done = 0;
    error = 0;
    while (done < count && error == 0) {
        OVERLAPPED at{};
        const uint64_t position = uint64_t(length) + done;
        at.Offset = DWORD(position);
        at.OffsetHigh = DWORD(position >> 32);
        // A successful write of 0 bytes would repeat forever, so it is reported as a full disk.
        DWORD put = 0;
        if (!WriteFile(toHandle(file), bytes + done, DWORD(count - done), &put, &at))
            error = int(GetLastError());
        else if (put == 0)
            error = ERROR_DISK_FULL;
        else
            done += put;
    }
    // A row that was written but not flushed is treated as failed and cut off as well.
    if (error == 0 && !FlushFileBuffers(toHandle(file))) error = int(GetLastError());
    if (error == 0) return true;
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = length;
    SetFileInformationByHandle(toHandle(file), FileEndOfFileInfo, &end, sizeof end);
    return false;
}

int64_t fileLength(FileHandle file) {
    LARGE_INTEGER size{};
    return GetFileSizeEx(toHandle(file), &size) ? int64_t(size.QuadPart) : -1;
}

void closeFile(FileHandle file) {
    if (file != kNoFile) CloseHandle(toHandle(file));
}

int lastError() {
    return int(GetLastError());
}

// The system allocates the text, hence LocalFree. An error without a text gives its number, and
// the sentence ending is trimmed: "Access is denied." and its line break become "Access is
// denied".
std::string errorText(int error) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, DWORD(error), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length && text ? std::string(text, length) : std::to_string(error);
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == '.' || message.back() == ' '))
        message.pop_back();
    return message;
}

// A sharing violation counts as well: another program has the file open in a way that excludes
// this access.
bool isPermissionError(int error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT ||
           error == ERROR_SHARING_VIOLATION;
}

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
        // Zeroed, so the locked range starts at offset 0. While it is held, Windows also refuses
        // reads and writes of the range through other handles.
        OVERLAPPED whole{};
        if (LockFileEx(toHandle(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                       kWholeRange, kWholeRange, &whole))
            return LockResult::Locked;
        if (GetLastError() != ERROR_LOCK_VIOLATION) {
            error = int(GetLastError());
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

// Must name exactly the range that was locked, start and length, or Windows does not release it.
void unlockFile(FileHandle file) {
    OVERLAPPED whole{};
    UnlockFileEx(toHandle(file), 0, kWholeRange, kWholeRange, &whole);
}

} // namespace platform
