// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the save writer. As on Linux, the data go to a temporary file in the
// target's folder that takes the target's place only when complete and on the
// disk, so a failed save leaves the old file as it was.
#include "jobs/images.h"

#include <QDir>

#include <atomic>
#include <string>
#include <windows.h>

namespace {

// Where the data belong: the file a symbolic link points at, so the link
// stays a link to the new content.
std::wstring finalPath(const std::wstring& target) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return target;
    const HANDLE file = CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return target;
    std::wstring resolved(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, &resolved[0], DWORD(resolved.size()), 0);
    if (length >= resolved.size()) {
        resolved.resize(length);
        length = GetFinalPathNameByHandleW(file, &resolved[0], DWORD(resolved.size()), 0);
    }
    CloseHandle(file);
    if (length == 0 || length >= resolved.size()) return target;
    resolved.resize(length);
    return resolved;
}

// What the new content takes over from the file it replaces. Read-only stays
// out: a read-only target refuses the replacement, as Windows intends.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

struct Previous {
    bool exists = false;
    DWORD attributes = 0;
    FILETIME created{};
};

Previous previousFile(const std::wstring& target) {
    Previous previous;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(target.c_str(), GetFileExInfoStandard, &data)) return previous;
    previous.exists = true;
    previous.attributes = data.dwFileAttributes & kKeptAttributes;
    previous.created = data.ftCreationTime;
    return previous;
}

} // namespace

uint32_t writeLocalFile(const QString& path, const uint8_t* buffer, uint32_t count) {
    if (!buffer) return 0;
    const std::wstring target = finalPath(QDir::toNativeSeparators(path).toStdWString());
    static std::atomic<unsigned> serial{0};
    const std::wstring temporary = target + L".partial-" + std::to_wstring(GetCurrentProcessId()) +
                                   L"-" + std::to_wstring(serial++);
    // A Win32 handle writes bytes as they are: no 0x0A becomes 0D 0A, no 0x1A
    // ends the file.
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    uint32_t done = 0;
    while (done < count) {
        DWORD put = 0;
        if (!WriteFile(file, buffer + done, count - done, &put, nullptr) || put == 0) break;
        done += put;
    }
    // Not ReplaceFileW: where it fails half way it can leave a stray backup
    // file beside the target. The replacement takes over the old file's
    // creation time and attributes itself instead.
    const Previous previous = previousFile(target);
    bool kept = true;
    if (previous.exists) kept = SetFileTime(file, &previous.created, nullptr, nullptr) != 0;
    // The data must be on the disk before the name points at it.
    const bool synced = done == count && FlushFileBuffers(file);
    const bool closed = CloseHandle(file) != 0;
    if (kept && previous.attributes != 0)
        kept = SetFileAttributesW(temporary.c_str(), previous.attributes) != 0;
    if (!synced || !closed || !kept ||
        !MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return 0;
    }
    return count;
}

NewFile createLocalFile(const QString& path, const uint8_t* buffer, uint32_t count) {
    if (!buffer) return NewFile::Failed;
    const std::wstring target = QDir::toNativeSeparators(path).toStdWString();
    static std::atomic<unsigned> serial{0};
    const std::wstring temporary = target + L".partial-" + std::to_wstring(GetCurrentProcessId()) +
                                   L"-" + std::to_wstring(serial++);
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return NewFile::Failed;
    uint32_t done = 0;
    while (done < count) {
        DWORD put = 0;
        if (!WriteFile(file, buffer + done, count - done, &put, nullptr) || put == 0) break;
        done += put;
    }
    const bool synced = done == count && FlushFileBuffers(file);
    const bool closed = CloseHandle(file) != 0;
    // Without MOVEFILE_REPLACE_EXISTING the move fails where the name is taken.
    if (synced && closed && MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
        return NewFile::Created;
    const DWORD why = GetLastError();
    DeleteFileW(temporary.c_str());
    return synced && closed && (why == ERROR_ALREADY_EXISTS || why == ERROR_FILE_EXISTS)
               ? NewFile::NameTaken
               : NewFile::Failed;
}
