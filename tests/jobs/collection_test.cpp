// SPDX-License-Identifier: GPL-3.0-or-later
// What a collection of dumps relies on: file names that every file system
// takes, files never written over, NES 2.0 headers as the format defines
// them, and a manifest that two writers share without losing a row.
#include "cartdb/lookup.h"
#include "jobs/headerfacts.h"
#include "jobs/images.h"
#include "jobs/manifest.h"
#include "jobs/naming.h"
#include "jobs/settingslists.h"
#include "jobs/verification.h"
#include "records/jobrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif
#include <map>
#include <string>
#include <thread>

namespace {

constexpr int KiB = 1024;
constexpr size_t kNameLimit = 255;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QString freshFolder(const char* name) {
    static const QTemporaryDir scratch;
    const QString folder = scratch.path() + "/" + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

// Valid UTF-8 throughout: no lead byte without all its continuation bytes.
bool wholeUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// The NES 2.0 shift count of a RAM size as the format lists them: 64 << n bytes.
uint8_t ramCode(int bytes) {
    switch (bytes) {
    case 0:
        return 0;
    case 8 * KiB:
        return 7;
    case 16 * KiB:
        return 8;
    case 32 * KiB:
        return 9;
    }
    return 0xFF;
}

// Bytes 0-15 of an NES 2.0 header, field by field from the format's definition.
QByteArray expectedNes20(int mapper, const char* mirroring, int prg, int chr, int ram) {
    const int prgUnits = prg / (16 * KiB), chrUnits = chr / (8 * KiB);
    uint8_t flags6 = uint8_t((mapper & 0x0F) << 4);
    if (std::strcmp(mirroring, "VERTICAL") == 0) flags6 |= 0x01;
    if (ram != 0) flags6 |= 0x02; // a save RAM means a battery
    if (std::strcmp(mirroring, "4-SCREEN") == 0) flags6 |= 0x08;
    const uint8_t header[16] = {
        'N', 'E', 'S', 0x1A, uint8_t(prgUnits & 0xFF), uint8_t(chrUnits & 0xFF), flags6,
        // console type 0 (NES), bits 2-3 = 10: NES 2.0
        uint8_t((mapper & 0xF0) | 0x08),
        // submapper 0
        uint8_t((mapper >> 8) & 0x0F), uint8_t((prgUnits >> 8) | ((chrUnits >> 8) << 4)),
        // volatile PRG-RAM none, the save as PRG-NVRAM
        uint8_t(ramCode(ram) << 4),
        // 8 KiB CHR RAM without CHR ROM, no CHR NVRAM
        uint8_t(chr == 0 ? 7 : 0),
        // NTSC timing, no Vs. or extended console, no misc ROMs, no expansion device
        0, 0, 0, 0};
    return QByteArray(reinterpret_cast<const char*>(header), 16);
}

QByteArray nes20(int mapper, int mirroring, int prg, int chr, int ram) {
    JobRecord job;
    job.settings.mmcType = mapper;
    job.settings.mirType = mirroring;
    job.settings.prgSize = prg;
    job.settings.chrSize = chr;
    job.settings.ramSize = ram;
    uint8_t header[16];
    std::memset(header, 0xAA, sizeof header);
    writeNes20Header(job, header);
    return QByteArray(reinterpret_cast<const char*>(header), 16);
}

// The manifest names files as the system writes paths.
QByteArray native(const char* path) {
    return QDir::toNativeSeparators(QString::fromUtf8(path)).toUtf8();
}

JobFacts sampleFacts() {
    JobFacts facts;
    facts.file = "/box/Cart.nes";
    facts.mapper = 4;
    facts.prgSize = 128 * KiB;
    facts.chrSize = 0;
    facts.prgCrc = 0x0000ABCD;
    facts.romCrc = 0x1234;
    facts.romSha1 = QByteArray(20, '\x5A');
    facts.status = kStatusVerified;
    return facts;
}

} // namespace

class CollectionTest : public QObject {
    Q_OBJECT
  private slots:
    void sanitiser_data() {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("catalogue title") << "Super Mario Bros. (World)"
                                         << "nes"
                                         << "Super Mario Bros. (World).nes";
        for (const char c : std::string("/\\*?\"<>|"))
            QTest::newRow(qPrintable(QString("forbidden %1").arg(c)))
                << QString("A%1B").arg(c) << "nes"
                << "A_B.nes";
        QTest::newRow("subtitle colon") << "Zelda II: The Adventure of Link"
                                        << "nes"
                                        << "Zelda II - The Adventure of Link.nes";
        QTest::newRow("bare colon") << "Time 12:00"
                                    << "sav"
                                    << "Time 12-00.sav";
        QTest::newRow("NUL byte") << QString("A") + QChar(0) + "B"
                                  << "nes"
                                  << "A_B.nes";
        QTest::newRow("tab and newline") << "A\tB\nC"
                                         << "nes"
                                         << "A_B_C.nes";
        QTest::newRow("unit separator 1F") << "A\x1F"
                                              "B"
                                           << "nes"
                                           << "A_B.nes";
        QTest::newRow("delete 7F") << "A\x7F"
                                      "B"
                                   << "nes"
                                   << "A_B.nes";
        QTest::newRow("trailing dots and spaces") << "Title. . "
                                                  << "nes"
                                                  << "Title.nes";
        QTest::newRow("trailing without extension") << "Title . ."
                                                    << ""
                                                    << "Title";
        QTest::newRow("only dots") << "..."
                                   << "nes"
                                   << "unnamed.nes";
        QTest::newRow("empty") << ""
                               << "sav"
                               << "unnamed.sav";
        QTest::newRow("CON") << "CON"
                             << "nes"
                             << "CON_.nes";
        QTest::newRow("con lower case") << "con"
                                        << "nes"
                                        << "con_.nes";
        QTest::newRow("NUL with an extension") << "nul.tar"
                                               << "gz"
                                               << "nul_.tar.gz";
        QTest::newRow("PRN") << "Prn"
                             << ""
                             << "Prn_";
        QTest::newRow("AUX with spaces") << "AUX  .x"
                                         << "nes"
                                         << "AUX_  .x.nes";
        QTest::newRow("COM1") << "COM1"
                              << "nes"
                              << "COM1_.nes";
        QTest::newRow("lpt9") << "lpt9"
                              << "sav"
                              << "lpt9_.sav";
        QTest::newRow("COM0 is a file") << "COM0"
                                        << "nes"
                                        << "COM0.nes";
        QTest::newRow("CONSOLE is a file") << "CONSOLE"
                                           << "nes"
                                           << "CONSOLE.nes";
        QTest::newRow("con inside") << "Falcon"
                                    << "nes"
                                    << "Falcon.nes";
        QTest::newRow("unicode kept") << QString::fromUtf8("ドラゴンクエスト (Japan)") << "nes"
                                      << QString::fromUtf8("ドラゴンクエスト (Japan).nes");
    }
    void sanitiser() {
        QFETCH(QString, stem);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QCOMPARE(safeFileName(stem, extension), expected);
        // Sanitising a safe name changes nothing.
        const QString again = safeFileName(
            expected.chopped(extension.isEmpty() ? 0 : extension.size() + 1), extension);
        QCOMPARE(again, expected);
    }

