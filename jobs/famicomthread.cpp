// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/famicomthread.h"

#include "cartdb/lookup.h"
#include "device/device.h"
#include "jobs/deviceaccess.h"
#include "jobs/diagnosistext.h"
#include "jobs/headerfacts.h"
#include "jobs/identify.h"
#include "jobs/images.h"
#include "jobs/naming.h"
#include "jobs/search.h"
#include "jobs/verification.h"
#include "platform/files.h"
#include "records/crc32.h"
#include "script/driver.h"
#include "script/scripthost.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>

#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int kSessionDataSize = 16;
constexpr int kScrambleKeySize = 8;

constexpr int kCrcDigits = 8;

QString hexNoPadding(uint32_t value) {
    return QString::number(value, 16);
}

// A job buffer whose data after a lead (the iNES header of an image) starts on
// the boundary where device reads land in place instead of through a copy.
struct JobBufferRelease {
    size_t shift = 0; // from the start of the allocation
    void operator()(uint8_t* data) const { delete[](data - shift); }
};
using JobBuffer = std::unique_ptr<uint8_t[], JobBufferRelease>;

// `bytes` zero bytes (at least one) with byte `lead` on the boundary; empty
// when memory ran out.
JobBuffer allocateJobBuffer(int bytes, size_t lead) {
    const size_t size = bytes > 0 ? static_cast<size_t>(bytes) : 1;
    uint8_t* raw = new (std::nothrow) uint8_t[size + kDeviceReadAlignment];
    if (raw == nullptr) return JobBuffer();
    const uintptr_t after = reinterpret_cast<uintptr_t>(raw) + lead;
    const uintptr_t aligned =
        (after + kDeviceReadAlignment - 1) / kDeviceReadAlignment * kDeviceReadAlignment;
    const size_t shift = aligned - after;
    std::memset(raw + shift, 0, size);
    return JobBuffer(raw + shift, JobBufferRelease{shift});
}

// The checksums of an image's PRG and CHR, and of both together without the
// header, as lists of dumps name them; the catalogue row they are.
void describeRom(JobFacts& facts, const uint8_t* rom, int prgSize, int chrSize) {
    facts.prgSize = prgSize;
    facts.chrSize = chrSize;
    facts.prgCrc = crc32(rom, size_t(prgSize));
    facts.chrCrc = crc32(rom + prgSize, size_t(chrSize));
    facts.romCrc = crc32Extend(facts.prgCrc, rom + prgSize, size_t(chrSize));
    facts.romSha1 = QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char*>(rom), prgSize + chrSize),
        QCryptographicHash::Sha1);
    const DumpComparison found = compareDump(builtInCatalogue(), facts.prgCrc, uint32_t(prgSize),
                                             facts.chrCrc, uint32_t(chrSize));
    if (found.match == DumpMatch::Both && found.row->name)
        facts.catalogueName = QString::fromUtf16(found.row->name);
}

} // namespace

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
    abortRequested = true;
    cancel = 1;
    wait();
}

void FamicomThread::canceled() {
    // Stopping while the cartridge is written would leave it half written:
    // the job goes on, and says so once. Otherwise a lock wait ends at once.
    const bool acknowledged = cancel.exchange(1) == 1;
    if (!writing) platform::stopWaits();
    if (writing && !acknowledged)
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
    cancel = 0;
    platform::resumeWaits();
    abortRequested = false;
    progressListened = isSignalConnected(QMetaMethod::fromSignal(&FamicomThread::set_progress));
    start(QThread::NormalPriority);
}

QString FamicomThread::incompleteTransfer() const {
    // A transfer that moved fewer bytes than the job needs must not become a
    // file or a success: a short read would shift every later byte.
    const bool image = operate == kJobDump || operate == kJobFlash;
    const int prgStart = image ? kInesHeaderSize : 0;
    const int chrStart = prgStart + prgSize;
    auto line = [this](int moved, int wanted, const char* memory) {
        return tr("Transfer incomplete: %1 of %2 bytes of %3 moved.")
            .arg(moved)
            .arg(wanted)
            .arg(memory);
    };
    if (cpuPos != chrStart) return line(cpuPos - prgStart, prgSize, image ? "PRG" : "SRAM");
    if (image && chrSize != 0 && ppuPos != chrStart + chrSize)
        return line(ppuPos - chrStart, chrSize, "CHR");
    return QString();
}

