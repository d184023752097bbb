// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/joblog.h"
#include "records/jobrecord.h"
#include "records/settingsrecord.h"

#include <QString>

class FamicomThread;

// The job operations as the window's buttons and the tool's commands offer
// them: one row per job kind. Every text is looked up under the "MainTab"
// translation context.
struct JobOperation {
    enum FileMode { Save, Open };
    // The settings the job runs with, as its entry names them: a dump takes
    // every one, a flash the image's mapper and sizes, a save-RAM job the
    // mapper and the RAM size.
    enum SettingsUsed { AllSettings, ImageSettings, SaveRamSettings };

    JobKind kind;
    // Logged with the file path when the job starts.
    const char* entry;
    // Refused before a file is chosen without a save-RAM size.
    bool needsRamSize;
    // The file is an image whose header is checked and names the mapper.
    bool checksImage;
    FileMode fileMode;
    // The window's file dialog.
    const char* caption;
    const char* filter;
    SettingsUsed settingsUsed;
};

// The row of a job kind.
const JobOperation& jobOperation(JobKind kind);

// The refusals before a file is chosen: logs "Please set ram size." and the
// separator for an operation that needs a save-RAM size when none is set.
bool checkBeforeFile(const JobOperation& operation, const SettingsRecord& settings, JobLog& log);

// Everything between the chosen file and the start: an image's header check,
// its mapper selected through `select` (which updates `settings`), and
// prepareJob. False after logging why, or for an image operation without a
// file.
bool prepareOperation(const JobOperation& operation, FamicomThread& job,
                      const SettingsRecord& settings, SettingsSelector& select, const QString& path,
                      const QString& appDir, JobLog& log);

// The entry logged when the prepared job starts: the entry text, the file,
// and the settings the job runs with ("Settings: mapper 4, PRG 128 K, ...",
// the old adapter named when it is set).
QString entryLine(const JobOperation& operation, const FamicomThread& job);

// The line for a job's outcome signal: ">Success!" for 1, ">Operation
// failure." for 0, and an empty text for any other value.
QString outcomeLine(int err);
