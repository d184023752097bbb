// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/driver.h"

#include "device/device.h"
#include "records/jobrecord.h"
#include "script/compiledform.h"
#include "script/scripthost.h"
#include "script/vmmemory.h"

#include <QCoreApplication>
#include <sqstdaux.h>
#include <sqstdio.h>

#include <chrono>
#include <thread>

namespace {

// A flash chip reads 0xFF everywhere once erased; while erasing it returns
// status bits instead, never 0xFF.
constexpr uint8_t kErasedByte = 0xFF;
constexpr uint32_t kPrgPollAddress = 0xE000;
constexpr uint32_t kChrPollAddress = 0x0000;
constexpr int kErasePollMs = 1000;
constexpr int kMillisecondsPerSecond = 1000;
// The Am29F040B data sheet gives 8 s at most per 64 KiB sector (64 s for the
// eight of a chip erase) plus up to 10.8 s for the embedded algorithm's
// programming of every byte to 00h first: 75 s worst case. 120 polls of a
// second leave room for a slow reader.
constexpr int kErasePollLimit = 120;

// The autoselect read of the 29F040 family: two unlock cycles and $90 at the
// unlock address, then the manufacturer code at A1-A0 = 0 and the device
// code at 1; $F0 returns the chip to reading its array. Only A10-A0 take part
// in decoding, so the bank switched in does not matter.
constexpr int32_t kPrgUnlockAddress1 = 0x8555;
constexpr int32_t kPrgUnlockAddress2 = 0x82AA;
constexpr int32_t kChrUnlockAddress1 = 0x0555;
constexpr int32_t kChrUnlockAddress2 = 0x02AA;
constexpr int32_t kPrgIdAddress = 0x8000;
constexpr int32_t kChrIdAddress = 0x0000;
constexpr int32_t kUnlockData1 = 0xAA;
constexpr int32_t kUnlockData2 = 0x55;
constexpr int32_t kAutoselectCommand = 0x90;
constexpr int32_t kResetCommand = 0xF0;

struct FlashId {
    uint8_t manufacturer;
    uint8_t device;
};
// 512 KiB 5 V chips of the family that the rewritable boards carry.
constexpr FlashId kKnownFlashChips[] = {
    {0x01, 0xA4}, // AMD Am29F040 / Am29F040B
    {0x20, 0xE2}, // ST M29F040B
    {0xBF, 0xB7}, // SST39SF040
    {0xC2, 0xA4}, // Macronix MX29F040
};

enum class Wait { None, PrgErase, ChrErase };

struct Stage {
    const char* start;
    const SQChar* entryPoint;
    const char* finish;
    bool chrStage; // runs only when the job has CHR memory
    bool transfer; // its outcome decides the job (erases are checked by the wait)
    Wait wait;
};

const Stage kDumpStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start dump PRG..."), "cpu_dump",
     QT_TRANSLATE_NOOP("QObject", "Dump PRG finish."), false, true, Wait::None},
    {QT_TRANSLATE_NOOP("QObject", "Start dump CHR..."), "ppu_dump",
     QT_TRANSLATE_NOOP("QObject", "Dump CHR finish."), true, true, Wait::None},
};
const Stage kFlashStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start erase PRG..."), "cpu_erase",
     QT_TRANSLATE_NOOP("QObject", "Erase PRG finish."), false, false, Wait::PrgErase},
    {QT_TRANSLATE_NOOP("QObject", "Start erase CHR..."), "ppu_erase",
     QT_TRANSLATE_NOOP("QObject", "Erase CHR finish."), true, false, Wait::ChrErase},
    {QT_TRANSLATE_NOOP("QObject", "Start flash PRG..."), "cpu_flash",
     QT_TRANSLATE_NOOP("QObject", "Flash PRG finish."), false, true, Wait::None},
    {QT_TRANSLATE_NOOP("QObject", "Start flash CHR..."), "ppu_flash",
     QT_TRANSLATE_NOOP("QObject", "Flash CHR finish."), true, true, Wait::None},
};
const Stage kReadRamStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start read SRAM..."), "ram_dump",
     QT_TRANSLATE_NOOP("QObject", "SRAM read finish."), false, true, Wait::None},
};
const Stage kWriteRamStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start write SRAM..."), "ram_dump",
     QT_TRANSLATE_NOOP("QObject", "SRAM write finish."), false, true, Wait::None},
};

