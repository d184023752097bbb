// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/famicomthread.h"

#include "cartdb/lookup.h"
#include "device/device.h"
#include "jobs/deviceaccess.h"
#include "jobs/diagnosistext.h"
#include "jobs/jobplan.h"
#include "jobs/search.h"
#include "jobs/verification.h"
#include "platform/files.h"
#include "script/driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaMethod>

#include <cstring>

std::string pathUtf8(const QString& path) {
    return path.toStdString();
}

QString pathText(const JobPath& path) {
    return QString::fromStdString(path.utf8());
}

FamicomThread::FamicomThread() : QThread(nullptr) {
    events = this;
}

FamicomThread::~FamicomThread() {
    controls.abortRequested = true;
    controls.cancel = 1;
    wait();
}

void FamicomThread::canceled() {
    // Stopping while the cartridge is written would leave it half written:
    // the job goes on, and says so once. Otherwise a lock wait ends at once.
    const bool acknowledged = controls.cancel.exchange(1) == 1;
    if (!controls.writing) platform::stopWaits();
    if (controls.writing && !acknowledged)
        emit log(tr("Cancel noted: the job first finishes writing and checking the cartridge."));
}

void FamicomThread::logLine(const std::string& utf8) {
    emit log(QString::fromStdString(utf8));
}

void FamicomThread::progress(int done, int total) {
    emit set_progress(done, total);
}

void FamicomThread::eraseWaiting(int elapsedSeconds, int boundSeconds) {
    emit erase_wait(elapsedSeconds, boundSeconds);
}

void FamicomThread::eraseWaitEnded() {
    emit erase_wait_ended();
}

void FamicomThread::startJob() {
    // The outcome signal can arrive while run() is still returning.
    wait();
    // Cleared here, not when run() begins: a Cancel between this call and
    // the worker's first step belongs to this job.
    controls.cancel = 0;
    platform::resumeWaits();
    controls.abortRequested = false;
    progressListened = isSignalConnected(QMetaMethod::fromSignal(&FamicomThread::set_progress));
    start(QThread::NormalPriority);
}

const JobPlan* JobPlan::of(JobKind kind) {
    using T = FamicomThread;
    // One row per kind that runs passes; the search runs the catalogue's
    // scripts itself.
    static const JobPlan kPlans[] = {
        {kJobDump, &T::prepareDump, &T::completeDump},
        {kJobFlash, &T::prepareFlash, nullptr},
        {kJobReadRam, &T::prepareSave, &T::completeSaveRead},
        {kJobWriteRam, &T::prepareSave, nullptr},
    };
    for (const JobPlan& plan : kPlans)
        if (plan.kind == kind) return &plan;
    return nullptr;
}

void FamicomThread::run() {
    resetForJob();
    JobRun job(kindRow(), this);
    bool success = false;
    const QString unopened = reopenPreparedDeviceFailure(settings.oldAdapter);
    if (!unopened.isEmpty())
        emit log(unopened);
    else if (settings.kind == kJobSearch)
        success = runSearch();
    else
        success = runPlan(job);
    finish(success, job);
}

void FamicomThread::resetForJob() {
    progressShown = -1;
    cursor = TransferCursor();
    cursor.script = settings.scriptFile;
    cursor.lastBankCrc = settings.lastBankCrc;
    outcome.deviceWriteFailed = false;
    outcome.stoppedByUser = false;
    outcome.unverified = false;
    controls.writing = false;
    facts = JobFacts();
    dumpReport = DumpReport();
}

bool FamicomThread::runPlan(JobRun& job) {
    const JobPlan* plan = JobPlan::of(settings.kind);
    if (!plan) return fail(tr("Unknow operate."));
    if (plan->prepare && !(this->*plan->prepare)(job)) return false;
    for (int i = 0; i < job.row.passCount; ++i)
        if (!runPass(job, job.row.passes[i])) return false;
    return !plan->complete || (this->*plan->complete)(job);
}

bool FamicomThread::runPass(JobRun& job, const JobPass& pass) {
    if (pass.role == ScriptPass::ReadBack && !job.readsBack) {
        // A script that only flashes cannot read the chips back: the
        // outcome must not claim what nothing checked.
        emit log(tr("The flash was not read back: the mapper script has no cpu_dump or "
                    "ppu_dump function, so nothing checked what the chips hold."));
        facts.status = kStatusNotVerified;
        outcome.unverified = true;
        return true;
    }
    const bool own = pass.role == ScriptPass::Job;
    if (!own && !job.allocate(job.second, cursor.length)) return fail(tr("Alloc memory failed."));
    // The device link scrambles flash data in the buffer it is given: the
    // read-back compares with a copy of the image as loaded.
    if (own && pass.natives == JobNatives::Flash) {
        if (!job.allocate(job.image, cursor.length)) return fail(tr("Alloc memory failed."));
        std::memcpy(job.image.get(), job.owned.get(), static_cast<size_t>(cursor.length));
    }
    const bool moved = transfer(job, pass.role, own ? job.owned.get() : job.second.get());
    if (own && deviceLost()) return fail(tr("Device lost."));
    if (!moved || stopHolds()) return false;
    switch (pass.role) {
    case ScriptPass::Backup:
        return backUpCartridgeSave(job);
    case ScriptPass::Job:
        if (job.image) job.owned = std::move(job.image);
        return true;
    case ScriptPass::ReadBack:
        return checkReadBack(job, pass);
    }
    return false;
}

