// SPDX-License-Identifier: GPL-3.0-or-later
// What a job checks of its own work, through the virtual device: a flash read
// back and written to every copy the board shows, the refusals before an
// erase, the save backup and read-back of Write RAM, two reads of a save,
// and the stops that must take effect wherever they arrive.
#include "device/device.h"
#include "jobrunner.h"
#include "jobs/deviceaccess.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "records/crc32.h"
#include "sim/testimage.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QtTest>

#include "requiresim.h"

#include <functional>

namespace {

constexpr int KiB = 1024;
constexpr int kHeader = 16;
const QString kStopped = "Stopped by the user.";
const QString kErasedLine =
    "The flash chips are erased: the cartridge holds no game until it is flashed again.";

std::vector<uint8_t> slice(const std::vector<uint8_t>& v, size_t at, size_t n) {
    return std::vector<uint8_t>(v.begin() + at, v.begin() + at + n);
}

std::string writeImage(const std::string& dir, int mapper, int prg, int chr, uint32_t seed = 3) {
    zsim::TestImageOptions options;
    options.seed = seed;
    const std::string path = dir + "/image-" + std::to_string(seed) + ".nes";
    writeBinaryFile(path, zsim::makeTestImage(mapper, prg, chr, options));
    return path;
}

// Runs `act` on the worker's thread when it logs `line`: the moment between
// two steps of the job, however fast the device answers.
void onLine(FamicomThread& job, const QString& line, std::function<void()> act) {
    QObject::connect(
        &job, &FamicomThread::log, &job,
        [line, act](const QString& text) {
            if (text == line) act();
        },
        Qt::DirectConnection);
}

} // namespace