QString FamicomThread::boardTooSmallFailure(const uint8_t* header) {
    // Before the erase: an image past the chips would be cut off after the
    // cartridge was already wiped.
    const FlashLimits limits =
        flashLimitsOf(QFile::encodeName(pathText(scriptFile)).toStdString(), this);
    const int64_t prg = int64_t(header[4]) * kPrgUnit;
    const int64_t chr = int64_t(header[5]) * kChrUnit;
    if (!limits.stated)
        emit log(tr("The mapper script does not state its board's chip sizes (flash_limits): "
                    "the image's size is not checked against the board."));
    else if (prg > limits.prgBytes || chr > limits.chrBytes)
        return tr("The image (%1 KiB PRG, %2 KiB CHR) is larger than the board's flash chips "
                  "(%3 KiB PRG, %4 KiB CHR): nothing was erased.")
            .arg(prg / 1024)
            .arg(chr / 1024)
            .arg(limits.prgBytes / 1024)
            .arg(limits.chrBytes / 1024);
    return QString();
}

// Repeats `size` bytes at `data` until they fill `window`: the copies a board
// shows of a smaller chip's contents.
static void repeatAcross(uint8_t* data, int size, int window) {
    for (int at = size; at < window; at += size)
        std::memcpy(data + at, data, static_cast<size_t>(size));
}

