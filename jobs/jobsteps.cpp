// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of each job kind around its passes: what a job loads and lays out
// before it talks to the board, and what it makes of what it read.
#include "cartdb/lookup.h"
#include "device/device.h"
#include "jobs/famicomthread.h"
#include "jobs/headerfacts.h"
#include "jobs/identify.h"
#include "jobs/images.h"
#include "jobs/jobplan.h"
#include "jobs/naming.h"
#include "jobs/verification.h"
#include "records/crc32.h"
#include "script/driver.h"
#include "script/scripthost.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace {

// Prepares a job's buffers and sizes before its passes, and afterwards turns what they read into
// facts, log lines and a file. The prepare methods set the cursor's lengths, and the completions
// and the file writing count on them; the bytes travel in the run's `owned` buffer. A flash is
// loaded, measured against the board, described, spread and given its session key in that order,
// so the facts describe the image as the file holds it. Both completions end in writeJobFile,
// which settles the final name.
constexpr int kSessionDataSize = 16;
constexpr int kScrambleKeySize = 8;
static_assert(kScrambleKeySize <= kSessionDataSize, "the key is the session data's head");

constexpr int kCrcDigits = 8;

QString hexNoPadding(uint32_t value) {
    // Leading zeros are dropped: 0x00AB12CD comes out as ab12cd.
    return QString::number(value, 16);
}

// The checksums of an image's PRG and CHR, and of both together without the
// header, as lists of dumps name them; the catalogue row they are.
void describeRom(JobFacts& facts, const uint8_t* rom, int prgSize, int chrSize) {
    // `rom` points past the header, at PRG, with CHR straight behind it.
    facts.prgSize = prgSize;
    facts.chrSize = chrSize;
    facts.prgCrc = crc32(rom, size_t(prgSize));
    facts.chrCrc = crc32(rom + prgSize, size_t(chrSize));
    // Carries the PRG's checksum on over the CHR, so the PRG is not read a second time.
    facts.romCrc = crc32Extend(facts.prgCrc, rom + prgSize, size_t(chrSize));
    // fromRawData wraps the bytes without copying them, which holds because the hash is finished
    // before this statement ends.
    facts.romSha1 = QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char*>(rom), prgSize + chrSize),
        QCryptographicHash::Sha1);
    const DumpComparison found = compareDump(builtInCatalogue(), facts.prgCrc, uint32_t(prgSize),
                                             facts.chrCrc, uint32_t(chrSize));
    // Any lesser match, or a row without a name, leaves catalogueName as it was.
    if (found.match == DumpMatch::Both && found.row->name)
        facts.catalogueName = QString::fromUtf16(found.row->name);
}

} // namespace

bool FamicomThread::prepareDump(JobRun& job) {
    cursor.prgBytes = settings.prgSize;
    cursor.chrBytes = settings.chrSize;
    // With 32 KiB PRG and 8 KiB CHR this is 16 + 32768 + 8192 = 40976 bytes.
    cursor.length = kInesHeaderSize + settings.prgSize + settings.chrSize;
    return job.allocate(job.owned, cursor.length) || fail(tr("Alloc memory failed."));
}

bool FamicomThread::prepareSave(JobRun& job) {
    cursor.prgBytes = settings.ramSize;
    cursor.chrBytes = 0;
    cursor.length = settings.ramSize;
    // Starts as the whole save; only a kind that reads a file may lower it below.
    job.kept = cursor.length;
    if (!job.allocate(job.owned, cursor.length)) return fail(tr("Alloc memory failed."));
    // A kind that does not read a file needs just the zeroed buffer.
    if (job.row.file != JobFile::Reads) return true;
    // A file shorter than the RAM size is refused; of a longer one only the first cursor.length
    // bytes are asked for.
    if (readLocalFile(pathText(settings.fileName), job.owned.get(), cursor.length, 0) <
        static_cast<uint32_t>(cursor.length))
        return fail(tr("Load file failed."));
    const ScriptFacts script = job.script->facts();
    if (!script.loaded) return false;
    // With 8192 bytes set and a script that states 2048, `kept` becomes 2048. A script that states
    // 0 leaves it at 8192.
    if (script.saveRamBytes > 0 && script.saveRamBytes < job.kept) job.kept = script.saveRamBytes;
    return true;
}

