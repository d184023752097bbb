// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: drive letters D: to Z:, device files read with
// FILE_FLAG_NO_BUFFERING so that every read reaches the device.
#include "platform/platform.h"

#include <windows.h>

#include <string>

namespace platform {

namespace {

// A:, B: and C: are floppy and system drive letters, never the device.
constexpr char kFirstLetter = 'D';
constexpr char kLastLetter = 'Z';

HANDLE toHandle(FileHandle file) {
    return reinterpret_cast<HANDLE>(file);
}

// Win32 marks a failed open with INVALID_HANDLE_VALUE; turning it into kNoFile here lets callers
// test for a single value.
FileHandle fromHandle(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(handle);
}

class WindowsSystem final : public System {
  public:
    std::vector<Volume> volumes() override {
        std::vector<Volume> found;
        // Roots taken from the environment replace the drive scan altogether; the two lists are
        // not merged.
        if (rootsFromEnvironment(found)) return found;
        const DWORD present = GetLogicalDrives();
        for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
            // Bit 0 of the mask stands for A:, so D: tests bit 3 (mask 8) and Z: bit 25.
            if ((present & (DWORD{1} << (letter - 'A'))) == 0) continue;
            const std::string root{letter, ':'};
            // GetDriveTypeA wants the trailing backslash, while the stored root stays in the short
            // form "D:".
            const std::string rootDirectory = root + "\\";
            found.push_back({root, GetDriveTypeA(rootDirectory.c_str()) == DRIVE_REMOVABLE});
        }
        return found;
    }

    std::string filePath(const std::string& root, const char* fileName) override {
        if (!root.empty() && (root.back() == '\\' || root.back() == '/')) return root + fileName;
        // "D:" must become "D:\name": without the backslash Windows would take "D:name" relative
        // to the current directory of that drive.
        return root + "\\" + fileName;
    }

    FileHandle openUnbuffered(const char* path) override {
        // Without buffering, the position, count and buffer address given to readAt must all be
        // multiples the device's sector size allows.
        return fromHandle(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr));
    }

    bool readAt(FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                uint32_t& delivered) override {
        delivered = 0;
        // With no high part the position is a signed 32-bit distance, so offsets must stay below 2
        // GiB.
        if (SetFilePointer(toHandle(file), static_cast<LONG>(position), nullptr, FILE_BEGIN) ==
            INVALID_SET_FILE_POINTER)
            return false;
        DWORD got = 0;
        if (!ReadFile(toHandle(file), buffer, count, &got, nullptr)) return false;
        // A read at the end of the file succeeds with fewer bytes than asked, so callers have to
        // compare `delivered` with `count`.
        delivered = got;
        return true;
    }

    FileHandle createForWrite(const char* path) override {
        // TRUNCATE_EXISTING empties a file that is already there and fails when there is none.
        return fromHandle(CreateFileA(path, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    }

    bool writeAll(FileHandle file, const uint8_t* data, uint32_t count,
                  uint32_t& written) override {
        written = 0;
        DWORD put = 0;
        if (!WriteFile(toHandle(file), data, count, &put, nullptr)) return false;
        // The device acts on a batch only when it arrives, and the host reads
        // the effect right after: nothing may wait in the file cache.
        if (!FlushFileBuffers(toHandle(file))) return false;
        // Set only after the flush, so a failed flush reports 0 bytes even if WriteFile took them
        // all.
        written = put;
        return true;
    }

    void close(FileHandle file) override { CloseHandle(toHandle(file)); }

    bool volumeOf(const std::string& directory, uint64_t& volume, uint64_t& node) override {
        std::string root = directory;
        // GetVolumeInformationA needs a root path that ends in a backslash; an empty directory
        // becomes "\", the root of the current drive.
        if (root.empty() || (root.back() != '\\' && root.back() != '/')) root += '\\';
        DWORD serial = 0;
        if (!GetVolumeInformationA(root.c_str(), nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
            return false;
        volume = serial;
        node = 0;
        return true;
    }

    bool volumeOfFile(FileHandle file, uint64_t& volume) override {
        BY_HANDLE_FILE_INFORMATION info;
        if (!GetFileInformationByHandle(toHandle(file), &info)) return false;
        // The same kind of serial number that volumeOf gives, so the two results can be compared.
        volume = info.dwVolumeSerialNumber;
        return true;
    }
};

} // namespace

// A file opened without sharing is the lock: Windows refuses a second open
// until the first handle is closed, also when the program ends.
ExclusiveLock::Result ExclusiveLock::acquire(const std::string& key, std::string& holder) {
    holder.clear();
    // Opening the file again would collide with our own unshared handle and come back as Busy.
    if (held() && key == key_) return Result::Acquired;
    // A lock on another key is given up first, and stays given up if the new one cannot be had.
    release();
    char folder[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathA(MAX_PATH, folder);
    // A result above MAX_PATH is the size needed, and the folder was not filled in.
    if (length == 0 || length > MAX_PATH) return Result::Failed;
    const std::string path = std::string(folder) + "norvo-reader-" + key + ".lock";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? Result::Busy : Result::Failed;
    const std::string note = std::to_string(GetCurrentProcessId()) + "\n";
    DWORD put = 0;
    // The open handle is the lock, so a failed write of the process id does not undo it.
    WriteFile(file, note.data(), static_cast<DWORD>(note.size()), &put, nullptr);
    handle_ = reinterpret_cast<FileHandle>(file);
    key_ = key;
    return Result::Acquired;
}

void ExclusiveLock::release() {
    if (!held()) return;
    CloseHandle(toHandle(handle_));
    handle_ = kNoFile;
    key_.clear();
}

System& native() {
    static WindowsSystem system;
    return system;
}

} // namespace platform
