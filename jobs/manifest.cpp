// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/manifest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

const char* const kStatusVerified = "verified";
const char* const kStatusMismatch = "mismatch";
const char* const kStatusNotInCatalogue = "not in catalogue";
const char* const kStatusAllBytesEqual = "all bytes equal";
const char* const kStatusNotVerified = "not verified";

namespace {

constexpr int kCrcDigits = 8;
#ifndef _WIN32
constexpr mode_t kNewFileMode = 0666;
#endif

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

// Writes all of `bytes` at the end of the locked file; a short write is
// continued, never repeated from the start.
#ifdef _WIN32
QString appendLocked(HANDLE file, const QByteArray& row) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) return qt_error_string(int(GetLastError()));
    const QByteArray bytes = size.QuadPart == 0 ? manifestHeader() + row : row;
    DWORD done = 0;
    while (done < DWORD(bytes.size())) {
        DWORD put = 0;
        if (!WriteFile(file, bytes.constData() + done, DWORD(bytes.size()) - done, &put, nullptr) ||
            put == 0)
            return qt_error_string(int(GetLastError()));
        done += put;
    }
    return FlushFileBuffers(file) ? QString() : qt_error_string(int(GetLastError()));
}
#else
QString appendLocked(int fd, const QByteArray& row) {
    struct stat info;
    if (::fstat(fd, &info) != 0) return qt_error_string(errno);
    const QByteArray bytes = info.st_size == 0 ? manifestHeader() + row : row;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return qt_error_string(put < 0 ? errno : ENOSPC);
        done += put;
    }
    return ::fsync(fd) == 0 ? QString() : qt_error_string(errno);
}
#endif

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

QString appendManifestRow(const QString& path, const QByteArray& row) {
    QString failure;
#ifdef _WIN32
    // FILE_APPEND_DATA without FILE_WRITE_DATA: every write goes to the end.
    const HANDLE file = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(),
                                    GENERIC_READ | FILE_APPEND_DATA | SYNCHRONIZE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        failure = qt_error_string(int(GetLastError()));
    } else {
        OVERLAPPED whole{};
        if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
            failure = qt_error_string(int(GetLastError()));
        } else {
            failure = appendLocked(file, row);
            UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
        }
        CloseHandle(file);
    }
#else
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
        failure = qt_error_string(errno);
    } else {
        int locked;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        failure = locked == 0 ? appendLocked(fd, row) : qt_error_string(errno);
        ::close(fd);
    }
#endif
    if (failure.isEmpty()) return QString();
    return text(
               QT_TRANSLATE_NOOP(
                   "Manifest",
                   "The manifest %1 could not be written (%2): the job's file is kept; add its row "
                   "later by running the job again with --manifest."))
        .arg(QDir::toNativeSeparators(path), failure);
}
