// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/images.h"

#include "jobs/userfiles.h"

#include "records/jobrecord.h"
#include "records/mirroring.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
constexpr uint8_t kSignature[4] = {0x4E, 0x45, 0x53, 0x1A}; // "NES" and MS-DOS end of file
constexpr uint8_t kFlagVertical = 0x01;
constexpr uint8_t kFlagBattery = 0x02;
constexpr uint8_t kFlagTrainer = 0x04;
constexpr uint8_t kFlagFourScreen = 0x08;
// Byte 7 bits 2-3: 10 marks NES 2.0.
constexpr uint8_t kFormatBits = 0x0C;
constexpr uint8_t kFormatNes20 = 0x08;
constexpr int kMapperHighByte = 8; // NES 2.0: low nibble = mapper bits 8-11
constexpr int kSizeHighByte = 9;   // NES 2.0: PRG (low) and CHR (high) size bits 8-11
constexpr int kPaddingStart = 12;  // bytes 12-15 of an iNES header are zero
// NES 2.0: byte 10 holds the PRG-RAM (low) and PRG-NVRAM (high) shift counts,
// byte 11 the CHR-RAM and CHR-NVRAM ones; a count n means 64 << n bytes.
constexpr int kPrgRamByte = 10;
constexpr int kChrRamByte = 11;
constexpr int kShiftBase = 64;
constexpr int kNibbleShift = 4;
constexpr uint8_t kLowNibble = 0x0F;
constexpr uint8_t kHighNibble = 0xF0;
constexpr int kByteBits = 8;
// A board without CHR ROM has CHR RAM; 8 KiB is what nearly all of them carry.
constexpr int kDefaultChrRam = 8192;
constexpr int kLargestMapper = 255; // mapper scripts are named 0.nut to 255.nut
#ifndef _WIN32
// A new file gets these permission bits less the umask, as open(2) gives them.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;
#endif
// Links followed from the chosen name to the file written.
constexpr int kLinkLimit = 40;

QString text(const char* source) {
    return QCoreApplication::translate("MainTab", source);
}

#ifndef _WIN32
// Whether this process may replace the file's content. access() alone lets
// root through a read-only file; the permission bits of the caller's class
// must allow a write too.
bool mayWrite(const QByteArray& path, const struct stat& info) {
    if (::access(path.constData(), W_OK) != 0) return false;
    const uid_t user = ::geteuid();
    if (user == info.st_uid) return (info.st_mode & S_IWUSR) != 0;
    if (::getegid() == info.st_gid) return (info.st_mode & S_IWGRP) != 0;
    if (user == 0) return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return (info.st_mode & S_IWOTH) != 0;
}
#endif

// What a check before the transfer needs to know of a path.
struct PathState {
    bool exists = false;
    bool kind = false;     // a regular file, or a folder for folderState
    bool writable = false; // for a folder: a new file may be made in it
};

PathState fileState(const QString& target) {
    PathState state;
#ifdef _WIN32
    const QFileInfo info(target);
    state.exists = info.exists();
    state.kind = info.isFile();
    state.writable = info.isWritable();
#else
    const QByteArray name = QFile::encodeName(target);
    struct stat info;
    state.exists = ::stat(name.constData(), &info) == 0;
    state.kind = state.exists && S_ISREG(info.st_mode);
    state.writable = state.exists && mayWrite(name, info);
#endif
    return state;
}

PathState folderState(const QString& folder) {
    PathState state;
#ifdef _WIN32
    const QFileInfo info(folder);
    state.exists = info.exists();
    state.kind = info.isDir();
    state.writable = info.isWritable();
#else
    const QByteArray name = QFile::encodeName(folder);
    struct stat info;
    state.exists = ::stat(name.constData(), &info) == 0;
    state.kind = state.exists && S_ISDIR(info.st_mode);
    // The file is made as a new one in the folder and renamed into place.
    state.writable = state.kind && ::access(name.constData(), W_OK | X_OK) == 0;
#endif
    return state;
}

// The file a write to `path` lands on: symbolic links followed, also one that
// points at a file not made yet.
QString followLinks(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < kLinkLimit; ++i) {
        const QFileInfo info(current);
        if (!info.isSymLink()) return current;
        current = info.symLinkTarget();
        if (current.isEmpty()) return QString();
    }
    return QString();
}
} // namespace

