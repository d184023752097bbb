// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>

// The last-bank keys the program has learnt: each ties the CRC-32 of the
// 8 KiB at $E000 to a catalogue row, named by its PRG and CHR checksums and
// sizes. One line per key in a small text file in the user's data folder,
// the only state the program keeps between runs. A key that a dump or a
// search has shown in front of a second row is kept, marked ambiguous: it
// never names a cartridge alone again, and Info reads the cartridge instead.
struct RememberedKey {
    uint32_t key;
    uint32_t prgCrc;
    uint32_t prgSize;
    uint32_t chrCrc;
    uint32_t chrSize;
    bool ambiguous = false;
};

class KeyStore {
  public:
    // The file in QStandardPaths::AppDataLocation.
    KeyStore();
    explicit KeyStore(const QString& path);

    const QString& path() const { return file; }

    // Every readable key, in file order; a damaged line is skipped and named
    // in `warnings`, and kept as it is (as are comments) when the file is
    // rewritten. A missing file holds no keys; only a regular file of a key
    // file's size is read.
    QVector<RememberedKey> load(QStringList* warnings = nullptr) const;

    // Adds the keys not yet in the file. A key already there with other chips
    // is never pointed at the new ones: it becomes ambiguous, as does one
    // added with `ambiguous` set. Under the lock the file is read again and merged, then
    // replaced as a whole, so two programs writing at once lose nothing. The
    // lock (platform/files.h) dies with its holder; its wait ends on a stop of
    // waits or when the holder stalls. The number of keys added or changed,
    // -1 after setting `error`.
    int remember(const QVector<RememberedKey>& keys, QString* error);

    // Drops one key, or all with `all`; the number dropped, -1 on error.
    int forget(uint32_t key, bool all, QString* error);

    // Gets the line to log when another program holds the key file's lock.
    void setWaitNotice(std::function<void(const QString&)> notice) { waiting = std::move(notice); }

    // Whether the file marks `key` ambiguous.
    bool isAmbiguous(uint32_t key) const;

  private:
    std::function<void(const QString&)> waiting;
    template <typename Change> int rewrite(Change change, QString* error);
    template <typename Change> int rewriteLocked(Change change, QString* error);
    QString file;
};

// The text of a key as the keys commands show and take it: eight hex digits.
QString keyText(uint32_t key);
