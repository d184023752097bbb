// SPDX-License-Identifier: GPL-3.0-or-later
// Files the programs open by a name they did not make themselves (images,
// saves, scripts, the key file, a manifest): opened without waiting on a FIFO
// or a device node, read only where they are regular files, and the locks
// between programs that share them. Paths are UTF-8.
#pragma once

#include "platform/platform.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

enum class OpenResult { Opened, Missing, NotRegular, Denied, Failed };

// Opens an existing file for reading. Links are followed; a FIFO, a device, a
// folder or a socket is refused without waiting for a writer (NotRegular).
// `size` is the file's length when opened.
OpenResult openRegularForRead(const std::string& path, FileHandle& file, int64_t& size);

// The same for appending: the file is made when missing (`created` says so).
OpenResult openRegularForAppend(const std::string& path, FileHandle& file, bool& created);

// Reads up to `count` bytes at `offset`, short reads continued; `got` is less
// than `count` only at the end of the file. False on a read error.
bool readFileAt(FileHandle file, int64_t offset, void* buffer, size_t count, size_t& got);

// Appends all of `count` bytes and puts them on the disk. On any failure the
// file is cut back to `length` (its size before), so nothing of them stays.
bool appendWhole(FileHandle file, int64_t length, const void* data, size_t count, int& error);

int64_t fileLength(FileHandle file);
void closeFile(FileHandle file);

// The error of the last call above that failed (errno, or GetLastError), and
// its text.
int lastError();
std::string errorText(int error);
// Whether it is a permission (or read-only file system) refusal.
bool isPermissionError(int error);

// Every wait for a lock of the process watches this flag: set from a signal
// handler (it is safe there) or by a Cancel, it ends the wait at its next
// try; the next job clears it.
void stopWaits();
void resumeWaits();
bool waitsStopped();

// How long a lock wait lasts while the file behind the lock does not change.
// A holder that works changes it within moments (a key file or a manifest row
// is a few hundred bytes), so only a holder that is stopped or hangs reaches
// this; every change starts the count again.
constexpr int kLockStallSeconds = 60;

enum class LockResult { Locked, Stopped, Stalled, Failed };

struct LockWatch {
    // Called once when the lock is found held, before the wait.
    void (*waiting)(void*) = nullptr;
    void* context = nullptr;
};

// Takes an exclusive lock on the open file: flock(2) or LockFileEx, which the
// system drops when the holder's process ends, so a lock is never stale. It
// is tried again every few milliseconds until it is free, the wait flag is
// set (Stopped), or `watched` (a path, empty for none) has not changed for
// `stallSeconds` (Stalled). `error` is set on Failed.
LockResult lockExclusively(FileHandle file, const std::string& watched, int stallSeconds,
                           const LockWatch& watch, int& error);
void unlockFile(FileHandle file);

} // namespace platform
