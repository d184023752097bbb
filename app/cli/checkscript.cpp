// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/checkscript.h"

#include "app/cli/checkboard.h"
#include "app/cli/exitstatus.h"
#include "script/compiledform.h"
#include "script/scripthost.h"
#include "script/vmmemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <squirrel.h>

#include <sqstdaux.h>
#include <sqstdio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>

// Checks a mapper script without a cartridge and prints what it offers each kind of job.
// checkScript first refuses files that cannot load, then inspect runs the script's top level in a
// limited VM and gathers its functions, prints and errors in an Inspection. The report functions
// compare those functions with the entry points from jobKindEntryPoints and add what is wrong to
// one list of problems. With a board given, the problems of a virtual dump join that list. The
// list is printed last and decides the exit status; checkOut writes each line to standard output
// as UTF-8.
void checkOut(const QString& line) {
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

namespace {

void out(const QString& line) {
    checkOut(line);
}

// The host calls every entry point with the job handle and two integers.
constexpr SQInteger kEntryArguments = 3;
// The host calls power_on with the job handle alone, after a stopped job.
constexpr SQInteger kPowerOnArguments = 1;
// Kept apart from the job kinds' entry points, since it belongs to no stage and takes a different
// number of parameters.
const char kPowerOn[] = "power_on";
// A name this close to an entry point, and not one itself, is taken for a
// misspelling; shorter names need to be closer.
constexpr int kMisspeltDistance = 2;
// Names with fewer characters than this may differ by one edit only, as two edits would change too
// much of a short name.
constexpr int kShortName = 6;

// The natives every job kind registers before the script is loaded; a
// script function of the same name replaces the native.
const char* const kNativeNames[] = {"cpu_write", "cpu_read",        "ppu_read",
                                    "ppu_write", "flash_configure", "cpu_write_flash",
                                    "prg_flash", "chr_flash",       "ram_read_write"};

// The kinds as the report names them, each with the entry points of its
// job's stages; a save write calls those of a save read.
struct KindLabel {
    // Stored untranslated, because the table is built before a translator can be asked; text()
    // translates it when a line is printed.
    const char* name;
    JobKind kind;
};
const KindLabel kKindLabels[] = {
    {QT_TRANSLATE_NOOP("CheckScript", "dump"), kJobDump},
    {QT_TRANSLATE_NOOP("CheckScript", "flash"), kJobFlash},
    {QT_TRANSLATE_NOOP("CheckScript", "read/write RAM"), kJobReadRam},
};

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and returns the source text.
QString text(const char* source) {
    return QCoreApplication::translate("CheckScript", source);
}

// ---- the script on its own ------------------------------------------------

struct Inspection {
    // Set by compileError, or by runTopLevel when loading fails without a compiler message.
    QString loadError;                      // compile or load failure; nothing else is known then
    // Does not exclude functions: those defined before the error are still listed, except when
    // memory ran out.
    QString topLevelError;                  // the top level threw
    std::map<QString, SQInteger> functions; // root-table closures and their parameter counts
    QStringList printed;
};

// The VM's foreign pointer is the Inspection that inspect passed to createCheckVm. This is how the
// callbacks, which receive only the VM, reach the result.
Inspection* inspectionOf(HSQUIRRELVM vm) {
    return static_cast<Inspection*>(sq_getforeignptr(vm));
}

// The VM's print callback. Text of 1024 bytes or more is cut to 1023 by vsnprintf before it is
// counted against the budget.
void collectPrint(HSQUIRRELVM vm, const SQChar* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // A job's print budget: a top level that prints without end is not kept.
    if (!scriptPrintAllowed(vm, std::strlen(line) + 1)) return;
    inspectionOf(vm)->printed << QString::fromUtf8(line).trimmed();
}

// Called by the compiler during sqstd_loadfile. Filling loadError here keeps the line and column,
// which runTopLevel's fallback message does not have.
void compileError(HSQUIRRELVM vm, const SQChar* description, const SQChar* source, SQInteger line,
                  SQInteger column) {
    inspectionOf(vm)->loadError =
        text(QT_TRANSLATE_NOOP("CheckScript", "%1 line %2, column %3: %4"))
            .arg(QString::fromUtf8(source))
            .arg(line)
            .arg(column)
            .arg(QString::fromUtf8(description));
}

// Installed as the VM's error handler, so it runs while the failing call is still on the call
// stack and its position can be read. The thrown value is at stack index 2; if it is not a string,
// the message stays "?".
SQInteger runtimeError(HSQUIRRELVM vm) {
    const SQChar* message = "?";
    if (sq_gettop(vm) >= 2) sq_getstring(vm, 2, &message);
    SQStackInfos where{};
    QString at;
    // Level 0 is this handler itself, level 1 the function that raised the error.
    if (SQ_SUCCEEDED(sq_stackinfos(vm, 1, &where)) && where.source)
        at = text(QT_TRANSLATE_NOOP("CheckScript", " (%1 line %2)"))
                 .arg(QString::fromUtf8(where.source))
                 .arg(where.line);
    inspectionOf(vm)->topLevelError = QString::fromUtf8(message) + at;
    return 0;
}

// Leaves its findings in result and throws nothing of its own, but VmMemoryExhausted can pass
// through it. The handlers are set before loading so that errors of both compiling and running are
// caught.
void runTopLevel(HSQUIRRELVM vm, const QString& path, Inspection& result) {
    sq_setcompilererrorhandler(vm, compileError);
    sq_newclosure(vm, runtimeError, 0);
    sq_seterrorhandler(vm);
    // This root table stays at stack index 1 until the end: the io library registers into it, and
    // the loop over the functions reads it.
    sq_pushroottable(vm);
    sqstd_register_iolib(vm);
    const QByteArray file = path.toLocal8Bit();
    if (SQ_FAILED(sqstd_loadfile(vm, file.constData(), SQTrue))) {
        // No compiler message means that the loader itself failed, for example because the file
        // could not be opened; the VM's last error then gives the reason.
        if (result.loadError.isEmpty()) {
            const SQChar* why = "";
            sq_getlasterror(vm);
            if (SQ_FAILED(sq_getstring(vm, -1, &why))) why = "";
            result.loadError = text(QT_TRANSLATE_NOOP("CheckScript", "cannot be loaded: %1"))
                                   .arg(QString::fromUtf8(why));
        }
        return;
    }
    // The root table is pushed again as the `this` of the top level, the single argument that
    // sq_call counts.
    sq_pushroottable(vm);
    // The handler has normally stored a message with its position already; the general text is
    // only for a failure that left none.
    if (SQ_FAILED(sq_call(vm, 1, SQFalse, SQTrue)) && result.topLevelError.isEmpty())
        result.topLevelError = text(QT_TRANSLATE_NOOP("CheckScript", "the top level failed"));
    // Drops whatever the load and the call left, so that only the root table remains below the
    // null that starts the iteration. This also runs after a failed top level.
    sq_settop(vm, 1);
    sq_pushnull(vm);
    while (SQ_SUCCEEDED(sq_next(vm, 1))) {
        const SQChar* name = nullptr;
        SQUnsignedInteger parameters = 0, freeVariables = 0;
        // Each step has the key at -2 and the value at -1. Natives have a type of their own and
        // are passed over, so only functions written in the script are recorded.
        if (sq_gettype(vm, -1) == OT_CLOSURE && SQ_SUCCEEDED(sq_getstring(vm, -2, &name)) &&
            SQ_SUCCEEDED(sq_getclosureinfo(vm, -1, &parameters, &freeVariables)))
            // The count includes the hidden `this`.
            result.functions[QString::fromUtf8(name)] = SQInteger(parameters) - 1;
        // Removes the key and the value but keeps the iterator, which sq_next needs on top for the
        // next step.
        sq_pop(vm, 2);
    }
}

// Under the memory and print limits of a job's VM.
Inspection inspect(const QString& path) {
    // The VM holds the address of this object, so the VM is closed before the object is returned.
    Inspection result;
    HSQUIRRELVM vm = createCheckVm(&result, collectPrint);
    try {
        runTopLevel(vm, path, result);
    } catch (const VmMemoryExhausted&) {
        // The exception skipped the walk over the root table, so no functions are known in this
        // case. The shift turns bytes into MiB.
        result.topLevelError =
            text(QT_TRANSLATE_NOOP("CheckScript",
                                   "it needs more than %1 MiB of memory, where a job stops it"))
                .arg(kScriptMemoryLimit >> 20);
    }
    // Asked before the VM is closed, as the count is looked up through it.
    if (scriptPrintsDropped(vm) != 0)
        result.printed << text(QT_TRANSLATE_NOOP("CheckScript",
                                                 "(%1 more lines past the 8 MiB a job shows)"))
                              .arg(scriptPrintsDropped(vm));
    closeScriptVm(vm);
    return result;
}

// An entry point of any kind counts; power_on is not among them and is handled separately by the
// callers.
bool isEntryPoint(const QString& name) {
    for (const JobKindEntryPoints& kind : jobKindEntryPoints())
        for (const EntryPointRow& e : kind.entryPoints)
            if (name == QLatin1String(e.name)) return true;
    return false;
}

// Expects a form that does not load here. Integer size is tested first because it has its own
// advice; 8 bytes are shown as 64-bit. Otherwise the character and float sizes of both sides are
// listed.
QString compiledMismatch(const CompiledForm& form) {
    if (form.integerBytes != sizeof(SQInteger))
        return text(
                   QT_TRANSLATE_NOOP(
                       "CheckScript",
                       "compiled for %1-bit integers; mapper scripts have 32-bit integers: compile "
                       "it again with a 32-bit Squirrel 3.1 (squirrel3 -c), or use its source "
                       "text"))
            .arg(form.integerBytes * 8);
    return text(QT_TRANSLATE_NOOP(
                    "CheckScript",
                    "compiled by a Squirrel with %1-byte characters and %2-byte floats, this one "
                    "has "
                    "%3 and %4: compile it again with squirrel3 -c, or use its source text"))
        .arg(form.charBytes)
        .arg(form.floatBytes)
        .arg(sizeof(SQChar))
        .arg(sizeof(SQFloat));
}

// The entry points of one job kind the script has, and those it lacks.
struct KindEntries {
    QStringList have, missing;
    // The two missing flags are separate because a missing CHR stage can be harmless, while any
    // other missing stage stops the job.
    bool missingPrg = false, missingChr = false, someChr = false;
};

// A function with the wrong number of parameters is reported as a problem but still counts as
// present, so it is not listed as missing as well.
KindEntries entriesOf(const JobKindEntryPoints& kind, const Inspection& inspection,
                      QStringList& problems) {
    KindEntries entries;
    for (const EntryPointRow& e : kind.entryPoints) {
        const QString name = QLatin1String(e.name);
        const auto it = inspection.functions.find(name);
        if (it == inspection.functions.end()) {
            entries.missing << name;
            (e.chrStage ? entries.missingChr : entries.missingPrg) = true;
            continue;
        }
        entries.have << name;
        entries.someChr = entries.someChr || e.chrStage;
        if (it->second != kEntryArguments)
            problems << text(QT_TRANSLATE_NOOP(
                                 "CheckScript",
                                 "%1 takes %2 parameters; the host calls it with %3 (job, size "
                                 "and a number)"))
                            .arg(name)
                            .arg(it->second)
                            .arg(kEntryArguments);
    }
    return entries;
}

// Prints the kind's line: the entry points it has, and those it misses.
void reportKind(const JobKindEntryPoints& kind, const Inspection& inspection,
                QStringList& problems) {
    const KindEntries entries = entriesOf(kind, inspection, problems);
    QString line = QStringLiteral("  %1").arg(text(kind.kind), -16);
    // A kind with no entry points is no problem: a script need not serve every kind.
    if (entries.have.isEmpty()) {
        out(line + text(QT_TRANSLATE_NOOP("CheckScript", "none")));
        return;
    }
    const QString have = entries.have.join(QStringLiteral(", "));
    const QString missing = entries.missing.join(QStringLiteral(", "));
    line += have;
    if (!entries.missing.isEmpty())
        line += text(QT_TRANSLATE_NOOP("CheckScript", " (missing: %1)")).arg(missing);
    out(line);
    // CHR stages run only for cartridges with CHR memory. A script with none of them is therefore
    // accepted, and one with just some is reported. A missing stage of the other sort comes first
    // and suppresses the CHR message, since its text already names all that is missing.
    if (entries.missingPrg)
        problems << text(QT_TRANSLATE_NOOP("CheckScript",
                                           "%1 defines %2 but not %3: such a job cannot run"))
                        .arg(text(kind.kind), have, missing);
    else if (entries.missingChr && entries.someChr)
        problems << text(QT_TRANSLATE_NOOP("CheckScript",
                                           "%1 has only some of its CHR entry points (missing %2)"))
                        .arg(text(kind.kind), missing);
}

// Prints the power-on view; whether the script has one.
bool reportPowerOn(const Inspection& inspection, QStringList& problems) {
    // A script without the function is valid, so its absence is printed but does not become a
    // problem; a wrong parameter count does.
    const auto powerOn = inspection.functions.find(QLatin1String(kPowerOn));
    const bool hasPowerOn = powerOn != inspection.functions.end();
    out(QStringLiteral("  %1").arg(text(QT_TRANSLATE_NOOP("CheckScript", "power-on view")), -16) +
        (hasPowerOn
             ? QLatin1String(kPowerOn)
             : text(QT_TRANSLATE_NOOP(
                   "CheckScript", "none (after a stopped job the cartridge must be re-plugged)"))));
    if (hasPowerOn && powerOn->second != kPowerOnArguments)
        problems << text(QT_TRANSLATE_NOOP(
                             "CheckScript",
                             "%1 takes %2 parameters; the host calls it with %3 (job)"))
                        .arg(QLatin1String(kPowerOn))
                        .arg(powerOn->second)
                        .arg(kPowerOnArguments);
    return hasPowerOn;
}

QString misspeltProblem(const QString& name, const QString& entry) {
    return text(QT_TRANSLATE_NOOP("CheckScript",
                                  "%1 looks like a misspelt %2: the host only calls %2"))
        .arg(name, entry);
}

// The entry point the script lacks that `name` is a misspelling of; empty
// where it is none.
QString misspeltEntry(const QString& name, const Inspection& inspection) {
    // Swapped neighbouring letters count as two edits, so they are recognised in names of six
    // characters or more but not in shorter ones.
    const int limit = name.size() < kShortName ? 1 : kMisspeltDistance;
    for (const JobKindEntryPoints& kind : jobKindEntryPoints()) {
        for (const EntryPointRow& e : kind.entryPoints) {
            const QString entry = QLatin1String(e.name);
            // An entry point that the script does define is no candidate, so a helper with a
            // similar name beside it raises no problem.
            if (nameDistance(name, entry) <= limit &&
                inspection.functions.find(entry) == inspection.functions.end())
                return entry;
        }
    }
    return QString();
}

// The functions that are no entry point: misspellings and replaced natives.
// Whether any function is an entry point.
bool reportOtherFunctions(const Inspection& inspection, bool hasPowerOn, QStringList& problems) {
    bool any = false;
    for (const auto& entry : inspection.functions) {
        const QString& name = entry.first;
        if (name == QLatin1String(kPowerOn)) continue;
        // Tested only when power_on is absent. power_no, at distance 2, is reported here and skips
        // the remaining checks, so it is not reported twice.
        if (!hasPowerOn && nameDistance(name, QLatin1String(kPowerOn)) <= kMisspeltDistance) {
            problems << misspeltProblem(name, QLatin1String(kPowerOn));
            continue;
        }
        if (isEntryPoint(name)) {
            any = true;
            continue;
        }
        // Only a problem is noted and the loop goes on, so the same function is still compared
        // with the entry points afterwards.
        for (const char* native : kNativeNames)
            if (name == QLatin1String(native))
                problems << text(QT_TRANSLATE_NOOP("CheckScript",
                                                   "%1 replaces the host's native of that name"))
                                .arg(name);
        const QString misspelt = misspeltEntry(name, inspection);
        if (!misspelt.isEmpty()) problems << misspeltProblem(name, misspelt);
    }
    return any;
}

// Prints the entry points per job kind and returns the problems found.
QStringList reportScript(const QString& path, const Inspection& inspection) {
    // reportPowerOn has to run before reportOtherFunctions, which needs its answer to judge names
    // close to power_on.
    QStringList problems;
    out(text(QT_TRANSLATE_NOOP("CheckScript", "Entry points for each job kind:")));
    for (const JobKindEntryPoints& kind : jobKindEntryPoints())
        reportKind(kind, inspection, problems);
    const bool hasPowerOn = reportPowerOn(inspection, problems);
    if (!reportOtherFunctions(inspection, hasPowerOn, problems))
        problems << text(QT_TRANSLATE_NOOP("CheckScript",
                                           "%1 defines no entry point of any job kind"))
                        .arg(path);
    return problems;
}

} // namespace

// Built on the first call and shared from then on, so the returned reference stays valid. The
// names come from the job table, which keeps this report in step with the stages the jobs run. A
// kind added to kKindLabels needs a Job pass, as its pointer is used directly.
const std::vector<JobKindEntryPoints>& jobKindEntryPoints() {
    static const std::vector<JobKindEntryPoints> kinds = [] {
        std::vector<JobKindEntryPoints> all;
        for (const KindLabel& label : kKindLabels) {
            const JobPass* pass = jobKindRow(label.kind).pass(ScriptPass::Job);
            JobKindEntryPoints kind{label.name, {}};
            for (int i = 0; i < pass->stageCount; ++i)
                kind.entryPoints.push_back({pass->stages[i].entryPoint, pass->stages[i].chrStage});
            all.push_back(kind);
        }
        return all;
    }();
    return kinds;
}

// Keeps one row of the edit table: after round i, row[j] is the distance between the first i
// letters of x and the first j of y. For "ab" and "ba" the row goes from 0 1 2 to 1 1 1 and then 2
// 1 2, so the result is 2. An empty name gives the length of the other.
int nameDistance(const QString& a, const QString& b) {
    const QString x = a.toLower(), y = b.toLower();
    std::vector<int> row(size_t(y.size()) + 1);
    for (int j = 0; j <= y.size(); ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= x.size(); ++i) {
        // Holds the previous round's value for j - 1, which the row has already overwritten by the
        // time it is needed for a match or a replacement.
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= y.size(); ++j) {
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min(
                {above + 1, row[size_t(j) - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[size_t(y.size())];
}

int checkScript(const CliOptions& options) {
    const QString& path = options.file;
    out(text(QT_TRANSLATE_NOOP("CheckScript", "Script %1")).arg(path));
    if (!isScriptFile(QFile::encodeName(path).toStdString())) {
        out(text(QT_TRANSLATE_NOOP("CheckScript", "Problem: %1 is not a file.")).arg(path));
        return kExitFailure;
    }
    // Tested before any VM exists, so that a form from another Squirrel build is explained by its
    // sizes and not by a loader error.
    const CompiledForm form = compiledFormOf(path.toStdString());
    if (!form.loadsHere()) {
        out(text(QT_TRANSLATE_NOOP("CheckScript", "Problem: %1 %2."))
                .arg(path, compiledMismatch(form)));
        return kExitFailure;
    }
    out(form.compiled ? text(QT_TRANSLATE_NOOP("CheckScript", "  compiled form, 32-bit integers"))
                      : text(QT_TRANSLATE_NOOP("CheckScript", "  source text")));

    const Inspection inspection = inspect(path);
    for (const QString& line : inspection.printed)
        if (!line.isEmpty()) out(text(QT_TRANSLATE_NOOP("CheckScript", "  prints: %1")).arg(line));
    // Without a loaded script the entry points are unknown, so the check ends here; a top level
    // that merely stopped still gets the full report.
    if (!inspection.loadError.isEmpty()) {
        out(text(QT_TRANSLATE_NOOP("CheckScript", "Problem: %1")).arg(inspection.loadError));
        return kExitFailure;
    }
    QStringList problems;
    if (!inspection.topLevelError.isEmpty())
        problems << text(QT_TRANSLATE_NOOP("CheckScript", "the script's top level stops: %1"))
                        .arg(inspection.topLevelError);
    problems << reportScript(path, inspection);

    if (!options.board.isEmpty()) {
#ifdef NORVO_VIRTUAL_DEVICE
        // Runs even when problems were found above, so that one call shows them all.
        problems << checkOnBoard(options);
#else
        problems << text(QT_TRANSLATE_NOOP(
            "CheckScript", "--board needs the virtual device, which this build does not carry"));
#endif
    }

    for (const QString& problem : problems)
        out(text(QT_TRANSLATE_NOOP("CheckScript", "Problem: %1.")).arg(problem));
    if (problems.isEmpty()) out(text(QT_TRANSLATE_NOOP("CheckScript", "No problems found.")));
    return problems.isEmpty() ? kExitSuccess : kExitFailure;
}
