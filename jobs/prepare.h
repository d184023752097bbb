// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/joblog.h"
#include "records/settingsrecord.h"

#include <QString>

class FamicomThread;

// The preparation shared by the window and the command-line tool. Every text
// is looked up under the "MainTab" translation context.

// appDir + "/mapper/" + mapper + ".nut".
QString mapperScriptPath(const QString& appDir, int mapper);

// Read RAM and Write RAM refuse to start without a save-RAM size: logs
// "Please set ram size." and the separator, returns false.
bool checkRamSize(const SettingsRecord& settings, JobLog& log);

// The image header check before a flash. On success stores the mapper number
// from the header and returns true; otherwise logs "ROM file length error." or
// "ROM File format not suppor." and returns false. An image shorter than its
// header's PRG and CHR sizes is refused with "ROM file length error." too.
bool checkImageHeader(const QString& path, int* mapper, JobLog& log);

// Whether the cartridge in the reader is still the one Info identified, by
// the last-bank key Info read from it.
enum class IdentityCheck {
    None,          // nothing is identified
    Holds,         // the reader shows Info's key
    Changed,       // it shows another key: the cartridge was swapped
    ReaderChanged, // the reader Info used is gone or was replaced
    Unread,        // no reader is open yet, or the read failed: the preparation decides
};
IdentityCheck checkIdentity(const SettingsRecord& settings);

// The line logged once when the cartridge shows another key than at Info.
QString cartridgeChangedLine();

// Checks the mapper script, copies the settings into the job record, opens the
// device if the operation table is not yet installed and reads the last-bank
// checksum; when that read falls short, finds and opens the device once
// more, and a second short read refuses the job. Returns false after logging what went wrong
// (nothing for an empty path with the script present). The identity Info gave
// goes into the job only when the reader is the same and shows Info's key;
// another key logs cartridgeChangedLine().
bool prepareJob(FamicomThread& job, const SettingsRecord& settings, const QString& path,
                const QString& appDir, JobLog& log);
