// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/driver.h"

#include "device/device.h"
#include "records/jobrecord.h"
#include "script/compiledform.h"
#include "script/flashchips.h"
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
// A wait without a chip row to bound it: longer than any row's bound, with
// room for a slow reader.
constexpr int kErasePollLimit = 120;

// The autoselect (software ID) read: two unlock cycles and $90 at the first
// unlock address, then the manufacturer code at chip address 0 and the device
// code at 1; $F0 returns the chip to reading its array. A script that states
// no unlock addresses gets the A10-A0 ones of the 29F040 family, which an
// A14-A0 chip ignores.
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

// The optional entry point that switches in the banks through which the
// script's unlock addresses reach chip 5555/2AAA and the ID addresses chip
// 0 and 1; called before the ID read.
const SQChar kFlashBanksEntryPoint[] = "flash_banks";

struct UnlockAddresses {
    int32_t first;
    int32_t second;
};

// The chips the ID read found, by bus; null where the job has none.
struct BusChips {
    const FlashChip* prg = nullptr;
    const FlashChip* chr = nullptr;
};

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
const SQChar* missingEntryPoint(HSQUIRRELVM vm, const JobPass& pass, const JobRecord* job) {
    for (int i = 0; i < pass.stageCount; ++i) {
        const JobStage& stage = pass.stages[i];
        if (stage.chrStage && job->cursor.chrBytes == 0) continue;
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
               .arg(QString::fromStdString(job->cursor.script.utf8()), name) +
           QStringLiteral("\n") +
           QCoreApplication::translate("QObject", "Check the mapper (MMC TYPE; --mapper for "
                                                  "norvo-cli), or add %1 to the script.")
               .arg(name);
}

enum class EraseResult { Erased, Cancelled, DeviceLost, TimedOut };

// Polls a whole chip erase may take: the chip row's bound in whole polls,
// one more for a slow reader. A bound the job sets wins.
int erasePollLimitOf(const JobRecord* job, const FlashChip* chip) {
    if (job->settings.erasePollLimit > 0) return job->settings.erasePollLimit;
    if (!chip) return kErasePollLimit;
    return (chip->eraseBoundMs + kErasePollMs - 1) / kErasePollMs + 1;
}

// Polls one byte once a second until the chip reads erased, the job is
// stopped or the chip's worst erase time has passed. A chip that erased
// alongside one already waited for is read at once. A stop acknowledged
// during the wait wins over an erase that finished meanwhile: the user was
// told the job would end. A read that fails means the device is gone.
EraseResult eraseWait(JobRecord* job, EraseWait wait, int limit, bool readAtOnce) {
    const DeviceOperations& device = deviceOperations();
    ReadFn read = wait == EraseWait::Prg ? device.readCpu : device.readPpu;
    const uint32_t address = wait == EraseWait::Prg ? kPrgPollAddress : kChrPollAddress;
    const int boundSeconds = limit * kErasePollMs / kMillisecondsPerSecond;
    job->reportEraseWait(0, boundSeconds);
    for (int polls = 1;; ++polls) {
        if (!readAtOnce || polls > 1) busyWait(kErasePollMs);
        if (jobStopped(job)) return EraseResult::Cancelled;
        uint8_t status = 0;
        if (read(address, &status, 1) != 1) return EraseResult::DeviceLost;
        if (status == kErasedByte) return EraseResult::Erased;
        if (polls >= limit) return EraseResult::TimedOut;
        job->reportEraseWait(polls * kErasePollMs / kMillisecondsPerSecond, boundSeconds);
    }
}

enum class IdRead { Answered, DeviceFailed };

// Reads the chip's ID pair through the software ID commands at the script's
// unlock addresses and leaves the chip reading its array again.
IdRead readFlashId(bool prg, const UnlockAddresses& unlock, uint8_t id[2]) {
    const DeviceOperations& device = deviceOperations();
    PairWriteFn write = prg ? device.writeCpuFlashPairs : device.writePpuPairs;
    ReadFn read = prg ? device.readCpu : device.readPpu;
    const int32_t base = prg ? kPrgIdAddress : kChrIdAddress;
    const int32_t addresses[] = {unlock.first, unlock.second, unlock.first};
    const int32_t values[] = {kUnlockData1, kUnlockData2, kAutoselectCommand};
    if (write(addresses, values, 3) == 0) return IdRead::DeviceFailed;
    const bool read2 = read(static_cast<uint32_t>(base), id, 2) == 2;
    const int32_t resetAddress[] = {base};
    const int32_t reset[] = {kResetCommand};
    const bool resetOk = write(resetAddress, reset, 1) != 0;
    return read2 && resetOk ? IdRead::Answered : IdRead::DeviceFailed;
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
    const QByteArray path = QString::fromStdString(job->cursor.script.utf8()).toLocal8Bit();
    const CompiledForm form = compiledFormOf(path.toStdString());
    if (!form.loadsHere()) {
        job->reportLine(
            compiledFormMismatch(form, QString::fromStdString(job->cursor.script.utf8()))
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

UnlockAddresses unlockAddressesOf(HSQUIRRELVM vm, bool prg) {
    const int32_t first = constantOf(vm, prg ? "PRG_UNLOCK1" : "CHR_UNLOCK1");
    const int32_t second = constantOf(vm, prg ? "PRG_UNLOCK2" : "CHR_UNLOCK2");
    if (first != 0 && second != 0) return {first, second};
    return prg ? UnlockAddresses{kPrgUnlockAddress1, kPrgUnlockAddress2}
               : UnlockAddresses{kChrUnlockAddress1, kChrUnlockAddress2};
}

QString busName(bool prg) {
    return QString::fromLatin1(prg ? "PRG" : "CHR");
}

QString idText(const uint8_t id[2]) {
    return QStringLiteral("%1 %2")
        .arg(id[0], 2, 16, QLatin1Char('0'))
        .arg(id[1], 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Before the first erase: the board answers like a chip of the table on
// every bus the job writes. A refusal here leaves the cartridge as it was.
bool flashMayBegin(HSQUIRRELVM vm, JobRecord* job, BusChips& chips) {
    if (hasFunction(vm, kFlashBanksEntryPoint) &&
        SQ_FAILED(callEntryPoint(vm, kFlashBanksEntryPoint, job, {}))) {
        report(job, QT_TRANSLATE_NOOP("QObject", "The script's flash_banks failed: the flash "
                                                 "chips were not identified. Nothing was "
                                                 "erased."));
        return false;
    }
    for (bool prg : {true, false}) {
        if (!prg && job->cursor.chrBytes == 0) continue;
        uint8_t id[2] = {};
        if (readFlashId(prg, unlockAddressesOf(vm, prg), id) == IdRead::DeviceFailed) {
            job->reportLine(QCoreApplication::translate(
                                "QObject",
                                "The cartridge's %1 does not answer like a flash chip (it reads "
                                "%2 %3): it is not rewritable, or it sits badly in the slot. "
                                "Nothing was erased.")
                                .arg(busName(prg))
                                .arg(id[0], 2, 16, QLatin1Char('0'))
                                .arg(id[1], 2, 16, QLatin1Char('0'))
                                .toStdString());
            return false;
        }
        const FlashChip* chip = findFlashChip(id[0], id[1]);
        if (!chip) {
            job->reportLine(
                QCoreApplication::translate(
                    "QObject",
                    "The cartridge's %1 chip answers the flash ID read with %2, an ID the flash "
                    "chip table does not know. Nothing was erased. A mask ROM answers with its "
                    "data: check that the cartridge is rewritable and sits well in the slot. A "
                    "flash chip the table lacks needs its row (IDs, size, sectors, command "
                    "decode, erase time from its data sheet) before it can be flashed.")
                    .arg(busName(prg), idText(id))
                    .toStdString());
            return false;
        }
        // A smaller chip shows again above its size: the image's upper part
        // would be programmed over its lower part after the erase.
        const int imageBytes = prg ? job->cursor.imagePrgBytes : job->cursor.imageChrBytes;
        if (imageBytes > 0 && static_cast<uint32_t>(imageBytes) > chip->bytes) {
            job->reportLine(QCoreApplication::translate(
                                "QObject", "The image's %1 (%2 KiB) is larger than the "
                                           "cartridge's %1 chip (%3, %4 KiB). Nothing was "
                                           "erased: flash an image that fits the chip.")
                                .arg(busName(prg))
                                .arg(imageBytes / 1024)
                                .arg(QString::fromLatin1(chip->name))
                                .arg(chip->bytes / 1024)
                                .toStdString());
            return false;
        }
        (prg ? chips.prg : chips.chr) = chip;
    }
    return true;
}

// A stop that cut a flash or a save-RAM write short: what the cartridge now
// holds, and what to do about it.
void reportStopState(JobRecord* job, const JobPass& pass, bool eraseSent) {
    if (job->controls.writing && pass.stopWhileWriting)
        report(job, pass.stopWhileWriting);
    else if (eraseSent && pass.stopAfterErase)
        report(job, pass.stopAfterErase);
}

// Calls the script's power_on, the job restoring, with the natives of the restore: a flash
// board's script may need its flash natives to set its registers; a save-RAM
// native must move nothing, as the buffer is the job's.
bool callPowerOn(HSQUIRRELVM vm, JobRecord* job) {
    if (!hasFunction(vm, "power_on")) return false;
    registerJobNatives(vm, job->kindRow().restoreNatives());
    SQPRINTFUNCTION print = sq_getprintfunc(vm);
    SQPRINTFUNCTION error = sq_geterrorfunc(vm);
    sq_setprintfunc(vm, print, nullptr);
    const int length = job->cursor.length;
    job->cursor.length = 0;
    const SQInteger top = sq_gettop(vm);
    const bool ok = SQ_SUCCEEDED(callEntryPoint(vm, "power_on", job, {}));
    sq_settop(vm, top);
    job->cursor.length = length;
    sq_setprintfunc(vm, print, error);
    return ok;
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
    // Once the cartridge is being written, only an abort stops the job: a
    // Cancel waits for the writing and its read-back.
    return (job->controls.cancel.load() == 1 && !job->controls.writing) ||
           job->controls.abortRequested;
}

void reportStop(JobRecord* job) {
    job->outcome.stoppedByUser = true;
    report(job, QT_TRANSLATE_NOOP("QObject", "Stopped by the user."));
}

// Enters the writing phase, unless a stop came first: nothing is written yet.
static bool beginWriting(JobRecord* job) {
    if (job->controls.writing) return true;
    job->controls.writing = true;
    if (job->controls.cancel.load() != 1 && !job->controls.abortRequested) return true;
    job->controls.writing = false;
    return false;
}

// The wait after an erase stage; false ends the job, its line logged.
static bool awaitErase(JobRecord* job, const JobPass& pass, const JobStage& stage,
                       const BusChips& chips, bool readAtOnce) {
    const int limit = erasePollLimitOf(job, stage.wait == EraseWait::Prg ? chips.prg : chips.chr);
    job->controls.erasing = true;
    const EraseResult erase = eraseWait(job, stage.wait, limit, readAtOnce);
    job->controls.erasing = false;
    job->reportEraseWaitEnded();
    switch (erase) {
    case EraseResult::Erased:
        return true;
    case EraseResult::Cancelled:
        reportStop(job);
        reportStopState(job, pass, true);
        return false;
    case EraseResult::DeviceLost:
        report(job, QT_TRANSLATE_NOOP("QObject", "Device lost while erasing."));
        return false;
    case EraseResult::TimedOut:
        job->reportLine(QCoreApplication::translate(
                            "QObject", "The flash chip did not finish erasing in %1 seconds: "
                                       "re-seat the cartridge and flash again.")
                            .arg(limit * kErasePollMs / kMillisecondsPerSecond)
                            .toStdString());
        return false;
    }
    return false;
}

// The stages of a pass in their order; true when every transfer succeeded.
static bool runStages(HSQUIRRELVM vm, JobRecord* job, const JobPass& pass, const BusChips& chips) {
    const SQInteger lastBank = static_cast<SQInteger>(job->cursor.lastBankCrc);
    const bool dumpEntry = pass.natives == JobNatives::Dump;
    bool transfersOk = true;
    bool eraseSent = false;
    bool waited = false;
    for (int i = 0; i < pass.stageCount; ++i) {
        const JobStage& stage = pass.stages[i];
        const int size = stage.chrStage ? job->cursor.chrBytes : job->cursor.prgBytes;
        if (stage.chrStage && job->cursor.chrBytes == 0) continue;
        // cpu_erase learns the CHR size too: the CHR chip is a separate chip
        // on the PPU bus and can erase while the PRG chip does.
        const SQInteger second = dumpEntry                      ? lastBank
                                 : stage.wait == EraseWait::Prg ? job->cursor.chrBytes
                                                                : size;
        if (stage.writes && !beginWriting(job)) {
            reportStop(job);
            reportStopState(job, pass, eraseSent);
            return false;
        }

        report(job, stage.start);
        const bool ok = SQ_SUCCEEDED(callEntryPoint(vm, stage.entryPoint, job, {size, second}));
        eraseSent = eraseSent || stage.wait != EraseWait::None;
        // The stage a stop cut short has no finish line.
        if (jobStopped(job)) {
            reportStop(job);
            reportStopState(job, pass, eraseSent);
            return false;
        }
        // A chip that never got its erase command may still read 0xFF where
        // the wait looks, and the flash would go on over old data.
        if (stage.wait != EraseWait::None && job->outcome.deviceWriteFailed) {
            report(job, QT_TRANSLATE_NOOP("QObject", "Erase command not received by the device."));
            return false;
        }
        if (stage.wait != EraseWait::None) {
            // The CHR chip erased alongside the PRG chip already waited for.
            if (!awaitErase(job, pass, stage, chips, waited)) return false;
            waited = true;
        }
        report(job, stage.finish);
        // Any failed transfer fails the job: a later stage that succeeds does
        // not make a half-made dump or flash good.
        if (stage.transfer && !ok) transfersOk = false;
    }
    return transfersOk;
}

bool driveStages(HSQUIRRELVM vm, JobRecord* job, const JobPass& pass) {
    // Before the board is touched: a flash must not erase a chip that its
    // script then cannot program.
    if (const SQChar* missing = missingEntryPoint(vm, pass, job)) {
        job->reportLine(missingEntryPointText(job, missing).toStdString());
        return false;
    }
    job->outcome.stagesBegan = true;
    BusChips chips;
    if (pass.natives == JobNatives::Flash && !flashMayBegin(vm, job, chips)) return false;
    return runStages(vm, job, pass, chips);
}

const char* const kScriptOutOfMemory = QT_TRANSLATE_NOOP(
    "QObject", "Script error: the mapper script needs more than 64 MiB of memory; it was stopped.");

JobScript::JobScript(JobRecord* job) : job_(job) {}

JobScript::~JobScript() {
    close();
}

void JobScript::close() {
    if (vm_) closeScriptVm(vm_);
    vm_ = nullptr;
    state_ = State::Closed;
}

bool JobScript::load() {
    if (state_ != State::Unloaded) return state_ == State::Loaded;
    state_ = State::Failed;
    vm_ = createScriptVm(job_);
    try {
        // The natives are in place before the top level runs, as a pass has
        // them: the first pass's set.
        registerJobNatives(vm_, job_->kindRow().passCount > 0 ? job_->kindRow().passes[0].natives
                                                              : JobNatives::Dump);
        if (!loadScript(vm_, job_)) return false;
    } catch (const VmMemoryExhausted&) {
        report(job_, kScriptOutOfMemory);
        return false;
    }
    sq_newclosure(vm_, stageErrorHandler, 0);
    sq_seterrorhandler(vm_);
    state_ = State::Loaded;
    return true;
}

ScriptFacts JobScript::facts() {
    ScriptFacts facts;
    if (!load()) return facts;
    facts.loaded = true;
    facts.prgFlashWindow = constantOf(vm_, "PRG_FLASH_WINDOW");
    facts.chrFlashWindow = constantOf(vm_, "CHR_FLASH_WINDOW");
    facts.saveRamBytes = constantOf(vm_, "SAVE_RAM_BYTES");
    facts.readsBack = hasFunction(vm_, "cpu_dump") &&
                      (job_->cursor.chrBytes == 0 || hasFunction(vm_, "ppu_dump"));
    return facts;
}

FlashLimits JobScript::flashLimits() {
    if (!load()) return FlashLimits();
    try {
        return flashLimitsIn(vm_);
    } catch (const VmMemoryExhausted&) {
        state_ = State::Failed;
        return FlashLimits();
    }
}

bool JobScript::runPass(ScriptPass role) {
    job_->outcome.stagesBegan = false;
    if (role == ScriptPass::Job) job_->cursor.readHistory = ReadHistory();
    const JobPass* pass = job_->kindRow().pass(role);
    if (!pass) {
        report(job_, QT_TRANSLATE_NOOP("QObject", "Unknow operate!"));
        return false;
    }
    if (!load()) return false;
    job_->cursor.settleReads = job_->settings.readTwice && pass->settles;
    try {
        registerJobNatives(vm_, pass->natives);
        return driveStages(vm_, job_, *pass);
    } catch (const VmMemoryExhausted&) {
        state_ = State::Failed;
        report(job_, kScriptOutOfMemory);
        return false;
    }
}

bool JobScript::restorePowerOnView() {
    if (state_ == State::Closed) return false;
    if (state_ != State::Loaded) return ::restorePowerOnView(job_);
    // The restore after a stop must run to its end.
    job_->controls.restoring = true;
    bool ok = false;
    try {
        ok = callPowerOn(vm_, job_);
    } catch (const VmMemoryExhausted&) {
        state_ = State::Failed;
    }
    job_->controls.restoring = false;
    return ok;
}

bool runMapperScript(JobRecord* job, ScriptPass role) {
    JobScript script(job);
    return script.runPass(role);
}

bool restorePowerOnView(JobRecord* job) {
    HSQUIRRELVM vm = createScriptVm(job);
    bool ok = false;
    const QByteArray script = QString::fromStdString(job->cursor.script.utf8()).toLocal8Bit();
    job->controls.restoring = true;
    try {
        sq_setprintfunc(vm, scriptPrint, nullptr);
        ok = isScriptFile(script.toStdString()) &&
             SQ_SUCCEEDED(sqstd_dofile(vm, script.constData(), SQFalse, SQFalse)) &&
             callPowerOn(vm, job);
    } catch (const VmMemoryExhausted&) {
        ok = false;
    }
    job->controls.restoring = false;
    closeScriptVm(vm);
    return ok;
}
