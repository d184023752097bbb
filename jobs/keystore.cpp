// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/keystore.h"

#include "jobs/lockwait.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <vector>

#include <algorithm>

namespace {

const QString kFileName = QStringLiteral("lastbank-keys.txt");
const QString kHeader =
    QStringLiteral("# Norvo Driver: remembered last-bank keys. key prg-crc prg-bytes chr-crc "
                   "chr-bytes [ambiguous] (hex, decimal sizes)");
// Far more than a key file of every cartridge ever made needs (a line is
// about 45 bytes); a larger file is read no further and not rewritten.
constexpr int64_t kKeyFileLimit = 8 << 20;
const QLatin1String kHeaderMark("# Norvo Driver:");
// The sixth field of a key shown in front of more than one row.
const QString kAmbiguousMark = QStringLiteral("ambiguous");
constexpr int kFields = 5;
constexpr int kHex = 16;
constexpr int kHexDigits = 8;

QString text(const char* source) {
    return QCoreApplication::translate("KeyStore", source);
}

bool parseLine(const QString& line, RememberedKey* key) {
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A sixth field other than the mark is not understood: the line is kept
    // as it is and answers for nothing, rather than naming a row it may not be.
    if (fields.size() != kFields && fields.size() != kFields + 1) return false;
    if (fields.size() > kFields && fields[kFields] != kAmbiguousMark) return false;
    key->ambiguous = fields.size() > kFields;
    bool ok[kFields] = {};
    key->key = fields[0].toUInt(&ok[0], kHex);
    key->prgCrc = fields[1].toUInt(&ok[1], kHex);
    key->prgSize = fields[2].toUInt(&ok[2]);
    key->chrCrc = fields[3].toUInt(&ok[3], kHex);
    key->chrSize = fields[4].toUInt(&ok[4]);
    for (bool each : ok)
        if (!each) return false;
    return key->prgSize != 0;
}

QString lineOf(const RememberedKey& key) {
    return QStringLiteral("%1 %2 %3 %4 %5")
               .arg(keyText(key.key), keyText(key.prgCrc))
               .arg(key.prgSize)
               .arg(keyText(key.chrCrc))
               .arg(key.chrSize) +
           (key.ambiguous ? QLatin1Char(' ') + kAmbiguousMark : QString());
}

bool sameChips(const RememberedKey& a, const RememberedKey& b) {
    return a.prgCrc == b.prgCrc && a.prgSize == b.prgSize && a.chrCrc == b.chrCrc &&
           a.chrSize == b.chrSize;
}

// A line of the key file as read: a key, or a comment or a line that cannot
// be read, which a rewrite keeps as it is.
struct FileLine {
    QByteArray text;
    bool isKey = false;
    RememberedKey key{};
};

struct KeyFileText {
    std::vector<FileLine> lines;
    QString failure; // why the file cannot be rewritten; empty when it can
};

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString systemError() {
    return QString::fromLocal8Bit(platform::errorText(platform::lastError()).c_str());
}

// The bytes of the file, read only where it is a regular file of a key
// file's size; `failure` says why it may not be rewritten.
QByteArray readKeyBytes(const QString& path, QString* failure) {
    platform::FileHandle handle = platform::kNoFile;
    int64_t size = 0;
    const platform::OpenResult opened =
        platform::openRegularForRead(QFile::encodeName(path).toStdString(), handle, size);
    if (opened == platform::OpenResult::Missing) return QByteArray();
    if (opened == platform::OpenResult::NotRegular) {
        *failure = text(QT_TRANSLATE_NOOP("KeyStore", "%1 is not a regular file: move it away, "
                                                      "then run the job again."))
                       .arg(nativePath(path));
        return QByteArray();
    }
    if (opened != platform::OpenResult::Opened) {
        *failure = text(QT_TRANSLATE_NOOP("KeyStore", "Cannot read %1 (%2): check its "
                                                      "permissions."))
                       .arg(nativePath(path), systemError());
        return QByteArray();
    }
    if (size > kKeyFileLimit)
        *failure = text(QT_TRANSLATE_NOOP("KeyStore", "%1 is larger than %2 MiB, too large for a "
                                                      "key file: move it away."))
                       .arg(nativePath(path))
                       .arg(kKeyFileLimit >> 20);
    QByteArray bytes(int(std::min(size, kKeyFileLimit)), '\0');
    size_t got = 0;
    if (!platform::readFileAt(handle, 0, bytes.data(), size_t(bytes.size()), got) &&
        failure->isEmpty())
        *failure = text(QT_TRANSLATE_NOOP("KeyStore", "Cannot read %1 (%2): check the disk."))
                       .arg(nativePath(path), systemError());
    platform::closeFile(handle);
    bytes.truncate(int(got));
    return bytes;
}

// Every line of the file in order, each damaged one named in `warnings`.
KeyFileText readKeyFile(const QString& path, QStringList* warnings) {
    KeyFileText read;
    const QByteArray bytes = readKeyBytes(path, &read.failure);
    if (!read.failure.isEmpty() && warnings) *warnings << read.failure;
    const QList<QByteArray> pieces = bytes.split('\n');
    for (int i = 0; i < pieces.size(); ++i) {
        const int number = i + 1;
        FileLine line;
        line.text = pieces[i].endsWith('\r') ? pieces[i].left(pieces[i].size() - 1) : pieces[i];
        const QString trimmed = QString::fromUtf8(line.text).trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
            // The header is written anew; an empty last piece is the file's end.
            if ((number == 1 && trimmed.startsWith(kHeaderMark)) ||
                (trimmed.isEmpty() && number == pieces.size()))
                continue;
        } else if (parseLine(trimmed, &line.key)) {
            line.isKey = true;
        } else if (warnings) {
            *warnings << text(QT_TRANSLATE_NOOP("KeyStore",
                                                "Warning: skipped damaged line %1 of %2; the other "
                                                "keys are used."))
                             .arg(number)
                             .arg(nativePath(path));
        }
        read.lines.push_back(line);
    }
    return read;
}

