// SPDX-License-Identifier: GPL-3.0-or-later
// The operations table's steps as both faces take them, the one key-read
// policy, and the script layer working on a bare job record. A folder stands
// in for the device.
#include "device/device.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/identify.h"
#include "jobs/operations.h"
#include "jobs/prepare.h"
#include "jobs/recordselector.h"
#include "records/crc32.h"
#include "records/jobrecord.h"
#include "script/driver.h"
#include "simmount.h"

#include <QtTest>

namespace {

constexpr uint32_t kLastBankAt = 0xE000;
constexpr uint32_t kLastBank = 8192;

std::vector<uint8_t> patternRom(uint8_t seed) {
    std::vector<uint8_t> rom(65536);
    for (size_t i = 0; i < rom.size(); ++i)
        rom[i] = uint8_t(i * 7 + (i >> 8) + seed);
    return rom;
}

uint32_t lastBankCrcOf(const std::vector<uint8_t>& rom) {
    return crc32(rom.data() + kLastBankAt, kLastBank);
}

QString appDir() {
    return QCoreApplication::applicationDirPath();
}

struct RecordedEvents : JobEvents {
    QStringList lines;
    QVector<QPair<int, int>> reports;
    void logLine(const std::string& utf8) override { lines << QString::fromStdString(utf8); }
    void progress(int done, int total) override { reports.append({done, total}); }
};

// An iNES image of mapper 4 with 32 KiB PRG and 8 KiB CHR.
QByteArray mapper4Image() {
    QByteArray image(16 + 32768 + 8192, '\x5A');
    const char header[16] = {'N', 'E', 'S', '\x1A', 2, 1, 0x40, 0};
    image.replace(0, 16, QByteArray(header, 16));
    return image;
}

} // namespace

class OperationsTest : public QObject {
    Q_OBJECT
  private slots:
    // The script layer needs no worker: lines and progress reach the
    // record's events, and the reads land in its buffer at its cursor.
    void scriptLayerRunsOnABareRecord() {
        const std::vector<uint8_t> rom = patternRom(0);
        StaticDevice device(rom);
        QVERIFY(findDevice());
        QVERIFY(openDevice(0) != 0);

        const std::string dir = SimMount::scratchDir();
        std::vector<uint8_t> buffer(512);
        RecordedEvents events;
        JobRecord record;
        record.events = &events;
        record.settings.kind = kJobDump;
        record.cursor.script = writeTextFile(dir, "bare.nut",
                                             "function cpu_dump(job, size, crc) {\n"
                                             "  print(\"reading\");\n"
                                             "  cpu_read(job, 0x8000, 256);\n"
                                             "  cpu_read(job, 0x8100, 256);\n"
                                             "}\n");
        record.cursor.prgBytes = int(buffer.size());
        record.cursor.length = int(buffer.size());
        record.cursor.buffer = buffer.data();

        QVERIFY(runMapperScript(&record));
        QCOMPARE(events.lines, QStringList({"Start dump PRG...", "reading", "Dump PRG finish."}));
        QCOMPARE(events.reports, (QVector<QPair<int, int>>{{256, 512}, {512, 512}}));
        QCOMPARE(record.cursor.cpuPos, 512);
        QVERIFY(std::equal(buffer.begin(), buffer.end(), rom.begin() + 0x8000));
    }

    // Every reader of the key checks how much the device delivered: a device
    // that answers short refuses the preparation and Info with one line.
    void keyReadChecksTheCount_data() {
        QTest::addColumn<int>("romBytes");
        QTest::addColumn<bool>("read");
        QTest::newRow("whole bank") << 65536 << true;
        QTest::newRow("bank cut short") << int(kLastBankAt + 512) << false;
        QTest::newRow("no bank at all") << int(kLastBankAt) << false;
    }
    void keyReadChecksTheCount() {
        QFETCH(int, romBytes);
        QFETCH(bool, read);
        std::vector<uint8_t> rom = patternRom(1);
        const uint32_t key = lastBankCrcOf(rom);
        rom.resize(size_t(romBytes));
        StaticDevice device(rom);
        findDevice();

        FamicomThread job;
        CollectingLog prepareLog;
        const std::string file = SimMount::scratchDir() + "/out.nes";
        QCOMPARE(
            prepareJob(job, SettingsRecord{}, QString::fromStdString(file), appDir(), prepareLog),
            read);
        if (read) QCOMPARE(job.settings.lastBankCrc, key);

        SettingsRecord settings;
        RecordSelector select(settings);
        CollectingLog infoLog;
        identifyCartridge(settings, infoLog, select);
        for (const QStringList& lines : {prepareLog.lines, infoLog.lines}) {
            if (read)
                QVERIFY2(!lines.contains("Read cartridge error."), qPrintable(lines.join('|')));
            else
                QCOMPARE(lines, QStringList{"Read cartridge error."});
        }
    }

    // The device found last is gone and another one is there: the
    // preparation finds the new one and takes its key, not the checksum of
    // a failed read.
    void preparationFollowsAMovedDevice() {
        const std::vector<uint8_t> first = patternRom(2);
        const std::vector<uint8_t> second = patternRom(3);
        const QString file = QString::fromStdString(SimMount::scratchDir() + "/out.nes");
        FamicomThread job;
        CollectingLog log;
        {
            StaticDevice device(first);
            findDevice();
            QVERIFY(prepareJob(job, SettingsRecord{}, file, appDir(), log));
            QCOMPARE(job.settings.lastBankCrc, lastBankCrcOf(first));
        }
        StaticDevice device(second);
        QVERIFY2(prepareJob(job, SettingsRecord{}, file, appDir(), log),
                 qPrintable(log.lines.join('|')));
        QCOMPARE(job.settings.lastBankCrc, lastBankCrcOf(second));
        QCOMPARE(log.lines, QStringList());
    }

