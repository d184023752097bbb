// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/options.h"

#include "jobs/settingslists.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int kKiB = 1024;
constexpr int kMaxMapper = 255; // the iNES header holds eight bits of mapper number
// The device search reads ZUVUZU_ROOTS as a list with the platform's separator
// (';' on Windows, whose paths hold ':' after the drive letter).
constexpr QChar kRootsSeparator = QLatin1Char(platform::kRootsSeparator);

QString text(const char* source) {
    return QCoreApplication::translate("CommandLine", source);
}

// Which settings a command takes; the common options go with every command.
enum Setting : unsigned {
    kCommon = 0,
    kMapper = 1u << 0,
    kPrg = 1u << 1,
    kChr = 1u << 2,
    kMirroring = 1u << 3,
    kRam = 1u << 4,
    kAuto = 1u << 5,
    kBoard = 1u << 6,
};

struct CommandRow {
    const char* name;
    Command command;
    bool needsFile;
    unsigned settings;
    const char* why; // the reason a setting outside `settings` is refused
};

const CommandRow kCommands[] = {
    {"info", Command::Info, false, 0,
     QT_TRANSLATE_NOOP("CommandLine", "info reads the cartridge's own settings")},
    {"dump", Command::Dump, true, kMapper | kPrg | kChr | kMirroring | kRam | kAuto, ""},
    {"read-ram", Command::ReadRam, true, kMapper | kRam | kAuto,
     QT_TRANSLATE_NOOP("CommandLine", "read-ram takes only --mapper, --ram and --auto")},
    {"write-ram", Command::WriteRam, true, kMapper | kRam | kAuto,
     QT_TRANSLATE_NOOP("CommandLine", "write-ram takes only --mapper, --ram and --auto")},
    {"flash", Command::Flash, true, kMirroring | kRam,
     QT_TRANSLATE_NOOP("CommandLine", "flash takes the mapper and sizes from the image header")},
    {"check-script", Command::CheckScript, true, kPrg | kChr | kBoard,
     QT_TRANSLATE_NOOP("CommandLine", "check-script takes only --board, --prg and --chr")},
};

struct OptionRow {
    const char* name;
    Setting setting;
    bool takesValue;
};

const OptionRow kOptions[] = {
    {"--mapper", kMapper, true},       {"--prg", kPrg, true},        {"--chr", kChr, true},
    {"--mirroring", kMirroring, true}, {"--ram", kRam, true},        {"--auto", kAuto, false},
    {"--old-adapter", kCommon, false}, {"--device", kCommon, true},  {"--board", kBoard, true},
    {"--verify", kCommon, false},      {"--strict", kCommon, false}, {"--manifest", kCommon, true},
    {"--header", kCommon, true},       {"--guess", kAuto, false},
};

// The --header values.
struct HeaderRow {
    const char* name;
    HeaderFormat format;
};
const HeaderRow kHeaders[] = {{"ines", HeaderFormat::Ines}, {"nes2", HeaderFormat::Nes20}};

bool parseHeader(const QString& value, HeaderFormat* format, QString* error) {
    for (const HeaderRow& row : kHeaders) {
        if (value == QLatin1String(row.name)) {
            *format = row.format;
            return true;
        }
    }
    *error =
        text(QT_TRANSLATE_NOOP("CommandLine", "--header %1: not a header format; use ines or nes2"))
            .arg(value);
    return false;
}

bool parseManifest(const QString& value, QString* path, QString* error) {
    if (value.isEmpty()) {
        *error = text(QT_TRANSLATE_NOOP("CommandLine", "--manifest needs a file"));
        return false;
    }
    *path = QDir::cleanPath(QDir::current().absoluteFilePath(value));
    return true;
}

// A folder as a dump's file: one that exists, or a name that ends in a
// separator (Windows also takes a backslash).
bool namesFolder(const QString& typed, const QString& absolute) {
#ifdef _WIN32
    if (typed.endsWith(QLatin1Char('\\'))) return true;
#endif
    return typed.endsWith(QLatin1Char('/')) || QFileInfo(absolute).isDir();
}

const OptionRow* findOption(const QString& name) {
    for (const OptionRow& row : kOptions)
        if (name == QLatin1String(row.name)) return &row;
    return nullptr;
}

