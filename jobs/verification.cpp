// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/verification.h"

#include "cartdb/cartdb.h"
#include "cartdb/lookup.h"
#include "jobs/identify.h"
#include "jobs/images.h"
#include "jobs/manifest.h"
#include "jobs/naming.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

namespace {

constexpr int kHexDigits = 8;

QString text(const char* source) {
    return QCoreApplication::translate("FamicomThread", source);
}

const RomRow* identifiedRow(uint32_t prgCrc) {
    if (prgCrc == 0) return nullptr;
    const CatalogueView catalogue = builtInCatalogue();
    for (unsigned i = 0; i < catalogue.romCount; ++i)
        if (catalogue.romRows[i].prgCrc == prgCrc) return &catalogue.romRows[i];
    return nullptr;
}

} // namespace

int firstDifference(const uint8_t* a, const uint8_t* b, int count) {
    for (int i = 0; i < count; ++i)
        if (a[i] != b[i]) return i;
    return -1;
}

bool allBytesEqual(const uint8_t* data, int count) {
    for (int i = 1; i < count; ++i)
        if (data[i] != data[0]) return false;
    return count > 0;
}

QString bankAt(const char* memory, int offset) {
    return text(QT_TRANSLATE_NOOP("FamicomThread", "%1 bank %2 (offset 0x%3)"))
        .arg(QLatin1String(memory))
        .arg(offset / kCompareBank)
        .arg(offset, 0, 16);
}

DumpVerdict dumpVerdict(uint32_t prgCrc, uint32_t prgSize, uint32_t chrCrc, uint32_t chrSize,
                        uint32_t identifiedPrgCrc) {
    const DumpComparison found = compareDump(builtInCatalogue(), prgCrc, prgSize, chrCrc, chrSize);
    const RomRow* identified = identifiedRow(identifiedPrgCrc);
    const bool matchesIdentified =
        identified && prgCrc == identified->prgCrc && prgSize == identified->prgSize &&
        (identified->chrSize == 0 ||
         (chrCrc == identified->chrCrc && chrSize == identified->chrSize));
    if (identified && !matchesIdentified) {
        return {text(QT_TRANSLATE_NOOP(
                         "FamicomThread",
                         "Warning: this dump does not match \"%1\", the cartridge Info identified "
                         "(PRG CRC 0x%2 expected): clean the contacts, check the settings and dump "
                         "again."))
                    .arg(QString::fromUtf16(identified->name))
                    .arg(identified->prgCrc, kHexDigits, 16, QLatin1Char('0')),
                false, kStatusMismatch};
    }
    const char* status = found.match == DumpMatch::Both   ? kStatusVerified
                         : found.match == DumpMatch::None ? kStatusNotInCatalogue
                                                          : kStatusMismatch;
    return {dumpVerificationLine(prgCrc, prgSize, chrCrc, chrSize), found.match == DumpMatch::Both,
            status};
}

QString saveBackupPath(uint32_t key) {
    CartridgeInfo info{};
    QString title;
    if (key != kUnknownLastBankCrc && lookupIn(builtInCatalogue(), key, &info) != 0 && info.name)
        title = QString::fromUtf16(info.name);
    // An unknown cartridge is named by its key, as Info's debug line shows it.
    if (title.isEmpty())
        title = QString::number(key, 16).rightJustified(kHexDigits, QLatin1Char('0'));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/backups/";
    // The dump's file names and the backup's come from one sanitiser: the
    // title as the catalogue writes it, safe on both systems.
    auto named = [&](const QString& suffix) {
        return folder + QString::fromStdString(safeFileName(title.toUtf8().toStdString(), "sav",
                                                            suffix.toUtf8().toStdString()));
    };
    QString path = named(QLatin1Char(' ') + stamp);
    // Two backups within a second must not replace each other.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = named(QLatin1Char(' ') + stamp + QLatin1Char('-') + QString::number(n));
    return path;
}

QString writeSaveBackup(const QString& path, const uint8_t* data, int count) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return text(QT_TRANSLATE_NOOP(
                        "FamicomThread",
                        "Cannot make the backup folder %1: free it or make it writable, then write "
                        "the save again. Nothing was written to the cartridge."))
            .arg(QDir::toNativeSeparators(folder));
    if (writeLocalFile(path, data, static_cast<uint32_t>(count)) != static_cast<uint32_t>(count))
        return text(QT_TRANSLATE_NOOP(
                        "FamicomThread",
                        "Cannot write the save backup %1: free space in the folder, then write the "
                        "save again. Nothing was written to the cartridge."))
            .arg(QDir::toNativeSeparators(path));
    return QString();
}
