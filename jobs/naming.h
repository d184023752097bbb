// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

// File names taken from the catalogue: safe on Linux and Windows file
// systems, and never written over an existing file.

// The longest file name, in bytes, that ext4 and NTFS both take (NTFS counts
// UTF-16 units, of which a UTF-8 byte string of this length never has more).
constexpr size_t kMaxFileNameBytes = 255;

// `stem` + `suffix` + "." + `extension` (no dot for an empty extension) as a
// file name: / \ * ? " < > | and control characters become "_", ": " becomes
// " - " and another ":" "-", trailing dots and spaces of the stem go (Windows
// drops them), a Windows device name (CON, NUL, COM1, ... also as "CON.tar")
// gets "_" appended, and the stem is cut at a character boundary so that the
// whole name fits in kMaxFileNameBytes. An empty stem becomes "unnamed". All
// texts are UTF-8.
std::string safeFileName(std::string_view stem, std::string_view extension,
                         std::string_view suffix = {});

QString safeFileName(const QString& stem, const QString& extension);

// The catalogue name of the row Info identified by its PRG and CHR
// checksums (CHR 0 for a board without CHR ROM), or an empty text for PRG 0
// or checksums that are no row. Rows with the same chips answer in catalogue
// order.
QString catalogueName(uint32_t identifiedPrgCrc, uint32_t identifiedChrCrc);

// How writing a file that must not replace another ended.
struct NewFileResult {
    enum Kind {
        Written,  // `path` is the new file
        SameDump, // `path` already held exactly these bytes; nothing was written
        Failed,
    };
    Kind kind = Failed;
    QString path;
};

// Writes the buffer as a new file named `stem`.`extension` in `folder`, or,
// where a file of that name holds other bytes, "`stem` (2).`extension`",
// " (3)" and so on: the first name that is free or holds the same bytes. A
// file made meanwhile by another program is never replaced.
NewFileResult writeNewNumberedFile(const QString& folder, const QString& stem,
                                   const QString& extension, const uint8_t* buffer, uint32_t count);
