// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/options.h"

#include "jobs/settingslists.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace {

// Turns the words after the program name into a ParseResult, mostly by looking them up in two
// tables, commands() and kOptions. parseCommandLine hands a line that starts with keys to
// parseKeys; on other lines it looks for help and version, then lets readArguments store the
// values in CliOptions and note in Parsed what was given. Only when all words are read does
// checkCommand hold those notes against the command's row, so options may stand before or after
// the command. A refusal travels up as a translated text and ends in usageError. The parsers,
// their error texts, the help and settingsLine share the same size and mirroring lists.
constexpr int kKiB = 1024;
constexpr int kMaxMapper = 255; // the iNES header holds eight bits of mapper number
// The device search reads ZUVUZU_ROOTS as a list with the platform's separator
// (';' on Windows, whose paths hold ':' after the drive letter).
constexpr QChar kRootsSeparator = QLatin1Char(platform::kRootsSeparator);

// Looks the text up at the time of the call. The context must be the one the QT_TRANSLATE_NOOP
// marks name, or the lookup misses and the English source comes back.
QString text(const char* source) {
    return QCoreApplication::translate("CommandLine", source);
}

// Which settings a command takes. The tool's own options (kCommon) are no
// settings: each goes with the commands its row lets it go with.
enum Setting : unsigned {
    // Zero, so that takeOption can or it into Parsed::settings without marking a setting. A common
    // option leaves its trace only in Parsed::options.
    kCommon = 0,
    kMapper = 1u << 0,
    kPrg = 1u << 1,
    kChr = 1u << 2,
    kMirroring = 1u << 3,
    kRam = 1u << 4,
    kAuto = 1u << 5,
};

// One command as the checks see it. `job` is set exactly for the rows of Command::Job, so a null
// `job` also means that there is no job kind to pass on. The row keeps only the address of its
// JobKindRow, which has to live as long as the table does.
struct CommandRow {
    const char* name;
    Command command;
    const JobKindRow* job; // a job command's row; null for the tool's own commands
    bool needsFile;
    unsigned settings;
    const char* why; // the reason a setting outside `settings` is refused; a job's names it as %1
};

// The settings a job command takes, from the settings its job runs with.
CommandRow jobCommand(const JobKindRow& row) {
    // Every job command needs a file. The settings start out empty, so a JobSettingsUsed value
    // without a case below would give a command that takes no setting.
    CommandRow command{row.command, Command::Job, &row, true, 0, ""};
    switch (row.settings) {
    case JobSettingsUsed::All:
        // With all six bits set, refusedSetting never asks this command for a reason, so `why` can
        // stay empty.
        command.settings = kMapper | kPrg | kChr | kMirroring | kRam | kAuto;
        break;
    case JobSettingsUsed::SaveRam:
        command.settings = kMapper | kRam | kAuto;
        command.why = QT_TRANSLATE_NOOP("CommandLine", "%1 takes only --mapper, --ram and --auto");
        break;
    case JobSettingsUsed::Image:
        // kAuto is left out along with the mapper and the sizes, so --auto is refused here for the
        // same reason as --prg.
        command.settings = kMirroring | kRam;
        command.why =
            QT_TRANSLATE_NOOP("CommandLine", "%1 takes the mapper and sizes from the image header");
        break;
    }
    return command;
}