bool FamicomThread::prepareFlash(JobRun& job) {
    uint8_t header[kInesHeaderSize] = {};
    // The image comes first, so a file that is refused never gets as far as loading the script.
    if (!loadFlashImage(job, header) || !job.script->load()) return false;
    const QString tooLarge = boardTooSmallFailure(job, header);
    if (!tooLarge.isEmpty()) return fail(tooLarge);
    // The iNES header counts PRG in 16 KiB and CHR in 8 KiB units: a 8 in byte 4 means 131072
    // bytes. The image sizes keep these values, while prgBytes and chrBytes may grow in
    // spreadFlashImage.
    cursor.prgBytes = cursor.imagePrgBytes = header[4] * kPrgUnit;
    cursor.chrBytes = cursor.imageChrBytes = header[5] * kChrUnit;
    // The image as the file holds it; a flash that succeeds has read it back.
    facts.file = pathText(settings.fileName);
    facts.mapper = inesMapper(header);
    // Has to run before the spread, which replaces the buffer and the cursor's sizes; after it the
    // checksums would cover the repeated image.
    describeRom(facts, job.owned.get() + kInesHeaderSize, cursor.prgBytes, cursor.chrBytes);
    facts.status = kStatusVerified;
    if (!spreadFlashImage(job)) return false;
    uint8_t session[kSessionDataSize] = {};
    // Without fresh session data the host would scramble with a key the
    // device does not hold, and every chunk would be programmed wrong.
    if (!readSessionKey(session, kSessionDataSize)) return fail(tr("Read session key failed."));
    setScrambleKey(session);
    return true;
}

// The header is checked against the file's size before any more is read: a
// huge image is refused, not loaded, and bytes past the PRG and CHR are never
// loaded.
bool FamicomThread::loadFlashImage(JobRun& job, uint8_t* header) {
    const QString path = pathText(settings.fileName);
    // The size of a missing file is 0, so it fails the same test as a file too short for a header.
    const qint64 fileLength = QFileInfo(path).size();
    if (fileLength < kInesHeaderSize ||
        readLocalFile(path, header, kInesHeaderSize, 0) < kInesHeaderSize)
        return fail(tr("Load file failed."));
    const QString refused = imageHeaderFailure(header, fileLength, TextsOf::Worker);
    if (!refused.isEmpty()) return fail(refused);
    // cursor.length is an int, so a longer image has to be turned away before the cast below.
    if (inesImageLength(header) > INT32_MAX) return fail(tr("Load file failed."));
    cursor.length = static_cast<int>(inesImageLength(header));
    if (!job.allocate(job.owned, cursor.length)) return fail(tr("Alloc memory failed."));
    // Reads from offset 0 again, so `owned` starts with the header and the PRG follows at
    // kInesHeaderSize.
    if (readLocalFile(path, job.owned.get(), cursor.length, 0) <
        static_cast<uint32_t>(cursor.length))
        return fail(tr("Load file failed."));
    return true;
}