void writeInesHeader(const JobRecord& job, uint8_t* header) {
    std::memset(header, 0, kInesHeaderSize);
    std::memcpy(header, kSignature, sizeof kSignature);
    header[4] = static_cast<uint8_t>(job.settings.prgSize / kPrgUnit);
    header[5] = static_cast<uint8_t>(job.settings.chrSize / kChrUnit);
    header[6] = static_cast<uint8_t>(job.settings.mmcType << 4);
    header[7] = static_cast<uint8_t>(job.settings.mmcType & 0xF0);
    if (job.settings.mirType == kMirrorVertical)
        header[6] |= kFlagVertical;
    else if (job.settings.mirType == kMirrorFourScreen)
        header[6] |= kFlagFourScreen;
    if (job.settings.ramSize != 0) header[6] |= kFlagBattery;
}

uint8_t nes20ShiftCount(int64_t bytes) {
    if (bytes <= 0) return 0;
    uint8_t shift = 0;
    while ((int64_t{kShiftBase} << shift) < bytes)
        ++shift;
    return shift;
}

void writeNes20Header(const JobRecord& job, uint8_t* header) {
    writeInesHeader(job, header);
    const int prgUnits = job.settings.prgSize / kPrgUnit;
    const int chrUnits = job.settings.chrSize / kChrUnit;
    header[7] = static_cast<uint8_t>((header[7] & kHighNibble) | kFormatNes20);
    header[kMapperHighByte] =
        static_cast<uint8_t>((job.settings.mmcType >> kByteBits) & kLowNibble);
    header[kSizeHighByte] =
        static_cast<uint8_t>(((prgUnits >> kByteBits) & kLowNibble) |
                             (((chrUnits >> kByteBits) & kLowNibble) << kNibbleShift));
    // The save-RAM setting is the battery flag: a board with one keeps its
    // RAM, which makes it non-volatile.
    header[kPrgRamByte] =
        static_cast<uint8_t>(nes20ShiftCount(job.settings.ramSize) << kNibbleShift);
    header[kChrRamByte] = job.settings.chrSize == 0 ? nes20ShiftCount(kDefaultChrRam) : 0;
}

bool hasInesSignature(const uint8_t* header) {
    return std::memcmp(header, kSignature, sizeof kSignature) == 0;
}

bool isNes20Header(const uint8_t* header) {
    return (header[7] & kFormatBits) == kFormatNes20;
}

int inesMapper(const uint8_t* header) {
    const int low = header[6] >> 4;
    if (isNes20Header(header))
        return (header[kMapperHighByte] & 0x0F) << 8 | (header[7] & 0xF0) | low;
    for (int i = kPaddingStart; i < kInesHeaderSize; ++i)
        if (header[i] != 0) return low;
    return (header[7] & 0xF0) | low;
}

namespace {

// The refusals of an image, the preparation's and the worker's alike.
const SharedLine kLengthError = {QT_TRANSLATE_NOOP("MainTab", "ROM file length error."),
                                 QT_TRANSLATE_NOOP("FamicomThread", "ROM file length error.")};
const SharedLine kFormatError = {QT_TRANSLATE_NOOP("MainTab", "ROM File format not suppor."),
                                 QT_TRANSLATE_NOOP("FamicomThread", "ROM File format not suppor.")};
const SharedLine kShorterThanHeader = {
    QT_TRANSLATE_NOOP("MainTab", "The file is shorter than an iNES header (16 bytes): choose a "
                                 ".nes image."),
    QT_TRANSLATE_NOOP("FamicomThread", "The file is shorter than an iNES header (16 bytes): "
                                       "choose a .nes image.")};
const SharedLine kNoSignature = {
    QT_TRANSLATE_NOOP("MainTab", "The file is not an iNES image (it does not begin with \"NES\" "
                                 "and 1A): choose a .nes image."),
    QT_TRANSLATE_NOOP("FamicomThread", "The file is not an iNES image (it does not begin with "
                                       "\"NES\" and 1A): choose a .nes image.")};
const SharedLine kNoPrg = {
    QT_TRANSLATE_NOOP("MainTab", "The image's header gives no PRG: there is nothing to flash."),
    QT_TRANSLATE_NOOP("FamicomThread", "The image's header gives no PRG: there is nothing to "
                                       "flash.")};
const SharedLine kTrainer = {
    QT_TRANSLATE_NOOP("MainTab", "The image has a 512-byte trainer, which no cartridge holds: "
                                 "remove it (the 512 bytes after the header, and bit 2 of byte "
                                 "6) and flash again."),
    QT_TRANSLATE_NOOP("FamicomThread", "The image has a 512-byte trainer, which no cartridge "
                                       "holds: remove it (the 512 bytes after the header, and bit "
                                       "2 of byte 6) and flash again.")};
const SharedLine kTooManyBanks = {
    QT_TRANSLATE_NOOP("MainTab", "The image's PRG or CHR is larger than 255 banks (NES 2.0 byte "
                                 "9): no board here holds it."),
    QT_TRANSLATE_NOOP("FamicomThread", "The image's PRG or CHR is larger than 255 banks (NES 2.0 "
                                       "byte 9): no board here holds it.")};
const SharedLine kMapperTooHigh = {
    QT_TRANSLATE_NOOP("MainTab", "The image names mapper %1 (NES 2.0): only mappers 0 to 255 can "
                                 "be flashed."),
    QT_TRANSLATE_NOOP("FamicomThread", "The image names mapper %1 (NES 2.0): only mappers 0 to "
                                       "255 can be flashed.")};
const SharedLine kCutShort = {
    QT_TRANSLATE_NOOP("MainTab", "The file holds %1 bytes, its header announces %2: the image "
                                 "is cut short."),
    QT_TRANSLATE_NOOP("FamicomThread", "The file holds %1 bytes, its header announces %2: the "
                                       "image is cut short.")};

} // namespace

