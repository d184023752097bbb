// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// The checks a job makes of what it read or wrote: two reads of the same
// memory, a read-back against what was written, a dump against the
// catalogue, and the save-RAM backup before a write. Texts under the
// "FamicomThread" translation context.

constexpr int kCompareBank = 8192; // differences are named by 8 KiB bank

// The first offset where the two differ, or -1 when they are the same.
int firstDifference(const uint8_t* a, const uint8_t* b, int count);

// Where a read-back first differs from what the job holds, per memory (-1
// where it does not): PRG (or the save) from `expected` on, CHR after it.
struct ReadBackDifference {
    int prg = -1;
    int chr = -1;
    bool any() const { return prg >= 0 || chr >= 0; }
};
ReadBackDifference readBackDifference(const uint8_t* expected, const uint8_t* read, int prgBytes,
                                      int chrBytes);

// True when every byte equals the first (an empty slot reads 0xFF, a dirty
// contact often one value throughout).
bool allBytesEqual(const uint8_t* data, int count);

// "PRG bank 3 (offset 0x6000)": the 8 KiB bank of `offset` in `memory`.
QString bankAt(const char* memory, int offset);

// The line after a dump's checksums and whether the dump is verified: the
// built-in catalogue's verdict, or, when Info identified a row (its PRG and
// CHR checksums, PRG 0 for none) that the dump does not match, a warning
// naming that row. A dump that is another row exactly is that row, with a
// line that says Info's key named the wrong one.
struct DumpVerdict {
    QString line;
    bool verified = false;
    const char* status = nullptr; // the manifest's verification column
};
DumpVerdict dumpVerdict(uint32_t prgCrc, uint32_t prgSize, uint32_t chrCrc, uint32_t chrSize,
                        uint32_t identifiedPrgCrc, uint32_t identifiedChrCrc);

// Where the backup of a save goes: the user's data folder, "backups/", the
// `title` of the row Info identified for this cartridge (when empty, the
// catalogue title of the last-bank checksum `key`, or the key in
// hexadecimal) made safe as the dump's file names are (safeFileName), a blank
// and the local date and time: "Title (Region) 20270104-201500.sav".
QString saveBackupPath(uint32_t key, const QString& title = QString());

// Writes the backup; an empty text on success, else the line that says why.
// The folder is made when missing. A backup is never replaced or deleted.
QString writeSaveBackup(const QString& path, const uint8_t* data, int count);