// Info, the job commands in the order of their kinds, check-script; keys is
// read on its own.
const std::vector<CommandRow>& commands() {
    // Built once, at the first call, and not changed afterwards: findCommand hands out pointers
    // into this vector, and Parsed keeps one. The reasons are stored untranslated, since
    // QT_TRANSLATE_NOOP only marks them; refusalReason translates them when they are needed.
    static const std::vector<CommandRow> rows = [] {
        std::vector<CommandRow> all{
            {"info", Command::Info, nullptr, false, 0,
             QT_TRANSLATE_NOOP("CommandLine", "info reads the cartridge's own settings")}};
        int count = 0;
        // jobCommand stores the address of the row it is given, so pass it kinds[i] itself and not
        // a local copy.
        const JobKindRow* kinds = jobKindRows(count);
        for (int i = 0; i < count; ++i)
            if (isJobCommand(kinds[i])) all.push_back(jobCommand(kinds[i]));
        // This row has a file but no job, so the checks that ask about a job turn it down. Its two
        // sizes have a further rule of their own in refusedScriptSizes.
        all.push_back(
            {"check-script", Command::CheckScript, nullptr, true, kPrg | kChr,
             QT_TRANSLATE_NOOP("CommandLine", "check-script takes only --board, --prg and --chr")});
        return all;
    }();
    return rows;
}

// Only the reasons of job rows hold a %1, and QString::arg warns at run time about a text without
// a place marker. For read-ram the result is "read-ram takes only --mapper, --ram and --auto".
QString refusalReason(const CommandRow& command) {
    const QString why = text(command.why);
    return command.job && !why.isEmpty() ? why.arg(QLatin1String(command.name)) : why;
}

// The --header values.
struct HeaderRow {
    const char* name;
    HeaderFormat format;
};
// Matched exactly, so "INES" is refused, unlike the mirroring names, where case does not count.
// The error text below spells out both names by itself and has to follow a change to this table.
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

// The path is tied to the current folder at the time of parsing. Whether the file exists or can be
// written is not looked at here.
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
    // The ending is tested on the text as typed, because cleanPath has already taken a trailing
    // separator off `absolute`. So "roms/" names a folder even when none exists yet, while "roms"
    // does so only if the folder is there.
    return typed.endsWith(QLatin1Char('/')) || QFileInfo(absolute).isDir();
}

// "0 (none), 8, 16" for a size list.
QString sizeChoices(const ValueList& list) {
    // The lists hold bytes and the command line speaks KiB: a row of 8192 is shown as 8.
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
    // Both the comparison in parseMirroring and the printed choices use this form, so a name that
    // is offered is also one that is accepted.
    return QString::fromLatin1(row.name).toLower();
}

QString mirroringChoices() {
    QStringList choices;
    for (size_t i = 0; i < kMirroringList.count; ++i)
        choices << mirroringName(kMirroringList.rows[i]);
    return choices.join(QStringLiteral(", "));
}

// One to nine digits, without sign or spaces. The largest, 999999999, fits an int, so toInt does
// not fail on a text that passes.
bool isDecimal(const QString& value) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return digits.match(value).hasMatch();
}