const CommandRow* findCommand(const QString& name) {
    for (const CommandRow& row : kCommands)
        if (name == QLatin1String(row.name)) return &row;
    return nullptr;
}

QString commandNames() {
    QStringList names;
    for (const CommandRow& row : kCommands)
        names << QLatin1String(row.name);
    return names.join(QStringLiteral(", "));
}

// "0 (none), 8, 16" for a size list.
QString sizeChoices(const ValueList& list) {
    QStringList choices;
    for (size_t i = 0; i < list.count; ++i) {
        const int kib = list.rows[i].value / kKiB;
        choices << (kib == 0 ? text(QT_TRANSLATE_NOOP("CommandLine", "0 (none)"))
                             : QString::number(kib));
    }
    return choices.join(QStringLiteral(", "));
}

// The mirroring names as typed on a command line: the list's names in lower case.
QString mirroringName(const ListEntry& row) {
    return QString::fromLatin1(row.name).toLower();
}

QString mirroringChoices() {
    QStringList choices;
    for (size_t i = 0; i < kMirroringList.count; ++i)
        choices << mirroringName(kMirroringList.rows[i]);
    return choices.join(QStringLiteral(", "));
}

bool isDecimal(const QString& value) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return digits.match(value).hasMatch();
}

// A size in KiB that must be in `list`; stores it in bytes.
bool parseSize(const QString& option, const QString& value, const ValueList& list, const char* what,
               int32_t* bytes, QString* error) {
    if (isDecimal(value)) {
        if (const ListEntry* row = list.findValue(value.toInt() * kKiB)) {
            *bytes = row->value;
            return true;
        }
    }
    *error = text(QT_TRANSLATE_NOOP("CommandLine", "%1 %2: not a %3 size; use one of %4 (KiB)"))
                 .arg(option, value, QLatin1String(what), sizeChoices(list));
    return false;
}

bool parseMapper(const QString& value, int32_t* mapper, QString* error) {
    if (isDecimal(value) && value.toInt() <= kMaxMapper) {
        *mapper = value.toInt();
        return true;
    }
    *error = text(QT_TRANSLATE_NOOP("CommandLine", "--mapper %1: not a mapper number; use 0 to %2"))
                 .arg(value)
                 .arg(kMaxMapper);
    return false;
}

bool parseMirroring(const QString& value, int32_t* code, QString* error) {
    for (size_t i = 0; i < kMirroringList.count; ++i) {
        if (value.compare(mirroringName(kMirroringList.rows[i]), Qt::CaseInsensitive) == 0) {
            *code = kMirroringList.rows[i].value;
            return true;
        }
    }
    *error =
        text(QT_TRANSLATE_NOOP("CommandLine", "--mirroring %1: not a mirroring; use one of %2"))
            .arg(value, mirroringChoices());
    return false;
}

bool parseDevice(const QString& value, QString* dir, QString* error) {
    if (value.isEmpty()) {
        *error = text(QT_TRANSLATE_NOOP("CommandLine", "--device needs a folder"));
        return false;
    }
    if (value.contains(kRootsSeparator)) {
#ifdef _WIN32
        *error = text(QT_TRANSLATE_NOOP("CommandLine",
                                        "--device %1: a folder name with ';' cannot be used"))
                     .arg(value);
#else
        *error = text(QT_TRANSLATE_NOOP("CommandLine",
                                        "--device %1: a folder name with ':' cannot be used"))
                     .arg(value);
#endif
        return false;
    }
    *dir = QDir::cleanPath(QDir::current().absoluteFilePath(value));
    return true;
}

ParseResult usageError(const QString& message) {
    ParseResult result;
    result.kind = ParseResult::UsageError;
    result.message = message;
    return result;
}

