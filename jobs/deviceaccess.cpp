// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/deviceaccess.h"

#include "device/device.h"
#include "jobs/sharedtext.h"
#include "records/crc32.h"

#include <QCoreApplication>
#include <QDir>

#include <vector>

namespace {

// At power-on every board shows its last 8 KiB PRG bank at CPU $E000-$FFFF,
// where the reset vector lives.
constexpr uint32_t kLastBankAddress = 0xE000;
constexpr uint32_t kLastBankSize = 8192;

QString folderOrigin = QStringLiteral("ZUVUZU_ROOTS");

const SharedLine kFolderMissing = {
    QT_TRANSLATE_NOOP("MainTab", "%1, given by %2, does not exist: check the path."),
    QT_TRANSLATE_NOOP("FamicomThread", "%1, given by %2, does not exist: check the path.")};
const SharedLine kNotAFolder = {
    QT_TRANSLATE_NOOP("MainTab", "%1, given by %2, is a file, not a folder: give the folder "
                                 "where the reader's drive is mounted."),
    QT_TRANSLATE_NOOP("FamicomThread", "%1, given by %2, is a file, not a folder: give the "
                                       "folder where the reader's drive is mounted.")};
const SharedLine kNotAReader = {
    QT_TRANSLATE_NOOP("MainTab", "%1, given by %2, holds no N-DRIVER.DMP: that folder is not a "
                                 "reader's drive; give the folder where the DE Zuvuzu is "
                                 "mounted."),
    QT_TRANSLATE_NOOP("FamicomThread", "%1, given by %2, holds no N-DRIVER.DMP: that folder is "
                                       "not a reader's drive; give the folder where the DE "
                                       "Zuvuzu is mounted.")};
const SharedLine kNoReader = {
    QT_TRANSLATE_NOOP("MainTab", "No removable drive is a DE Zuvuzu: plug in the reader, wait "
                                 "until its drive appears, then try again."),
    QT_TRANSLATE_NOOP("FamicomThread", "No removable drive is a DE Zuvuzu: plug in the reader, "
                                       "wait until its drive appears, then try again.")};
const SharedLine kCannotOpen = {QT_TRANSLATE_NOOP("MainTab", "Can not open DE Zuvuzu."),
                                QT_TRANSLATE_NOOP("FamicomThread", "Can not open DE Zuvuzu.")};
const SharedLine kBusy = {
    QT_TRANSLATE_NOOP("MainTab", "The reader is busy: another program is using it. Try again "
                                 "when it has finished."),
    QT_TRANSLATE_NOOP("FamicomThread", "The reader is busy: another program is using it. Try "
                                       "again when it has finished.")};
const SharedLine kBusyBy = {
    QT_TRANSLATE_NOOP("MainTab", "The reader is busy: %1 is using it. Try again when it has "
                                 "finished."),
    QT_TRANSLATE_NOOP("FamicomThread", "The reader is busy: %1 is using it. Try again when it "
                                       "has finished.")};
const SharedLine kCannotLock = {
    QT_TRANSLATE_NOOP("MainTab", "Can not lock the reader for this program: the user's runtime "
                                 "folder (XDG_RUNTIME_DIR, else /tmp) must be writable."),
    QT_TRANSLATE_NOOP("FamicomThread", "Can not lock the reader for this program: the user's "
                                       "runtime folder (XDG_RUNTIME_DIR, else /tmp) must be "
                                       "writable.")};
const char* const kDeviceLost =
    QT_TRANSLATE_NOOP("FamicomThread", "Device lost: the reader this job was prepared for is "
                                       "gone or was replaced. Press Info to find it again.");
const char* const kReadError = QT_TRANSLATE_NOOP("MainTab", "Read cartridge error.");
const SharedLine kInitializeError = {
    QT_TRANSLATE_NOOP("MainTab", "Initialize device error."),
    QT_TRANSLATE_NOOP("FamicomThread", "Initialize device error.")};

// What the last findDevice found, and what the user does about it.
QString findHint(TextsOf whose) {
    const FindResult& find = lastFind();
    const QString root = QDir::toNativeSeparators(QString::fromStdString(find.root));
    switch (find.miss) {
    case FindMiss::None:
    case FindMiss::NoReader:
        break;
    case FindMiss::FolderMissing:
        return sharedText(whose, kFolderMissing).arg(root, folderOrigin);
    case FindMiss::NotAFolder:
        return sharedText(whose, kNotAFolder).arg(root, folderOrigin);
    case FindMiss::NotAReader:
        return sharedText(whose, kNotAReader).arg(root, folderOrigin);
    }
    return sharedText(whose, kNoReader);
}

// No reader found: what was found instead, and what to do.
QString cannotOpen(TextsOf whose) {
    return sharedText(whose, kCannotOpen) + QStringLiteral("\n") + findHint(whose);
}

QString openFailure(bool oldAdapter, TextsOf whose) {
    if (!findDevice()) return cannotOpen(whose);
    const QString busy = readerLockFailure(whose);
    if (!busy.isEmpty()) return busy;
    if (openDevice(oldAdapter ? 1 : 0) == 0) return sharedText(whose, kInitializeError);
    return QString();
}

} // namespace

void setDeviceFolderOrigin(const QString& origin) {
    folderOrigin = origin;
}

QString readerLockFailure(TextsOf whose) {
    std::string holder;
    switch (lockReader(holder)) {
    case ReaderLock::Acquired:
        return QString();
    case ReaderLock::Busy:
        if (holder.empty()) return sharedText(whose, kBusy);
        return sharedText(whose, kBusyBy).arg(QString::fromStdString(holder));
    case ReaderLock::Failed:
        break;
    }
    return sharedText(whose, kCannotLock);
}

QString openDeviceFailure(bool oldAdapter) {
    return openFailure(oldAdapter, TextsOf::MainTab);
}

QString reopenPreparedDeviceFailure(bool oldAdapter) {
    constexpr TextsOf whose = TextsOf::Worker;
    // No reader was ever looked for: none to keep to.
    if (deviceLetter().empty()) return openFailure(oldAdapter, whose);
    if (!deviceFound()) return cannotOpen(whose);
    // Finding the reader afresh could give another one and run the job on another
    // cartridge.
    if (!deviceStillThere()) return QCoreApplication::translate("FamicomThread", kDeviceLost);
    const QString busy = readerLockFailure(whose);
    if (!busy.isEmpty()) return busy;
    if (openDevice(oldAdapter ? 1 : 0) == 0) return sharedText(whose, kInitializeError);
    return QString();
}

ReaderHold::ReaderHold() : releases_(!readerLocked()) {}

ReaderHold::~ReaderHold() {
    if (releases_) unlockReader();
}

QString readLastBankFailure(uint32_t* crc) {
    std::vector<uint8_t> bank(kLastBankSize, 0);
    if (deviceOperations().readCpu(kLastBankAddress, bank.data(), kLastBankSize) != kLastBankSize)
        return QCoreApplication::translate("MainTab", kReadError);
    *crc = crc32(bank.data(), kLastBankSize);
    return QString();
}