QString imageHeaderFailure(const uint8_t* header, int64_t fileSize, TextsOf whose) {
    // The old texts stay first; the second line says what is wrong and what to do.
    auto withHint = [whose](const SharedLine& failure, const QString& hint) {
        return sharedText(whose, failure) + QStringLiteral("\n") + hint;
    };
    if (fileSize < kInesHeaderSize)
        return withHint(kLengthError, sharedText(whose, kShorterThanHeader));
    if (!hasInesSignature(header)) return withHint(kFormatError, sharedText(whose, kNoSignature));
    // No PRG: not an image of a cartridge, and nothing to flash.
    if (header[4] == 0) return withHint(kFormatError, sharedText(whose, kNoPrg));
    // A trainer was loaded into $7000 by copiers; no board has a place for
    // it, and flashing it as PRG would shift every bank by 512 bytes.
    if (header[6] & kFlagTrainer) return sharedText(whose, kTrainer);
    if (isNes20Header(header) && header[kSizeHighByte] != 0)
        return sharedText(whose, kTooManyBanks);
    const int mapper = inesMapper(header);
    if (mapper > kLargestMapper) return sharedText(whose, kMapperTooHigh).arg(mapper);
    // An image cut short would have the flash take bytes that are not there.
    if (fileSize < inesImageLength(header))
        return withHint(kLengthError,
                        sharedText(whose, kCutShort).arg(fileSize).arg(inesImageLength(header)));
    return QString();
}

QString outputFileFailure(const QString& path) {
    const QString target = followLinks(path);
    if (target.isEmpty())
        return text(QT_TRANSLATE_NOOP("MainTab", "%1: the symbolic links lead nowhere; choose "
                                                 "another file."))
            .arg(QDir::toNativeSeparators(path));
    const PathState file = fileState(target);
    if (file.exists) {
        // Renaming over a device node or a FIFO would replace it with a file.
        if (!file.kind)
            return text(QT_TRANSLATE_NOOP("MainTab", "%1 is not a regular file (a folder, a "
                                                     "device or a FIFO): choose another file."))
                .arg(QDir::toNativeSeparators(path));
        if (!file.writable)
            return text(QT_TRANSLATE_NOOP("MainTab", "%1 may not be written by this user: "
                                                     "choose another file, or allow writing "
                                                     "it."))
                .arg(QDir::toNativeSeparators(path));
    }
    return outputFolderFailure(QFileInfo(target).absolutePath());
}

QString outputFolderFailure(const QString& folderPath) {
    const PathState folder = folderState(folderPath);
    if (folder.exists && !folder.kind)
        return text(QT_TRANSLATE_NOOP("MainTab", "%1 is a file, not a folder: choose a folder, or "
                                                 "give the file's name without the final "
                                                 "separator."))
            .arg(QDir::toNativeSeparators(folderPath));
    if (!folder.kind)
        return text(QT_TRANSLATE_NOOP("MainTab", "The folder %1 does not exist: create it, or "
                                                 "choose another folder."))
            .arg(QDir::toNativeSeparators(folderPath));
    if (!folder.writable)
        return text(QT_TRANSLATE_NOOP("MainTab", "The folder %1 may not be written by this "
                                                 "user: choose another folder."))
            .arg(QDir::toNativeSeparators(folderPath));
    return QString();
}

int64_t inesImageLength(const uint8_t* header) {
    return kInesHeaderSize + int64_t(header[4]) * kPrgUnit + int64_t(header[5]) * kChrUnit;
}

