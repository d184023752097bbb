// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/identify.h"

#include "cartdb/cartdb.h"
#include "cartdb/lookup.h"
#include "cartdb/mapperindex.h"
#include "jobs/deviceaccess.h"
#include "jobs/keystore.h"
#include "jobs/search.h"
#include "jobs/userfiles.h"
#include "records/crc32.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

#include <string_view>

namespace {

// CRC-32 of 8 KiB of 0xFF: what the reader returns from an empty slot.
constexpr uint32_t kEmptySlotCrc = 0xB4293435;

constexpr int kNoSaveRam = 0;
constexpr int kSaveRam8K = 8192;
constexpr int kSaveRam16K = 16384;
constexpr int kSaveRam32K = 32768;

constexpr int kBytesPerKiB = 1024;
constexpr uint32_t kLastBankBytes = 8192;

// The search job's entry text, as its row in the operations table gives it.
const char* const kSearchingLine =
    QT_TRANSLATE_NOOP("MainTab", "Searching the catalogue by reading the cartridge...");

// The iNES header: "NES" and EOF, PRG in 16 KiB units, CHR in 8 KiB units,
// a 512-byte trainer before the PRG when flag 6 bit 2 is set.
constexpr uint8_t kInesMagic[] = {'N', 'E', 'S', 0x1A};
constexpr size_t kInesHeaderBytes = 16;
constexpr size_t kInesPrgUnitsAt = 4;
constexpr size_t kInesChrUnitsAt = 5;
constexpr size_t kInesFlags6At = 6;
constexpr size_t kInesFlags7At = 7;
constexpr size_t kInesSizeHighAt = 9;
constexpr uint8_t kTrainerFlag = 0x04;
constexpr uint8_t kNes2Mask = 0x0C;
constexpr uint8_t kNes2Mark = 0x08;
constexpr size_t kTrainerBytes = 512;
constexpr uint32_t kPrgUnitBytes = 16384;
constexpr uint32_t kChrUnitBytes = 8192;
constexpr int kHex = 16;

// The RAM list entry that covers the catalogued save memory: a 16 or 32 KiB
// battery RAM needs all of it backed up, everything else fits in 8 KiB. The
// release row's note wins; without one the ROM row's own save RAM counts.
int saveRamBytes(const CartridgeInfo& info) {
    if (info.notes == nullptr) {
        if (info.saveRam == 0) return kNoSaveRam;
        if (info.saveRam <= kSaveRam8K) return kSaveRam8K;
        return info.saveRam <= kSaveRam16K ? kSaveRam16K : kSaveRam32K;
    }
    if (info.notes[0] == u'-') return kNoSaveRam;
    const std::u16string_view text(info.notes);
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

// The identity belongs to the cartridge that showed `key`.
void selectCartridge(const CartridgeInfo& info, uint32_t key, SettingsSelector& select) {
    select.selectMmcType(static_cast<int>(info.mapper));
    select.selectPrgSize(static_cast<int>(info.prgSize));
    select.selectChrSize(static_cast<int>(info.chrSize));
    select.selectMirType(static_cast<int>(info.mirroring));
    select.setIdentity(key, info.prgCrc, info.chrSize != 0 ? info.chrCrc : 0);
    select.selectRamSize(saveRamBytes(info));
}

void dropIdentity(SettingsSelector& select) {
    select.setIdentity(0, 0, 0);
}

bool sameChips(const RomRow& a, const RomRow& b) {
    return a.prgCrc == b.prgCrc && a.prgSize == b.prgSize && a.chrSize == b.chrSize &&
           (a.chrSize == 0 || a.chrCrc == b.chrCrc);
}

// Whether the catalogue itself shows another cartridge behind `key` beside
// `row`: a row with the same PRG and another CHR (the same PRG has the same
// last bank), or a row that has the key and other chips.
bool catalogueTwinBehind(const CatalogueView& catalogue, const RomRow& row, uint32_t key) {
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& other = catalogue.romRows[i];
        if (other.prgSize == 0 || sameChips(other, row)) continue;
        if ((other.prgCrc == row.prgCrc && other.prgSize == row.prgSize) ||
            (key != kUnknownLastBankCrc && other.lastBankCrc == key))
            return true;
    }
    return false;
}

// A guess fills the settings as a row does; the log says what it rests on.
void reportBoardGuess(const BoardGuess& guess, JobLog& log, SettingsSelector& select) {
    const QString chr = guess.chrSize == 0 ? QCoreApplication::translate("MainTab", "CHR RAM")
                                           : QCoreApplication::translate("MainTab", "CHR %1 KiB")
                                                 .arg(guess.chrSize / kBytesPerKiB);
    log.line(QCoreApplication::translate("MainTab", "Board guess: mapper %1, PRG %2 KiB, %3.")
                 .arg(guess.mapper)
                 .arg(guess.prgSize / kBytesPerKiB)
                 .arg(chr));
    log.line(QCoreApplication::translate(
                 "MainTab", "It is a guess, not a catalogue entry: the mapper %1 script read %2 "
                            "KiB of PRG with no bank twice, ending in the bank the cartridge "
                            "shows at $E000 at power-on, the same when read again (%3 trial "
                            "reads showed it); the CHR size is where its banks start to repeat. "
                            "The settings are set to it.")
                 .arg(guess.mapper)
                 .arg(guess.prgSize / kBytesPerKiB)
                 .arg(guess.trialsAgreeing));
    select.selectMmcType(guess.mapper);
    select.selectPrgSize(guess.prgSize);
    select.selectChrSize(guess.chrSize);
}

} // namespace