const Stage kFlashReadBackStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start verify PRG..."), "cpu_dump",
     QT_TRANSLATE_NOOP("QObject", "Verify PRG finish."), false, true, Wait::None},
    {QT_TRANSLATE_NOOP("QObject", "Start verify CHR..."), "ppu_dump",
     QT_TRANSLATE_NOOP("QObject", "Verify CHR finish."), true, true, Wait::None},
};
const Stage kDumpSecondStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start second read PRG..."), "cpu_dump",
     QT_TRANSLATE_NOOP("QObject", "Second read PRG finish."), false, true, Wait::None},
    {QT_TRANSLATE_NOOP("QObject", "Start second read CHR..."), "ppu_dump",
     QT_TRANSLATE_NOOP("QObject", "Second read CHR finish."), true, true, Wait::None},
};
const Stage kRamBackupStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start backup SRAM..."), "ram_dump",
     QT_TRANSLATE_NOOP("QObject", "SRAM backup finish."), false, true, Wait::None},
};
const Stage kRamReadBackStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start verify SRAM..."), "ram_dump",
     QT_TRANSLATE_NOOP("QObject", "SRAM verify finish."), false, true, Wait::None},
};

struct StageList {
    const Stage* stages;
    int count;
};

template <int N> constexpr StageList listOf(const Stage (&stages)[N]) {
    return {stages, N};
}

StageList stagesOf(int operate, ScriptPass pass) {
    if (pass == ScriptPass::Backup) return listOf(kRamBackupStages);
    if (pass == ScriptPass::ReadBack) {
        switch (operate) {
        case kJobDump:
            return listOf(kDumpSecondStages);
        case kJobFlash:
            return listOf(kFlashReadBackStages);
        case kJobReadRam:
        case kJobWriteRam:
            return listOf(kRamReadBackStages);
        default:
            return {nullptr, 0};
        }
    }
    switch (operate) {
    case kJobDump:
        return listOf(kDumpStages);
    case kJobFlash:
        return listOf(kFlashStages);
    case kJobReadRam:
        return listOf(kReadRamStages);
    case kJobWriteRam:
        return listOf(kWriteRamStages);
    default:
        return {nullptr, 0};
    }
}

// One translated line of the stage reports.
void report(JobRecord* job, const char* text) {
    job->reportLine(QCoreApplication::translate("QObject", text).toStdString());
}

// The VM would only say the stream is corrupted; the sizes tell the user
// which compiler to use instead.
QString compiledFormMismatch(const CompiledForm& form, const QString& file) {
    if (form.integerBytes != sizeof(SQInteger))
        return QCoreApplication::translate(
                   "QObject", "%1 was compiled for %2-bit integers; mapper scripts have 32-bit "
                              "integers: compile it again with a 32-bit Squirrel 3.1 "
                              "(squirrel3 -c), or use its source text.")
            .arg(file)
            .arg(form.integerBytes * 8);
    return QCoreApplication::translate(
               "QObject", "%1 was compiled by a Squirrel with %2-byte characters and %3-byte "
                          "floats, this one has %4 and %5: compile it again with squirrel3 -c, "
                          "or use its source text.")
        .arg(file)
        .arg(form.charBytes)
        .arg(form.floatBytes)
        .arg(sizeof(SQChar))
        .arg(sizeof(SQFloat));
}

// The entry point of the first stage the job would run that the script does
// not define. Checked before any stage runs: a flash must not erase a chip
// that its script then cannot program.
const SQChar* missingEntryPoint(HSQUIRRELVM vm, const StageList& list, const JobRecord* job) {
    for (int i = 0; i < list.count; ++i) {
        const Stage& stage = list.stages[i];
        if (stage.chrStage && job->chrSize == 0) continue;
        const SQInteger top = sq_gettop(vm);
        sq_pushroottable(vm);
        sq_pushstring(vm, stage.entryPoint, -1);
        const bool defined = SQ_SUCCEEDED(sq_get(vm, -2));
        sq_settop(vm, top);
        if (!defined) return stage.entryPoint;
    }
    return nullptr;
}

QString missingEntryPointText(const JobRecord* job, const SQChar* entryPoint) {
    const QString name = QString::fromUtf8(entryPoint);
    return QCoreApplication::translate("QObject", "%1 has no %2 function: this mapper's script "
                                                  "cannot do this job; nothing was transferred.")
               .arg(QString::fromStdString(job->scriptFile.utf8()), name) +
           QStringLiteral("\n") +
           QCoreApplication::translate("QObject", "Check the mapper (MMC TYPE; --mapper for "
                                                  "norvo-cli), or add %1 to the script.")
               .arg(name);
}

