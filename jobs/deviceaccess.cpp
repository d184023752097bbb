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

} // namespace

void setDeviceFolderOrigin(const QString& origin) {
    folderOrigin = origin;
}

QString openDeviceFailure(bool oldAdapter) {
    if (!findDevice())
        return text(QT_TRANSLATE_NOOP("MainTab", "Can not open DE Zuvuzu.")) +
               QStringLiteral("\n") + searchHint();
    if (openDevice(oldAdapter ? 1 : 0) == 0)
        return text(QT_TRANSLATE_NOOP("MainTab", "Initialize device error."));
    return QString();
}

QString readLastBankFailure(uint32_t* crc) {
    std::vector<uint8_t> bank(kLastBankSize, 0);
    if (deviceOperations().readCpu(kLastBankAddress, bank.data(), kLastBankSize) != kLastBankSize)
        return text(QT_TRANSLATE_NOOP("MainTab", "Read cartridge error."));
    *crc = crc32(bank.data(), kLastBankSize);
    return QString();
}