    // Long names are cut to 255 bytes with the extension and the number kept,
    // never in the middle of a character of 1, 2, 3 or 4 bytes.
    void longNames_data() {
        QTest::addColumn<QString>("character");
        QTest::newRow("ASCII") << "a";
        QTest::newRow("2 bytes") << QString::fromUtf8("é");
        QTest::newRow("3 bytes") << QString::fromUtf8("ド");
        QTest::newRow("4 bytes") << QString::fromUtf8("😀");
    }
    void longNames() {
        QFETCH(QString, character);
        const std::string unit = character.toStdString();
        for (size_t prefix = 0; prefix < 4; ++prefix) {
            // Every position of the cut relative to a character's bytes.
            std::string stem(prefix, 'x');
            while (stem.size() < 400)
                stem += unit;
            for (const std::string& suffix : {std::string(), std::string(" (12)")}) {
                const std::string name = safeFileName(stem, "nes", suffix);
                QVERIFY2(name.size() <= kNameLimit, name.c_str());
                QVERIFY2(name.size() > kNameLimit - unit.size(), name.c_str());
                QVERIFY2(wholeUtf8(name), name.c_str());
                const std::string tail = suffix + ".nes";
                QCOMPARE(name.substr(name.size() - tail.size()), tail);
                QCOMPARE(name.substr(0, prefix), std::string(prefix, 'x'));
            }
        }
        // A cut that leaves trailing spaces drops them too.
        const std::string spaced = std::string(250, 'a') + std::string(20, ' ') + "b";
        QCOMPARE(safeFileName(spaced, "nes"), std::string(250, 'a') + ".nes");
    }