// The natives that a pass of the job calls: read-backs and backups read.
int nativesOf(int operate, ScriptPass pass) {
    if (pass == ScriptPass::Backup) return kJobReadRam;
    if (pass == ScriptPass::ReadBack)
        return operate == kJobDump || operate == kJobFlash ? kJobDump : kJobReadRam;
    return operate;
}

enum class EraseResult { Erased, Cancelled, DeviceLost, TimedOut };

// Polls one byte once a second until the chip reads erased, the job is
// stopped or the chips' worst erase time has passed. A stop acknowledged
// during the wait wins over an erase that finished meanwhile: the user was
// told the job would end. A read that fails means the device is gone.
EraseResult eraseWait(JobRecord* job, Wait wait) {
    const DeviceOperations& device = deviceOperations();
    ReadFn read = wait == Wait::PrgErase ? device.readCpu : device.readPpu;
    const uint32_t address = wait == Wait::PrgErase ? kPrgPollAddress : kChrPollAddress;
    const int limit = job->erasePollLimit > 0 ? job->erasePollLimit : kErasePollLimit;
    const int boundSeconds = limit * kErasePollMs / kMillisecondsPerSecond;
    job->reportEraseWait(0, boundSeconds);
    for (int polls = 1;; ++polls) {
        busyWait(kErasePollMs);
        if (jobStopped(job)) return EraseResult::Cancelled;
        uint8_t status = 0;
        if (read(address, &status, 1) != 1) return EraseResult::DeviceLost;
        if (status == kErasedByte) return EraseResult::Erased;
        if (polls >= limit) return EraseResult::TimedOut;
        job->reportEraseWait(polls * kErasePollMs / kMillisecondsPerSecond, boundSeconds);
    }
}

bool knownFlashChip(const uint8_t id[2]) {
    for (const FlashId& chip : kKnownFlashChips)
        if (chip.manufacturer == id[0] && chip.device == id[1]) return true;
    return false;
}

// Reads the chip's identity through the autoselect command. False when the
// device did not take the commands or the bytes are no flash chip's codes:
// a mask ROM answers with its data, and erasing it would only wait.
bool answersAsFlash(bool prg, uint8_t id[2]) {
    const DeviceOperations& device = deviceOperations();
    PairWriteFn write = prg ? device.writeCpuFlashPairs : device.writePpuPairs;
    ReadFn read = prg ? device.readCpu : device.readPpu;
    const int32_t unlock1 = prg ? kPrgUnlockAddress1 : kChrUnlockAddress1;
    const int32_t unlock2 = prg ? kPrgUnlockAddress2 : kChrUnlockAddress2;
    const int32_t base = prg ? kPrgIdAddress : kChrIdAddress;
    const int32_t addresses[] = {unlock1, unlock2, unlock1};
    const int32_t values[] = {kUnlockData1, kUnlockData2, kAutoselectCommand};
    if (write(addresses, values, 3) == 0) return false;
    const bool read2 = read(static_cast<uint32_t>(base), id, 2) == 2;
    const int32_t resetAddress[] = {base};
    const int32_t reset[] = {kResetCommand};
    const bool resetOk = write(resetAddress, reset, 1) != 0;
    return read2 && resetOk && knownFlashChip(id);
}

// Squirrel's own handler, except for a stop: that ends the job with one line
// of the driver, not with the VM's stack trace.
SQInteger stageErrorHandler(HSQUIRRELVM vm) {
    auto* job = static_cast<JobRecord*>(sq_getforeignptr(vm));
    if (job && jobStopped(job)) return 0;
    SQPRINTFUNCTION print = sq_geterrorfunc(vm);
    if (!print || sq_gettop(vm) < 1) return 0;
    const SQChar* error = nullptr;
    if (SQ_SUCCEEDED(sq_getstring(vm, 2, &error)))
        print(vm, "\nAN ERROR HAS OCCURRED [%s]\n", error);
    else
        print(vm, "\nAN ERROR HAS OCCURRED [unknown]\n");
    sqstd_printcallstack(vm);
    return 0;
}

bool hasFunction(HSQUIRRELVM vm, const SQChar* name) {
    const SQInteger top = sq_gettop(vm);
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    const bool found = SQ_SUCCEEDED(sq_get(vm, -2)) && sq_gettype(vm, -1) == OT_CLOSURE;
    sq_settop(vm, top);
    return found;
}