// The new text: every line read kept where it was, a key line as it was while
// its key is unchanged, the new keys at the end.
QByteArray keyFileBytes(const std::vector<FileLine>& lines, const QVector<RememberedKey>& keys) {
    QByteArray out = kHeader.toUtf8() + '\n';
    std::vector<bool> written(size_t(keys.size()), false);
    for (const FileLine& line : lines) {
        if (!line.isKey) {
            out += line.text + '\n';
            continue;
        }
        for (int i = 0; i < keys.size(); ++i) {
            if (written[size_t(i)] || keys[i].key != line.key.key) continue;
            written[size_t(i)] = true;
            const bool same =
                sameChips(keys[i], line.key) && keys[i].ambiguous == line.key.ambiguous;
            out += (same ? line.text : lineOf(keys[i]).toUtf8()) + '\n';
            break;
        }
    }
    for (int i = 0; i < keys.size(); ++i)
        if (!written[size_t(i)]) out += lineOf(keys[i]).toUtf8() + '\n';
    return out;
}

QString lockFailure(platform::LockResult result, int error, const QString& lockPath) {
    switch (result) {
    case platform::LockResult::Stopped:
        return text(QT_TRANSLATE_NOOP("KeyStore", "Stopped while another program held %1: the "
                                                  "key file was not changed."))
            .arg(nativePath(lockPath));
    case platform::LockResult::Stalled:
        return text(QT_TRANSLATE_NOOP("KeyStore",
                                      "Another program has held %1 for %2 seconds without "
                                      "changing the key file, which was not changed: close that "
                                      "program and try again."))
            .arg(nativePath(lockPath))
            .arg(platform::kLockStallSeconds);
    default:
        return text(QT_TRANSLATE_NOOP("KeyStore", "Cannot lock %1 (%2): the key file was not "
                                                  "changed."))
            .arg(nativePath(lockPath), QString::fromLocal8Bit(platform::errorText(error).c_str()));
    }
}