    // The save backup is named as a dump of the same cartridge: the title
    // through the same sanitiser, then the date and time; an unknown
    // cartridge by its key.
    void backupNamesFollowTheDumpsSanitiser() {
        QStandardPaths::setTestModeEnabled(true);
        const CatalogueView catalogue = builtInCatalogue();
        uint32_t key = 0;
        QString title;
        for (unsigned i = 0; i < catalogue.romCount && title.isEmpty(); ++i) {
            CartridgeInfo info{};
            const uint32_t k = catalogue.romRows[i].lastBankCrc;
            if (k == 0 || lookupIn(catalogue, k, &info) == 0 || !info.name) continue;
            const QString name = QString::fromUtf16(info.name);
            // Blanks and brackets are kept, as in "Title (Region).nes".
            if (name.contains(QLatin1Char(' '))) {
                key = k;
                title = name;
            }
        }
        QVERIFY(!title.isEmpty());
        const QString stem = safeFileName(title, QString());
        const QRegularExpression stamp(QStringLiteral(" \\d{8}-\\d{6}\\.sav$"));
        const QString known = QFileInfo(saveBackupPath(key)).fileName();
        QVERIFY2(known.startsWith(stem + QLatin1Char(' ')) && stamp.match(known).hasMatch(),
                 qPrintable(known + " for " + title));
        const QString unknown = QFileInfo(saveBackupPath(0x0000ABCDu)).fileName();
        QVERIFY2(unknown.startsWith(QStringLiteral("0000abcd ")) && stamp.match(unknown).hasMatch(),
                 qPrintable(unknown));
    }

    // Every mapper, mirroring and save-RAM size the settings offer, and every
    // PRG and CHR size, against the format's definition.
    void nes20Header() {
        for (int mapper = 0; mapper < 256; ++mapper)
            for (size_t m = 0; m < kMirroringList.count; ++m)
                for (size_t r = 0; r < kRamSizeList.count; ++r)
                    for (const int chr : {0, 8 * KiB}) {
                        const ListEntry& mirroring = kMirroringList.rows[m];
                        const int ram = kRamSizeList.rows[r].value;
                        const QByteArray got = nes20(mapper, mirroring.value, 32 * KiB, chr, ram);
                        const QByteArray want =
                            expectedNes20(mapper, mirroring.name, 32 * KiB, chr, ram);
                        if (got != want)
                            QFAIL(qPrintable(
                                QString("mapper %1 %2 RAM %3 CHR %4: %5, not %6")
                                    .arg(mapper)
                                    .arg(mirroring.name)
                                    .arg(ram)
                                    .arg(chr)
                                    .arg(QString(got.toHex(' ')), QString(want.toHex(' ')))));
                    }
        for (size_t p = 0; p < kPrgSizeList.count; ++p)
            for (size_t c = 0; c < kChrSizeList.count; ++c) {
                const int prg = kPrgSizeList.rows[p].value, chr = kChrSizeList.rows[c].value;
                QCOMPARE(nes20(1, 1, prg, chr, 8 * KiB).toHex(' '),
                         expectedNes20(1, "HORIZONTAL", prg, chr, 8 * KiB).toHex(' '));
            }
        // Past the settings: mapper bits 8-11 and sizes past 255 banks.
        QCOMPARE(nes20(0x123, 1, 4096 * KiB, 4096 * KiB, 0).toHex(' '),
                 expectedNes20(0x123, "HORIZONTAL", 4096 * KiB, 4096 * KiB, 0).toHex(' '));
        // The file is still recognised as NES 2.0 and names its mapper.
        const QByteArray header = nes20(0x123, 1, 32 * KiB, 0, 0);
        QVERIFY(isNes20Header(reinterpret_cast<const uint8_t*>(header.constData())));
        QCOMPARE(inesMapper(reinterpret_cast<const uint8_t*>(header.constData())), 0x123);
    }

