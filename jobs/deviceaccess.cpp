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

QString openDeviceFailure(bool oldAdapter) {
    if (!findDevice()) return text(QT_TRANSLATE_NOOP("MainTab", "Can not open DE Zuvuzu."));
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
