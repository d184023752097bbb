#include "script/driver.h"

#include "device/device.h"
#include "records/jobrecord.h"
#include "script/compiledform.h"
#include "script/scripthost.h"
#include "script/vmmemory.h"

#include <QCoreApplication>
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

struct StageList {
    const Stage* stages;
    int count;
};

template <int N> constexpr StageList listOf(const Stage (&stages)[N]) {
    return {stages, N};
}

StageList stagesOf(int operate) {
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

bool stopped(const JobRecord* job) {
    return job->cancel.load() == 1 || job->abortRequested;
}

enum class EraseResult { Erased, Cancelled, DeviceLost };

// Polls one byte once a second until the chip reads erased or the job is
// cancelled. A read that fails means the device is gone: waiting on would
// never end.
EraseResult eraseWait(JobRecord* job, Wait wait) {
    const DeviceOperations& device = deviceOperations();
    ReadFn read = wait == Wait::PrgErase ? device.readCpu : device.readPpu;
    const uint32_t address = wait == Wait::PrgErase ? kPrgPollAddress : kChrPollAddress;
    for (;;) {
        busyWait(kErasePollMs);
        uint8_t status = 0;
        if (read(address, &status, 1) != 1) return EraseResult::DeviceLost;
        if (status == kErasedByte) return EraseResult::Erased;
        if (stopped(job)) return EraseResult::Cancelled;
    }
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

bool driveStages(HSQUIRRELVM vm, JobRecord* job) {
    const QByteArray path = QString::fromStdString(job->scriptFile.utf8()).toLocal8Bit();
    const CompiledForm form = compiledFormOf(path.toStdString());
    if (!form.loadsHere()) {
        job->reportLine(compiledFormMismatch(form, QString::fromStdString(job->scriptFile.utf8()))
                            .toStdString());
        return false;
    }
    if (SQ_FAILED(sqstd_dofile(vm, path.constData(), SQFalse, SQTrue))) {
        report(job, QT_TRANSLATE_NOOP("QObject", "dump core script error\n"));
        return false;
    }

    const SQInteger lastBank = static_cast<SQInteger>(job->lastBankCrc);
    bool transfersOk = true;
    const StageList list = stagesOf(job->operate);
    if (const SQChar* missing = missingEntryPoint(vm, list, job)) {
        job->reportLine(missingEntryPointText(job, missing).toStdString());
        return false;
    }
    for (int i = 0; i < list.count; ++i) {
        const Stage& stage = list.stages[i];
        const int size = stage.chrStage ? job->chrSize : job->prgSize;
        if (stage.chrStage && job->chrSize == 0) continue;
        const SQInteger second = job->operate == kJobDump ? lastBank : size;

        report(job, stage.start);
        const bool ok = SQ_SUCCEEDED(callEntryPoint(vm, stage.entryPoint, job, {size, second}));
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
            switch (erase) {
            case EraseResult::Erased:
                break;
            case EraseResult::Cancelled:
                return false;
            case EraseResult::DeviceLost:
                report(job, QT_TRANSLATE_NOOP("QObject", "Device lost while erasing."));
                return false;
            }
        }
        report(job, stage.finish);
        // Any failed transfer fails the job: a later stage that succeeds does
        // not make a half-made dump or flash good.
        if (stage.transfer && !ok) transfersOk = false;
        if (job->abortRequested) return false;
    }
    return transfersOk;
}

bool runMapperScript(JobRecord* job) {
    if (stagesOf(job->operate).count == 0) {
        report(job, QT_TRANSLATE_NOOP("QObject", "Unknow operate!"));
        return false;
    }
    HSQUIRRELVM vm = createScriptVm(job);
    bool result = false;
    try {
        registerJobNatives(vm, job->operate);
        result = driveStages(vm, job);
    } catch (const VmMemoryExhausted&) {
        report(job, QT_TRANSLATE_NOOP("QObject", "Script error: the mapper script needs more "
                                                 "than 64 MiB of memory; it was stopped."));
    }
    closeScriptVm(vm);
    return result;
}