bool identifyCartridge(const SettingsRecord& settings, JobLog& log, SettingsSelector& select) {
    return identifyCartridgeIn(builtInCatalogue(), settings, log, select);
}

void logUnknownKey(uint32_t key, JobLog& log) {
    log.line(QCoreApplication::translate("MainTab",
                                         "Cartridge information is not in built-in database."));
    log.line(QCoreApplication::translate("MainTab", "Try manual-setting and dump."));
    log.line(QCoreApplication::translate("MainTab", "Debug information: ") +
             QString::number(key, kHex));
}

// The row a remembered key names, or -1: the first key line whose chips are a
// row of the catalogue.
int rememberedRow(const CatalogueView& catalogue, const KeyStore& store, uint32_t key,
                  JobLog& log) {
    QStringList warnings;
    const QVector<RememberedKey> keys = store.load(&warnings);
    for (const QString& warning : warnings)
        log.line(warning);
    for (const RememberedKey& known : keys) {
        if (known.key != key) continue;
        if (known.ambiguous) return -1;
        const int row =
            rowWithChips(catalogue, known.prgCrc, known.prgSize, known.chrCrc, known.chrSize);
        if (row >= 0) return row;
    }
    return -1;
}

InfoOutcome lookupStep(const CatalogueView& catalogue, const KeyStore* store,
                       const SettingsRecord& settings, JobLog& log, SettingsSelector& select,
                       uint32_t* key) {
    // A cartridge that gives two different reads sits badly in the slot.
    uint32_t first = 0;
    uint32_t second = 0;
    // Other programs stay off the reader during the reads, and not after.
    const ReaderHold hold;
    QString failure = openDeviceFailure(settings.oldAdapter);
    if (failure.isEmpty()) failure = readLastBankFailure(&first);
    if (failure.isEmpty()) failure = readLastBankFailure(&second);
    // Whatever this Info finds, an earlier Info's cartridge is gone.
    if (settings.identifiedKey != 0 || settings.prgCrc != 0) dropIdentity(select);
    if (!failure.isEmpty()) {
        log.line(failure);
        return InfoOutcome::NotIdentified;
    }
    if (key) *key = first;
    if (second != first) {
        log.line(
            QCoreApplication::translate("MainTab", "The cassette is unstable, try to re-plug."));
        return InfoOutcome::NotIdentified;
    }

    CartridgeInfo info{};
    // A key shown in front of two rows names neither: the bytes decide.
    const bool ambiguous = store && first != kEmptySlotCrc && store->isAmbiguous(first);
    if (!ambiguous && lookupIn(catalogue, first, &info) == 0 && first != kEmptySlotCrc && store) {
        const int row = rememberedRow(catalogue, *store, first, log);
        if (row >= 0) describeRow(catalogue, catalogue.romRows[row], &info);
    }
    if (ambiguous) info = CartridgeInfo{};
    if (info.prgSize == 0) {
        if (first == kEmptySlotCrc) {
            log.line(QCoreApplication::translate("MainTab", "Find black Cartridge."));
            log.line(QCoreApplication::translate(
                "MainTab", "Also maybe it's broken or not insert a cartrigde."));
            log.separator();
            return InfoOutcome::NotIdentified;
        }
        log.line(QCoreApplication::translate("MainTab", kSearchingLine));
        return InfoOutcome::SearchNeeded;
    }

    reportCartridge(info, log);
    selectCartridge(info, first, select);
    log.separator();
    return InfoOutcome::Identified;
}