// The image repeated across what the board reaches of its flash chips.
bool FamicomThread::spreadFlashImage(JobRun& job) {
    const ScriptFacts script = job.script->facts();
    if (!script.loaded) return false;
    // Taken before the early return below, so it is also set for an image that needs no spreading.
    job.readsBack = script.readsBack;
    const int prg = cursor.prgBytes;
    const int chr = cursor.chrBytes;
    const FlashSpread spread = flashSpread(prg, chr, script.prgFlashWindow, script.chrFlashWindow);
    if (!spread.even)
        return fail(tr("The image's PRG (%1 KiB) or CHR (%2 KiB) does not repeat evenly across "
                       "what the board reaches of its flash (%3 KiB, %4 KiB), so the board could "
                       "not show it at every address. Nothing was erased.")
                        .arg(prg / 1024)
                        .arg(chr / 1024)
                        .arg(spread.prgWindow / 1024)
                        .arg(spread.chrWindow / 1024));
    // The image already fills both windows: the loaded buffer and the cursor stay as they are.
    if (spread.prgWindow == prg && spread.chrWindow == chr) return true;
    JobBuffer spreadOut;
    // Windows of 512 KiB PRG and 256 KiB CHR give 16 + 524288 + 262144 = 786448 bytes.
    const int spreadLength = kInesHeaderSize + spread.prgWindow + spread.chrWindow;
    if (!job.allocate(spreadOut, spreadLength)) return fail(tr("Alloc memory failed."));
    spreadImage(job.owned.get(), prg, chr, spread, spreadOut.get());
    // The copy needs both buffers at once; this move then frees the loaded image, so pointers into
    // the old `owned` end here.
    job.owned = std::move(spreadOut);
    // From here the cursor describes the spread image. The file's own sizes remain in
    // imagePrgBytes, imageChrBytes and the facts.
    cursor.length = spreadLength;
    cursor.prgBytes = spread.prgWindow;
    cursor.chrBytes = spread.chrWindow;
    return true;
}

