// SPDX-License-Identifier: GPL-3.0-or-later
// Whole jobs through the virtual device, as the window runs them: prepared
// from settings, run on the worker, checked against the source image byte for
// byte.
#include "device/device.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "records/crc32.h"
#include "sim/testimage.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>

#include "requiresim.h"

namespace {

constexpr int KiB = 1024;

std::vector<uint8_t> slice(const std::vector<uint8_t>& v, size_t at, size_t n) {
    return std::vector<uint8_t>(v.begin() + at, v.begin() + at + n);
}

struct Image {
    std::string path;
    std::vector<uint8_t> bytes;
};

Image writeImage(const std::string& dir, int mapper, int prg, int chr, uint32_t seed = 1) {
    zsim::TestImageOptions options;
    options.seed = seed;
    Image image{dir + "/source-" + std::to_string(seed) + ".nes",
                zsim::makeTestImage(mapper, prg, chr, options)};
    writeBinaryFile(image.path, image.bytes);
    return image;
}

// The device's own record of a job (zuvuzu-sim --log), one object per event.
QVector<QJsonObject> deviceLog(const std::string& path) {
    QVector<QJsonObject> events;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return events;
    while (!file.atEnd())
        events << QJsonDocument::fromJson(file.readLine()).object();
    return events;
}

bool isBlock(const QJsonObject& e, const char* name) {
    return e["t"] == "block" && e["name"] == name;
}

// The last byte of a chip-erase sequence, at chip address 5555: CPU $D555 on
// both flash boards, PPU $1555 on flash-nrom and $1955 on flash-mmc3.
constexpr int kChipEraseCommand = 0x10;
constexpr int kPrgEraseAddress = 0xD555;
int chrEraseAddress(const QString& board) {
    return board == "flash-nrom" ? 0x1555 : 0x1955;
}
const QString kErasedLine =
    "The flash chips are erased: the cartridge holds no game until it is flashed again.";
// Where the host polls an erasing chip, as read-file offsets.
constexpr int kPrgPollOffset = 0xE000;
constexpr int kChrPollOffset = 0x0000;

} // namespace

class JobsSimTest : public QObject {
    Q_OBJECT
  private slots:
    void dumpIsBitExact_data() {
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("prg");
        QTest::addColumn<int>("chr");
        QTest::addColumn<int>("mirroring");
        const struct {
            const char* name;
            int mapper, prg, chr, mirroring;
        } cases[] = {
            {"NROM-128", 0, 16, 8, 0},
            {"NROM-256", 0, 32, 8, 1},
            {"NROM with CHR RAM", 0, 32, 0, 1},
            {"SNROM", 1, 256, 0, 3},
            {"SKROM", 1, 128, 128, 3},
            {"SUROM", 1, 512, 0, 3},
            {"SEROM", 1, 32, 32, 3},
            {"UNROM", 2, 128, 0, 0},
            {"UOROM", 2, 256, 0, 1},
            {"CNROM 16K", 3, 16, 16, 0},
            {"CNROM", 3, 32, 32, 1},
            {"TLROM", 4, 512, 256, 3},
            {"TSROM", 4, 128, 128, 3},
            {"TEROM", 4, 32, 16, 4},
            {"ANROM", 7, 128, 0, 3},
            {"AOROM", 7, 256, 0, 3},
            {"GNROM", 66, 128, 32, 0},
            {"MHROM", 66, 32, 8, 1},
        };
        for (const auto& c : cases)
            QTest::newRow(c.name) << c.mapper << c.prg * KiB << c.chr * KiB << c.mirroring;
    }
    void dumpIsBitExact() {
        QFETCH(int, mapper);
        QFETCH(int, prg);
        QFETCH(int, chr);
        QFETCH(int, mirroring);
        const std::string dir = SimMount::scratchDir();
        const Image image = writeImage(dir, mapper, prg, chr);
        SimMount sim({"--cart", image.path});
        REQUIRE_SIM(sim);

        SettingsRecord settings;
        settings.mmcType = mapper;
        settings.prgSize = prg;
        settings.chrSize = chr;
        settings.mirType = mirroring;
        FamicomThread job;
        const std::string out = dir + "/dump.nes";
        const JobReport report = prepareAndRun(job, kJobDump, settings, out);
        QVERIFY2(report.outcome == 1, qPrintable(report.joinedLog()));
        QVERIFY(report.endsWithOutcome());

        // The reader shows the last 8 KiB of PRG at $E000 before the job.
        QCOMPARE(job.settings.lastBankCrc, crc32(image.bytes.data() + 16 + prg - 8192, 8192));
        const std::vector<uint8_t> dump = readBinaryFile(out);
        QCOMPARE(dump.size(), size_t(16 + prg + chr));
        QVERIFY(slice(dump, 16, prg) == slice(image.bytes, 16, prg));
        QVERIFY(slice(dump, 16 + prg, chr) == slice(image.bytes, 16 + prg, chr));
        QCOMPARE(int(dump[4]), prg / 16384);
        QCOMPARE(int(dump[5]), chr / 8192);
        QCOMPARE(int((dump[7] & 0xF0) | (dump[6] >> 4)), mapper);
        QVERIFY(
            report.log.contains("PRG CRC: 0x" + QString::number(crc32(dump.data() + 16, prg), 16)));
    }

