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

const RomRow* identifiedRow(uint32_t prgCrc, uint32_t chrCrc) {
    if (prgCrc == 0) return nullptr;
    const CatalogueView catalogue = builtInCatalogue();
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& row = catalogue.romRows[i];
        if (row.prgCrc == prgCrc && (row.chrSize == 0 ? 0 : row.chrCrc) == chrCrc) return &row;
    }
    return nullptr;
}

} // namespace

int firstDifference(const uint8_t* a, const uint8_t* b, int count) {
    for (int i = 0; i < count; ++i)
        if (a[i] != b[i]) return i;
    return -1;
}

ReadBackDifference readBackDifference(const uint8_t* expected, const uint8_t* read, int prgBytes,
                                      int chrBytes) {
    ReadBackDifference difference;
    difference.prg = firstDifference(expected, read, prgBytes);
    difference.chr = firstDifference(expected + prgBytes, read + prgBytes, chrBytes);
    return difference;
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
                        uint32_t identifiedPrgCrc, uint32_t identifiedChrCrc) {
    const DumpComparison found = compareDump(builtInCatalogue(), prgCrc, prgSize, chrCrc, chrSize);
    const RomRow* identified = identifiedRow(identifiedPrgCrc, identifiedChrCrc);
    const bool matchesIdentified =
        identified && prgCrc == identified->prgCrc && prgSize == identified->prgSize &&
        (identified->chrSize == 0 ||
         (chrCrc == identified->chrCrc && chrSize == identified->chrSize));
    // A dump whose PRG and CHR are both a row is that row: a bad read never
    // lands on another row's two checksums. Info's row came from a last-bank
    // key that two cartridges share.
    if (identified && !matchesIdentified && found.match == DumpMatch::Both) {
        const QString line =
            text(QT_TRANSLATE_NOOP("FamicomThread",
                                   "Info named \"%1\" from the last-bank key, which another "
                                   "cartridge shares; the dump's own PRG and CHR name it."))
                .arg(QString::fromUtf16(identified->name));
        return {line + QLatin1Char('\n') + dumpVerificationLine(prgCrc, prgSize, chrCrc, chrSize),
                true, kStatusVerified};
    }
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

QString saveBackupPath(uint32_t key, const QString& title) {
    CartridgeInfo info{};
    QString name = title;
    if (name.isEmpty() && key != kUnknownLastBankCrc &&
        lookupIn(builtInCatalogue(), key, &info) != 0 && info.name)
        name = QString::fromUtf16(info.name);
    // An unknown cartridge is named by its key, as Info's debug line shows it.
    if (name.isEmpty())
        name = QString::number(key, 16).rightJustified(kHexDigits, QLatin1Char('0'));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/backups/";
    // The dump's file names and the backup's come from one sanitiser: the
    // title as the catalogue writes it, safe on both systems.
    auto named = [&](const QString& suffix) {
        return folder + QString::fromStdString(safeFileName(name.toUtf8().toStdString(), "sav",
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