    // The refusal before a file is chosen belongs to the save-RAM kinds only.
    void saveRamKindsNeedASize_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("refused");
        QTest::newRow("dump") << int(kJobDump) << false;
        QTest::newRow("flash") << int(kJobFlash) << false;
        QTest::newRow("read save RAM") << int(kJobReadRam) << true;
        QTest::newRow("write save RAM") << int(kJobWriteRam) << true;
    }
    void saveRamKindsNeedASize() {
        QFETCH(int, kind);
        QFETCH(bool, refused);
        SettingsRecord noRam;
        CollectingLog log;
        QCOMPARE(checkBeforeFile(jobKindRow(JobKind(kind)), noRam, log), !refused);
        QCOMPARE(log.lines, refused ? QStringList{"Please set ram size."} : QStringList());
        QCOMPARE(log.separators, refused ? 1 : 0);
        SettingsRecord withRam;
        withRam.ramSize = 8192;
        QVERIFY(checkBeforeFile(jobKindRow(JobKind(kind)), withRam, log));
    }

    // A flash takes its mapper from the image, and nothing from a file that
    // is none; without a file it stops silently.
    void flashTakesTheMapperFromTheImage_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("prepared");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("image of mapper 4") << mapper4Image() << true << 4 << QStringList();
        QTest::newRow("not an image")
            << QByteArray(64, 'x') << false << 0
            << QStringList{"ROM File format not suppor.\nThe file is not an iNES image (it does "
                           "not begin with \"NES\" and 1A): choose a .nes image."};
        QTest::newRow("no file") << QByteArray() << false << 0 << QStringList();
    }
    void flashTakesTheMapperFromTheImage() {
        QFETCH(QByteArray, file);
        QFETCH(bool, prepared);
        QFETCH(int, mapper);
        QFETCH(QStringList, lines);
        StaticDevice device(patternRom(4));
        findDevice();
        QString path;
        if (!file.isEmpty())
            path = QString::fromStdString(
                writeTextFile(SimMount::scratchDir(), "in.nes", file.toStdString()));
        SettingsRecord settings;
        RecordSelector select(settings);
        FamicomThread job;
        CollectingLog log;
        QCOMPARE(
            prepareOperation(jobKindRow(kJobFlash), job, settings, select, path, appDir(), log),
            prepared);
        QCOMPARE(settings.mmcType, mapper);
        QCOMPARE(log.lines, lines);
        if (prepared) QCOMPARE(job.settings.mmcType, mapper);
    }

    // The entry names the file and the settings the job runs with: a dump all
    // of them, a flash the image's mapper and sizes, a save-RAM job the mapper
    // and the RAM size; the old adapter only when it is set.
    void entryLines_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("oldAdapter");
        QTest::addColumn<QString>("entry");
        QTest::newRow("dump") << int(kJobDump) << false
                              << "Reading data from ROM to file:\n@file\nSettings: mapper 4, PRG "
                                 "128 K, CHR NONE, mirroring 4-SCREEN, RAM 8K";
        QTest::newRow("dump, old adapter")
            << int(kJobDump) << true
            << "Reading data from ROM to file:\n@file\nSettings: mapper 4, PRG 128 K, CHR NONE, "
               "mirroring 4-SCREEN, RAM 8K, old adapter";
        QTest::newRow("flash") << int(kJobFlash) << false
                               << "Writing rom to cartridge from file:\n@file\nSettings: mapper "
                                  "4, PRG 32 K, CHR 8 K (from the image)";
        QTest::newRow("read save RAM")
            << int(kJobReadRam) << false
            << "Reading save to file:\n@file\nSettings: mapper 4, RAM 8K";
        QTest::newRow("write save RAM, old adapter")
            << int(kJobWriteRam) << true
            << "Writing save to cartridge from file:\n@file\nSettings: mapper 4, RAM 8K, old "
               "adapter";
    }
    void entryLines() {
        QFETCH(int, kind);
        QFETCH(bool, oldAdapter);
        QFETCH(QString, entry);
        // The panel's PRG and CHR differ from the image's: a flash names the image's.
        const QString path = QString::fromStdString(SimMount::scratchDir() + "/a b.nes");
        QFile image(path);
        QVERIFY(image.open(QIODevice::WriteOnly) && image.write(mapper4Image()) > 0);
        image.close();
        FamicomThread job;
        job.settings.fileName = path;
        job.settings.mmcType = 4;
        job.settings.prgSize = 131072;
        job.settings.chrSize = 0;
        job.settings.mirType = kMirrorFourScreen;
        job.settings.ramSize = 8192;
        job.settings.oldAdapter = oldAdapter;
        QCOMPARE(entryLine(jobKindRow(JobKind(kind)), job), entry.replace("@file", path));
    }

    void outcomeLines() {
        QCOMPARE(outcomeLine(1), QStringLiteral(">Success!"));
        QCOMPARE(outcomeLine(0), QStringLiteral(">Operation failure."));
        QCOMPARE(outcomeLine(2), QString());
    }
};

QTEST_GUILESS_MAIN(OperationsTest)
#include "operations_test.moc"