    // The catalogue's facts land in their own fields and nowhere else; a
    // silent fact leaves the field as the settings wrote it.
    void nes20CatalogueFacts() {
        const uint32_t no = kFactUnknown;
        struct Case {
            RomHeaderFacts facts;
            std::map<int, uint8_t> bytes; // the header bytes that change
            const char* line;             // empty: no log line
        };
        const Case cases[] = {
            {{1, no, no, no, no}, {{12, 0x01}}, "timing PAL."},
            {{2, 1, no, 1024, no},
             {{12, 0x02}, {8, 0x10}, {10, 0x40}, {6, 0x12}},
             "timing multiple-region, submapper 1, PRG-NVRAM 1 KiB."},
            {{no, no, 8192, 8192, 16384},
             {{10, 0x77}, {11, 0x08}, {6, 0x12}},
             "PRG-RAM 8 KiB, PRG-NVRAM 8 KiB, CHR-RAM 16 KiB."},
            {{no, no, no, 128, no}, {{10, 0x10}, {6, 0x12}}, "PRG-NVRAM 128 bytes."},
            {{no, no, no, no, no}, {}, ""},
        };
        for (const Case& c : cases) {
            const QByteArray plain = nes20(0x21, 1, 32 * KiB, 0, 0);
            QByteArray header = plain;
            const QString line =
                applyHeaderFacts(c.facts, reinterpret_cast<uint8_t*>(header.data()));
            QByteArray want = plain;
            for (const auto& [at, value] : c.bytes)
                want[at] = static_cast<char>(value);
            QCOMPARE(header.toHex(' '), want.toHex(' '));
            QVERIFY2(QString(c.line).isEmpty() ? line.isEmpty() : line.endsWith(c.line),
                     qPrintable(line));
        }
    }

    // Only a dump equal to a row, taken as that row's mapper, gets its facts.
    void nes20FactsOnlyForTheRowsImage() {
        const RomRow* hk = nullptr;
        for (unsigned i = 0; i < kRomTableSize && hk == nullptr; ++i)
            if (kRomTable[i].mapper == 4 && kRomHeaderTable[i].submapper == 1) hk = &kRomTable[i];
        QVERIFY(hk != nullptr);
        JobRecord job;
        job.settings.mmcType = 4;
        job.settings.prgSize = static_cast<int>(hk->prgSize);
        job.settings.chrSize = static_cast<int>(hk->chrSize);
        const RomHeaderFacts* facts = catalogueHeaderFacts(job, hk->prgCrc, hk->chrCrc);
        QVERIFY(facts != nullptr);
        QCOMPARE(facts->submapper, 1u);
        QVERIFY(catalogueHeaderFacts(job, hk->prgCrc ^ 1, hk->chrCrc) == nullptr);
        job.settings.mmcType = 118;
        QVERIFY(catalogueHeaderFacts(job, hk->prgCrc, hk->chrCrc) == nullptr);
        QVERIFY(builtInHeaderFacts(nullptr) == nullptr);
    }

    // A new file never replaces one: the same bytes are found, other bytes
    // move the dump to the next free number, and a name taken by anything
    // (a dangling link too) is left alone.
    void numberedFiles() {
        const QString folder = freshFolder("collection-numbered");
        const QByteArray dump(24 * KiB, '\x11');
        const QByteArray other(24 * KiB, '\x22');
        auto write = [&](const QByteArray& bytes) {
            return writeNewNumberedFile(folder, "Cart: One", "nes",
                                        reinterpret_cast<const uint8_t*>(bytes.constData()),
                                        uint32_t(bytes.size()));
        };
        const QString first = folder + "/Cart - One.nes";
        NewFileResult made = write(dump);
        QCOMPARE(int(made.kind), int(NewFileResult::Written));
        QCOMPARE(made.path, first);
        QCOMPARE(readAll(first), dump);

        made = write(dump);
        QCOMPARE(int(made.kind), int(NewFileResult::SameDump));
        QCOMPARE(made.path, first);

        made = write(other);
        QCOMPARE(int(made.kind), int(NewFileResult::Written));
        QCOMPARE(made.path, folder + "/Cart - One (2).nes");
        QCOMPARE(readAll(first), dump);
        made = write(other);
        QCOMPARE(int(made.kind), int(NewFileResult::SameDump));
        QCOMPARE(made.path, folder + "/Cart - One (2).nes");

        // A file that is the dump cut short, and a dangling link, are other files.
        writeFile(folder + "/Cart - One (3).nes", dump.left(dump.size() - 1));
#ifdef _WIN32
        writeFile(folder + "/Cart - One (4).nes", QByteArray());
#else
        QVERIFY(QFile::link(folder + "/nowhere", folder + "/Cart - One (4).nes"));
#endif
        made = write(QByteArray(24 * KiB, '\x33'));
        QCOMPARE(int(made.kind), int(NewFileResult::Written));
        QCOMPARE(made.path, folder + "/Cart - One (5).nes");
        QVERIFY(!QFile::exists(folder + "/nowhere"));
        QCOMPARE(readAll(folder + "/Cart - One (3).nes").size(), dump.size() - 1);
        // No temporary file is left behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 5);

        // A folder that cannot be written fails without a file.
        made = writeNewNumberedFile(folder + "/missing", "Cart", "nes",
                                    reinterpret_cast<const uint8_t*>(dump.constData()), 16);
        QCOMPARE(int(made.kind), int(NewFileResult::Failed));
    }