    void saveRamRoundTrip_data() {
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("prg");
        QTest::addColumn<int>("chr");
        QTest::addColumn<int>("ram");
        QTest::newRow("MMC1 SNROM") << 1 << 256 * KiB << 0 << 8 * KiB;
        // Save RAM in pages: SOROM's two 8 KiB RAMs, SXROM's 32 KiB.
        QTest::newRow("MMC1 SOROM") << 1 << 256 * KiB << 0 << 16 * KiB;
        QTest::newRow("MMC1 SXROM") << 1 << 512 * KiB << 0 << 32 * KiB;
        QTest::newRow("MMC3 TKROM") << 4 << 256 * KiB << 128 * KiB << 8 * KiB;
    }
    void saveRamRoundTrip() {
        QFETCH(int, mapper);
        QFETCH(int, prg);
        QFETCH(int, chr);
        QFETCH(int, ram);
        const std::string dir = SimMount::scratchDir();
        zsim::TestImageOptions options;
        options.battery = true;
        const std::string cart = dir + "/cart.nes";
        writeBinaryFile(cart, zsim::makeTestImage(mapper, prg, chr, options));
        const std::vector<uint8_t> first = randomBytes(ram, 7), second = randomBytes(ram, 99);
        const std::string battery = dir + "/battery.sav";
        writeBinaryFile(battery, first);
        SimMount sim({"--cart", cart, "--sav", battery});
        REQUIRE_SIM(sim);

        SettingsRecord settings;
        settings.mmcType = mapper;
        settings.ramSize = ram;
        FamicomThread job;
        QCOMPARE(prepareAndRun(job, kJobReadRam, settings, dir + "/read1.sav").outcome, 1);
        QVERIFY(readBinaryFile(dir + "/read1.sav") == first);

        writeBinaryFile(dir + "/other.sav", second);
        const JobReport write = prepareAndRun(job, kJobWriteRam, settings, dir + "/other.sav");
        QVERIFY2(write.outcome == 1, qPrintable(write.joinedLog()));
        // The old save goes to a backup first, the new one is read back.
        QCOMPARE(write.log.size(), 7);
        QCOMPARE(write.log.mid(0, 2), (QStringList{"Start backup SRAM...", "SRAM backup finish."}));
        QVERIFY(write.log[2].startsWith("The cartridge's save RAM was backed up to "));
        QCOMPARE(write.log.mid(3, 4), (QStringList{"Start write SRAM...", "SRAM write finish.",
                                                   "Start verify SRAM...", "SRAM verify finish."}));
        const QString backup = write.log[2].mid(write.log[2].indexOf(" to ") + 4);
        QVERIFY(readBinaryFile(backup.toStdString()) == first);

        QCOMPARE(prepareAndRun(job, kJobReadRam, settings, dir + "/read2.sav").outcome, 1);
        QVERIFY(readBinaryFile(dir + "/read2.sav") == second);
        QVERIFY(sim.stop());
        QVERIFY(readBinaryFile(battery) == second);
    }

