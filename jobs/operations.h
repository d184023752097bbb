// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/jobkinds.h"
#include "records/joblog.h"
#include "records/jobrecord.h"
#include "records/settingsrecord.h"

#include <QString>

class FamicomThread;

// The refusals before a file is chosen: logs "Please set ram size." and the
// separator for an operation that needs a save-RAM size when none is set.
bool checkBeforeFile(const JobKindRow& operation, const SettingsRecord& settings, JobLog& log);

// Everything between the chosen file and the start: an image's header check,
// its mapper selected through `select` (which updates `settings`), and
// prepareJob; the job then holds the row's kind. False after logging why, or
// for an image operation without a file.
bool prepareOperation(const JobKindRow& operation, FamicomThread& job,
                      const SettingsRecord& settings, SettingsSelector& select, const QString& path,
                      const QString& appDir, JobLog& log);

// The entry logged when the prepared job starts: the entry text, the file,
// and the settings the job runs with ("Settings: mapper 4, PRG 128 K, ...",
// the old adapter named when it is set).
QString entryLine(const JobKindRow& operation, const FamicomThread& job);

// The line for a job's outcome signal: ">Success!" for 1, ">Operation
// failure." for 0, and an empty text for any other value.
QString outcomeLine(int err);
