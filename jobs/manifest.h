// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

// The collection manifest: a CSV file that gets one row per finished job.

// The verification column's values.
extern const char* const kStatusVerified;       // the catalogue row, or a read-back that matched
extern const char* const kStatusMismatch;       // a catalogue row matched in part only
extern const char* const kStatusNotInCatalogue; // neither chip is a catalogue row
extern const char* const kStatusAllBytesEqual;  // an empty slot or dirty contacts
extern const char* const kStatusNotVerified;    // nothing to compare with (a save)

// What a job that ended well made: the file written (or the existing one that
// holds the same bytes) and what the manifest records of it.
struct JobFacts {
    QString file;
    bool sameAsExisting = false;
    QString catalogueName; // the catalogue row the data are, or empty
    int mapper = 0;
    int prgSize = 0; // a save: its size
    int chrSize = 0;
    uint32_t prgCrc = 0;
    uint32_t chrCrc = 0; // left out of the row when there is no CHR
    uint32_t romCrc = 0; // PRG and CHR without the header
    QByteArray romSha1;  // 20 bytes
    const char* status = kStatusNotVerified;
};

// The header row, newline included.
QByteArray manifestHeader();

// One row: `job` is the command's name ("dump"), the time in UTC to the
// second. Fields are quoted as RFC 4180 wants where they hold a comma, a
// quote or a line break.
QByteArray manifestRow(const QDateTime& when, const QString& job, const JobFacts& facts);

// Appends the row, with the header first when the file is new or empty and a
// line break first when its last line has none. Each writer holds an
// exclusive lock for the check and its row; a write that fails is cut off
// again, so a row is whole or absent. The lock wait ends on a stop of waits
// (platform/files.h) or when its holder stalls. Only a regular file is
// written. An empty text on success, else the line to log.
// `waiting` gets the line to log when another program holds the lock.
QString appendManifestRow(const QString& path, const QByteArray& row,
                          const std::function<void(const QString&)>& waiting = {});