bool identifyCartridgeIn(const CatalogueView& catalogue, const SettingsRecord& settings,
                         JobLog& log, SettingsSelector& select) {
    // Without the search: what the lookup alone says, with the three lines of
    // an unknown key in place of the search's line.
    class NoSearchLine : public JobLog {
      public:
        explicit NoSearchLine(JobLog& log) : out(log) {}
        void line(const QString& text) override {
            if (text != QCoreApplication::translate("MainTab", kSearchingLine)) out.line(text);
        }
        void separator() override { out.separator(); }

      private:
        JobLog& out;
    } filtered(log);
    uint32_t key = 0;
    const InfoOutcome outcome = lookupStep(catalogue, nullptr, settings, filtered, select, &key);
    if (outcome == InfoOutcome::SearchNeeded) {
        logUnknownKey(key, log);
        log.separator();
    }
    return outcome == InfoOutcome::Identified;
}

bool finishSearch(const CatalogueView& catalogue, const JobRecord& job, KeyStore* store,
                  JobLog& log, SettingsSelector& select) {
    const int row = job.outcome.searchRow;
    if (job.outcome.search == SearchEnd::Found && row >= 0 &&
        static_cast<unsigned>(row) < catalogue.romCount) {
        const RomRow& rom = catalogue.romRows[row];
        CartridgeInfo info{};
        describeRow(catalogue, rom, &info);
        reportCartridge(info, log);
        log.line(QCoreApplication::translate(
                     "MainTab", "Found by reading the cartridge: PRG CRC-32 %1 and CHR CRC-32 "
                                "%2 match the catalogue.")
                     .arg(keyText(rom.prgCrc),
                          rom.chrSize ? keyText(rom.chrCrc) : QStringLiteral("- (CHR RAM)")));
        selectCartridge(info, job.cursor.lastBankCrc, select);
        if (store) {
            // A key the catalogue shows in front of a twin is kept ambiguous
            // at once: the next Info reads the cartridge again.
            const bool twin = catalogueTwinBehind(catalogue, rom, job.cursor.lastBankCrc);
            QString error;
            if (store->remember({{job.cursor.lastBankCrc, rom.prgCrc, rom.prgSize, rom.chrCrc,
                                  rom.chrSize, twin}},
                                &error) < 0)
                log.line(error);
        }
        log.separator();
        return true;
    }
    if (job.outcome.search == SearchEnd::Cancelled)
        log.line(QCoreApplication::translate(
            "MainTab", "Search cancelled: the cartridge is not identified. Run Info again, or "
                       "set the mapper and sizes by hand."));
    else if (job.outcome.search == SearchEnd::NotFound) {
        logUnknownKey(job.cursor.lastBankCrc, log);
        if (job.outcome.boardGuess.mapper >= 0)
            reportBoardGuess(job.outcome.boardGuess, log, select);
    }
    log.separator();
    return false;
}

InfoOutcome lookupStep(const SettingsRecord& settings, JobLog& log, SettingsSelector& select) {
    const KeyStore store;
    return lookupStep(builtInCatalogue(), &store, settings, log, select, nullptr);
}

bool finishSearch(const JobRecord& job, JobLog& log, SettingsSelector& select) {
    KeyStore store;
    return finishSearch(builtInCatalogue(), job, &store, log, select);
}