class VerifySimTest : public QObject {
    Q_OBJECT
  private slots:
    // An image smaller than the chip shows at every address the board's
    // lines reach: NROM-128 in both halves, the MMC3's fixed $C000-$FFFF
    // the image's last banks.
    void smallImagesFillTheChip_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("prg");
        QTest::addColumn<int>("chr");
        QTest::addColumn<int>("prgChip");
        QTest::addColumn<int>("chrChip");
        QTest::newRow("NROM-128") << "flash-nrom" << 0 << 16 * KiB << 8 * KiB << 32 * KiB
                                  << 8 * KiB;
        QTest::newRow("MMC3 128 KiB")
            << "flash-mmc3" << 4 << 128 * KiB << 32 * KiB << 512 * KiB << 256 * KiB;
        QTest::newRow("MMC3 256 KiB, no CHR")
            << "flash-mmc3" << 4 << 256 * KiB << 0 << 512 * KiB << 256 * KiB;
    }
    void smallImagesFillTheChip() {
        QFETCH(QString, board);
        QFETCH(int, mapper);
        QFETCH(int, prg);
        QFETCH(int, chr);
        QFETCH(int, prgChip);
        QFETCH(int, chrChip);
        const std::string dir = SimMount::scratchDir();
        const std::string image = writeImage(dir, mapper, prg, chr);
        const std::vector<uint8_t> bytes = readBinaryFile(image);
        const std::string saved = dir + "/chips.nes";
        SimMount sim(
            {"--board", board.toStdString(), "--erase-seconds", "0", "--save-flash", saved});
        REQUIRE_SIM(sim);
        SettingsRecord settings;
        settings.mmcType = mapper;
        const JobReport report = prepareAndRun(kJobFlash, settings, image);
        QVERIFY2(report.outcome == 1, qPrintable(report.joinedLog()));
        QVERIFY(report.log.contains("Verify PRG finish."));

        // The saved chips hold the sizes the board was made with; repeat the
        // check over the whole window the board's lines reach.
        QVERIFY(sim.stop());
        const std::vector<uint8_t> chips = readBinaryFile(saved);
        const int savedPrg = chips[4] * 16 * KiB;
        QCOMPARE(savedPrg, prgChip);
        for (int at = 0; at < prgChip; at += prg)
            QVERIFY2(slice(chips, kHeader + at, prg) == slice(bytes, kHeader, prg),
                     qPrintable(QString("PRG copy at 0x%1").arg(at, 0, 16)));
        if (chr == 0) return;
        for (int at = 0; at < chrChip && kHeader + savedPrg + at + chr <= int(chips.size());
             at += chr)
            QVERIFY(slice(chips, kHeader + savedPrg + at, chr) == slice(bytes, kHeader + prg, chr));
    }

    // The refusals before an erase leave the cartridge as it was: no erase
    // line, the contents unchanged.
    void flashRefusedBeforeErasing_data() {
        QTest::addColumn<QStringList>("sim");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<QString>("line");
        QTest::newRow("mask ROM cartridge")
            << QStringList{"--cart", "CART"} << 0
            << "The cartridge's PRG chip answers the flash ID read with 00 00, an ID the flash "
               "chip table does not know. Nothing was erased.";
        QTest::newRow("script without flash routines")
            << QStringList{"--board", "flash-nrom"} << 2
            << "2.nut has no cpu_erase function: this mapper's script cannot do this job; nothing "
               "was transferred.";
    }
    void flashRefusedBeforeErasing() {
        QFETCH(QStringList, sim);
        QFETCH(int, mapper);
        QFETCH(QString, line);
        const std::string dir = SimMount::scratchDir();
        const std::string cart = writeImage(dir, 0, 32 * KiB, 8 * KiB, 11);
        const std::string image = writeImage(dir, mapper, 32 * KiB, 8 * KiB, 12);
        const std::string saved = dir + "/chips.nes";
        std::vector<std::string> args;
        for (const QString& a : sim)
            args.push_back(a == "CART" ? cart : a.toStdString());
        const bool flashBoard = sim.contains("--board");
        if (flashBoard) args.insert(args.end(), {"--save-flash", saved});
        SimMount mount(args);
        REQUIRE_SIM(mount);
        SettingsRecord settings;
        settings.mmcType = mapper;
        const JobReport report = prepareAndRun(kJobFlash, settings, image);
        QCOMPARE(report.outcome, 0);
        QVERIFY2(report.log.last().contains(line), qPrintable(report.joinedLog()));
        QVERIFY(!report.joinedLog().contains("Start erase"));

        if (!flashBoard) {
            // The mask ROM still dumps as it did.
            SettingsRecord dump;
            dump.prgSize = 32 * KiB;
            dump.chrSize = 8 * KiB;
            const JobReport again = prepareAndRun(kJobDump, dump, dir + "/after.nes");
            QCOMPARE(again.outcome, 1);
            QVERIFY(slice(readBinaryFile(dir + "/after.nes"), kHeader, 40 * KiB) ==
                    slice(readBinaryFile(cart), kHeader, 40 * KiB));
            return;
        }
        QVERIFY(mount.stop());
        const std::vector<uint8_t> chips = readBinaryFile(saved);
        QVERIFY(
            std::all_of(chips.begin() + kHeader, chips.end(), [](uint8_t b) { return b == 0xFF; }));
    }

    // A script that programs from its erase stage has every block dropped
    // by the busy chip: the read-back names the first bad bank.
    void flashThatDidNotStickFails() {
        const std::string dir = SimMount::scratchDir();
        const std::string image = writeImage(dir, 0, 32 * KiB, 0);
        SimMount sim({"--board", "flash-nrom", "--erase-seconds", "1"});
        REQUIRE_SIM(sim);
        const std::string script = writeTextFile(
            dir, "0.nut",
            "function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, size); }\n"
            "function ppu_dump(job, size, crc) { ppu_read(job, 0, size); }\n"
            "function cpu_erase(job, size, x) {\n"
            "  flash_configure(job, 0x8555, 0x82AA, 0x0555, 0x02AA);\n"
            "  cpu_write_flash(job, 0x8555, 0xAA, 0x82AA, 0x55, 0x8555, 0x80, 0x8555, 0xAA,\n"
            "                  0x82AA, 0x55, 0x8555, 0x10);\n"
            "  prg_flash(job, 0x8000, size);\n"
            "}\n"
            "function cpu_flash(job, size, x) {}\n");
        FamicomThread job;
        job.settings.kind = kJobFlash;
        job.settings.scriptFile = QString::fromStdString(script);
        job.settings.fileName = QString::fromStdString(image);
        findDevice();
        const JobReport report = runJob(job);
        QCOMPARE(report.outcome, 0);
        QVERIFY2(report.joinedLog().contains(
                     "Verify failed: PRG bank 0 (offset 0x0) does not read back as written."),
                 qPrintable(report.joinedLog()));
    }

    // A chip that never finishes erasing ends the wait after the bound.
    void eraseWaitGivesUp() {
        const std::string dir = SimMount::scratchDir();
        const std::string image = writeImage(dir, 0, 32 * KiB, 8 * KiB);
        SimMount sim({"--board", "flash-nrom", "--erase-seconds", "3600"});
        REQUIRE_SIM(sim);
        FamicomThread job;
        SettingsRecord settings;
        CollectingLog log;
        findDevice();
        QVERIFY(prepareJob(job, settings, QString::fromStdString(image),
                           QCoreApplication::applicationDirPath(), log));
        job.settings.kind = kJobFlash;
        job.settings.erasePollLimit = 2;
        const JobReport report = runJob(job);
        QCOMPARE(report.outcome, 0);
        QVERIFY2(report.log.last().startsWith("The flash chip did not finish erasing"),
                 qPrintable(report.joinedLog()));
        QVERIFY(!report.log.contains("Erase PRG finish."));
    }

    // A stop acknowledged during the erase holds even when the erase is
    // over by the next poll; a stop after the last transfer holds too.
    void stopsThatArriveLate_data() {
        QTest::addColumn<int>("operate");
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("cancel"); // the window's Cancel, else the tool's abort
        QTest::newRow("cancel as the erase starts")
            << int(kJobFlash) << "Start erase PRG..." << true;
        QTest::newRow("abort after the last dump stage")
            << int(kJobDump) << "Dump CHR finish." << false;
        QTest::newRow("abort after the checksums") << int(kJobDump) << "CHR CRC: 0x" << false;
        QTest::newRow("abort after the save read")
            << int(kJobReadRam) << "SRAM verify finish." << false;
    }
    void stopsThatArriveLate() {
        QFETCH(int, operate);
        QFETCH(QString, when);
        QFETCH(bool, cancel);
        const std::string dir = SimMount::scratchDir();
        zsim::TestImageOptions options;
        options.battery = true;
        const std::string cart = dir + "/cart.nes";
        writeBinaryFile(cart, zsim::makeTestImage(4, 128 * KiB, 128 * KiB, options));
        std::vector<std::string> args{"--erase-seconds", "0"};
        if (operate == kJobFlash)
            args.insert(args.end(), {"--board", "flash-nrom"});
        else
            args.insert(args.end(), {"--cart", cart});
        SimMount sim(args);
        REQUIRE_SIM(sim);
        const std::string file =
            operate == kJobFlash ? writeImage(dir, 0, 32 * KiB, 8 * KiB) : dir + "/out.bin";
        FamicomThread job;
        SettingsRecord settings;
        settings.mmcType = operate == kJobFlash ? 0 : 4;
        settings.prgSize = 128 * KiB;
        settings.chrSize = 128 * KiB;
        settings.ramSize = 8 * KiB;
        onLine(job, when, [&job, cancel, when] {
            if (cancel)
                job.canceled();
            else
                job.controls.abortRequested = true;
        });
        if (when.endsWith("0x")) {
            QObject::connect(
                &job, &FamicomThread::log, &job,
                [&job](const QString& text) {
                    if (text.startsWith("CHR CRC: 0x")) job.controls.abortRequested = true;
                },
                Qt::DirectConnection);
        }
        const JobReport report = prepareAndRun(job, JobKind(operate), settings, file);
        QCOMPARE(report.outcome, 0);
        QVERIFY(report.endsWithOutcome());
        // A flash stopped in its erase wait says what the chips hold now.
        const int stopped = report.log.lastIndexOf(kStopped);
        QVERIFY2(stopped >= 0, qPrintable(report.joinedLog()));
        QCOMPARE(report.log.mid(stopped + 1),
                 operate == kJobFlash ? QStringList{kErasedLine} : QStringList{});
        QVERIFY(job.outcome.stoppedByUser);
        if (operate != kJobFlash) QVERIFY(!QFileInfo::exists(QString::fromStdString(file)));
        QVERIFY(!report.joinedLog().contains("Erase PRG finish."));
    }

    // A dump stopped half way: one line instead of the VM's trace, no
    // finish line for the cut stage, and the board back in its power-on
    // view, so that Info knows the cartridge again.
    void stoppedDumpRestoresThePowerOnView() {
        const std::string dir = SimMount::scratchDir();
        const std::string cart = writeImage(dir, 7, 256 * KiB, 0);
        const std::vector<uint8_t> bytes = readBinaryFile(cart);
        SimMount sim({"--cart", cart});
        REQUIRE_SIM(sim);
        FamicomThread job;
        SettingsRecord settings;
        settings.mmcType = 7;
        settings.prgSize = 256 * KiB;
        // Stopped once the first 32 KiB bank has been read: bank 0 is then
        // selected, and $E000 shows its last 8 KiB.
        QObject::connect(
            &job, &FamicomThread::set_progress, &job,
            [&job](int done, int) {
                if (done > 32 * KiB) job.controls.abortRequested = true;
            },
            Qt::DirectConnection);
        const JobReport report = prepareAndRun(job, kJobDump, settings, dir + "/out.nes");
        QCOMPARE(report.outcome, 0);
        QCOMPARE(report.log, (QStringList{"Start dump PRG...", kStopped}));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(dir + "/out.nes")));
        uint32_t key = 0;
        QCOMPARE(readLastBankFailure(&key), QString());
        QCOMPARE(key, crc32(bytes.data() + kHeader + 256 * KiB - 8 * KiB, 8 * KiB));
    }

    // Write RAM keeps the old save in a backup, and a write that did not
    // stick fails naming the offset and the backup.
    void writeRamBacksUpAndVerifies_data() {
        QTest::addColumn<int>("scriptMapper"); // the mapper whose script writes
        QTest::addColumn<bool>("sticks");
        QTest::newRow("right mapper") << 4 << true;
        // The MMC1 script never opens the MMC3's RAM enable at $A001.
        QTest::newRow("wrong mapper: RAM left disabled") << 1 << false;
    }
    void writeRamBacksUpAndVerifies() {
        QFETCH(int, scriptMapper);
        QFETCH(bool, sticks);
        const std::string dir = SimMount::scratchDir();
        zsim::TestImageOptions options;
        options.battery = true;
        const std::string cart = dir + "/cart.nes";
        writeBinaryFile(cart, zsim::makeTestImage(4, 128 * KiB, 128 * KiB, options));
        const std::vector<uint8_t> old = randomBytes(8 * KiB, 21), fresh = randomBytes(8 * KiB, 22);
        const std::string battery = dir + "/battery.sav";
        writeBinaryFile(battery, old);
        writeBinaryFile(dir + "/new.sav", fresh);
        SimMount sim({"--cart", cart, "--sav", battery});
        REQUIRE_SIM(sim);
        const QString backups =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/backups";
        QDir(backups).removeRecursively();

        SettingsRecord settings;
        settings.mmcType = scriptMapper;
        settings.ramSize = 8 * KiB;
        const JobReport report = prepareAndRun(kJobWriteRam, settings, dir + "/new.sav");
        QCOMPARE(report.outcome, sticks ? 1 : 0);
        const QStringList files = QDir(backups).entryList({"*.sav"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY(report.joinedLog().contains("backed up to " + backups + "/" + files[0]));
        if (sticks) {
            QVERIFY(readBinaryFile((backups + "/" + files[0]).toStdString()) == old);
            return;
        }
        QVERIFY2(report.log.last().startsWith("Verify failed: the save RAM differs from the file "
                                              "from offset 0x0 on"),
                 qPrintable(report.joinedLog()));
        QVERIFY(report.log.last().endsWith(backups + "/" + files[0]));
        QVERIFY(sim.stop());
        QVERIFY(readBinaryFile(battery) == old);
    }

    // Two reads of a save that differ (a bad contact) write no file.
    void unstableSaveReadFails() {
        const std::string dir = SimMount::scratchDir();
        zsim::TestImageOptions options;
        options.battery = true;
        const std::string cart = dir + "/cart.nes";
        writeBinaryFile(cart, zsim::makeTestImage(4, 128 * KiB, 128 * KiB, options));
        SimMount sim({"--cart", cart, "--unstable", "--seed", "7"});
        REQUIRE_SIM(sim);
        SettingsRecord settings;
        settings.mmcType = 4;
        settings.ramSize = 8 * KiB;
        const JobReport report = prepareAndRun(kJobReadRam, settings, dir + "/out.sav");
        QCOMPARE(report.outcome, 0);
        QVERIFY2(report.log.last().startsWith("The two reads differ at SRAM bank 0"),
                 qPrintable(report.joinedLog()));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(dir + "/out.sav")));
    }
};

QTEST_GUILESS_MAIN(VerifySimTest)
#include "verify_sim_test.moc"