// Returns the message instead of failing itself. An empty string lets the flash go on, and that
// includes a script that states no limits, which is only logged. An image exactly as large as the
// chips passes.
QString FamicomThread::boardTooSmallFailure(JobRun& job, const uint8_t* header) {
    // Before the erase: an image past the chips would be cut off after the
    // cartridge was already wiped.
    const FlashLimits limits = job.script->flashLimits();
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

// Write RAM: the save on the cartridge may be decades old and exist nowhere
// else, so it goes to a file before anything is written.
bool FamicomThread::backUpCartridgeSave(JobRun& job) {
    // Set before the write, so the run names the path even when the write fails.
    job.backup = saveBackupPath(
        settings.lastBankCrc, catalogueName(settings.identifiedPrgCrc, settings.identifiedChrCrc));
    // Expects the backup pass to have filled `second` with at least cursor.length bytes.
    const QString unsaved = writeSaveBackup(job.backup, job.second.get(), cursor.length);
    if (!unsaved.isEmpty()) return fail(unsaved);
    emit log(tr("The cartridge's save RAM was backed up to %1")
                 .arg(QDir::toNativeSeparators(job.backup)));
    return true;
}

bool FamicomThread::completeDump(JobRun& job) {
    uint8_t* data = job.owned.get();
    const int prg = cursor.prgBytes;
    const int chr = cursor.chrBytes;
    // The header's space was reserved by prepareDump; writing it does not touch the PRG and CHR
    // behind it.
    if (headerFormat == HeaderFormat::Nes20)
        writeNes20Header(*this, data);
    else
        writeInesHeader(*this, data);
    describeRom(facts, data + kInesHeaderSize, prg, chr);
    facts.mapper = settings.mmcType;
    if (headerFormat == HeaderFormat::Nes20) {
        // The lookup needs the checksums, so a NES 2.0 header is written first and amended here
        // once the bytes are described.
        const RomHeaderFacts* known = catalogueHeaderFacts(*this, facts.prgCrc, facts.chrCrc);
        const QString taken = known ? applyHeaderFacts(*known, data) : QString();
        if (!taken.isEmpty()) emit log(taken);
    }
    emit log(tr("PRG CRC: 0x") + hexNoPadding(facts.prgCrc));
    emit log(tr("CHR CRC: 0x") + hexNoPadding(facts.chrCrc));
    // Padded to eight digits, unlike the two lines above: 0x00AB12CD shows as 00AB12CD.
    emit log(
        tr("Without header (PRG+CHR): CRC-32 %1, SHA-1 %2")
            .arg(QStringLiteral("%1").arg(facts.romCrc, kCrcDigits, 16, QLatin1Char('0')).toUpper(),
                 QString::fromLatin1(facts.romSha1.toHex().toUpper())));
    const DumpVerdict verdict = dumpVerdict(facts.prgCrc, prg, facts.chrCrc, chr,
                                            settings.identifiedPrgCrc, settings.identifiedChrCrc);
    emit log(verdict.line);
    outcome.unverified = !verdict.verified;
    facts.status = verdict.status;
    // Comes after the verdict because it overrules it. The header is left out, as its bytes would
    // hide an otherwise uniform dump.
    if (allBytesEqual(data + kInesHeaderSize, prg + chr)) {
        facts.status = kStatusAllBytesEqual;
        outcome.unverified = true;
        emit log(tr("Warning: every byte of the dump is 0x%1: the slot looks empty or the "
                    "contacts dirty. Re-seat the cartridge and dump again.")
                     .arg(data[kInesHeaderSize], 2, 16, QLatin1Char('0')));
    }
    dumpReport = makeDumpReport(*this, data + kInesHeaderSize);
    // The lines are logged before the failure is looked at, so a refused dump still shows its
    // report.
    for (const QString& line : dumpReport.lines)
        emit log(line);
    if (!dumpReport.failure.isEmpty()) return fail(dumpReport.failure);
    const QString unremembered =
        rememberDumpedKey(data + kInesHeaderSize, prg, facts.prgCrc, facts.chrCrc, chr);
    // A key that could not be remembered is only logged; the dump is still written.
    if (!unremembered.isEmpty()) emit log(unremembered);
    return writeJobFile(job);
}

bool FamicomThread::completeSaveRead(JobRun& job) {
    // The whole save is passed as PRG with an empty CHR.
    describeRom(facts, job.owned.get(), cursor.length, 0);
    facts.mapper = settings.mmcType;
    // Replaces any name describeRom found, since a save is named after the cartridge it came from.
    facts.catalogueName = catalogueName(settings.identifiedPrgCrc, settings.identifiedChrCrc);
    // Saves are in no catalogue: nothing to compare with.
    facts.status =
        allBytesEqual(job.owned.get(), cursor.length) ? kStatusAllBytesEqual : kStatusNotVerified;
    return writeJobFile(job);
}

bool FamicomThread::writeJobFile(JobRun& job) {
    // Checked before anything reaches the disk, so a stopped job makes no file.
    if (stopHolds()) return false;
    QString wanted = pathText(settings.fileName);
    // The bytes name the file, not the row Info expected.
    if (job.row.hasHeader() && settings.nameFromDump && !facts.catalogueName.isEmpty()) {
        const QFileInfo prepared(wanted);
        // Only the base name changes; the folder and the suffix the user chose are kept.
        wanted = prepared.path() + QLatin1Char('/') +
                 safeFileName(facts.catalogueName, prepared.suffix());
    }
    // Set before the write, so a failure still names the file; a numbered file replaces it below.
    facts.file = wanted;
    if (!keepExisting) {
        // A short write counts as a failure, just as no write at all.
        if (writeLocalFile(wanted, job.owned.get(), cursor.length) ==
            static_cast<uint32_t>(cursor.length))
            return true;
        return fail(tr("Save file error."));
    }
    const QFileInfo name(wanted);
    // completeBaseName runs to the last dot: a.b.nes is passed as a.b and nes.
    const NewFileResult made =
        writeNewNumberedFile(name.absolutePath(), name.completeBaseName(), name.suffix(),
                             job.owned.get(), static_cast<uint32_t>(cursor.length));
    if (made.kind == NewFileResult::Failed) return fail(tr("Save file error."));
    facts.file = made.path;
    facts.sameAsExisting = made.kind == NewFileResult::SameDump;
    if (facts.sameAsExisting)
        emit log(tr("%1 already holds these bytes: nothing was written.")
                     .arg(QDir::toNativeSeparators(made.path)));
    else if (made.path != wanted)
        emit log(tr("%1 holds other bytes: written to %2 instead.")
                     .arg(QDir::toNativeSeparators(wanted), QDir::toNativeSeparators(made.path)));
    return true;
}
