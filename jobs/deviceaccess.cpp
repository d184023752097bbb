// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/deviceaccess.h"

#include "device/device.h"
#include "records/crc32.h"

#include <QCoreApplication>

#include <vector>

namespace {

// At power-on every board shows its last 8 KiB PRG bank at CPU $E000-$FFFF,
// where the reset vector lives.
constexpr uint32_t kLastBankAddress = 0xE000;
constexpr uint32_t kLastBankSize = 8192;

QString folderOrigin = QStringLiteral("ZUVUZU_ROOTS");

QString text(const char* source) {
    return QCoreApplication::translate("MainTab", source);
}

// What the last search found, and what the user does about it.
QString searchHint() {
    const SearchResult& search = lastSearch();
    const QString root = QString::fromStdString(search.root);
    switch (search.miss) {
    case SearchMiss::None:
    case SearchMiss::NoReader:
        break;
    case SearchMiss::FolderMissing:
        return text(QT_TRANSLATE_NOOP("MainTab", "%1, given by %2, does not exist: check the "
                                                 "path."))
            .arg(root, folderOrigin);
    case SearchMiss::NotAFolder:
        return text(QT_TRANSLATE_NOOP("MainTab", "%1, given by %2, is a file, not a folder: give "
                                                 "the folder where the reader's drive is "
                                                 "mounted."))
            .arg(root, folderOrigin);
    case SearchMiss::NotAReader:
        return text(QT_TRANSLATE_NOOP("MainTab", "%1, given by %2, holds no N-DRIVER.DMP: that "
                                                 "folder is not a reader's drive; give the folder "
                                                 "where the DE Zuvuzu is mounted."))
            .arg(root, folderOrigin);
    }
    return text(QT_TRANSLATE_NOOP("MainTab", "No removable drive is a DE Zuvuzu: plug in the "
                                             "reader, wait until its drive appears, then try "
                                             "again."));
}

// The search found no reader: what it found instead, and what to do.
QString cannotOpen() {
    return text(QT_TRANSLATE_NOOP("MainTab", "Can not open DE Zuvuzu.")) + QStringLiteral("\n") +
           searchHint();
}

} // namespace

void setDeviceFolderOrigin(const QString& origin) {
    folderOrigin = origin;
}

QString readerLockFailure() {
    std::string holder;
    switch (lockReader(holder)) {
    case ReaderLock::Acquired:
        return QString();
    case ReaderLock::Busy:
        if (holder.empty())
            return text(QT_TRANSLATE_NOOP("MainTab", "The reader is busy: another program is "
                                                     "using it. Try again when it has finished."));
        return text(QT_TRANSLATE_NOOP("MainTab", "The reader is busy: %1 is using it. Try again "
                                                 "when it has finished."))
            .arg(QString::fromStdString(holder));
    case ReaderLock::Failed:
        break;
    }
    return text(QT_TRANSLATE_NOOP("MainTab", "Can not lock the reader for this program: the "
                                             "user's runtime folder (XDG_RUNTIME_DIR, else /tmp) "
                                             "must be writable."));
}

QString openDeviceFailure(bool oldAdapter) {
    if (!findDevice()) return cannotOpen();
    const QString busy = readerLockFailure();
    if (!busy.isEmpty()) return busy;
    if (openDevice(oldAdapter ? 1 : 0) == 0)
        return text(QT_TRANSLATE_NOOP("MainTab", "Initialize device error."));
    return QString();
}

QString reopenPreparedDeviceFailure(bool oldAdapter) {
    // Nothing was ever searched for: no reader to keep to.
    if (deviceLetter().empty()) return openDeviceFailure(oldAdapter);
    if (!deviceFound()) return cannotOpen();
    // A fresh search could find another reader and run the job on another
    // cartridge.
    if (!deviceStillThere())
        return text(QT_TRANSLATE_NOOP("MainTab", "Device lost: the reader this job was prepared "
                                                 "for is gone or was replaced. Press Info to "
                                                 "search for it again."));
    const QString busy = readerLockFailure();
    if (!busy.isEmpty()) return busy;
    if (openDevice(oldAdapter ? 1 : 0) == 0)
        return text(QT_TRANSLATE_NOOP("MainTab", "Initialize device error."));
    return QString();
}

ReaderHold::ReaderHold() : releases_(!readerLocked()) {}

ReaderHold::~ReaderHold() {
    if (releases_) unlockReader();
}

QString readLastBankFailure(uint32_t* crc) {
    std::vector<uint8_t> bank(kLastBankSize, 0);
    if (deviceOperations().readCpu(kLastBankAddress, bank.data(), kLastBankSize) != kLastBankSize)
        return text(QT_TRANSLATE_NOOP("MainTab", "Read cartridge error."));
    *crc = crc32(bank.data(), kLastBankSize);
    return QString();
}
