// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/images.h"
#include "records/jobkinds.h"
#include "records/settingsrecord.h"

#include <QString>
#include <QStringList>

// The tool's own commands, and Job: the job of a kind's row, the command
// named by the row.
enum class Command { Info, Job, CheckScript, Keys };

// The kinds the tool runs as job commands: those that take a file.
inline bool isJobCommand(const JobKindRow& row) {
    return row.file != JobFile::None;
}
// A job that reads the cartridge into a file it makes: a dump, a save read.
inline bool readsIntoFile(const JobKindRow& row) {
    return row.readsCartridge() && row.file == JobFile::Makes;
}
// A job that makes an image: its header has a format, the catalogue can name
// its file and a board guess can size it.
inline bool makesImage(const JobKindRow& row) {
    return row.hasHeader() && row.file == JobFile::Makes;
}

// What `keys` does with the remembered last-bank keys.
enum class KeysAction { Import, List, Forget };

// What one invocation asks for: the operation, its file and the settings the
// settings panel would hold.
struct CliOptions {
    Command command = Command::Info;
    JobKind job = kJobDump;     // the job of Command::Job
    QString file;               // absolute; empty for info
    SettingsRecord settings;    // the panel's initial values unless given
    bool autoSettings = false;  // run Info first and take the settings it fills
    bool guessSettings = false; // dump --guess: also the board guess of an unknown cartridge
    QString deviceDir;          // absolute; empty: search the removable drives
    QString board;              // check-script --board: the virtual device's board
    bool prgGiven = false;      // check-script: --prg or --chr replace the board's sizes
    bool chrGiven = false;
    KeysAction keysAction = KeysAction::List;
    QStringList keysArgs; // import: files and folders (absolute); forget: the key or --all
    bool strict = false;  // dump: exit status 3 for a file that is not verified
    // dump: `file` is a folder; the file in it is named after the catalogue row
    bool folderTarget = false;
    HeaderFormat header = HeaderFormat::Ines; // dump: --header
    QString manifest;                         // absolute; empty: no manifest row
};

struct ParseResult {
    enum Kind { Run, Help, Version, UsageError };
    Kind kind = UsageError;
    CliOptions options;
    QString message; // why the command line is not usable
};

// Reads the arguments that follow the program name.
ParseResult parseCommandLine(const QStringList& args);

QString helpText();

// The options, as typed: "--mapper", "--prg", ...
QStringList optionNames();

// The settings of a record as options that can be pasted onto a command line:
// "Settings: --mapper 1 --prg 128 --chr 0 --mirroring horizontal --ram 8".
QString settingsLine(const SettingsRecord& settings);
QString versionText();
