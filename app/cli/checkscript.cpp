#include "app/cli/checkscript.h"

#include "app/cli/exitstatus.h"
#include "app/cli/simsystem.h"
#include "device/device.h"
#include "jobs/famicomthread.h"
#include "jobs/images.h"
#include "records/crc32.h"
#include "script/compiledform.h"
#include "sim/device.h"
#include "sim/registry.h"
#include "sim/testimage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>

#include <squirrel.h>

#include <sqstdaux.h>
#include <sqstdio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>

namespace {

constexpr SQInteger kStackSize = 1024;
// The host calls every entry point with the job handle and two integers.
constexpr SQInteger kEntryArguments = 3;
// The host calls power_on with the job handle alone, after a stopped job.
constexpr SQInteger kPowerOnArguments = 1;
const char kPowerOn[] = "power_on";
constexpr int kBankBytes = 8 * 1024;
constexpr uint32_t kLastBankAddress = 0xE000;
// A name this close to an entry point, and not one itself, is taken for a
// misspelling; shorter names need to be closer.
constexpr int kMisspeltDistance = 2;
constexpr int kShortName = 6;

// The natives every job kind registers before the script is loaded; a
// script function of the same name replaces the native.
const char* const kNativeNames[] = {"cpu_write", "cpu_read",        "ppu_read",
                                    "ppu_write", "flash_configure", "cpu_write_flash",
                                    "prg_flash", "chr_flash",       "ram_read_write"};

QString text(const char* source) {
    return QCoreApplication::translate("CheckScript", source);
}

void out(const QString& line) {
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

QString hex(uint32_t value, int digits) {
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// ---- the script on its own ------------------------------------------------

struct Inspection {
    QString loadError;                      // compile or load failure; nothing else is known then
    QString topLevelError;                  // the top level threw
    std::map<QString, SQInteger> functions; // root-table closures and their parameter counts
    QStringList printed;
};

Inspection* inspectionOf(HSQUIRRELVM vm) {
    return static_cast<Inspection*>(sq_getforeignptr(vm));
}

void collectPrint(HSQUIRRELVM vm, const SQChar* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    inspectionOf(vm)->printed << QString::fromUtf8(line).trimmed();
}

void compileError(HSQUIRRELVM vm, const SQChar* description, const SQChar* source, SQInteger line,
                  SQInteger column) {
    inspectionOf(vm)->loadError = text("%1 line %2, column %3: %4")
                                      .arg(QString::fromUtf8(source))
                                      .arg(line)
                                      .arg(column)
                                      .arg(QString::fromUtf8(description));
}

SQInteger runtimeError(HSQUIRRELVM vm) {
    const SQChar* message = "?";
    if (sq_gettop(vm) >= 2) sq_getstring(vm, 2, &message);
    SQStackInfos where{};
    QString at;
    if (SQ_SUCCEEDED(sq_stackinfos(vm, 1, &where)) && where.source)
        at = text(" (%1 line %2)").arg(QString::fromUtf8(where.source)).arg(where.line);
    inspectionOf(vm)->topLevelError = QString::fromUtf8(message) + at;
    return 0;
}

Inspection inspect(const QString& path) {
    Inspection result;
    HSQUIRRELVM vm = sq_open(kStackSize);
    sq_setforeignptr(vm, &result);
    sq_setprintfunc(vm, collectPrint, collectPrint);
    sq_setcompilererrorhandler(vm, compileError);
    sq_newclosure(vm, runtimeError, 0);
    sq_seterrorhandler(vm);
    sq_pushroottable(vm);
    sqstd_register_iolib(vm);
    const QByteArray file = path.toLocal8Bit();
    if (SQ_FAILED(sqstd_loadfile(vm, file.constData(), SQTrue))) {
        if (result.loadError.isEmpty()) {
            const SQChar* why = "";
            sq_getlasterror(vm);
            if (SQ_FAILED(sq_getstring(vm, -1, &why))) why = "";
            result.loadError = text("cannot be loaded: %1").arg(QString::fromUtf8(why));
        }
        sq_close(vm);
        return result;
    }
    sq_pushroottable(vm);
    if (SQ_FAILED(sq_call(vm, 1, SQFalse, SQTrue)) && result.topLevelError.isEmpty())
        result.topLevelError = text("the top level failed");
    sq_settop(vm, 1);
    sq_pushnull(vm);
    while (SQ_SUCCEEDED(sq_next(vm, 1))) {
        const SQChar* name = nullptr;
        SQUnsignedInteger parameters = 0, freeVariables = 0;
        if (sq_gettype(vm, -1) == OT_CLOSURE && SQ_SUCCEEDED(sq_getstring(vm, -2, &name)) &&
            SQ_SUCCEEDED(sq_getclosureinfo(vm, -1, &parameters, &freeVariables)))
            // The count includes the hidden `this`.
            result.functions[QString::fromUtf8(name)] = SQInteger(parameters) - 1;
        sq_pop(vm, 2);
    }
    sq_close(vm);
    return result;
}

bool isEntryPoint(const QString& name) {
    for (const JobKindEntryPoints& kind : jobKindEntryPoints())
        for (const EntryPointRow& e : kind.entryPoints)
            if (name == QLatin1String(e.name)) return true;
    return false;
}

QString compiledMismatch(const CompiledForm& form) {
    if (form.integerBytes != sizeof(SQInteger))
        return text("compiled for %1-bit integers; mapper scripts have 32-bit integers: compile "
                    "it again with a 32-bit Squirrel 3.1 (squirrel3 -c), or use its source text")
            .arg(form.integerBytes * 8);
    return text("compiled by a Squirrel with %1-byte characters and %2-byte floats, this one has "
                "%3 and %4: compile it again with squirrel3 -c, or use its source text")
        .arg(form.charBytes)
        .arg(form.floatBytes)
        .arg(sizeof(SQChar))
        .arg(sizeof(SQFloat));
}

// Prints the entry points per job kind and returns the problems found.
QStringList reportScript(const QString& path, const Inspection& inspection) {
    QStringList problems;
    out(text("Entry points for each job kind:"));
    for (const JobKindEntryPoints& kind : jobKindEntryPoints()) {
        QStringList have, missing;
        bool missingPrg = false, missingChr = false, someChr = false;
        for (const EntryPointRow& e : kind.entryPoints) {
            const QString name = QLatin1String(e.name);
            const auto it = inspection.functions.find(name);
            if (it == inspection.functions.end()) {
                missing << name;
                (e.chrStage ? missingChr : missingPrg) = true;
                continue;
            }
            have << name;
            someChr = someChr || e.chrStage;
            if (it->second != kEntryArguments)
                problems << text("%1 takes %2 parameters; the host calls it with %3 (job, size "
                                 "and a number)")
                                .arg(name)
                                .arg(it->second)
                                .arg(kEntryArguments);
        }
        QString line = QStringLiteral("  %1").arg(text(kind.kind), -16);
        if (have.isEmpty()) {
            out(line + text("none"));
            continue;
        }
        line += have.join(QStringLiteral(", "));
        if (!missing.isEmpty())
            line += text(" (missing: %1)").arg(missing.join(QStringLiteral(", ")));
        out(line);
        if (missingPrg)
            problems << text("%1 defines %2 but not %3: such a job cannot run")
                            .arg(text(kind.kind), have.join(QStringLiteral(", ")),
                                 missing.join(QStringLiteral(", ")));
        else if (missingChr && someChr)
            problems << text("%1 has only some of its CHR entry points (missing %2)")
                            .arg(text(kind.kind), missing.join(QStringLiteral(", ")));
    }
    const auto powerOn = inspection.functions.find(QLatin1String(kPowerOn));
    const bool hasPowerOn = powerOn != inspection.functions.end();
    out(QStringLiteral("  %1").arg(text("power-on view"), -16) +
        (hasPowerOn ? QLatin1String(kPowerOn)
                    : text("none (after a stopped job the cartridge must be re-plugged)")));
    if (hasPowerOn && powerOn->second != kPowerOnArguments)
        problems << text("%1 takes %2 parameters; the host calls it with %3 (job)")
                        .arg(QLatin1String(kPowerOn))
                        .arg(powerOn->second)
                        .arg(kPowerOnArguments);
    bool any = false;
    for (const auto& [name, parameters] : inspection.functions) {
        if (name == QLatin1String(kPowerOn)) continue;
        if (!hasPowerOn && nameDistance(name, QLatin1String(kPowerOn)) <= kMisspeltDistance) {
            problems << text("%1 looks like a misspelt %2: the host only calls %2")
                            .arg(name, QLatin1String(kPowerOn));
            continue;
        }
        if (isEntryPoint(name)) {
            any = true;
            continue;
        }
        for (const char* native : kNativeNames)
            if (name == QLatin1String(native))
                problems << text("%1 replaces the host's native of that name").arg(name);
        for (const JobKindEntryPoints& kind : jobKindEntryPoints()) {
            bool flagged = false;
            for (const EntryPointRow& e : kind.entryPoints) {
                const QString entry = QLatin1String(e.name);
                const int limit = name.size() < kShortName ? 1 : kMisspeltDistance;
                if (nameDistance(name, entry) <= limit &&
                    inspection.functions.find(entry) == inspection.functions.end()) {
                    problems << text("%1 looks like a misspelt %2: the host only calls %2")
                                    .arg(name, entry);
                    flagged = true;
                    break;
                }
            }
            if (flagged) break;
        }
    }
    if (!any) problems << text("%1 defines no entry point of any job kind").arg(path);
    return problems;
}

// ---- the dump through the virtual device -----------------------------------

struct DumpResult {
    bool ok = false;
    QStringList log;
    std::vector<uint8_t> file;
};

DumpResult dumpThrough(zsim::Device& device, const QString& script, int prgBytes, int chrBytes,
                       int mapper) {
    DumpResult result;
    SimSystem system(device);
    InstalledSystem installed(system);
    QTemporaryDir scratch;
    if (!findDevice() || openDevice(0) == 0) {
        result.log << text("The virtual device did not answer.");
        return result;
    }
    std::vector<uint8_t> lastBank(kBankBytes);
    deviceOperations().readCpu(kLastBankAddress, lastBank.data(), kBankBytes);

    FamicomThread job;
    job.operate = kJobDump;
    job.scriptFile = script;
    job.fileName = scratch.filePath(QStringLiteral("dump.nes"));
    job.mmcType = mapper;
    job.prgSize = prgBytes;
    job.chrSize = chrBytes;
    job.lastBankCrc = crc32(lastBank.data(), lastBank.size());
    QMutex guard;
    int outcome = -1;
    QObject::connect(
        &job, &FamicomThread::log, &job,
        [&](const QString& line) {
            QMutexLocker lock(&guard);
            result.log << line.trimmed();
        },
        Qt::DirectConnection);
    QObject::connect(
        &job, &FamicomThread::error, &job, [&](int value) { outcome = value; },
        Qt::DirectConnection);
    job.startJob();
    job.wait();
    result.ok = outcome == 1;
    if (result.ok) {
        QFile dumped(pathText(job.fileName));
        if (dumped.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = dumped.readAll();
            result.file.assign(bytes.begin(), bytes.end());
        }
    }
    return result;
}

// Where the 8 KiB at `bank` came from, by the marker at the start of each
// 1 KiB of the test image.
QString sourceOf(const zsim::CartImage& image, const uint8_t* bank) {
    const uint32_t marker = zsim::chunkMarker(bank);
    const uint32_t prg = uint32_t(image.prg.size());
    const uint32_t chr = uint32_t(image.chr.size());
    const uint8_t* from = nullptr;
    QString name;
    if (marker < prg && marker + kBankBytes <= prg) {
        from = image.prg.data() + marker;
        name = text("image PRG $%1").arg(hex(marker, 5));
    } else if (marker >= prg && marker - prg < chr && marker - prg + kBankBytes <= chr) {
        from = image.chr.data() + (marker - prg);
        name = text("image CHR $%1").arg(hex(marker - prg, 5));
    }
    if (!from || !std::equal(bank, bank + kBankBytes, from)) return text("not 8 KiB of the image");
    return name;
}

// Prints the banks; the number that are not where they belong.
int reportBanks(const zsim::CartImage& image, const std::vector<uint8_t>& file) {
    int wrong = 0;
    auto memory = [&](const char* label, const std::vector<uint8_t>& expected, size_t at) {
        for (size_t offset = 0; offset + kBankBytes <= expected.size(); offset += kBankBytes) {
            const uint8_t* bank = file.data() + at + offset;
            const QString from = sourceOf(image, bank);
            const QString self =
                QStringLiteral("%1 $%2").arg(QLatin1String(label), hex(uint32_t(offset), 5));
            const bool right = std::equal(bank, bank + kBankBytes, expected.data() + offset);
            if (!right) ++wrong;
            out(QStringLiteral("  %1  CRC-32 %2  %3%4")
                    .arg(self, hex(crc32(bank, kBankBytes), 8), from,
                         right ? QString() : text("  expected %1").arg(self)));
        }
    };
    memory("PRG", image.prg, kInesHeaderSize);
    memory("CHR", image.chr, kInesHeaderSize + image.prg.size());
    return wrong;
}

int mapperFromName(const QString& path, const zsim::BoardInfo& board) {
    bool number = false;
    const int fromName = QFileInfo(path).completeBaseName().toInt(&number);
    if (number) return fromName;
    return board.mappers.empty() ? 0 : board.mappers.front();
}

} // namespace

const std::vector<JobKindEntryPoints>& jobKindEntryPoints() {
    static const std::vector<JobKindEntryPoints> kinds = {
        {QT_TRANSLATE_NOOP("CheckScript", "dump"), {{"cpu_dump", false}, {"ppu_dump", true}}},
        {QT_TRANSLATE_NOOP("CheckScript", "flash"),
         {{"cpu_erase", false}, {"ppu_erase", true}, {"cpu_flash", false}, {"ppu_flash", true}}},
        {QT_TRANSLATE_NOOP("CheckScript", "read/write RAM"), {{"ram_dump", false}}},
    };
    return kinds;
}

int nameDistance(const QString& a, const QString& b) {
    const QString x = a.toLower(), y = b.toLower();
    std::vector<int> row(size_t(y.size()) + 1);
    for (int j = 0; j <= y.size(); ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= x.size(); ++i) {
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
    out(text("Script %1").arg(path));
    if (!QFileInfo(path).isFile()) {
        out(text("Problem: %1 is not a file.").arg(path));
        return kExitFailure;
    }
    const CompiledForm form = compiledFormOf(path.toStdString());
    if (!form.loadsHere()) {
        out(text("Problem: %1 %2.").arg(path, compiledMismatch(form)));
        return kExitFailure;
    }
    out(form.compiled ? text("  compiled form, 32-bit integers") : text("  source text"));

    const Inspection inspection = inspect(path);
    for (const QString& line : inspection.printed)
        if (!line.isEmpty()) out(text("  prints: %1").arg(line));
    if (!inspection.loadError.isEmpty()) {
        out(text("Problem: %1").arg(inspection.loadError));
        return kExitFailure;
    }
    QStringList problems;
    if (!inspection.topLevelError.isEmpty())
        problems << text("the script's top level stops: %1").arg(inspection.topLevelError);
    problems << reportScript(path, inspection);

    if (!options.board.isEmpty()) {
        const zsim::BoardInfo* board = zsim::findBoard(options.board.toStdString());
        if (!board) {
            problems << text("no board named %1 (zuvuzu-sim --list-boards lists them)")
                            .arg(options.board);
        } else {
            const uint32_t prg =
                options.prgGiven ? uint32_t(options.settings.prgSize) : board->prgMax;
            const uint32_t chr =
                options.chrGiven ? uint32_t(options.settings.chrSize) : board->chrMax;
            if (!zsim::acceptsSizes(*board, prg, chr) || prg == 0) {
                problems << text("board %1 does not take PRG %2 KiB with CHR %3 KiB: give "
                                 "--prg and --chr that it takes")
                                .arg(options.board)
                                .arg(prg / 1024)
                                .arg(chr / 1024);
            } else {
                const int mapper = mapperFromName(path, *board);
                const zsim::CartImage image = zsim::makeTestCart(mapper, prg, chr);
                zsim::BoardResult made = zsim::createBoard(*board, image);
                if (!made.board) {
                    problems << QString::fromStdString(made.message);
                } else {
                    zsim::Device device(std::move(made.board));
                    out(text("Dump through the virtual device: board %1, PRG %2 KiB, %3")
                            .arg(options.board)
                            .arg(prg / 1024)
                            .arg(chr ? text("CHR %1 KiB").arg(chr / 1024) : text("CHR RAM")));
                    const DumpResult dump = dumpThrough(device, path, int(prg), int(chr), mapper);
                    for (const QString& line : dump.log)
                        if (!line.isEmpty()) out(QStringLiteral("  ") + line);
                    if (!dump.ok || dump.file.size() != kInesHeaderSize + prg + chr) {
                        problems << text("the dump failed (see its log above)");
                    } else {
                        out(text("Banks read, 8 KiB each, and where they came from:"));
                        const int wrong = reportBanks(image, dump.file);
                        const int banks = int((prg + chr) / kBankBytes);
                        if (wrong != 0)
                            problems << text("%1 of %2 banks are not where the image has them")
                                            .arg(wrong)
                                            .arg(banks);
                        else
                            out(text("The dump is the image: all %1 banks in place.").arg(banks));
                    }
                }
            }
        }
    }

    for (const QString& problem : problems)
        out(text("Problem: %1.").arg(problem));
    if (problems.isEmpty()) out(text("No problems found."));
    return problems.isEmpty() ? kExitSuccess : kExitFailure;
}