int constantOf(HSQUIRRELVM vm, const SQChar* name) {
    const SQInteger top = sq_gettop(vm);
    sq_pushconsttable(vm);
    sq_pushstring(vm, name, -1);
    SQInteger value = 0;
    if (SQ_FAILED(sq_get(vm, -2)) || SQ_FAILED(sq_getinteger(vm, -1, &value))) value = 0;
    sq_settop(vm, top);
    return static_cast<int>(value);
}

bool loadScript(HSQUIRRELVM vm, JobRecord* job) {
    const QByteArray path = QString::fromStdString(job->scriptFile.utf8()).toLocal8Bit();
    const CompiledForm form = compiledFormOf(path.toStdString());
    if (!form.loadsHere()) {
        job->reportLine(compiledFormMismatch(form, QString::fromStdString(job->scriptFile.utf8()))
                            .toStdString());
        return false;
    }
    if (!isScriptFile(path.toStdString()) ||
        SQ_FAILED(sqstd_dofile(vm, path.constData(), SQFalse, SQTrue))) {
        report(job, QT_TRANSLATE_NOOP("QObject", "dump core script error\n"));
        return false;
    }
    return true;
}

// Before the first erase: the script can carry the whole flash, and the
// board answers like the chips it is meant to carry. A refusal here leaves
// the cartridge as it was.
bool flashMayBegin(HSQUIRRELVM vm, JobRecord* job) {
    const bool chr = job->chrSize != 0;
    // The flash's own entry points are checked with every pass's; the
    // read-back after programming needs the dump's too.
    if (const SQChar* missing =
            missingEntryPoint(vm, stagesOf(job->operate, ScriptPass::ReadBack), job)) {
        job->reportLine(missingEntryPointText(job, missing).toStdString());
        return false;
    }
    for (bool prg : {true, false}) {
        if (!prg && !chr) continue;
        uint8_t id[2] = {};
        if (answersAsFlash(prg, id)) continue;
        job->reportLine(QCoreApplication::translate(
                            "QObject",
                            "The cartridge's %1 does not answer like a flash chip (it reads "
                            "%2 %3): it is not rewritable, or it sits badly in the slot. "
                            "Nothing was erased.")
                            .arg(QString::fromLatin1(prg ? "PRG" : "CHR"))
                            .arg(id[0], 2, 16, QLatin1Char('0'))
                            .arg(id[1], 2, 16, QLatin1Char('0'))
                            .toStdString());
        return false;
    }
    return true;
}

} // namespace

void busyWait(int milliseconds) {
    std::this_thread::sleep_until(std::chrono::steady_clock::now() +
                                  std::chrono::milliseconds(milliseconds));
}

SQRESULT callEntryPoint(HSQUIRRELVM vm, const SQChar* name, JobRecord* job,
                        std::initializer_list<SQInteger> integers) {
    const SQInteger top = sq_gettop(vm);
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    if (SQ_FAILED(sq_get(vm, -2))) {
        sq_settop(vm, top);
        return SQ_ERROR;
    }
    sq_pushroottable(vm);
    sq_pushuserpointer(vm, job);
    for (SQInteger value : integers)
        sq_pushinteger(vm, value);
    const SQRESULT result =
        sq_call(vm, static_cast<SQInteger>(integers.size()) + 2, SQFalse, SQTrue);
    sq_settop(vm, top);
    return result;
}

bool jobStopped(const JobRecord* job) {
    return job->cancel.load() == 1 || job->abortRequested;
}

void reportStop(JobRecord* job) {
    job->stoppedByUser = true;
    report(job, QT_TRANSLATE_NOOP("QObject", "Stopped by the user."));
}

