// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/deviceaccess.h"

#include "device/device.h"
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

// The lines the preparation and Info show are the main tab's texts; the same
// lines from the worker are the worker's own, so each is marked in both.
struct Line {
    const char* mainTab;
    const char* worker;
};

QString text(DeviceTexts whose, const Line& line) {
    return whose == DeviceTexts::Worker ? QCoreApplication::translate("FamicomThread", line.worker)
                                        : QCoreApplication::translate("MainTab", line.mainTab);
}

const Line kFolderMissing = {
    QT_TRANSLATE_NOOP("MainTab", "%1, given by %2, does not exist: check the path."),
    QT_TRANSLATE_NOOP("FamicomThread", "%1, given by %2, does not exist: check the path.")};
const Line kNotAFolder = {
    QT_TRANSLATE_NOOP("MainTab", "%1, given by %2, is a file, not a folder: give the folder "
                                 "where the reader's drive is mounted."),
    QT_TRANSLATE_NOOP("FamicomThread", "%1, given by %2, is a file, not a folder: give the "
                                       "folder where the reader's drive is mounted.")};
const Line kNotAReader = {
    QT_TRANSLATE_NOOP("MainTab", "%1, given by %2, holds no N-DRIVER.DMP: that folder is not a "
                                 "reader's drive; give the folder where the DE Zuvuzu is "
                                 "mounted."),
    QT_TRANSLATE_NOOP("FamicomThread", "%1, given by %2, holds no N-DRIVER.DMP: that folder is "
                                       "not a reader's drive; give the folder where the DE "
                                       "Zuvuzu is mounted.")};
const Line kNoReader = {
    QT_TRANSLATE_NOOP("MainTab", "No removable drive is a DE Zuvuzu: plug in the reader, wait "
                                 "until its drive appears, then try again."),
    QT_TRANSLATE_NOOP("FamicomThread", "No removable drive is a DE Zuvuzu: plug in the reader, "
                                       "wait until its drive appears, then try again.")};
const Line kCannotOpen = {QT_TRANSLATE_NOOP("MainTab", "Can not open DE Zuvuzu."),
                          QT_TRANSLATE_NOOP("FamicomThread", "Can not open DE Zuvuzu.")};
const Line kBusy = {
    QT_TRANSLATE_NOOP("MainTab", "The reader is busy: another program is using it. Try again "
                                 "when it has finished."),
    QT_TRANSLATE_NOOP("FamicomThread", "The reader is busy: another program is using it. Try "
                                       "again when it has finished.")};
const Line kBusyBy = {
    QT_TRANSLATE_NOOP("MainTab", "The reader is busy: %1 is using it. Try again when it has "
                                 "finished."),
    QT_TRANSLATE_NOOP("FamicomThread", "The reader is busy: %1 is using it. Try again when it "
                                       "has finished.")};
const Line kCannotLock = {
    QT_TRANSLATE_NOOP("MainTab", "Can not lock the reader for this program: the user's runtime "
                                 "folder (XDG_RUNTIME_DIR, else /tmp) must be writable."),
    QT_TRANSLATE_NOOP("FamicomThread", "Can not lock the reader for this program: the user's "
                                       "runtime folder (XDG_RUNTIME_DIR, else /tmp) must be "
                                       "writable.")};
const char* const kDeviceLost =
    QT_TRANSLATE_NOOP("FamicomThread", "Device lost: the reader this job was prepared for is "
                                       "gone or was replaced. Press Info to search for it again.");
const char* const kReadError = QT_TRANSLATE_NOOP("MainTab", "Read cartridge error.");
const Line kInitializeError = {QT_TRANSLATE_NOOP("MainTab", "Initialize device error."),
                               QT_TRANSLATE_NOOP("FamicomThread", "Initialize device error.")};

// What the last search found, and what the user does about it.
QString searchHint(DeviceTexts whose) {
    const SearchResult& search = lastSearch();
    const QString root = QDir::toNativeSeparators(QString::fromStdString(search.root));
    switch (search.miss) {
    case SearchMiss::None:
    case SearchMiss::NoReader:
        break;
    case SearchMiss::FolderMissing:
        return text(whose, kFolderMissing).arg(root, folderOrigin);
    case SearchMiss::NotAFolder:
        return text(whose, kNotAFolder).arg(root, folderOrigin);
    case SearchMiss::NotAReader:
        return text(whose, kNotAReader).arg(root, folderOrigin);
    }
    return text(whose, kNoReader);
}

// The search found no reader: what it found instead, and what to do.
QString cannotOpen(DeviceTexts whose) {
    return text(whose, kCannotOpen) + QStringLiteral("\n") + searchHint(whose);
}

QString openFailure(bool oldAdapter, DeviceTexts whose) {
    if (!findDevice()) return cannotOpen(whose);
    const QString busy = readerLockFailure(whose);
    if (!busy.isEmpty()) return busy;
    if (openDevice(oldAdapter ? 1 : 0) == 0) return text(whose, kInitializeError);
    return QString();
}

} // namespace

void setDeviceFolderOrigin(const QString& origin) {
    folderOrigin = origin;
}

QString readerLockFailure(DeviceTexts whose) {
    std::string holder;
    switch (lockReader(holder)) {
    case ReaderLock::Acquired:
        return QString();
    case ReaderLock::Busy:
        if (holder.empty()) return text(whose, kBusy);
        return text(whose, kBusyBy).arg(QString::fromStdString(holder));
    case ReaderLock::Failed:
        break;
    }
    return text(whose, kCannotLock);
}

QString openDeviceFailure(bool oldAdapter) {
    return openFailure(oldAdapter, DeviceTexts::MainTab);
}

QString reopenPreparedDeviceFailure(bool oldAdapter) {
    constexpr DeviceTexts whose = DeviceTexts::Worker;
    // Nothing was ever searched for: no reader to keep to.
    if (deviceLetter().empty()) return openFailure(oldAdapter, whose);
    if (!deviceFound()) return cannotOpen(whose);
    // A fresh search could find another reader and run the job on another
    // cartridge.
    if (!deviceStillThere()) return QCoreApplication::translate("FamicomThread", kDeviceLost);
    const QString busy = readerLockFailure(whose);
    if (!busy.isEmpty()) return busy;
    if (openDevice(oldAdapter ? 1 : 0) == 0) return text(whose, kInitializeError);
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