void FamicomThread::run() {
    progressShown = -1;
    cpuPos = 0;
    ppuPos = 0;
    deviceWriteFailed = false;
    stoppedByUser = false;
    unverified = false;
    writing = false;
    facts = JobFacts();
    dumpReport = DumpReport();
    bool flashReadsBack = true;
    JobBuffer owned;
    JobBuffer second;
    bool cartridgeTouched = false;

    auto finish = [this, &owned, &second, &cartridgeTouched](bool success) {
        // A pass cut in the middle leaves the board's registers wherever the
        // script last set them; the next Info would not know the cartridge.
        if (!success && cartridgeTouched && !deviceLost() && !restorePowerOnView(this))
            emit log(tr("The board may not show its power-on banks: re-plug the cartridge "
                        "before the next job."));
        // A reader that vanished or was replaced during the job leaves no
        // success, whatever the script returned.
        if (success && deviceLost()) {
            emit log(tr("Device lost."));
            success = false;
        }
        unlockReader();
        writing = false;
        emit set_progress(1, 1);
        emit error(success ? 1 : 0);
        owned.reset();
        second.reset();
        buffer = nullptr;
    };
    auto fail = [this, &finish](const char* text) {
        emit log(tr(text));
        finish(false);
    };
    auto failWith = [this, &finish](const QString& text) {
        emit log(text);
        finish(false);
    };
    auto allocate = [this](JobBuffer& into, int bytes) {
        const bool image = operate == kJobDump || operate == kJobFlash;
        into = allocateJobBuffer(bytes, image ? kInesHeaderSize : 0);
        return into.get();
    };
    // A stop that arrived after the last device transaction still holds:
    // the user was told no file would be written.
    auto stopHolds = [this]() {
        if (!jobStopped(this)) return false;
        stoppedByUser = true;
        emit log(QCoreApplication::translate("QObject", "Stopped by the user."));
        return true;
    };
    // Runs one pass of the script into `into`, its cursors at the job's
    // starts; true when it moved every byte.
    auto pass = [this, &cartridgeTouched](ScriptPass which, uint8_t* into) {
        const bool image = operate == kJobDump || operate == kJobFlash;
        buffer = into;
        cpuPos = image ? kInesHeaderSize : 0;
        ppuPos = cpuPos + prgSize;
        if (!runMapperScript(this, which)) {
            cartridgeTouched = stagesBegan;
            return false;
        }
        const QString shortfall = incompleteTransfer();
        if (shortfall.isEmpty()) return true;
        emit log(shortfall);
        return false;
    };

    const QString unopened = reopenPreparedDeviceFailure(oldAdapter);
    if (!unopened.isEmpty()) {
        emit log(unopened);
        return finish(false);
    }
    if (operate == kJobSearch) {
        backUpSave = [this](const uint8_t* data, int count, std::string& where) {
            const QString path = saveBackupPath(lastBankCrc);
            const QString unsaved = writeSaveBackup(path, data, count);
            where = (unsaved.isEmpty() ? path : unsaved).toStdString();
            return unsaved.isEmpty();
        };
        const bool found = searchCatalogue(builtInCatalogue(), *this, scriptFile.utf8());
        backUpSave = nullptr;
        return finish(found);
    }

    switch (operate) {
    case kJobDump:
        length = kInesHeaderSize + prgSize + chrSize;
        if (!allocate(owned, length)) return fail(QT_TR_NOOP("Alloc memory failed."));
        break;
    case kJobFlash: {
        // The header is checked against the file's size before any more is
        // read: a huge image is refused, not loaded, and bytes past the PRG
        // and CHR are never loaded.
        uint8_t header[kInesHeaderSize] = {};
        const qint64 fileLength = QFileInfo(pathText(fileName)).size();
        if (fileLength < kInesHeaderSize ||
            readLocalFile(pathText(fileName), header, kInesHeaderSize, 0) < kInesHeaderSize)
            return fail(QT_TR_NOOP("Load file failed."));
        const QString refused = imageHeaderFailure(header, fileLength, TextsOf::Worker);
        if (!refused.isEmpty()) return failWith(refused);
        if (inesImageLength(header) > INT32_MAX) return fail(QT_TR_NOOP("Load file failed."));
        length = static_cast<int>(inesImageLength(header));
        if (!allocate(owned, length)) return fail(QT_TR_NOOP("Alloc memory failed."));
        if (readLocalFile(pathText(fileName), owned.get(), length, 0) <
            static_cast<uint32_t>(length))
            return fail(QT_TR_NOOP("Load file failed."));
        const QString tooLarge = boardTooSmallFailure(header);
        if (!tooLarge.isEmpty()) return failWith(tooLarge);
        prgSize = owned[4] * kPrgUnit;
        chrSize = owned[5] * kChrUnit;
        imagePrgSize = prgSize;
        imageChrSize = chrSize;
        // The image as the file holds it; a flash that succeeds has read it back.
        facts.file = pathText(fileName);
        facts.mapper = inesMapper(header);
        describeRom(facts, owned.get() + kInesHeaderSize, prgSize, chrSize);
        facts.status = kStatusVerified;
        // A chip larger than the image shows it at every address line the
        // image does not use: the fixed banks of a board then hold the
        // image's last banks, and NROM-128 appears in both halves.
        const ScriptFacts facts = scriptFacts(this);
        if (!facts.loaded) return finish(false);
        flashReadsBack = facts.readsBack;
        const int prgWindow = facts.prgFlashWindow > prgSize ? facts.prgFlashWindow : prgSize;
        const int chrWindow =
            chrSize != 0 && facts.chrFlashWindow > chrSize ? facts.chrFlashWindow : chrSize;
        if (prgWindow % prgSize != 0 || (chrSize != 0 && chrWindow % chrSize != 0))
            return failWith(
                tr("The image's PRG (%1 KiB) or CHR (%2 KiB) does not repeat evenly across "
                   "what the board reaches of its flash (%3 KiB, %4 KiB), so the "
                   "board could not show it at every address. Nothing was erased.")
                    .arg(prgSize / 1024)
                    .arg(chrSize / 1024)
                    .arg(prgWindow / 1024)
                    .arg(chrWindow / 1024));
        if (prgWindow != prgSize || chrWindow != chrSize) {
            JobBuffer spread;
            const int spreadLength = kInesHeaderSize + prgWindow + chrWindow;
            if (!allocate(spread, spreadLength)) return fail(QT_TR_NOOP("Alloc memory failed."));
            std::memcpy(spread.get(), owned.get(), kInesHeaderSize + prgSize);
            std::memcpy(spread.get() + kInesHeaderSize + prgWindow,
                        owned.get() + kInesHeaderSize + prgSize, static_cast<size_t>(chrSize));
            repeatAcross(spread.get() + kInesHeaderSize, prgSize, prgWindow);
            if (chrSize != 0)
                repeatAcross(spread.get() + kInesHeaderSize + prgWindow, chrSize, chrWindow);
            owned = std::move(spread);
            length = spreadLength;
            prgSize = prgWindow;
            chrSize = chrWindow;
        }
        uint8_t session[kSessionDataSize] = {};
        // Without fresh session data the host would scramble with a key the
        // device does not hold, and every chunk would be programmed wrong.
        if (!readSessionKey(session, kSessionDataSize))
            return fail(QT_TR_NOOP("Read session key failed."));
        setScrambleKey(session);
        static_assert(kScrambleKeySize <= kSessionDataSize, "the key is the session data's head");
        break;
    }
    case kJobReadRam:
    case kJobWriteRam:
        prgSize = ramSize;
        length = ramSize;
        if (!allocate(owned, length)) return fail(QT_TR_NOOP("Alloc memory failed."));
        if (operate == kJobWriteRam && readLocalFile(pathText(fileName), owned.get(), length, 0) <
                                           static_cast<uint32_t>(length))
            return fail(QT_TR_NOOP("Load file failed."));
        break;
    default:
        return fail(QT_TR_NOOP("Unknow operate."));
    }

    // Write RAM: the save on the cartridge may be decades old and exist
    // nowhere else, so it goes to a file before anything is written.
    QString backup;
    int kept = length; // what a written save can read back: a small RAM keeps its head
    if (operate == kJobWriteRam) {
        const ScriptFacts facts = scriptFacts(this);
        if (!facts.loaded) return finish(false);
        if (facts.saveRamBytes > 0 && facts.saveRamBytes < kept) kept = facts.saveRamBytes;
        if (!allocate(second, length)) return fail(QT_TR_NOOP("Alloc memory failed."));
        if (!pass(ScriptPass::Backup, second.get())) return finish(false);
        if (stopHolds()) return finish(false);
        backup = saveBackupPath(lastBankCrc, catalogueName(identifiedPrgCrc, identifiedChrCrc));
        const QString unsaved = writeSaveBackup(backup, second.get(), length);
        if (!unsaved.isEmpty()) return failWith(unsaved);
        emit log(tr("The cartridge's save RAM was backed up to %1")
                     .arg(QDir::toNativeSeparators(backup)));
    }

    // The device link scrambles flash data in the buffer it is given: the
    // read-back compares with a copy of the image as loaded.
    JobBuffer image;
    if (operate == kJobFlash) {
        if (!allocate(image, length)) return fail(QT_TR_NOOP("Alloc memory failed."));
        std::memcpy(image.get(), owned.get(), static_cast<size_t>(length));
    }
    const bool jobPassOk = pass(ScriptPass::Job, owned.get());
    if (deviceLost()) return fail(QT_TR_NOOP("Device lost."));
    if (!jobPassOk) return finish(false);
    if (stopHolds()) return finish(false);
    if (image) owned = std::move(image);

    // What was written is read back, and a save is read again: a bad contact
    // or a write that did not stick must not end as a success. A dump that
    // reads twice has read each window until it settled.
    if (operate == kJobFlash && !flashReadsBack) {
        // A script that only flashes cannot read the chips back: the
        // outcome must not claim what nothing checked.
        emit log(tr("The flash was not read back: the mapper script has no cpu_dump or "
                    "ppu_dump function, so nothing checked what the chips hold."));
        facts.status = kStatusNotVerified;
        unverified = true;
    }
    const bool readsBack = (operate == kJobFlash && flashReadsBack) || operate == kJobWriteRam ||
                           operate == kJobReadRam;
    if (readsBack) {
        if (!allocate(second, length)) return fail(QT_TR_NOOP("Alloc memory failed."));
        if (!pass(ScriptPass::ReadBack, second.get())) return finish(false);
        if (stopHolds()) return finish(false);
        const bool image = operate == kJobDump || operate == kJobFlash;
        const int start = image ? kInesHeaderSize : 0;
        const int prgDiff = firstDifference(owned.get() + start, second.get() + start,
                                            operate == kJobWriteRam ? kept : prgSize);
        const int chrDiff = image ? firstDifference(owned.get() + start + prgSize,
                                                    second.get() + start + prgSize, chrSize)
                                  : -1;
        if (prgDiff >= 0 || chrDiff >= 0) {
            const QString where =
                prgDiff >= 0 ? bankAt(image ? "PRG" : "SRAM", prgDiff) : bankAt("CHR", chrDiff);
            switch (operate) {
            case kJobFlash:
                return failWith(tr("Verify failed: %1 does not read back as written. Erase "
                                   "and flash again; if it fails at the same bank, the chip "
                                   "is worn.")
                                    .arg(where));
            case kJobWriteRam:
                return failWith(tr("Verify failed: the save RAM differs from the file from "
                                   "offset 0x%1 on (wrong mapper, RAM left disabled or a bad "
                                   "contact). The old save is in %2")
                                    .arg(prgDiff, 0, 16)
                                    .arg(QDir::toNativeSeparators(backup)));
            default:
                for (const QString& line : diagnosisLines(
                         diagnoseTwoReads(ChipKind::Ram, owned.get(), second.get(), length)))
                    emit log(line);
                return failWith(tr("The two reads differ at %1: clean the cartridge's contacts "
                                   "and read again. No file was written.")
                                    .arg(where));
            }
        }
    }

    if (operate == kJobDump) {
        uint8_t* data = owned.get();
        if (headerFormat == HeaderFormat::Nes20)
            writeNes20Header(*this, data);
        else
            writeInesHeader(*this, data);
        describeRom(facts, data + kInesHeaderSize, prgSize, chrSize);
        facts.mapper = mmcType;
        if (headerFormat == HeaderFormat::Nes20) {
            const RomHeaderFacts* known = catalogueHeaderFacts(*this, facts.prgCrc, facts.chrCrc);
            const QString taken = known ? applyHeaderFacts(*known, data) : QString();
            if (!taken.isEmpty()) emit log(taken);
        }
        const uint32_t prgCrc = facts.prgCrc;
        const uint32_t chrCrc = facts.chrCrc;
        emit log(tr("PRG CRC: 0x") + hexNoPadding(prgCrc));
        emit log(tr("CHR CRC: 0x") + hexNoPadding(chrCrc));
        emit log(tr("Without header (PRG+CHR): CRC-32 %1, SHA-1 %2")
                     .arg(QStringLiteral("%1")
                              .arg(facts.romCrc, kCrcDigits, 16, QLatin1Char('0'))
                              .toUpper(),
                          QString::fromLatin1(facts.romSha1.toHex().toUpper())));
        const DumpVerdict verdict =
            dumpVerdict(prgCrc, prgSize, chrCrc, chrSize, identifiedPrgCrc, identifiedChrCrc);
        emit log(verdict.line);
        unverified = !verdict.verified;
        facts.status = verdict.status;
        if (allBytesEqual(data + kInesHeaderSize, prgSize + chrSize)) {
            facts.status = kStatusAllBytesEqual;
            unverified = true;
            emit log(tr("Warning: every byte of the dump is 0x%1: the slot looks empty or the "
                        "contacts dirty. Re-seat the cartridge and dump again.")
                         .arg(data[kInesHeaderSize], 2, 16, QLatin1Char('0')));
        }
        dumpReport = makeDumpReport(*this, data + kInesHeaderSize);
        for (const QString& line : dumpReport.lines)
            emit log(line);
        if (!dumpReport.failure.isEmpty()) return failWith(dumpReport.failure);
        const QString unremembered =
            rememberDumpedKey(data + kInesHeaderSize, prgSize, prgCrc, chrCrc, chrSize);
        if (!unremembered.isEmpty()) emit log(unremembered);
    }
    if (operate == kJobReadRam) {
        describeRom(facts, owned.get(), length, 0);
        facts.mapper = mmcType;
        facts.catalogueName = catalogueName(identifiedPrgCrc, identifiedChrCrc);
        // Saves are in no catalogue: nothing to compare with.
        facts.status =
            allBytesEqual(owned.get(), length) ? kStatusAllBytesEqual : kStatusNotVerified;
    }
    if (operate == kJobDump || operate == kJobReadRam) {
        if (stopHolds()) return finish(false);
        // The bytes name the file, not the row Info expected.
        if (operate == kJobDump && nameFromDump && !facts.catalogueName.isEmpty()) {
            const QFileInfo prepared(pathText(fileName));
            fileName = pathUtf8(prepared.path() + QLatin1Char('/') +
                                safeFileName(facts.catalogueName, prepared.suffix()));
        }
        const QString wanted = pathText(fileName);
        facts.file = wanted;
        if (keepExisting) {
            const QFileInfo name(wanted);
            const NewFileResult made =
                writeNewNumberedFile(name.absolutePath(), name.completeBaseName(), name.suffix(),
                                     owned.get(), static_cast<uint32_t>(length));
            if (made.kind == NewFileResult::Failed) return fail(QT_TR_NOOP("Save file error."));
            facts.file = made.path;
            facts.sameAsExisting = made.kind == NewFileResult::SameDump;
            if (facts.sameAsExisting)
                emit log(tr("%1 already holds these bytes: nothing was written.")
                             .arg(QDir::toNativeSeparators(made.path)));
            else if (made.path != wanted)
                emit log(tr("%1 holds other bytes: written to %2 instead.")
                             .arg(QDir::toNativeSeparators(wanted),
                                  QDir::toNativeSeparators(made.path)));
        } else if (writeLocalFile(wanted, owned.get(), length) != static_cast<uint32_t>(length)) {
            return fail(QT_TR_NOOP("Save file error."));
        }
    }
    finish(true);
}