ParseResult parseKeys(const QStringList& args) {
    ParseResult result;
    result.kind = ParseResult::Run;
    CliOptions& options = result.options;
    options.command = Command::Keys;
    const QString action = args.value(1);
    const QStringList rest = args.mid(2);
    if (action == QLatin1String("list")) {
        options.keysAction = KeysAction::List;
        if (!rest.isEmpty())
            return usageError(
                text(QT_TRANSLATE_NOOP("CommandLine", "keys list takes no arguments")));
    } else if (action == QLatin1String("import")) {
        options.keysAction = KeysAction::Import;
        if (rest.isEmpty())
            return usageError(text(QT_TRANSLATE_NOOP(
                "CommandLine", "keys import needs .nes files or folders that hold them")));
        for (const QString& path : rest)
            options.keysArgs << QDir::cleanPath(QDir::current().absoluteFilePath(path));
    } else if (action == QLatin1String("forget")) {
        options.keysAction = KeysAction::Forget;
        static const QRegularExpression key(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
        if (rest.size() != 1 ||
            (rest.first() != QLatin1String("--all") && !key.match(rest.first()).hasMatch()))
            return usageError(text(QT_TRANSLATE_NOOP(
                "CommandLine", "keys forget takes one key (hex, as keys list shows it) or "
                               "--all")));
        options.keysArgs = rest;
    } else {
        return usageError(
            text(QT_TRANSLATE_NOOP("CommandLine", "keys needs import, list or forget")));
    }
    return result;
}

} // namespace

QString settingsLine(const SettingsRecord& settings) {
    QString mirroring = QString::number(settings.mirType);
    if (const ListEntry* row = kMirroringList.findValue(settings.mirType))
        mirroring = mirroringName(*row);
    return QStringLiteral("Settings: --mapper %1 --prg %2 --chr %3 --mirroring %4 --ram %5")
        .arg(settings.mmcType)
        .arg(settings.prgSize / kKiB)
        .arg(settings.chrSize / kKiB)
        .arg(mirroring)
        .arg(settings.ramSize / kKiB);
}