uint32_t readLocalFile(const QString& path, uint8_t* buffer, uint32_t count, uint32_t offset) {
    return readRegularFile(path, buffer, count, offset);
}

// The Windows writers are in images_windows.cpp.
#ifndef _WIN32
namespace {

// A short name beside the target: the target's own name may be near the
// length limit.
QByteArray temporaryBeside(const QString& resolved) {
    static std::atomic<unsigned> serial{0};
    return QFile::encodeName(QFileInfo(resolved).absolutePath()) + "/.norvo-" +
           QByteArray::number(::getpid(), 36) + "-" + QByteArray::number(serial++, 36);
}

// Writes the whole buffer and puts it on the disk; closes `fd` either way.
bool writeSyncClose(int fd, const uint8_t* buffer, uint32_t count, bool kept = true) {
    uint32_t done = 0;
    while (kept && done < count) {
        const ssize_t put = ::write(fd, buffer + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        done += static_cast<uint32_t>(put);
    }
    // The data must be on the disk before the name points at it.
    const bool synced = kept && done == count && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    return synced && closed;
}

} // namespace

uint32_t writeLocalFile(const QString& path, const uint8_t* buffer, uint32_t count) {
    if (!buffer) return 0;
    // Not QSaveFile: it reports success for a file cut short by a size limit.
    const QString resolved = followLinks(path);
    if (resolved.isEmpty()) return 0;
    const QByteArray target = QFile::encodeName(resolved);
    struct stat existing;
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && (!S_ISREG(existing.st_mode) || !mayWrite(target, existing))) return 0;
    const QByteArray temporary = temporaryBeside(resolved);
    const int fd =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return 0;
    bool kept = true;
    if (exists) {
        // The replaced file's owner (when this process may give it) and mode.
        const int owned = ::fchown(fd, existing.st_uid, existing.st_gid);
        (void)owned;
        kept = ::fchmod(fd, existing.st_mode & kPermissionBits) == 0;
    }
    if (!writeSyncClose(fd, buffer, count, kept) ||
        ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return 0;
    }
    return count;
}

NewFile createLocalFile(const QString& path, const uint8_t* buffer, uint32_t count) {
    if (!buffer) return NewFile::Failed;
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const QByteArray temporary = temporaryBeside(path);
    int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return NewFile::Failed;
    if (!writeSyncClose(fd, buffer, count)) {
        ::unlink(temporary.constData());
        return NewFile::Failed;
    }
    // A hard link is made only where the name is free, and the file appears
    // complete under it.
    const int linked = ::link(temporary.constData(), target.constData());
    const int linkError = errno;
    ::unlink(temporary.constData());
    if (linked == 0) return NewFile::Created;
    if (linkError == EEXIST) return NewFile::NameTaken;
    // FAT and exFAT drives have no hard links: the file is made under its
    // name exclusively and written in place, and removed again if cut short.
    if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP &&
        linkError != ENOSYS && linkError != EMLINK)
        return NewFile::Failed;
    fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return errno == EEXIST ? NewFile::NameTaken : NewFile::Failed;
    if (!writeSyncClose(fd, buffer, count)) {
        ::unlink(target.constData());
        return NewFile::Failed;
    }
    return NewFile::Created;
}
#endif

FlashSpread flashSpread(int prgSize, int chrSize, int prgFlashWindow, int chrFlashWindow) {
    FlashSpread spread;
    spread.prgWindow = prgFlashWindow > prgSize ? prgFlashWindow : prgSize;
    spread.chrWindow = chrSize != 0 && chrFlashWindow > chrSize ? chrFlashWindow : chrSize;
    spread.even = prgSize > 0 && spread.prgWindow % prgSize == 0 &&
                  (chrSize == 0 || spread.chrWindow % chrSize == 0);
    return spread;
}

// Repeats `size` bytes at `data` until they fill `window`.
static void repeatAcross(uint8_t* data, int size, int window) {
    for (int at = size; at < window; at += size)
        std::memcpy(data + at, data, static_cast<size_t>(size));
}

void spreadImage(const uint8_t* image, int prgSize, int chrSize, const FlashSpread& spread,
                 uint8_t* out) {
    uint8_t* prg = out + kInesHeaderSize;
    uint8_t* chr = prg + spread.prgWindow;
    std::memcpy(out, image, static_cast<size_t>(kInesHeaderSize + prgSize));
    std::memcpy(chr, image + kInesHeaderSize + prgSize, static_cast<size_t>(chrSize));
    repeatAcross(prg, prgSize, spread.prgWindow);
    if (chrSize != 0) repeatAcross(chr, chrSize, spread.chrWindow);
}