void prepareSearch(JobRecord& job, const SettingsRecord& settings, const QString& appDir) {
    job.settings.kind = kJobSearch;
    job.settings.oldAdapter = settings.oldAdapter;
    job.settings.scriptFile = (appDir + QStringLiteral("/mapper")).toStdString();
    job.settings.fileName = std::string();
    job.outcome.search = SearchEnd::NotFound;
    job.outcome.searchRow = -1;
}

ImageKey keyFromImage(const QString& path) {
    ImageKey found{ImageKey::Unreadable, QString()};
    const QByteArray bytes = readInesImage(path);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const size_t length = static_cast<size_t>(bytes.size());
    if (length < kInesHeaderBytes || std::memcmp(data, kInesMagic, sizeof kInesMagic) != 0)
        return found;
    uint32_t prgUnits = data[kInesPrgUnitsAt];
    uint32_t chrUnits = data[kInesChrUnitsAt];
    // NES 2.0 keeps the high bits of both counts in byte 9.
    if ((data[kInesFlags7At] & kNes2Mask) == kNes2Mark) {
        prgUnits |= static_cast<uint32_t>(data[kInesSizeHighAt] & 0x0F) << 8;
        chrUnits |= static_cast<uint32_t>(data[kInesSizeHighAt] >> 4) << 8;
    }
    const size_t prgAt =
        kInesHeaderBytes + ((data[kInesFlags6At] & kTrainerFlag) ? kTrainerBytes : 0);
    found.prgSize = prgUnits * kPrgUnitBytes;
    found.chrSize = chrUnits * kChrUnitBytes;
    if (found.prgSize < kLastBankBytes || prgAt + found.prgSize + found.chrSize > length)
        return found;
    found.prgCrc = crc32(data + prgAt, found.prgSize);
    found.chrCrc = crc32(data + prgAt + found.prgSize, found.chrSize);
    found.key = crc32(data + prgAt + found.prgSize - kLastBankBytes, kLastBankBytes);
    const CatalogueView catalogue = builtInCatalogue();
    const int row =
        rowWithChips(catalogue, found.prgCrc, found.prgSize, found.chrCrc, found.chrSize);
    if (row < 0) {
        found.kind = ImageKey::NotCatalogued;
        return found;
    }
    found.name = catalogueText(catalogue.romRows[row].name);
    CartridgeInfo info{};
    found.kind = lookupIn(catalogue, found.key, &info) != 0 ? ImageKey::BuiltIn : ImageKey::Learnt;
    return found;
}

QString rememberedName(uint32_t prgCrc, uint32_t prgSize, uint32_t chrCrc, uint32_t chrSize) {
    const CatalogueView catalogue = builtInCatalogue();
    const int row = rowWithChips(catalogue, prgCrc, prgSize, chrCrc, chrSize);
    return row < 0 ? QString() : catalogueText(catalogue.romRows[row].name);
}

QString rememberDumpedKey(const uint8_t* prg, uint32_t prgSize, uint32_t prgCrc, uint32_t chrCrc,
                          uint32_t chrSize) {
    if (prg == nullptr || prgSize < kLastBankBytes) return QString();
    const CatalogueView catalogue = builtInCatalogue();
    const int row = rowWithChips(catalogue, prgCrc, prgSize, chrCrc, chrSize);
    if (row < 0) return QString();
    const RomRow& dumped = catalogue.romRows[row];
    const uint32_t key = crc32(prg + prgSize - kLastBankBytes, kLastBankBytes);
    CartridgeInfo info{};
    bool twin = catalogueTwinBehind(catalogue, dumped, key);
    if (lookupIn(catalogue, key, &info) != 0) {
        // A built-in key that names this very cartridge needs no line; one
        // that names another row is contradicted by the bytes.
        const bool same = info.prgCrc == prgCrc && info.prgSize == prgSize &&
                          info.chrSize == chrSize && (chrSize == 0 || info.chrCrc == chrCrc);
        if (same) return QString();
        twin = true;
    }
    QString error;
    if (KeyStore().remember({{key, prgCrc, prgSize, chrCrc, chrSize, twin}}, &error) < 0)
        return error;
    return QString();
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