    // A row as RFC 4180 quotes it, the header once, and a file that is never
    // cut or rewritten.
    void manifestRows() {
        const QDateTime when(QDate(2026, 12, 20), QTime(21, 4, 5), Qt::UTC);
        JobFacts facts = sampleFacts();
        facts.catalogueName = "Quest, \"The\" (USA)";
        QCOMPARE(manifestHeader(),
                 QByteArray("date,job,file,name,mapper,prg_size,chr_size,prg_crc32,chr_crc32,"
                            "rom_crc32,rom_sha1,status\n"));
        QCOMPARE(manifestRow(when, "dump", facts),
                 QByteArray("2026-12-20T21:04:05Z,dump,") + native("/box/Cart.nes") +
                     QByteArray(",\"Quest, \"\"The\"\" "
                                "(USA)\",4,131072,0,0000ABCD,,00001234,") +
                     QByteArray(20, '\x5A').toHex().toUpper() + ",verified\n");
        facts.chrSize = 8 * KiB;
        facts.chrCrc = 0xFEDCBA98;
        facts.file = "/box/line\nbreak.nes";
        facts.catalogueName.clear();
        facts.status = kStatusNotInCatalogue;
        QCOMPARE(manifestRow(when.toOffsetFromUtc(3600), "flash", facts),
                 QByteArray("2026-12-20T21:04:05Z,flash,\"") + native("/box/line\nbreak.nes") +
                     QByteArray("\",,4,131072,8192,"
                                "0000ABCD,FEDCBA98,00001234,") +
                     QByteArray(20, '\x5A').toHex().toUpper() + ",not in catalogue\n");

        const QString folder = freshFolder("collection-manifest");
        const QString path = folder + "/box.csv";
        const QByteArray row = manifestRow(when, "dump", sampleFacts());
        // An empty file gets the header; one with rows keeps them.
        writeFile(path, QByteArray());
        QCOMPARE(appendManifestRow(path, row), QString());
        QCOMPARE(appendManifestRow(path, row), QString());
        QCOMPARE(readAll(path), manifestHeader() + row + row);
        writeFile(path, "kept by hand\n");
        QCOMPARE(appendManifestRow(path, row), QString());
        QCOMPARE(readAll(path), "kept by hand\n" + row);

        const QString failure = appendManifestRow(folder + "/missing/box.csv", row);
        QVERIFY2(failure.startsWith("The manifest " +
                                    QDir::toNativeSeparators(folder + "/missing/box.csv") +
                                    " could not be written ("),
                 qPrintable(failure));
        QVERIFY(failure.endsWith("the job's file is kept; add its row later by running the job "
                                 "again with --manifest."));
    }