ParseResult parseCommandLine(const QStringList& args) {
    if (args.value(0) == QLatin1String("keys") && !args.contains(QLatin1String("--help")) &&
        !args.contains(QLatin1String("-h")))
        return parseKeys(args);

    // Help and version win over everything else on the line.
    for (const QString& arg : args) {
        if (arg == QLatin1String("--")) break;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            ParseResult result;
            result.kind = ParseResult::Help;
            return result;
        }
        if (arg == QLatin1String("--version")) {
            ParseResult result;
            result.kind = ParseResult::Version;
            return result;
        }
    }

    ParseResult result;
    result.kind = ParseResult::Run;
    CliOptions& options = result.options;
    const CommandRow* command = nullptr;
    QStringList positional;
    unsigned given = 0;
    bool onlyPositional = false;
    bool headerGiven = false;

    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (onlyPositional || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            if (!command) {
                command = findCommand(arg);
                if (!command)
                    return usageError(
                        text(QT_TRANSLATE_NOOP("CommandLine",
                                               "unknown command '%1'; the commands are %2"))
                            .arg(arg, commandNames()));
            } else {
                positional << arg;
            }
            continue;
        }
        if (arg == QLatin1String("--")) {
            onlyPositional = true;
            continue;
        }
        QString name = arg;
        QString value;
        bool inlineValue = false;
        const int equals = arg.indexOf(QLatin1Char('='));
        if (arg.startsWith(QLatin1String("--")) && equals > 0) {
            name = arg.left(equals);
            value = arg.mid(equals + 1);
            inlineValue = true;
        }
        const OptionRow* option = findOption(name);
        if (!option)
            return usageError(
                text(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'")).arg(name));
        if (option->takesValue && !inlineValue) {
            if (i + 1 >= args.size())
                return usageError(
                    text(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value")).arg(name));
            value = args.at(++i);
        } else if (!option->takesValue && inlineValue) {
            return usageError(
                text(QT_TRANSLATE_NOOP("CommandLine", "%1 takes no value")).arg(name));
        }

        QString error;
        bool ok = true;
        switch (option->setting) {
        case kMapper:
            ok = parseMapper(value, &options.settings.mmcType, &error);
            break;
        case kPrg:
            ok = parseSize(name, value, kPrgSizeList, "PRG", &options.settings.prgSize, &error);
            break;
        case kChr:
            ok = parseSize(name, value, kChrSizeList, "CHR", &options.settings.chrSize, &error);
            break;
        case kMirroring:
            ok = parseMirroring(value, &options.settings.mirType, &error);
            break;
        case kRam:
            ok =
                parseSize(name, value, kRamSizeList, "save RAM", &options.settings.ramSize, &error);
            break;
        case kAuto:
            options.autoSettings = true;
            if (name == QLatin1String("--guess")) options.guessSettings = true;
            break;
        case kBoard:
            options.board = value;
            break;
        default:
            if (name == QLatin1String("--old-adapter"))
                options.settings.oldAdapter = true;
            else if (name == QLatin1String("--verify"))
                options.settings.readTwice = true;
            else if (name == QLatin1String("--strict"))
                options.strict = true;
            else if (name == QLatin1String("--header"))
                ok = headerGiven = parseHeader(value, &options.header, &error);
            else if (name == QLatin1String("--manifest"))
                ok = parseManifest(value, &options.manifest, &error);
            else
                ok = parseDevice(value, &options.deviceDir, &error);
            break;
        }
        if (!ok) return usageError(error);
        given |= option->setting;
    }

    if (!command)
        return usageError(
            text(QT_TRANSLATE_NOOP("CommandLine", "no command given; the commands are %1"))
                .arg(commandNames()));
    options.command = command->command;

    // A save-RAM read is always read twice; only a dump has more to check.
    if (options.settings.readTwice && command->command != Command::Dump &&
        command->command != Command::ReadRam)
        return usageError(
            text(QT_TRANSLATE_NOOP("CommandLine", "--verify goes with dump and read-ram only")));
    if (options.strict && command->command != Command::Dump && command->command != Command::Flash)
        return usageError(
            text(QT_TRANSLATE_NOOP("CommandLine", "--strict goes with dump and flash only")));
    if (headerGiven && command->command != Command::Dump)
        return usageError(text(QT_TRANSLATE_NOOP("CommandLine", "--header goes with dump only")));
    if (!options.manifest.isEmpty() && command->command != Command::Dump &&
        command->command != Command::ReadRam && command->command != Command::Flash)
        return usageError(text(QT_TRANSLATE_NOOP(
            "CommandLine", "--manifest goes with dump, read-ram and flash only")));
    if ((given & kBoard) && command->command != Command::CheckScript)
        return usageError(
            text(QT_TRANSLATE_NOOP("CommandLine", "--board goes with check-script only")));
    if (command->command == Command::CheckScript) {
        if ((given & (kPrg | kChr)) && !(given & kBoard))
            return usageError(text(QT_TRANSLATE_NOOP(
                "CommandLine", "--prg and --chr of check-script size the cartridge of "
                               "--board; give --board NAME")));
        options.prgGiven = given & kPrg;
        options.chrGiven = given & kChr;
    }
    for (const OptionRow& row : kOptions) {
        if (row.setting == kCommon || !(given & row.setting)) continue;
        if (!(command->settings & row.setting))
            return usageError(text(QT_TRANSLATE_NOOP("CommandLine", "%1 does not go with %2: %3"))
                                  .arg(QLatin1String(row.name), QLatin1String(command->name),
                                       text(command->why)));
        if (row.setting != kAuto && (given & kAuto))
            return usageError(
                text(QT_TRANSLATE_NOOP(
                         "CommandLine",
                         "--auto takes the settings from the cartridge; it does not go "
                         "with %1"))
                    .arg(QLatin1String(row.name)));
    }
    if (options.guessSettings && command->command != Command::Dump)
        return usageError(text(QT_TRANSLATE_NOOP("CommandLine", "--guess goes with dump only")));
    if (command->needsFile) {
        if (positional.isEmpty())
            return usageError(text(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a file"))
                                  .arg(QLatin1String(command->name)));
        if (positional.first().isEmpty())
            return usageError(text(QT_TRANSLATE_NOOP("CommandLine", "the file name is empty")));
        const QString typed = positional.takeFirst();
        options.file = QDir::cleanPath(QDir::current().absoluteFilePath(typed));
        if (command->command == Command::Dump && namesFolder(typed, options.file)) {
            options.folderTarget = true;
            if (!options.autoSettings)
                return usageError(text(QT_TRANSLATE_NOOP(
                    "CommandLine", "a folder as the dump's file takes the file name from the "
                                   "catalogue: add --auto, or give a file name")));
        }
    }
    if (!positional.isEmpty())
        return usageError(text(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"))
                              .arg(positional.first()));
    return result;
}

QString helpText() {
    return text(
               QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "Usage: norvo-cli COMMAND [FILE] [OPTIONS]\n"
                   "\n"
                   "Runs the jobs of the Norvo Driver window on a DE Zuvuzu cartridge\n"
                   "reader/writer.\n"
                   "\n"
                   "Commands:\n"
                   "  info               identify the inserted cartridge\n"
                   "  dump FILE.nes      dump the cartridge into an iNES image\n"
                   "  dump DIR/ --auto   the same into DIR, the file named after the catalogue\n"
                   "  read-ram FILE.sav  read the battery save RAM into a file\n"
                   "  write-ram FILE.sav write a save file into the save RAM\n"
                   "  flash FILE.nes     write an image onto a rewritable cartridge\n"
                   "  check-script FILE.nut  compile a mapper script, list its entry points\n"
                   "  keys import FILE.nes|DIR...  learn the last-bank keys of your own dumps\n"
                   "  keys list          show the remembered last-bank keys\n"
                   "  keys forget KEY|--all  drop one remembered key, or all of them\n"
                   "\n"
                   "Settings (defaults in brackets):\n"
                   "  --mapper N         iNES mapper number, 0 to %1 [0]\n"
                   "  --prg KIB          PRG size: %2 [16]\n"
                   "  --chr KIB          CHR size: %3 [0]\n"
                   "  --mirroring MODE   %4 [auto]\n"
                   "  --ram KIB          save RAM size: %5 [0]\n"
                   "  --auto             identify the cartridge first and use its settings\n"
                   "  --guess            dump: as --auto, and for a cartridge in no catalogue\n"
                   "                     take the board guess that info prints\n"
                   "  --verify           dump: read every window twice, and again until two\n"
                   "                     reads agree (at most 8); no file where one never does\n"
                   "  --strict           dump: exit status 3 when the file is written but not\n"
                   "                     verified (not in the catalogue, a mismatch, all bytes\n"
                   "                     equal); flash: when nothing read the flash back\n"
                   "  --header FORMAT    dump: ines or nes2 (NES 2.0) [ines]\n"
                   "  --manifest FILE    dump, read-ram, flash: append a row for the job to the\n"
                   "                     CSV collection manifest FILE\n"
                   "A dump into a folder never replaces a file: one that holds the same bytes is\n"
                   "kept and nothing is written, else the name gets \" (2)\", \" (3)\" and so on.\n"
                   "dump takes every setting; read-ram and write-ram take --mapper, --ram and\n"
                   "--auto; flash takes --mirroring and --ram (the image header gives the rest).\n"
                   "check-script takes --board NAME: dump the virtual device's board NAME through\n"
                   "the script in this process (no reader needed), its cartridge sized by --prg\n"
                   "and --chr or else the largest the board takes.\n"
                   "\n"
                   "info and --auto search the catalogue by reading the cartridge when its\n"
                   "last-bank key is neither built in nor remembered; info then prints the\n"
                   "settings --auto would use.\n"
                   "\n"
                   "Common options:\n"
                   "  --old-adapter      enable old NES adapter support\n"
                   "  --device DIR       use DIR as the device's root instead of searching\n"
                   "  --help             show this help and exit\n"
                   "  --version          show the version and exit\n"
                   "\n"
                   "The log goes to standard output, progress to standard error when it is a\n"
                   "terminal. Exit status: 0 success, 1 operation failure or refusal, 2 usage\n"
                   "error, 3 (with --strict) a dump written but not verified, 129, 130 and 143\n"
                   "a job stopped by SIGHUP, Ctrl-C (SIGINT) and SIGTERM. Ctrl-C stops a dump\n"
                   "or save-RAM read and writes no file. While the cartridge is written, the\n"
                   "first Ctrl-C lets the job finish writing and checking it; the second stops\n"
                   "it, the cartridge half written. write-ram first backs the cartridge's\n"
                   "save up into the data folder's backups/, never deleted by the program.\n"))
        .arg(kMaxMapper)
        .arg(sizeChoices(kPrgSizeList), sizeChoices(kChrSizeList), mirroringChoices(),
             sizeChoices(kRamSizeList));
}

QString versionText() {
    return QStringLiteral("norvo-cli 3.0 ") +
           text(QT_TRANSLATE_NOOP("CommandLine", "(built %1)")).arg(QStringLiteral(__DATE__)) +
           QLatin1Char('\n');
}
