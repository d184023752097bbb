// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/manifest.h"

#include "jobs/lockwait.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

const char* const kStatusVerified = "verified";
const char* const kStatusMismatch = "mismatch";
const char* const kStatusNotInCatalogue = "not in catalogue";
const char* const kStatusAllBytesEqual = "all bytes equal";
const char* const kStatusNotVerified = "not verified";

namespace {

constexpr int kCrcDigits = 8;

const char* const kColumns[] = {
    "date",     "job",       "file",      "name",      "mapper",   "prg_size",
    "chr_size", "prg_crc32", "chr_crc32", "rom_crc32", "rom_sha1", "status",
};

QString text(const char* source) {
    return QCoreApplication::translate("Manifest", source);
}

QByteArray field(const QString& value) {
    QByteArray bytes = value.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r'))
        bytes = '"' + bytes.replace("\"", "\"\"") + '"';
    return bytes;
}

QString hex8(uint32_t value) {
    return QStringLiteral("%1").arg(value, kCrcDigits, 16, QLatin1Char('0')).toUpper();
}

// The bytes that go out for a row: the header first in an empty file, and a
// line break first where the last line lacks one (a manifest edited by hand,
// or written by another program), or the row would be glued onto it.
bool rowBytes(platform::FileHandle file, int64_t length, const QByteArray& row, QByteArray* bytes) {
    if (length == 0) {
        *bytes = manifestHeader() + row;
        return true;
    }
    char last = 0;
    size_t got = 0;
    if (!platform::readFileAt(file, length - 1, &last, 1, got) || got != 1) return false;
    *bytes = last == '\n' ? row : '\n' + row;
    return true;
}

QString systemText(int error) {
    return QString::fromLocal8Bit(platform::errorText(error).c_str());
}

QString openFailure(platform::OpenResult result) {
    if (result == platform::OpenResult::NotRegular)
        return text(QT_TRANSLATE_NOOP("Manifest", "it is not a regular file"));
    return systemText(platform::lastError());
}

// Under the lock: the length is the one every writer agrees on.
QString appendLocked(platform::FileHandle file, const QByteArray& row) {
    const int64_t length = platform::fileLength(file);
    QByteArray bytes;
    if (length < 0 || !rowBytes(file, length, row, &bytes))
        return systemText(platform::lastError());
    int error = 0;
    if (!platform::appendWhole(file, length, bytes.constData(), size_t(bytes.size()), error))
        return systemText(error);
    return QString();
}

QString unwrittenLine(const QString& path, const QString& why) {
    return text(QT_TRANSLATE_NOOP(
                    "Manifest",
                    "The manifest %1 could not be written (%2): the job's file is kept; add its "
                    "row later by running the job again with --manifest."))
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace

QByteArray manifestHeader() {
    QByteArray line;
    for (const char* column : kColumns)
        line += (line.isEmpty() ? "" : ",") + QByteArray(column);
    return line + '\n';
}

QByteArray manifestRow(const QDateTime& when, const QString& job, const JobFacts& facts) {
    const bool hasChr = facts.chrSize != 0;
    const QStringList values = {
        when.toUTC().toString(Qt::ISODate),
        job,
        QDir::toNativeSeparators(facts.file),
        facts.catalogueName,
        QString::number(facts.mapper),
        QString::number(facts.prgSize),
        QString::number(facts.chrSize),
        hex8(facts.prgCrc),
        hasChr ? hex8(facts.chrCrc) : QString(),
        hex8(facts.romCrc),
        QString::fromLatin1(facts.romSha1.toHex().toUpper()),
        QString::fromLatin1(facts.status),
    };
    QByteArray line;
    for (int i = 0; i < values.size(); ++i)
        line += (i == 0 ? QByteArray() : QByteArray(",")) + field(values.at(i));
    return line + '\n';
}

QString appendManifestRow(const QString& path, const QByteArray& row,
                          const std::function<void(const QString&)>& waiting) {
    const std::string name = QFile::encodeName(path).toStdString();
    platform::FileHandle file = platform::kNoFile;
    bool created = false;
    const platform::OpenResult opened = platform::openRegularForAppend(name, file, created);
    if (opened != platform::OpenResult::Opened) return unwrittenLine(path, openFailure(opened));
    int error = 0;
    QString failure;
    LockWaitNotice notice(
        waiting, text(QT_TRANSLATE_NOOP("Manifest", "Waiting for the manifest %1: another program "
                                                    "holds its lock (at most %2 seconds while it "
                                                    "does not change it)."))
                     .arg(QDir::toNativeSeparators(path))
                     .arg(platform::kLockStallSeconds));
    switch (
        platform::lockExclusively(file, name, platform::kLockStallSeconds, notice.watch(), error)) {
    case platform::LockResult::Locked:
        failure = appendLocked(file, row);
        platform::unlockFile(file);
        break;
    case platform::LockResult::Stopped:
        failure = text(QT_TRANSLATE_NOOP(
            "Manifest", "stopped while another program held its lock; the row was not added"));
        break;
    case platform::LockResult::Stalled:
        failure = text(QT_TRANSLATE_NOOP("Manifest", "another program has held its lock for %1 "
                                                     "seconds without writing to it"))
                      .arg(platform::kLockStallSeconds);
        break;
    case platform::LockResult::Failed:
        failure = systemText(error);
        break;
    }
    platform::closeFile(file);
    return failure.isEmpty() ? QString() : unwrittenLine(path, failure);
}