    void flashWritesTheImage_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("prg");
        QTest::addColumn<int>("chr");
        QTest::newRow("flash-nrom") << "flash-nrom" << 0 << 32 * KiB << 8 * KiB;
        QTest::newRow("flash-mmc3") << "flash-mmc3" << 4 << 128 * KiB << 64 * KiB;
        QTest::newRow("flash-mmc3 without CHR") << "flash-mmc3" << 4 << 64 * KiB << 0;
    }
    void flashWritesTheImage() {
        QFETCH(QString, board);
        QFETCH(int, mapper);
        QFETCH(int, prg);
        QFETCH(int, chr);
        const std::string dir = SimMount::scratchDir();
        const Image image = writeImage(dir, mapper, prg, chr, 5);
        const std::string saved = dir + "/chips.nes";
        SimMount sim(
            {"--board", board.toStdString(), "--erase-seconds", "1", "--save-flash", saved});
        REQUIRE_SIM(sim);

        CollectingLog log;
        int headerMapper = -1;
        QVERIFY(checkImageHeader(QString::fromStdString(image.path), &headerMapper, log));
        QCOMPARE(headerMapper, mapper);
        SettingsRecord settings;
        settings.mmcType = headerMapper;
        FamicomThread job;
        const JobReport report = prepareAndRun(job, kJobFlash, settings, image.path);
        QVERIFY2(report.outcome == 1, qPrintable(report.joinedLog()));
        QStringList expected{"Start erase PRG...", "Erase PRG finish."};
        if (chr)
            expected << "Start erase CHR..."
                     << "Erase CHR finish.";
        expected << "Start flash PRG..."
                 << "Flash PRG finish.";
        if (chr)
            expected << "Start flash CHR..."
                     << "Flash CHR finish.";
        expected << "Start verify PRG..."
                 << "Verify PRG finish.";
        if (chr)
            expected << "Start verify CHR..."
                     << "Verify CHR finish.";
        QCOMPARE(report.log, expected);

        QVERIFY(sim.stop());
        const std::vector<uint8_t> chips = readBinaryFile(saved);
        QVERIFY(chips.size() >= size_t(16 + prg + chr));
        const int chipPrg = chips[4] * 16384;
        // A 16 KiB or 32 KiB image sits at the top of the PRG window.
        const std::vector<uint8_t> prgData = slice(image.bytes, 16, prg);
        const bool prgFound =
            std::search(chips.begin() + 16, chips.begin() + 16 + chipPrg, prgData.begin(),
                        prgData.end()) != chips.begin() + 16 + chipPrg;
        QVERIFY(prgFound);
        if (chr) QVERIFY(slice(chips, 16 + chipPrg, chr) == slice(image.bytes, 16 + prg, chr));
    }

    // Every chip the flash boards can carry, on both boards: flashed through
    // the bundled scripts, read back by the job, and the chips' contents
    // (--save-flash) the image, once per copy the board shows.
    void everyChipOnEveryBoard_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("prg");
        QTest::addColumn<int>("chr");
        const char* chips[] = {"am29f010",   "am29f002",   "am29f040",  "mx29f040",
                               "sst39sf010", "sst39sf020", "sst39sf040"};
        for (const char* chip : chips) {
            QTest::newRow(qPrintable(QString("flash-nrom, %1").arg(chip)))
                << "flash-nrom" << chip << 0 << 32 * KiB << 8 * KiB;
            QTest::newRow(qPrintable(QString("flash-mmc3, %1").arg(chip)))
                << "flash-mmc3" << chip << 4 << 128 * KiB << 64 * KiB;
        }
    }
    void everyChipOnEveryBoard() {
        QFETCH(QString, board);
        QFETCH(QString, chip);
        QFETCH(int, mapper);
        QFETCH(int, prg);
        QFETCH(int, chr);
        const std::string dir = SimMount::scratchDir();
        const Image image = writeImage(dir, mapper, prg, chr, 31);
        const std::string saved = dir + "/chips.nes";
        SimMount sim({"--board", board.toStdString(), "--flash-chip", chip.toStdString(),
                      "--erase-seconds", "0", "--save-flash", saved});
        REQUIRE_SIM(sim);
        SettingsRecord settings;
        settings.mmcType = mapper;
        FamicomThread job;
        const JobReport report = prepareAndRun(job, kJobFlash, settings, image.path);
        QVERIFY2(report.outcome == 1, qPrintable(report.joinedLog()));
        QVERIFY(report.log.contains("Verify CHR finish."));
        QVERIFY(!job.outcome.unverified);
        QVERIFY(sim.stop());

        const std::vector<uint8_t> chips = readBinaryFile(saved);
        QVERIFY(chips.size() > 16);
        const int chipPrg = chips[4] * 16 * KiB, chipChr = chips[5] * 8 * KiB;
        QVERIFY(chipPrg >= prg && chipChr >= chr);
        QCOMPARE(int(chips.size()), 16 + chipPrg + chipChr);
        for (int at = 0; at < chipPrg; at += prg)
            QVERIFY2(slice(chips, 16 + at, prg) == slice(image.bytes, 16, prg),
                     qPrintable(QString("PRG copy at 0x%1").arg(at, 0, 16)));
        for (int at = 0; at < chipChr; at += chr)
            QVERIFY2(slice(chips, 16 + chipPrg + at, chr) == slice(image.bytes, 16 + prg, chr),
                     qPrintable(QString("CHR copy at 0x%1").arg(at, 0, 16)));
    }

    // A chip that answers with an ID the table does not know is refused
    // before anything is erased, with the ID and what to do; the cartridge
    // keeps its game, though the chip would take the erase commands.
    void unknownChipRefusedBeforeTheErase_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("mapper");
        QTest::newRow("flash-nrom") << "flash-nrom" << 0;
        QTest::newRow("flash-mmc3") << "flash-mmc3" << 4;
    }
    void unknownChipRefusedBeforeTheErase() {
        QFETCH(QString, board);
        QFETCH(int, mapper);
        const std::string dir = SimMount::scratchDir();
        const int prg = mapper == 0 ? 32 * KiB : 128 * KiB, chr = mapper == 0 ? 8 * KiB : 64 * KiB;
        const Image old = writeImage(dir, mapper, prg, chr, 41);
        const Image image = writeImage(dir, mapper, prg, chr, 42);
        const std::string saved = dir + "/chips.nes", logFile = dir + "/device.jsonl";
        SimMount sim({"--board", board.toStdString(), "--flash-chip", "unknown", "--cart", old.path,
                      "--erase-seconds", "0", "--save-flash", saved, "--log", logFile});
        REQUIRE_SIM(sim);
        SettingsRecord settings;
        settings.mmcType = mapper;
        const JobReport report = prepareAndRun(kJobFlash, settings, image.path);
        QCOMPARE(report.outcome, 0);
        QVERIFY(report.endsWithOutcome());
        QVERIFY2(report.log.last().startsWith("The cartridge's PRG chip answers the flash ID "
                                              "read with DA 45, an ID the flash chip table does "
                                              "not know. Nothing was erased."),
                 qPrintable(report.joinedLog()));
        QVERIFY(!report.joinedLog().contains("Start erase"));
        QVERIFY(sim.stop());
        for (const QJsonObject& e : deviceLog(logFile)) {
            QVERIFY(!isBlock(e, "FlashConfig"));
            QVERIFY(!(e["t"] == "block" && e["value"] == kChipEraseCommand));
        }
        const std::vector<uint8_t> chips = readBinaryFile(saved);
        QVERIFY(slice(chips, 16, prg) == slice(old.bytes, 16, prg));
        QVERIFY(slice(chips, 16 + prg, chr) == slice(old.bytes, 16 + prg, chr));
    }

    // An image larger than the chip the board carries would wrap onto its
    // own start: refused before the erase, the chip's size and name told.
    void imageLargerThanTheChipRefused() {
        const std::string dir = SimMount::scratchDir();
        const Image old = writeImage(dir, 4, 128 * KiB, 64 * KiB, 43);
        const Image image = writeImage(dir, 4, 256 * KiB, 64 * KiB, 44);
        const std::string saved = dir + "/chips.nes";
        SimMount sim({"--board", "flash-mmc3", "--flash-chip", "sst39sf010", "--cart", old.path,
                      "--erase-seconds", "0", "--save-flash", saved});
        REQUIRE_SIM(sim);
        SettingsRecord settings;
        settings.mmcType = 4;
        const JobReport report = prepareAndRun(kJobFlash, settings, image.path);
        QCOMPARE(report.outcome, 0);
        QCOMPARE(report.log.last(),
                 QString("The image's PRG (256 KiB) is larger than the cartridge's PRG chip "
                         "(SST39SF010A, 128 KiB). Nothing was erased: flash an image that fits "
                         "the chip."));
        QVERIFY(!report.joinedLog().contains("Start erase"));
        QVERIFY(sim.stop());
        QVERIFY(slice(readBinaryFile(saved), 16, 128 * KiB) == slice(old.bytes, 16, 128 * KiB));
    }

    // A script that can flash but not dump: the flash is done, and its
    // outcome says that nothing read it back (the tool's --strict fails it).
    void flashOnlyScriptFlashesUnread() {
        const std::string dir = SimMount::scratchDir();
        const Image image = writeImage(dir, 0, 32 * KiB, 8 * KiB, 51);
        const std::string saved = dir + "/chips.nes";
        SimMount sim({"--board", "flash-nrom", "--flash-chip", "sst39sf040", "--erase-seconds", "0",
                      "--save-flash", saved});
        REQUIRE_SIM(sim);
        const std::string script = writeTextFile(
            dir, "0.nut",
            "const PRG_UNLOCK1 = 0xD555; const PRG_UNLOCK2 = 0xAAAA;\n"
            "const CHR_UNLOCK1 = 0x1555; const CHR_UNLOCK2 = 0x2AAA;\n"
            "function cpu_erase(job, size, chrSize) {\n"
            "  flash_configure(job, PRG_UNLOCK1, PRG_UNLOCK2, CHR_UNLOCK1, CHR_UNLOCK2);\n"
            "  cpu_write_flash(job, 0xD555, 0xAA, 0xAAAA, 0x55, 0xD555, 0x80, 0xD555, 0xAA,\n"
            "                  0xAAAA, 0x55, 0xD555, 0x10);\n"
            "  ppu_write(job, 0x1555, 0xAA, 0x2AAA, 0x55, 0x1555, 0x80, 0x1555, 0xAA,\n"
            "            0x2AAA, 0x55, 0x1555, 0x10);\n"
            "}\n"
            "function ppu_erase(job, size, x) {}\n"
            "function flash_limits() { return [0x8000, 0x2000]; }\n"
            "function cpu_flash(job, size, x) { prg_flash(job, 0x8000, size); }\n"
            "function ppu_flash(job, size, x) { chr_flash(job, 0, size); }\n");
        FamicomThread job;
        job.settings.kind = kJobFlash;
        job.settings.scriptFile = QString::fromStdString(script);
        job.settings.fileName = QString::fromStdString(image.path);
        const JobReport report = findDeviceAndRunJob(job);
        QVERIFY2(report.outcome == 1, qPrintable(report.joinedLog()));
        QVERIFY(report.endsWithOutcome());
        QVERIFY2(report.log.contains("The flash was not read back: the mapper script has no "
                                     "cpu_dump or ppu_dump function, so nothing checked what "
                                     "the chips hold."),
                 qPrintable(report.joinedLog()));
        QVERIFY(!report.joinedLog().contains("Start verify"));
        QVERIFY(job.outcome.unverified);
        QVERIFY(sim.stop());
        const std::vector<uint8_t> chips = readBinaryFile(saved);
        QVERIFY(slice(chips, 16, 40 * KiB) == slice(image.bytes, 16, 40 * KiB));
    }

    // The PRG and CHR chips sit on separate buses: the PRG erase stage
    // starts both, and the CHR wait finds its chip done. Read from the
    // device's log, so the order holds however slow the machine. A job
    // without CHR leaves the CHR chip as it was.
    void bothChipsEraseAtOnce_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("prg");
        QTest::addColumn<int>("chr");
        QTest::addColumn<bool>("cancel"); // Cancel as the erase wait begins
        QTest::newRow("flash-mmc3") << "flash-mmc3" << 4 << 128 * KiB << 64 * KiB << false;
        QTest::newRow("flash-nrom") << "flash-nrom" << 0 << 32 * KiB << 8 * KiB << false;
        QTest::newRow("flash-mmc3 without CHR") << "flash-mmc3" << 4 << 64 * KiB << 0 << false;
        QTest::newRow("flash-nrom without CHR") << "flash-nrom" << 0 << 32 * KiB << 0 << false;
        QTest::newRow("cancelled in the joint erase")
            << "flash-mmc3" << 4 << 128 * KiB << 64 * KiB << true;
    }
    void bothChipsEraseAtOnce() {
        QFETCH(QString, board);
        QFETCH(int, mapper);
        QFETCH(int, prg);
        QFETCH(int, chr);
        QFETCH(bool, cancel);
        const std::string dir = SimMount::scratchDir();
        // The chips start with an older game, CHR included.
        const Image old = writeImage(dir, mapper, prg, mapper == 0 ? 8 * KiB : 64 * KiB, 8);
        const Image image = writeImage(dir, mapper, prg, chr, 9);
        const std::string saved = dir + "/chips.nes", logFile = dir + "/device.jsonl";
        // An erase that outlasts any test run when the job is to be cancelled.
        SimMount sim({"--board", board.toStdString(), "--cart", old.path, "--erase-seconds",
                      cancel ? "3600" : "1", "--save-flash", saved, "--log", logFile});
        REQUIRE_SIM(sim);
        FamicomThread job;
        if (cancel)
            QObject::connect(
                &job, &FamicomThread::erase_wait, &job, [&job] { job.canceled(); },
                Qt::DirectConnection);
        SettingsRecord settings;
        settings.mmcType = mapper;
        const JobReport report = prepareAndRun(job, kJobFlash, settings, image.path);
        QVERIFY(report.endsWithOutcome());
        if (cancel) {
            QCOMPARE(report.outcome, 0);
            QCOMPARE(report.log,
                     (QStringList{"Start erase PRG...", "Stopped by the user.", kErasedLine}));
        } else {
            QVERIFY2(report.outcome == 1, qPrintable(report.joinedLog()));
            QCOMPARE(report.log.contains("Verify CHR finish."), chr != 0);
        }
        QVERIFY(sim.stop());

        const QVector<QJsonObject> events = deviceLog(logFile);
        int prgErase = -1, firstData = -1;
        QVector<int> chrErases, prgPolls, chrPolls, ppuWrites;
        for (int i = 0; i < events.size(); ++i) {
            const QJsonObject& e = events[i];
            if (isBlock(e, "CpuFlashWrite") && e["value"] == kChipEraseCommand &&
                e["addr"] == kPrgEraseAddress && prgErase < 0)
                prgErase = i;
            if (isBlock(e, "PpuWrite")) ppuWrites << i;
            if (isBlock(e, "PpuWrite") && e["value"] == kChipEraseCommand &&
                e["addr"] == chrEraseAddress(board))
                chrErases << i;
            if ((isBlock(e, "PrgFlashData") || isBlock(e, "ChrFlashData")) && firstData < 0)
                firstData = i;
            // The polls: one-byte reads between the erase and the programming.
            const bool waiting = prgErase >= 0 && firstData < 0;
            if (waiting && e["t"] == "read" && e["file"] == "DUMP.ROM") {
                if (e["offset"] == kPrgPollOffset) prgPolls << i;
                if (e["offset"] == kChrPollOffset) chrPolls << i;
            }
        }
        QVERIFY(prgErase >= 0);
        QCOMPARE(firstData >= 0, !cancel);
        if (chr == 0) {
            QVERIFY2(ppuWrites.isEmpty(), "a job without CHR wrote to the CHR chip");
            QVERIFY(chrPolls.isEmpty());
        } else {
            // One CHR erase command, sent before the host first looked
            // whether the PRG chip was done: the CHR stage sends none.
            QCOMPARE(chrErases.size(), 1);
            QVERIFY(prgErase < chrErases[0]);
            QVERIFY(prgPolls.isEmpty() || chrErases[0] < prgPolls.first());
        }
        if (cancel) {
            QVERIFY(chrPolls.isEmpty());
            return;
        }
        QVERIFY(!prgPolls.isEmpty());
        // The CHR wait still runs, after the PRG wait.
        if (chr != 0) QVERIFY(!chrPolls.isEmpty() && prgPolls.last() < chrPolls.first());

        const std::vector<uint8_t> chips = readBinaryFile(saved);
        const int chipPrg = chips[4] * 16 * KiB;
        QVERIFY(slice(chips, 16 + chipPrg - prg, prg) == slice(image.bytes, 16, prg));
        // The new game's CHR, or the old one's where the job had none.
        const Image& chrSource = chr != 0 ? image : old;
        const int chrBytes = int(chrSource.bytes.size()) - 16 - prg;
        QVERIFY(slice(chips, 16 + chipPrg, chrBytes) == slice(chrSource.bytes, 16 + prg, chrBytes));
    }

    // The CHR wait still checks its own chip, with its own bound: a CHR chip
    // that never erases (here, a script that starts only the PRG chip) ends
    // the job with the wait's failure line before anything is programmed.
    void chrWaitKeepsItsBound() {
        const std::string dir = SimMount::scratchDir();
        // The old game's CHR reads 0x00 at PPU $0000, never erased.
        const Image old = writeImage(dir, 0, 32 * KiB, 8 * KiB, 8);
        const Image image = writeImage(dir, 0, 32 * KiB, 8 * KiB, 9);
        SimMount sim({"--board", "flash-nrom", "--cart", old.path, "--erase-seconds", "1"});
        REQUIRE_SIM(sim);
        const std::string script = writeTextFile(
            dir, "0.nut",
            "function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, size); }\n"
            "function ppu_dump(job, size, crc) { ppu_read(job, 0, size); }\n"
            "function cpu_erase(job, size, chrSize) {\n"
            "  cpu_write_flash(job, 0x8555, 0xAA, 0x82AA, 0x55, 0x8555, 0x80, 0x8555, 0xAA,\n"
            "                  0x82AA, 0x55, 0x8555, 0x10);\n"
            "}\n"
            "function ppu_erase(job, size, x) {}\n"
            "function cpu_flash(job, size, x) { prg_flash(job, 0x8000, size); }\n"
            "function ppu_flash(job, size, x) { chr_flash(job, 0, size); }\n");
        FamicomThread job;
        job.settings.kind = kJobFlash;
        job.settings.scriptFile = QString::fromStdString(script);
        job.settings.fileName = QString::fromStdString(image.path);
        job.settings.erasePollLimit = 2;
        const JobReport report = findDeviceAndRunJob(job);
        QCOMPARE(report.outcome, 0);
        QVERIFY(report.endsWithOutcome());
        const int erase = report.log.indexOf("Start erase PRG...");
        QVERIFY2(erase >= 0, qPrintable(report.joinedLog()));
        QVERIFY2(report.log.size() > erase + 3, qPrintable(report.joinedLog()));
        QCOMPARE(report.log.mid(erase, 3),
                 (QStringList{"Start erase PRG...", "Erase PRG finish.", "Start erase CHR..."}));
        QVERIFY2(report.log[erase + 3].startsWith("The flash chip did not finish erasing"),
                 qPrintable(report.joinedLog()));
        QVERIFY(!report.log.contains("Start flash PRG..."));
    }

    void cancelDuringEraseEndsTheJob() {
        const std::string dir = SimMount::scratchDir();
        const Image image = writeImage(dir, 0, 32 * KiB, 8 * KiB);
        // An erase that outlasts any test run: a job that ends with only the
        // erase's first line was stopped by the cancel, however slow the machine.
        SimMount sim({"--board", "flash-nrom", "--erase-seconds", "3600"});
        REQUIRE_SIM(sim);
        FamicomThread job;
        SettingsRecord settings;
        CollectingLog log;
        findDevice();
        QVERIFY(prepareJob(job, settings, QString::fromStdString(image.path),
                           QCoreApplication::applicationDirPath(), log));
        job.settings.kind = kJobFlash;
        // Cancelled from this thread, as the window does, once the worker
        // reports that it waits on the erase: however slow the machine, the
        // cancel lands inside the wait.
        QObject::connect(&job, &FamicomThread::erase_wait, &job, [&job] { job.canceled(); });
        const JobReport report = runJob(job, 20000);
        QCOMPARE(report.outcome, 0);
        QVERIFY(report.endsWithOutcome());
        QCOMPARE(report.log,
                 (QStringList{"Start erase PRG...", "Stopped by the user.", kErasedLine}));
    }

    // A flash whose commands the device did not take must fail, whatever the
    // chip shows afterwards: transactions 1 the identity probe, 2 Open,
    // 3 SessionKey, 4 its data, 5 to 7 the PRG chip's autoselect command, ID
    // read and reset, 8 to 10 the CHR chip's, 11 FlashConfig, 12 the PRG erase.
    void flashCommandsLost_data() {
        QTest::addColumn<QString>("failAfter");
        QTest::addColumn<QString>("line");
        const QString notFlash = "The cartridge's PRG does not answer like a flash chip";
        QTest::newRow("SessionKey lost") << "3"
                                         << "Read session key failed.";
        QTest::newRow("autoselect lost") << "5" << notFlash;
        QTest::newRow("ID read lost") << "6" << notFlash;
        QTest::newRow("reset lost") << "7" << notFlash;
        QTest::newRow("CHR ID read lost")
            << "9"
            << "The cartridge's CHR does not answer like a flash chip";
        QTest::newRow("FlashConfig lost") << "11"
                                          << "Erase command not received by the device.";
        QTest::newRow("erase lost") << "12"
                                    << "Erase command not received by the device.";
    }
    void flashCommandsLost() {
        QFETCH(QString, failAfter);
        QFETCH(QString, line);
        const std::string dir = SimMount::scratchDir();
        const Image image = writeImage(dir, 0, 32 * KiB, 8 * KiB);
        // A blank board reads 0xFF where the erase wait looks, erased or not.
        SimMount sim({"--board", "flash-nrom", "--erase-seconds", "0", "--fail-after",
                      failAfter.toStdString()});
        REQUIRE_SIM(sim);
        FamicomThread job;
        job.settings.kind = kJobFlash;
        job.settings.scriptFile = QCoreApplication::applicationDirPath() + "/mapper/0.nut";
        job.settings.fileName = QString::fromStdString(image.path);
        const JobReport report = findDeviceAndRunJob(job);
        QCOMPARE(report.outcome, 0);
        QVERIFY(report.endsWithOutcome());
        QVERIFY2(report.log.last().startsWith(line), qPrintable(report.joinedLog()));
    }

    // Failures of the device itself, counted in device transactions: the
    // worker's findDevice reads the identity file (1), Open is a write (2).
    void deviceFailures_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<QString>("reason"); // a line that says why, when the script ran
        QTest::newRow("Open fails")
            << QStringList{"--fail-after", "2"} << "Initialize device error."
            << "";
        // A device that fails mid-dump cannot take the board's power-on
        // registers either: the log says to re-plug.
        const QString replug = "The board may not show its power-on banks: re-plug the cartridge";
        QTest::newRow("device fails mid-dump")
            << QStringList{"--fail-after", "8"} << replug << "device write failed";
        QTest::newRow("device unplugged mid-dump")
            << QStringList{"--vanish-after", "8"} << replug << "device write failed";
        QTest::newRow("unplugged after it was found")
            << QStringList{"--vanish-after", "1"} << "Initialize device error."
            << "";
    }
    void deviceFailures() {
        QFETCH(QStringList, options);
        QFETCH(QString, lastLine);
        QFETCH(QString, reason);
        const std::string dir = SimMount::scratchDir();
        const Image image = writeImage(dir, 4, 128 * KiB, 128 * KiB);
        std::vector<std::string> args{"--cart", image.path};
        for (const QString& o : options)
            args.push_back(o.toStdString());
        SimMount sim(args);
        REQUIRE_SIM(sim);
        const std::string out = dir + "/dump.nes";
        writeBinaryFile(out, {7, 7, 7});
        FamicomThread job;
        job.settings.kind = kJobDump;
        job.settings.scriptFile = QCoreApplication::applicationDirPath() + "/mapper/4.nut";
        job.settings.fileName = QString::fromStdString(out);
        job.settings.mmcType = 4;
        job.settings.prgSize = 128 * KiB;
        job.settings.chrSize = 128 * KiB;
        const JobReport report = findDeviceAndRunJob(job);
        QCOMPARE(report.outcome, 0);
        QVERIFY(report.endsWithOutcome());
        QVERIFY2(report.log.last().startsWith(lastLine), qPrintable(report.joinedLog()));
        QVERIFY2(reason.isEmpty() || report.joinedLog().contains(reason),
                 qPrintable(report.joinedLog()));
        QVERIFY(readBinaryFile(out) == (std::vector<uint8_t>{7, 7, 7}));
    }
};

QTEST_GUILESS_MAIN(JobsSimTest)
#include "jobs_sim_test.moc"