bool FamicomThread::transfer(JobRun& job, ScriptPass which, uint8_t* into) {
    cursor.buffer = into;
    cursor.cpuPos = job.row.hasHeader() ? kInesHeaderSize : 0;
    cursor.ppuPos = cursor.cpuPos + cursor.prgBytes;
    if (!job.script->runPass(which)) {
        job.cartridgeTouched = outcome.stagesBegan;
        return false;
    }
    const QString shortfall = incompleteTransfer();
    if (shortfall.isEmpty()) return true;
    emit log(shortfall);
    return false;
}

QString FamicomThread::incompleteTransfer() const {
    // A transfer that moved fewer bytes than the job needs must not become a
    // file or a success: a short read would shift every later byte.
    const bool image = kindRow().hasHeader();
    const int prgStart = image ? kInesHeaderSize : 0;
    const int chrStart = prgStart + cursor.prgBytes;
    auto line = [](int moved, int wanted, const char* memory) {
        return tr("Transfer incomplete: %1 of %2 bytes of %3 moved.")
            .arg(moved)
            .arg(wanted)
            .arg(memory);
    };
    if (cursor.cpuPos != chrStart)
        return line(cursor.cpuPos - prgStart, cursor.prgBytes, image ? "PRG" : "SRAM");
    if (image && cursor.chrBytes != 0 && cursor.ppuPos != chrStart + cursor.chrBytes)
        return line(cursor.ppuPos - chrStart, cursor.chrBytes, "CHR");
    return QString();
}

// What was written is read back, and a save is read again: a bad contact or
// a write that did not stick must not end as a success.
bool FamicomThread::checkReadBack(JobRun& job, const JobPass& pass) {
    const bool image = job.row.hasHeader();
    const int start = image ? kInesHeaderSize : 0;
    const int prgBytes = pass.compare == ReadBackCompare::WrittenSave ? job.kept : cursor.prgBytes;
    const ReadBackDifference differs = readBackDifference(
        job.owned.get() + start, job.second.get() + start, prgBytes, image ? cursor.chrBytes : 0);
    if (!differs.any()) return true;
    const QString where =
        differs.prg >= 0 ? bankAt(image ? "PRG" : "SRAM", differs.prg) : bankAt("CHR", differs.chr);
    const QString differsLine = tr(pass.differs);
    switch (pass.compare) {
    case ReadBackCompare::Image:
        return fail(differsLine.arg(where));
    case ReadBackCompare::WrittenSave:
        return fail(differsLine.arg(differs.prg, 0, 16).arg(QDir::toNativeSeparators(job.backup)));
    case ReadBackCompare::FirstRead:
        for (const QString& line : diagnosisLines(
                 diagnoseTwoReads(ChipKind::Ram, job.owned.get(), job.second.get(), cursor.length)))
            emit log(line);
        return fail(differsLine.arg(where));
    case ReadBackCompare::None:
        break;
    }
    return true;
}

bool FamicomThread::runSearch() {
    controls.backUpSave = [this](const uint8_t* data, int count, std::string& where) {
        const QString path = saveBackupPath(cursor.lastBankCrc);
        const QString unsaved = writeSaveBackup(path, data, count);
        where = (unsaved.isEmpty() ? path : unsaved).toStdString();
        return unsaved.isEmpty();
    };
    const bool found = searchCatalogue(builtInCatalogue(), *this, settings.scriptFile.utf8());
    controls.backUpSave = nullptr;
    return found;
}

// A stop that arrived after the last device transaction still holds: the
// user was told no file would be written.
bool FamicomThread::stopHolds() {
    if (!jobStopped(this)) return false;
    outcome.stoppedByUser = true;
    emit log(QCoreApplication::translate("QObject", "Stopped by the user."));
    return true;
}

bool FamicomThread::fail(const QString& line) {
    emit log(line);
    return false;
}

void FamicomThread::finish(bool success, JobRun& job) {
    // A pass cut in the middle leaves the board's registers wherever the
    // script last set them; the next Info would not know the cartridge.
    if (!success && job.cartridgeTouched && !deviceLost() && !job.script->restorePowerOnView())
        emit log(tr("The board may not show its power-on banks: re-plug the cartridge "
                    "before the next job."));
    // A reader that vanished or was replaced during the job leaves no
    // success, whatever the script returned.
    if (success && deviceLost()) {
        emit log(tr("Device lost."));
        success = false;
    }
    job.script->close();
    unlockReader();
    controls.writing = false;
    emit set_progress(1, 1);
    emit error(success ? 1 : 0);
    cursor.buffer = nullptr;
}