    // What an append meets at the end of the file, and a disk that fills in
    // the middle of the row (a file size limit stands in for a small full file
    // system): the row is whole or absent, and the next one is never glued on.
    void manifestEndingsAndFailingWrites_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("room"); // bytes the disk takes; -1 without limit
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("prefix"); // before the row in the result
        const QByteArray header = manifestHeader();
        QTest::newRow("new") << QByteArray() << -1 << true << header;
        QTest::newRow("ended") << QByteArray("a\n") << -1 << true << QByteArray("a\n");
        QTest::newRow("unended") << QByteArray("a") << -1 << true << QByteArray("a\n");
        QTest::newRow("crlf") << QByteArray("a\r\n") << -1 << true << QByteArray("a\r\n");
#ifndef _WIN32
        QTest::newRow("full at once") << QByteArray("a\n") << 0 << false << QByteArray("a\n");
        QTest::newRow("full after 24 bytes")
            << QByteArray("a\n") << 24 << false << QByteArray("a\n");
        QTest::newRow("full after the line break")
            << QByteArray("a") << 1 << false << QByteArray("a");
        QTest::newRow("new, full in the header") << QByteArray() << 10 << false << QByteArray();
#endif
    }
    void manifestEndingsAndFailingWrites() {
        QFETCH(QByteArray, before);
        QFETCH(int, room);
        QFETCH(bool, written);
        QFETCH(QByteArray, prefix);
        const QString path = freshFolder("collection-endings") + "/box.csv";
        if (!before.isEmpty()) writeFile(path, before);
        const QByteArray row = manifestRow(QDateTime::currentDateTimeUtc(), "dump", sampleFacts());
        QString failure;
#ifndef _WIN32
        if (room >= 0) {
            // Past the limit a write fails with EFBIG instead of ending the process.
            struct sigaction ignore {};
            struct sigaction previous {};
            ignore.sa_handler = SIG_IGN;
            ::sigaction(SIGXFSZ, &ignore, &previous);
            struct rlimit old {};
            ::getrlimit(RLIMIT_FSIZE, &old);
            struct rlimit small = old;
            small.rlim_cur = rlim_t(before.size() + room);
            ::setrlimit(RLIMIT_FSIZE, &small);
            failure = appendManifestRow(path, row);
            ::setrlimit(RLIMIT_FSIZE, &old);
            ::sigaction(SIGXFSZ, &previous, nullptr);
        } else
#endif
            failure = appendManifestRow(path, row);
        QCOMPARE(failure.isEmpty(), written);
        QCOMPARE(readAll(path), written ? prefix + row : prefix);
        // The next append after a failure starts on a line of its own.
        if (!written) {
            QCOMPARE(appendManifestRow(path, row), QString());
            const QByteArray after = readAll(path);
            QVERIFY(after.endsWith(row));
            const QByteArray start = after.left(after.size() - row.size());
            QVERIFY2(start.isEmpty() ? true : start.endsWith('\n'), after.constData());
        }
    }

    // Paths that are no regular file are refused without waiting on them.
    void manifestAtAFifoOrADevice() {
#ifndef _WIN32
        const QString folder = freshFolder("collection-fifo");
        const QString fifo = folder + "/box.csv";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString& path : {fifo, QStringLiteral("/dev/null"), folder}) {
            const QString failure = appendManifestRow(path, "row\n");
            QVERIFY2(failure.contains("could not be written (it is not a regular file)") ||
                         path == folder,
                     qPrintable(failure));
            QVERIFY(!failure.isEmpty());
        }
#endif
    }

    // Two writers appending at once, each through its own opening of the file
    // as two programs would, lose no row, split none and write the header once.
    void twoWriters() {
        const QString path = freshFolder("collection-writers") + "/box.csv";
        constexpr int kRows = 300;
        int failures[2] = {};
        auto writer = [&path, &failures](int which) {
            JobFacts facts = sampleFacts();
            // A long row, so that a split write would show.
            facts.catalogueName = QString(2000, QChar('a' + which));
            for (int i = 0; i < kRows; ++i) {
                facts.mapper = i;
                failures[which] +=
                    !appendManifestRow(path,
                                       manifestRow(QDateTime::currentDateTimeUtc(), "dump", facts))
                         .isEmpty();
            }
        };
        std::thread first(writer, 0), second(writer, 1);
        first.join();
        second.join();
        QCOMPARE(failures[0] + failures[1], 0);
        const QList<QByteArray> lines = readAll(path).split('\n');
        QCOMPARE(lines.size(), 1 + 2 * kRows + 1);
        QCOMPARE(lines.first() + '\n', manifestHeader());
        QCOMPARE(lines.last(), QByteArray());
        int seen[2][kRows] = {};
        for (int i = 1; i <= 2 * kRows; ++i) {
            const QList<QByteArray> fields = lines.at(i).split(',');
            QCOMPARE(fields.size(), 12);
            const int writer = fields.at(3).at(0) - 'a';
            QVERIFY(writer == 0 || writer == 1);
            QCOMPARE(fields.at(3), QByteArray(2000, char('a' + writer)));
            ++seen[writer][fields.at(4).toInt()];
        }
        for (int writer = 0; writer < 2; ++writer)
            for (int i = 0; i < kRows; ++i)
                QCOMPARE(seen[writer][i], 1);
    }
};

QTEST_GUILESS_MAIN(CollectionTest)
#include "collection_test.moc"
