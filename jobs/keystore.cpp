// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/keystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>

namespace {

const QString kFileName = QStringLiteral("lastbank-keys.txt");
const QString kHeader =
    QStringLiteral("# Norvo Driver: remembered last-bank keys. key prg-crc prg-bytes chr-crc "
                   "chr-bytes [ambiguous] (hex, decimal sizes)");
// The sixth field of a key shown in front of more than one row.
const QString kAmbiguousMark = QStringLiteral("ambiguous");
constexpr int kLockWaitMs = 10000;
constexpr int kFields = 5;
constexpr int kHex = 16;
constexpr int kHexDigits = 8;

QString text(const char* source) {
    return QCoreApplication::translate("KeyStore", source);
}

bool parseLine(const QString& line, RememberedKey* key) {
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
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
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    int number = 0;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        RememberedKey key{};
        if (parseLine(line, &key)) {
            keys << key;
        } else if (warnings) {
            *warnings
                << text(QT_TRANSLATE_NOOP(
                            "KeyStore",
                            "Warning: skipped damaged line %1 of %2; the other keys are used."))
                       .arg(number)
                       .arg(QDir::toNativeSeparators(file));
        }
    }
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
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(kLockWaitMs * 3);
    if (!lock.tryLock(kLockWaitMs)) {
        *error = text(QT_TRANSLATE_NOOP(
                          "KeyStore", "Another program holds %1: try again when it has finished."))
                     .arg(QDir::toNativeSeparators(file + QStringLiteral(".lock")));
        return -1;
    }
    QVector<RememberedKey> keys = load();
    const int changed = change(keys);
    if (changed == 0) return 0;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *error = text(QT_TRANSLATE_NOOP("KeyStore", "Cannot write %1: check its permissions."))
                     .arg(QDir::toNativeSeparators(file));
        return -1;
    }
    QTextStream stream(&out);
    stream << kHeader << '\n';
    for (const RememberedKey& key : keys)
        stream << lineOf(key) << '\n';
    stream.flush();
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