bool driveStages(HSQUIRRELVM vm, JobRecord* job, ScriptPass pass) {
    if (!loadScript(vm, job)) return false;
    sq_newclosure(vm, stageErrorHandler, 0);
    sq_seterrorhandler(vm);
    // Before the board is touched: a flash must not erase a chip that its
    // script then cannot program.
    const StageList list = stagesOf(job->operate, pass);
    if (const SQChar* missing = missingEntryPoint(vm, list, job)) {
        job->reportLine(missingEntryPointText(job, missing).toStdString());
        return false;
    }
    job->stagesBegan = true;
    if (job->operate == kJobFlash && pass == ScriptPass::Job && !flashMayBegin(vm, job))
        return false;

    const SQInteger lastBank = static_cast<SQInteger>(job->lastBankCrc);
    const bool dumpEntry = nativesOf(job->operate, pass) == kJobDump;
    bool transfersOk = true;
    for (int i = 0; i < list.count; ++i) {
        const Stage& stage = list.stages[i];
        const int size = stage.chrStage ? job->chrSize : job->prgSize;
        if (stage.chrStage && job->chrSize == 0) continue;
        // cpu_erase learns the CHR size too: the CHR chip is a separate chip
        // on the PPU bus and can erase while the PRG chip does.
        const SQInteger second = dumpEntry                      ? lastBank
                                 : stage.wait == Wait::PrgErase ? job->chrSize
                                                                : size;

        report(job, stage.start);
        const bool ok = SQ_SUCCEEDED(callEntryPoint(vm, stage.entryPoint, job, {size, second}));
        // The stage a stop cut short has no finish line.
        if (jobStopped(job)) {
            reportStop(job);
            return false;
        }
        // A chip that never got its erase command may still read 0xFF where
        // the wait looks, and the flash would go on over old data.
        if (stage.wait != Wait::None && job->deviceWriteFailed) {
            report(job, QT_TRANSLATE_NOOP("QObject", "Erase command not received by the device."));
            return false;
        }
        if (stage.wait != Wait::None) {
            job->erasing = true;
            const EraseResult erase = eraseWait(job, stage.wait);
            job->erasing = false;
            job->reportEraseWaitEnded();
            switch (erase) {
            case EraseResult::Erased:
                break;
            case EraseResult::Cancelled:
                reportStop(job);
                return false;
            case EraseResult::DeviceLost:
                report(job, QT_TRANSLATE_NOOP("QObject", "Device lost while erasing."));
                return false;
            case EraseResult::TimedOut:
                report(job, QT_TRANSLATE_NOOP("QObject",
                                              "The flash chip did not finish erasing in 120 "
                                              "seconds: re-seat the cartridge and flash again."));
                return false;
            }
        }
        report(job, stage.finish);
        // Any failed transfer fails the job: a later stage that succeeds does
        // not make a half-made dump or flash good.
        if (stage.transfer && !ok) transfersOk = false;
    }
    return transfersOk;
}

bool runMapperScript(JobRecord* job, ScriptPass pass) {
    job->stagesBegan = false;
    if (pass == ScriptPass::Job) job->readHistory = ReadHistory();
    if (stagesOf(job->operate, pass).count == 0) {
        report(job, QT_TRANSLATE_NOOP("QObject", "Unknow operate!"));
        return false;
    }
    HSQUIRRELVM vm = createScriptVm(job);
    bool result = false;
    try {
        registerJobNatives(vm, nativesOf(job->operate, pass));
        result = driveStages(vm, job, pass);
    } catch (const VmMemoryExhausted&) {
        report(job, QT_TRANSLATE_NOOP("QObject", "Script error: the mapper script needs more "
                                                 "than 64 MiB of memory; it was stopped."));
    }
    closeScriptVm(vm);
    return result;
}

ScriptFacts scriptFacts(JobRecord* job) {
    ScriptFacts facts;
    HSQUIRRELVM vm = createScriptVm(job);
    registerJobNatives(vm, job->operate);
    if (loadScript(vm, job)) {
        facts.loaded = true;
        facts.prgFlashWindow = constantOf(vm, "PRG_FLASH_WINDOW");
        facts.chrFlashWindow = constantOf(vm, "CHR_FLASH_WINDOW");
        facts.saveRamBytes = constantOf(vm, "SAVE_RAM_BYTES");
    }
    closeScriptVm(vm);
    return facts;
}

bool restorePowerOnView(JobRecord* job) {
    HSQUIRRELVM vm = createScriptVm(job);
    registerJobNatives(vm, job->operate == kJobFlash ? kJobFlash : kJobReadRam);
    job->restoring = true;
    // A save-RAM native must move nothing here: the buffer is the job's.
    const int length = job->length;
    job->length = 0;
    bool ok = false;
    const SQInteger top = sq_gettop(vm);
    sq_setprintfunc(vm, scriptPrint, nullptr);
    const QByteArray script = QString::fromStdString(job->scriptFile.utf8()).toLocal8Bit();
    if (isScriptFile(script.toStdString()) &&
        SQ_SUCCEEDED(sqstd_dofile(vm, script.constData(), SQFalse, SQFalse)) &&
        hasFunction(vm, "power_on"))
        ok = SQ_SUCCEEDED(callEntryPoint(vm, "power_on", job, {}));
    sq_settop(vm, top);
    job->length = length;
    job->restoring = false;
    closeScriptVm(vm);
    return ok;
}
