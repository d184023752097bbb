// SPDX-License-Identifier: GPL-3.0-or-later
// norvo-cli check-script: what a mapper script offers the host before it
// meets a cartridge, and with --board a dump through the virtual device in
// this process, bank by bank against the image the device carries.
#pragma once

#include "app/cli/options.h"
#include "records/jobkinds.h"

#include <QString>
#include <QStringList>

#include <vector>

// The job kinds and the entry points the host calls for each, in the order
// of the stages of the kind's job.
struct EntryPointRow {
    const char* name;
    bool chrStage; // called only when the cartridge has CHR memory
};

struct JobKindEntryPoints {
    const char* kind;
    std::vector<EntryPointRow> entryPoints;
};

const std::vector<JobKindEntryPoints>& jobKindEntryPoints();

// The Levenshtein distance of the two names, letter case ignored.
int nameDistance(const QString& a, const QString& b);

// Runs check-script; the tool's exit status (0 no problem found, 1 problems).
int checkScript(const CliOptions& options);
