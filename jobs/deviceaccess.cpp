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

QString text(const char* source) {
    return QCoreApplication::translate("MainTab", source);
}

} // namespace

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
    if (!findDevice()) return text(QT_TRANSLATE_NOOP("MainTab", "Can not open DE Zuvuzu."));
    const QString busy = readerLockFailure();
    if (!busy.isEmpty()) return busy;
    if (openDevice(oldAdapter ? 1 : 0) == 0)
        return text(QT_TRANSLATE_NOOP("MainTab", "Initialize device error."));
    return QString();
}

QString reopenPreparedDeviceFailure(bool oldAdapter) {
    // Nothing was ever searched for: no reader to keep to.
    if (deviceLetter().empty()) return openDeviceFailure(oldAdapter);
    if (!deviceFound()) return text(QT_TRANSLATE_NOOP("MainTab", "Can not open DE Zuvuzu."));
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