// A size in KiB that must be in `list`; stores it in bytes.
bool parseSize(const QString& option, const QString& value, const ValueList& list, const char* what,
               int32_t* bytes, QString* error) {
    if (isDecimal(value)) {
        // The lookup is done in bytes: "16" searches for 16384. A number that is not in the list
        // gets the same error as a text that is no number.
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
    // isDecimal has to come first: toInt gives 0 for a text it cannot read, so "abc" would pass as
    // mapper 0. 255 is accepted and 256 refused.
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
        // Case is ignored on both sides; the stored value is the row's code, not its position in
        // the list.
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
    // The folder becomes the whole value of ZUVUZU_ROOTS, where a separator inside the name would
    // split it into two roots.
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

// Starts from a fresh result, so whatever options were read before the error are dropped and the
// caller gets only the message.
ParseResult usageError(const QString& message) {
    ParseResult result;
    result.kind = ParseResult::UsageError;
    result.message = message;
    return result;
}

// Reads the words by position, with args[0] being "keys", and does not consult kOptions; the one
// word with dashes that has a meaning here is --all.
ParseResult parseKeys(const QStringList& args) {
    ParseResult result;
    result.kind = ParseResult::Run;
    CliOptions& options = result.options;
    options.command = Command::Keys;
    // value(1) gives an empty text when there is no second word, so a bare "keys" falls through to
    // the last branch and its list of actions.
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
        // Made absolute one by one, in the order typed; files and folders are not told apart here.
        for (const QString& path : rest)
            options.keysArgs << QDir::cleanPath(QDir::current().absoluteFilePath(path));
    } else if (action == QLatin1String("forget")) {
        options.keysAction = KeysAction::Forget;
        // One to eight hex digits, so a key has at most 32 bits. "--all" can never match, so both
        // can share keysArgs without being confused.
        static const QRegularExpression key(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
        if (rest.size() != 1 ||
            (rest.first() != QLatin1String("--all") && !key.match(rest.first()).hasMatch()))
            return usageError(text(QT_TRANSLATE_NOOP(
                "CommandLine", "keys forget takes one key (hex, as keys list shows it) or "
                               "--all")));
        // Kept as typed, in either case and without padding; whoever reads it has to convert it
        // and to tell "--all" from a key.
        options.keysArgs = rest;
    } else {
        return usageError(
            text(QT_TRANSLATE_NOOP("CommandLine", "keys needs import, list or forget")));
    }
    return result;
}

// ---- the options, one row each ---------------------------------------------

// Stores an option's value in `options`; false with the reason in `error`.
using OptionHandler = bool (*)(const QString& name, const QString& value, CliOptions& options,
                               QString* error);
// The commands a common option goes with.
using GoesWith = bool (*)(const CommandRow& command);

// takeOption uses `takesValue` and `take` while reading; `goesWith` is asked afterwards, when the
// command is known, by refusedOption for common rows and by refusedSetting for the others. A row
// with a `goesWith` needs a `refusal`, since that text is then used without a null test. A row's
// place in kOptions is also its bit number in Parsed::options.
struct OptionRow {
    const char* name;
    Setting setting; // kCommon: an option of the tool, not a setting of the job
    bool takesValue;
    OptionHandler take;
    GoesWith goesWith;   // null: every command that takes its setting
    const char* refusal; // given where goesWith refuses the command
};

// The handlers write straight into CliOptions, so the last of several equal options wins:
// "--mapper 1 --mapper 4" leaves 4.
bool takeMapper(const QString&, const QString& value, CliOptions& options, QString* error) {
    return parseMapper(value, &options.settings.mmcType, error);
}
// The option's name is passed on because parseSize serves three options and quotes the name in its
// error.
bool takePrg(const QString& name, const QString& value, CliOptions& options, QString* error) {
    return parseSize(name, value, kPrgSizeList, "PRG", &options.settings.prgSize, error);
}
bool takeChr(const QString& name, const QString& value, CliOptions& options, QString* error) {
    return parseSize(name, value, kChrSizeList, "CHR", &options.settings.chrSize, error);
}
bool takeMirroring(const QString&, const QString& value, CliOptions& options, QString* error) {
    return parseMirroring(value, &options.settings.mirType, error);
}
bool takeRam(const QString& name, const QString& value, CliOptions& options, QString* error) {
    return parseSize(name, value, kRamSizeList, "save RAM", &options.settings.ramSize, error);
}
bool takeAuto(const QString&, const QString&, CliOptions& options, QString*) {
    options.autoSettings = true;
    return true;
}
// Sets both flags, so code that asks only for autoSettings treats --guess like --auto. Its row
// carries kAuto as well, which makes --guess clash with explicit settings in the same way.
bool takeGuess(const QString&, const QString&, CliOptions& options, QString*) {
    options.autoSettings = options.guessSettings = true;
    return true;
}
bool takeOldAdapter(const QString&, const QString&, CliOptions& options, QString*) {
    options.settings.oldAdapter = true;
    return true;
}
bool takeDevice(const QString&, const QString& value, CliOptions& options, QString* error) {
    return parseDevice(value, &options.deviceDir, error);
}
bool takeVerify(const QString&, const QString&, CliOptions& options, QString*) {
    options.settings.readTwice = true;
    return true;
}
bool takeStrict(const QString&, const QString&, CliOptions& options, QString*) {
    options.strict = true;
    return true;
}
bool takeHeader(const QString&, const QString& value, CliOptions& options, QString* error) {
    return parseHeader(value, &options.header, error);
}
bool takeManifest(const QString&, const QString& value, CliOptions& options, QString* error) {
    return parseManifest(value, &options.manifest, error);
}
// Any text is taken, as the board names are not known here; a wrong name is not noticed during
// parsing.
bool takeBoard(const QString&, const QString& value, CliOptions& options, QString*) {
    options.board = value;
    return true;
}

// A save-RAM read is always read twice; only a dump has more to check.
bool jobReadsIntoFile(const CommandRow& command) {
    // The null test has to come first in this and the next three checks: info and check-script
    // have no job row, and for them the answer is no.
    return command.job && readsIntoFile(*command.job);
}
bool jobHasVerdict(const CommandRow& command) {
    return command.job && command.job->hasVerdict;
}
bool jobMakesImage(const CommandRow& command) {
    return command.job && makesImage(*command.job);
}
bool jobListed(const CommandRow& command) {
    return command.job && command.job->listed;
}
bool checksScript(const CommandRow& command) {
    return command.command == Command::CheckScript;
}

// The refusals of the common options are checked in the table's order.
const OptionRow kOptions[] = {
    {"--mapper", kMapper, true, takeMapper, nullptr, nullptr},
    {"--prg", kPrg, true, takePrg, nullptr, nullptr},
    {"--chr", kChr, true, takeChr, nullptr, nullptr},
    {"--mirroring", kMirroring, true, takeMirroring, nullptr, nullptr},
    {"--ram", kRam, true, takeRam, nullptr, nullptr},
    {"--auto", kAuto, false, takeAuto, nullptr, nullptr},
    {"--old-adapter", kCommon, false, takeOldAdapter, nullptr, nullptr},
    {"--device", kCommon, true, takeDevice, nullptr, nullptr},
    {"--verify", kCommon, false, takeVerify, jobReadsIntoFile,
     QT_TRANSLATE_NOOP("CommandLine", "--verify goes with dump and read-ram only")},
    {"--strict", kCommon, false, takeStrict, jobHasVerdict,
     QT_TRANSLATE_NOOP("CommandLine", "--strict goes with dump and flash only")},
    {"--header", kCommon, true, takeHeader, jobMakesImage,
     QT_TRANSLATE_NOOP("CommandLine", "--header goes with dump only")},
    {"--manifest", kCommon, true, takeManifest, jobListed,
     QT_TRANSLATE_NOOP("CommandLine", "--manifest goes with dump, read-ram and flash only")},
    {"--board", kCommon, true, takeBoard, checksScript,
     QT_TRANSLATE_NOOP("CommandLine", "--board goes with check-script only")},
    // Part of the --auto setting: refused as --auto is, then on its own.
    {"--guess", kAuto, false, takeGuess, jobMakesImage,
     QT_TRANSLATE_NOOP("CommandLine", "--guess goes with dump only")},
};
constexpr int kOptionCount = int(sizeof kOptions / sizeof kOptions[0]);
static_assert(kOptionCount <= 32, "the options given are kept as bits of an unsigned");

// Returns the address of the row inside kOptions, which takeOption turns into a bit number by
// subtraction; a copy of the row would not do. Names must match in full, so a shortened "--mirror"
// is unknown.
const OptionRow* findOption(const QString& name) {
    for (const OptionRow& row : kOptions)
        if (name == QLatin1String(row.name)) return &row;
    return nullptr;
}

// Knows only the rows of commands(). keys has no row there, so it is understood only as the first
// word of the line, where parseCommandLine catches it.
const CommandRow* findCommand(const QString& name) {
    for (const CommandRow& row : commands())
        if (name == QLatin1String(row.name)) return &row;
    return nullptr;
}

QString commandNames() {
    QStringList names;
    for (const CommandRow& row : commands())
        names << QLatin1String(row.name);
    return names.join(QStringLiteral(", "));
}

// What the arguments have given so far.
struct Parsed {
    // Null until the first word that is no option. checkCommand refuses a line that leaves it
    // null, and the later checks rely on that and read through it without a test.
    const CommandRow* command = nullptr;
    // The words after the command, in order. takeFile removes the first if the command needs a
    // file; what is left then is reported as unexpected.
    QStringList positional;
    unsigned settings = 0; // the Setting bits given
    // Needed beside `settings`, because --auto and --guess share the bit kAuto and the common
    // options have no setting bit at all.
    unsigned options = 0;  // bit i: kOptions[i] given

    // The row's distance from the start of kOptions is its bit: --chr is the third row, index 2,
    // mask 4. `row` must therefore be a reference into kOptions itself.
    bool given(const OptionRow& row) const { return options & (1u << (&row - kOptions)); }
};

bool takePositional(const QString& arg, Parsed& parsed, QString* error) {
    // The first word that is no option names the command wherever it stands, so "--auto dump
    // a.nes" reads the same as "dump --auto a.nes".
    if (parsed.command) {
        parsed.positional << arg;
        return true;
    }
    parsed.command = findCommand(arg);
    if (!parsed.command)
        *error = text(QT_TRANSLATE_NOOP("CommandLine", "unknown command '%1'; the commands are %2"))
                     .arg(arg, commandNames());
    return parsed.command != nullptr;
}

// The option at args[i], "--name=value" or "--name value" (then i moves on
// to the value).
bool takeOption(const QStringList& args, int& i, CliOptions& options, Parsed& parsed,
                QString* error) {
    const QString& arg = args.at(i);
    QString name = arg;
    QString value;
    // Only the first equals sign splits: "--manifest=a=b.csv" gives the value "a=b.csv". A word
    // with a single dash is not split and is looked up whole.
    const int equals = arg.indexOf(QLatin1Char('='));
    const bool inlineValue = arg.startsWith(QLatin1String("--")) && equals > 0;
    if (inlineValue) {
        name = arg.left(equals);
        value = arg.mid(equals + 1);
    }
    const OptionRow* option = findOption(name);
    if (!option) {
        *error = text(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'")).arg(name);
        return false;
    }
    // An inline value counts as given even when empty: "--manifest=" passes here and is refused by
    // parseManifest.
    if (option->takesValue && !inlineValue) {
        if (i + 1 >= args.size()) {
            *error = text(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value")).arg(name);
            return false;
        }
        // Takes the next word whatever it looks like, so in "--board --auto" the board is called
        // "--auto". Moving `i` on keeps readArguments from reading that word a second time.
        value = args.at(++i);
    } else if (!option->takesValue && inlineValue) {
        *error = text(QT_TRANSLATE_NOOP("CommandLine", "%1 takes no value")).arg(name);
        return false;
    }
    if (!option->take(name, value, options, error)) return false;
    // Notes that the option was given, which its value cannot show: "--mapper 0" stores the
    // default and still has to be refused beside --auto.
    parsed.settings |= option->setting;
    parsed.options |= 1u << (option - kOptions);
    return true;
}

bool readArguments(const QStringList& args, CliOptions& options, Parsed& parsed, QString* error) {
    bool onlyPositional = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // A lone "-" counts as an ordinary word. After "--" every word does, which lets a file
        // name begin with a dash: "dump -- -game.nes".
        if (onlyPositional || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            if (!takePositional(arg, parsed, error)) return false;
        } else if (arg == QLatin1String("--")) {
            onlyPositional = true;
        } else if (!takeOption(args, i, options, parsed, error)) {
            return false;
        }
    }
    return true;
}

// The common options that do not go with the command.
QString refusedOption(const Parsed& parsed) {
    // --guess is passed over here, as its setting is kAuto; refusedSetting judges it. Options
    // without a `goesWith`, such as --device, are accepted with each command of the table.
    for (const OptionRow& row : kOptions)
        if (row.setting == kCommon && row.goesWith && parsed.given(row) &&
            !row.goesWith(*parsed.command))
            return text(row.refusal);
    return QString();
}

// The settings the command does not take, and settings given beside --auto.
QString refusedSetting(const Parsed& parsed) {
    const CommandRow& command = *parsed.command;
    for (const OptionRow& row : kOptions) {
        // Tests the setting, not the option: when only --guess was given, the row of --auto gets
        // past this line too.
        if (row.setting == kCommon || !(parsed.settings & row.setting)) continue;
        // For info the mask is 0, so the first setting given, in table order, ends here together
        // with the command's reason.
        if (!(command.settings & row.setting))
            return text(QT_TRANSLATE_NOOP("CommandLine", "%1 does not go with %2: %3"))
                .arg(QLatin1String(row.name), QLatin1String(command.name), refusalReason(command));
        // In "dump a.nes --auto --prg 32" the row of --prg arrives here with kAuto set, and the
        // message names --prg. The kAuto rows are exempt, or --auto would clash with itself.
        if (row.setting != kAuto && (parsed.settings & kAuto))
            return text(QT_TRANSLATE_NOOP(
                            "CommandLine",
                            "--auto takes the settings from the cartridge; it does not go "
                            "with %1"))
                .arg(QLatin1String(row.name));
        // given(row) is needed because --auto sets the same bit as --guess. A command that takes
        // kAuto but makes no image thus accepts --auto and refuses --guess.
        if (row.goesWith && parsed.given(row) && !row.goesWith(command)) return text(row.refusal);
    }
    return QString();
}

// check-script sizes only the board it is given.
QString refusedScriptSizes(const Parsed& parsed, CliOptions& options) {
    if (parsed.command->command != Command::CheckScript) return QString();
    // Used below without a null test, so the name here has to stay the one in kOptions.
    const OptionRow* board = findOption(QStringLiteral("--board"));
    if ((parsed.settings & (kPrg | kChr)) && !parsed.given(*board))
        return text(QT_TRANSLATE_NOOP("CommandLine",
                                      "--prg and --chr of check-script size the cartridge of "
                                      "--board; give --board NAME"));
    // settings.prgSize holds a value whether or not --prg was typed; these flags keep the two
    // cases apart. By the help text, a size left out means the largest the board takes.
    options.prgGiven = parsed.settings & kPrg;
    options.chrGiven = parsed.settings & kChr;
    return QString();
}

// The command's file, made absolute; a dump's may be a folder.
QString takeFile(Parsed& parsed, CliOptions& options) {
    const CommandRow& command = *parsed.command;
    // The words stay in `positional`, so checkCommand then refuses "info a.nes" with an unexpected
    // argument 'a.nes'.
    if (!command.needsFile) return QString();
    if (parsed.positional.isEmpty())
        return text(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a file"))
            .arg(QLatin1String(command.name));
    // Has to come before the name is made absolute, which would turn an empty name into the
    // current folder.
    if (parsed.positional.first().isEmpty())
        return text(QT_TRANSLATE_NOOP("CommandLine", "the file name is empty"));
    const QString typed = parsed.positional.takeFirst();
    options.file = QDir::cleanPath(QDir::current().absoluteFilePath(typed));
    if (jobMakesImage(command) && namesFolder(typed, options.file)) {
        options.folderTarget = true;
        // --guess meets this condition too, since it sets autoSettings. All options have been read
        // by now, so --auto may also follow the folder on the line.
        if (!options.autoSettings)
            return text(QT_TRANSLATE_NOOP(
                "CommandLine", "a folder as the dump's file takes the file name from the "
                               "catalogue: add --auto, or give a file name"));
    }
    return QString();
}

// The checks of a command line read through; the reason it is refused, or
// an empty text.
QString checkCommand(Parsed& parsed, CliOptions& options) {
    // Comes first because everything below reads through parsed.command.
    if (!parsed.command)
        return text(QT_TRANSLATE_NOOP("CommandLine", "no command given; the commands are %1"))
            .arg(commandNames());
    options.command = parsed.command->command;
    // For info and check-script options.job keeps its initial value and says nothing about the
    // command.
    if (parsed.command->job) options.job = parsed.command->job->kind;
    // The first refusal is the one reported, and each later step runs only if none came before.
    // takeFile has to precede the test for leftover words, as it takes the file out of them.
    QString refusal = refusedOption(parsed);
    if (refusal.isEmpty()) refusal = refusedScriptSizes(parsed, options);
    if (refusal.isEmpty()) refusal = refusedSetting(parsed);
    if (refusal.isEmpty()) refusal = takeFile(parsed, options);
    if (refusal.isEmpty() && !parsed.positional.isEmpty())
        refusal = text(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"))
                      .arg(parsed.positional.first());
    return refusal;
}

// Help and version win over everything else on the line.
bool asksForHelp(const QStringList& args, ParseResult& result) {
    // Goes over the raw words before any option is read, so help is shown even when other words
    // are wrong, and "--board --help" asks for help as well. If both are there, the earlier of
    // help and version decides.
    for (const QString& arg : args) {
        // Words after "--" are plain arguments, so "dump -- --help" means a file of that name.
        if (arg == QLatin1String("--")) break;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            result.kind = ParseResult::Help;
            return true;
        }
        if (arg == QLatin1String("--version")) {
            result.kind = ParseResult::Version;
            return true;
        }
    }
    return false;
}

} // namespace

QString settingsLine(const SettingsRecord& settings) {
    // The bare number stays in the line when the code is not in the mirroring list, so an unknown
    // code is still visible.
    QString mirroring = QString::number(settings.mirType);
    if (const ListEntry* row = kMirroringList.findValue(settings.mirType))
        mirroring = mirroringName(*row);
    // Written in the options' own spelling and units, so the line can be typed back as arguments:
    // a prgSize of 32768 appears as "--prg 32".
    return QStringLiteral("Settings: --mapper %1 --prg %2 --chr %3 --mirroring %4 --ram %5")
        .arg(settings.mmcType)
        .arg(settings.prgSize / kKiB)
        .arg(settings.chrSize / kKiB)
        .arg(mirroring)
        .arg(settings.ramSize / kKiB);
}

// Expects the arguments without the program's name. On an empty list value(0) is an empty text,
// and the line ends in the "no command given" error.
ParseResult parseCommandLine(const QStringList& args) {
    // keys must branch off before the tables are used, since neither the command nor its --all is
    // in them. With --help or -h on the line it goes on to asksForHelp instead.
    if (args.value(0) == QLatin1String("keys") && !args.contains(QLatin1String("--help")) &&
        !args.contains(QLatin1String("-h")))
        return parseKeys(args);
    ParseResult result;
    if (asksForHelp(args, result)) return result;
    result.kind = ParseResult::Run;
    Parsed parsed;
    QString error;
    if (!readArguments(args, result.options, parsed, &error)) return usageError(error);
    error = checkCommand(parsed, result.options);
    // An empty text means accepted, so every refusal in the checks must return a text that is not
    // empty.
    return error.isEmpty() ? result : usageError(error);
}

// In table order and with the common options. --help, --version and the --all of keys have no row
// and are therefore not in the list.
QStringList optionNames() {
    QStringList names;
    for (const OptionRow& row : kOptions)
        names << QLatin1String(row.name);
    return names;
}

QString helpText() {
    // The first arg call fills %1, the second fills %2 to %5 in one go, and a translation has to
    // keep all five markers. The size and mirroring choices come from the lists the parsers use;
    // commands, options and the defaults in brackets are plain text and must be edited along with
    // the tables.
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

// __DATE__ is the day this source was last compiled, so a build that does not recompile it keeps
// the earlier date.
QString versionText() {
    return QStringLiteral("norvo-cli 3.0 ") +
           text(QT_TRANSLATE_NOOP("CommandLine", "(built %1)")).arg(QStringLiteral(__DATE__)) +
           QLatin1Char('\n');
}
