#include "jobs/identify.h"

#include "cartdb/cartdb.h"
#include "cartdb/lookup.h"
#include "jobs/deviceaccess.h"

#include <QCoreApplication>

#include <string_view>

namespace {

// CRC-32 of 8 KiB of 0xFF: what the reader returns from an empty slot.
constexpr uint32_t kEmptySlotCrc = 0xB4293435;

constexpr int kNoSaveRam = 0;
constexpr int kSaveRam8K = 8192;
constexpr int kSaveRam16K = 16384;
constexpr int kSaveRam32K = 32768;

constexpr int kBytesPerKiB = 1024;

// The RAM list entry that covers the catalogued save memory: a 16 or 32 KiB
// battery RAM needs all of it backed up, everything else fits in 8 KiB.
int saveRamBytes(const char16_t* note) {
    if (note == nullptr || note[0] == u'-') return kNoSaveRam;
    const std::u16string_view text(note);
    if (text == u"SRAM 16KB") return kSaveRam16K;
    if (text == u"SRAM 32KB") return kSaveRam32K;
    return kSaveRam8K;
}

QString catalogueText(const char16_t* text) {
    return QString::fromUtf16(text);
}

QString kibText(uint32_t bytes) {
    return QString::number(bytes / kBytesPerKiB) + QStringLiteral("KB");
}

void reportCartridge(const CartridgeInfo& info, JobLog& log) {
    log.line(QCoreApplication::translate("MainTab", "\r\n--Cartridge information--"));
    if (info.name)
        log.line(QCoreApplication::translate("MainTab", "Title: ") + catalogueText(info.name));
    if (info.nativeTitle)
        log.line(QCoreApplication::translate("MainTab", "Description: ") +
                 catalogueText(info.nativeTitle));
    if (info.publisher)
        log.line(QCoreApplication::translate("MainTab", "Publisher: ") +
                 catalogueText(info.publisher));
    if (info.date)
        log.line(QCoreApplication::translate("MainTab", "Year: ") + catalogueText(info.date));
    log.line(QCoreApplication::translate("MainTab", "PRG Size: ") + kibText(info.prgSize));
    log.line(QCoreApplication::translate("MainTab", "CHR Size: ") + kibText(info.chrSize));
}

void selectCartridge(const CartridgeInfo& info, SettingsSelector& select) {
    select.selectMmcType(static_cast<int>(info.mapper));
    select.selectPrgSize(static_cast<int>(info.prgSize));
    select.selectChrSize(static_cast<int>(info.chrSize));
    select.selectMirType(static_cast<int>(info.mirroring));
    select.setPrgCrc(info.prgCrc);
    select.selectRamSize(saveRamBytes(info.notes));
}

} // namespace

bool identifyCartridge(const SettingsRecord& settings, JobLog& log, SettingsSelector& select) {
    return identifyCartridgeIn(builtInCatalogue(), settings, log, select);
}

bool identifyCartridgeIn(const CatalogueView& catalogue, const SettingsRecord& settings,
                         JobLog& log, SettingsSelector& select) {
    // A cartridge that gives two different reads sits badly in the slot.
    uint32_t first = 0;
    uint32_t second = 0;
    // Other programs stay off the reader during the reads, and not after.
    const ReaderHold hold;
    QString failure = openDeviceFailure(settings.oldAdapter);
    if (failure.isEmpty()) failure = readLastBankFailure(&first);
    if (failure.isEmpty()) failure = readLastBankFailure(&second);
    if (!failure.isEmpty()) {
        log.line(failure);
        return false;
    }
    if (second != first) {
        log.line(
            QCoreApplication::translate("MainTab", "The cassette is unstable, try to re-plug."));
        return false;
    }

    CartridgeInfo info{};
    if (lookupIn(catalogue, first, &info) == 0) {
        if (first == kEmptySlotCrc) {
            log.line(QCoreApplication::translate("MainTab", "Find black Cartridge."));
            log.line(QCoreApplication::translate(
                "MainTab", "Also maybe it's broken or not insert a cartrigde."));
        } else {
            log.line(QCoreApplication::translate(
                "MainTab", "Cartridge information is not in built-in database."));
            log.line(QCoreApplication::translate("MainTab", "Try manual-setting and dump."));
            log.line(QCoreApplication::translate("MainTab", "Debug information: ") +
                     QString::number(first, 16));
        }
        log.separator();
        return false;
    }

    reportCartridge(info, log);
    selectCartridge(info, select);
    log.separator();
    return true;
}

QString dumpVerificationLine(uint32_t prgCrc, uint32_t prgSize, uint32_t chrCrc, uint32_t chrSize) {
    const DumpComparison found = compareDump(builtInCatalogue(), prgCrc, prgSize, chrCrc, chrSize);
    const QString name = found.row ? catalogueText(found.row->name) : QString();
    switch (found.match) {
    case DumpMatch::Both:
        return QCoreApplication::translate(
                   "FamicomThread", "Verified: PRG and CHR match the catalogue entry \"%1\".")
            .arg(name);
    case DumpMatch::PrgOnly:
        return QCoreApplication::translate(
                   "FamicomThread",
                   "Warning: only the PRG matches the catalogue entry \"%1\"; the CHR differs. "
                   "Check the CHR size and the cartridge contacts, then dump again.")
            .arg(name);
    case DumpMatch::ChrOnly:
        return QCoreApplication::translate(
                   "FamicomThread",
                   "Warning: only the CHR matches the catalogue entry \"%1\"; the PRG differs. "
                   "Check the PRG size and the cartridge contacts, then dump again.")
            .arg(name);
    case DumpMatch::None:
        break;
    }
    return QCoreApplication::translate("FamicomThread",
                                       "This dump is not in the built-in catalogue.");
}