// The lock file beside the key file, locked; it stays, as a file removed
// while a second program waits on it would let a third lock a new one.
platform::FileHandle lockKeyFile(const QString& file,
                                 const std::function<void(const QString&)>& waiting,
                                 QString* error) {
    const QString lockPath = file + QStringLiteral(".lock");
    platform::FileHandle lock = platform::kNoFile;
    bool created = false;
    const platform::OpenResult opened =
        platform::openRegularForAppend(QFile::encodeName(lockPath).toStdString(), lock, created);
    if (opened == platform::OpenResult::Denied) {
        *error = text(QT_TRANSLATE_NOOP("KeyStore", "Permission denied: %1 may not be written "
                                                    "by this user, so the key file was not "
                                                    "changed. Check the permissions of its "
                                                    "folder."))
                     .arg(nativePath(lockPath));
        return platform::kNoFile;
    }
    if (opened != platform::OpenResult::Opened) {
        *error = lockFailure(platform::LockResult::Failed, platform::lastError(), lockPath);
        if (opened == platform::OpenResult::NotRegular)
            *error = text(QT_TRANSLATE_NOOP("KeyStore", "%1 is not a regular file: move it "
                                                        "away, then run the job again."))
                         .arg(nativePath(lockPath));
        return platform::kNoFile;
    }
    int failure = 0;
    LockWaitNotice notice(
        waiting, text(QT_TRANSLATE_NOOP("KeyStore", "Waiting for %1: another program holds it (at "
                                                    "most %2 seconds while the key file does not "
                                                    "change)."))
                     .arg(nativePath(lockPath))
                     .arg(platform::kLockStallSeconds));
    const platform::LockResult result =
        platform::lockExclusively(lock, QFile::encodeName(file).toStdString(),
                                  platform::kLockStallSeconds, notice.watch(), failure);
    if (result == platform::LockResult::Locked) return lock;
    platform::closeFile(lock);
    *error = lockFailure(result, failure, lockPath);
    return platform::kNoFile;
}

} // namespace

QString keyText(uint32_t key) {
    return QStringLiteral("%1").arg(key, kHexDigits, kHex, QLatin1Char('0')).toUpper();
}

KeyStore::KeyStore()
    : file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           kFileName) {}

KeyStore::KeyStore(const QString& path) : file(path) {}

QVector<RememberedKey> KeyStore::load(QStringList* warnings) const {
    QVector<RememberedKey> keys;
    for (const FileLine& line : readKeyFile(file, warnings).lines)
        if (line.isKey) keys << line.key;
    return keys;
}

template <typename Change> int KeyStore::rewrite(Change change, QString* error) {
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = text(QT_TRANSLATE_NOOP("KeyStore",
                                        "Cannot create the folder %1: check its permissions."))
                     .arg(QDir::toNativeSeparators(folder));
        return -1;
    }
    const platform::FileHandle lock = lockKeyFile(file, waiting, error);
    if (lock == platform::kNoFile) return -1;
    const int changed = rewriteLocked(change, error);
    platform::unlockFile(lock);
    platform::closeFile(lock);
    return changed;
}

template <typename Change> int KeyStore::rewriteLocked(Change change, QString* error) {
    const KeyFileText read = readKeyFile(file, nullptr);
    if (!read.failure.isEmpty()) {
        *error = read.failure;
        return -1;
    }
    QVector<RememberedKey> keys;
    for (const FileLine& line : read.lines)
        if (line.isKey) keys << line.key;
    const int changed = change(keys);
    if (changed == 0) return 0;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = text(QT_TRANSLATE_NOOP("KeyStore", "Cannot write %1: check its permissions."))
                     .arg(QDir::toNativeSeparators(file));
        return -1;
    }
    out.write(keyFileBytes(read.lines, keys));
    if (!out.commit()) {
        *error = text(QT_TRANSLATE_NOOP(
                          "KeyStore", "Cannot write %1: check the free space and its permissions."))
                     .arg(QDir::toNativeSeparators(file));
        return -1;
    }
    return changed;
}

int KeyStore::remember(const QVector<RememberedKey>& add, QString* error) {
    return rewrite(
        [&add](QVector<RememberedKey>& keys) {
            int changed = 0;
            for (const RememberedKey& key : add) {
                auto same = std::find_if(keys.begin(), keys.end(), [&key](const RememberedKey& k) {
                    return k.key == key.key;
                });
                if (same == keys.end()) {
                    keys << key;
                    ++changed;
                } else if (!same->ambiguous && (key.ambiguous || !sameChips(*same, key))) {
                    // Two rows behind one key: neither may answer for it.
                    same->ambiguous = true;
                    ++changed;
                }
            }
            return changed;
        },
        error);
}

bool KeyStore::isAmbiguous(uint32_t key) const {
    const QVector<RememberedKey> keys = load();
    return std::any_of(keys.begin(), keys.end(),
                       [key](const RememberedKey& k) { return k.key == key && k.ambiguous; });
}

int KeyStore::forget(uint32_t key, bool all, QString* error) {
    return rewrite(
        [key, all](QVector<RememberedKey>& keys) {
            const int before = keys.size();
            keys.erase(
                std::remove_if(keys.begin(), keys.end(),
                               [key, all](const RememberedKey& k) { return all || k.key == key; }),
                keys.end());
            return before - keys.size();
        },
        error);
}
