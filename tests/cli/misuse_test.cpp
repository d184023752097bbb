// SPDX-License-Identifier: GPL-3.0-or-later
// A reader that vanishes, is replaced, is a decoy or is shared by two
// programs: the tool and the window's jobs keep to the reader they found, and
// one program at a time has it.
#include "clirun.h"
#include "device/device.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "sim/testimage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include "requiresim.h"

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int KiB = 1024;

bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Mount options of an NROM cartridge of 32 KiB PRG and 8 KiB CHR.
std::vector<std::string> nromCart() {
    const std::string image = SimMount::scratchDir() + "/cart.nes";
    writeBinaryFile(image, zsim::makeTestImage(0, 32 * KiB, 8 * KiB));
    return {"--cart", image};
}

SettingsRecord nromSettings() {
    SettingsRecord settings;
    settings.mmcType = 0;
    settings.prgSize = 32 * KiB;
    settings.chrSize = 8 * KiB;
    return settings;
}

} // namespace

class MisuseTest : public QObject {
    Q_OBJECT
  private slots:
    // After an unmount the mount point is an empty folder on another file
    // system: a batch must not become a new CMD.CMD there, and the device
    // counts as lost until it is found again.
    void unmountedReaderGetsNoCommandFile() {
        SimMount sim(nromCart());
        REQUIRE_SIM(sim);
        qputenv("ZUVUZU_ROOTS", QByteArray::fromStdString(sim.root()));
        QVERIFY(findDevice());
        QVERIFY(sim.stop());
        // The mount point stays as an empty folder, as after a manual unmount.
        const bool made = ::mkdir(sim.root().c_str(), 0755) == 0;
        std::vector<uint8_t> batch(kBlockSize, 0);
        QCOMPARE(writeCommandBlocks(batch.data(), kBlockSize), 0u);
        QVERIFY(!exists(sim.root() + "/CMD.CMD"));
        QVERIFY(deviceLost());
        if (made) ::rmdir(sim.root().c_str());
    }

    // The job was prepared for the first reader; it is unplugged and a second
    // one would be found in its place: the worker must not take the second one.
    void jobKeepsToThePreparedReader() {
        const std::string dir = SimMount::scratchDir();
        SimMount first(nromCart());
        REQUIRE_SIM(first);
        SimMount second(nromCart());
        REQUIRE_SIM(second);
        qputenv("ZUVUZU_ROOTS", QByteArray::fromStdString(first.root() + ":" + second.root()));
        FamicomThread job;
        CollectingLog log;
        QVERIFY(findDevice());
        QCOMPARE(deviceLetter(), first.root());
        QVERIFY(prepareJob(job, nromSettings(), q(dir + "/dump.nes"),
                           QCoreApplication::applicationDirPath(), log));
        job.settings.kind = kJobDump;
        QVERIFY(first.stop());
        const JobReport report = runJob(job);
        QCOMPARE(report.outcome, 0);
        QVERIFY(report.endsWithOutcome());
        QVERIFY2(report.log.last().startsWith("Device lost:") &&
                     report.log.last().contains("Press Info"),
                 qPrintable(report.joinedLog()));
        QVERIFY(!exists(dir + "/dump.nes"));
        QVERIFY(!exists(first.root() + "/CMD.CMD"));
    }

    // Roots whose device files are FIFOs (or a folder) come before the
    // reader: finding the reader passes over them instead of waiting for a
    // writer.
    void decoyRootsDoNotHangFindingTheReader_data() {
        QTest::addColumn<QString>("decoy");
        QTest::newRow("identity file is a FIFO") << "N-DRIVER.DMP";
        QTest::newRow("identity file is a folder") << "N-DRIVER.DMP/";
    }
    void decoyRootsDoNotHangFindingTheReader() {
        QFETCH(QString, decoy);
        const std::string decoyRoot = SimMount::scratchDir();
        const std::string name = decoy.toStdString();
        if (name.back() == '/')
            QCOMPARE(::mkdir((decoyRoot + "/" + name).c_str(), 0755), 0);
        else
            QCOMPARE(::mkfifo((decoyRoot + "/" + name).c_str(), 0644), 0);
        ::mkfifo((decoyRoot + "/CMD.CMD").c_str(), 0644);
        ::mkfifo((decoyRoot + "/DUMP.ROM").c_str(), 0644);
        SimMount sim(nromCart());
        REQUIRE_SIM(sim);
        const CliResult r = runCli({"info"}, cliEnvironment(q(decoyRoot + ":" + sim.root())));
        QVERIFY2(r.exitedNormally, qPrintable(details(r)));
        QVERIFY2(!r.out.contains("Can not open DE Zuvuzu."), qPrintable(details(r)));
    }

    // A decoy's FIFOs in the place of the data and command files of the found
    // root: reads and batches fail at once.
    void fifoDeviceFilesFailAtOnce() {
        const std::string root = SimMount::scratchDir();
        QVERIFY(writeBinaryFile(root + "/N-DRIVER.DMP", std::vector<uint8_t>(65536, 0)));
        QCOMPARE(::mkfifo((root + "/DUMP.ROM").c_str(), 0644), 0);
        QCOMPARE(::mkfifo((root + "/CMD.CMD").c_str(), 0644), 0);
        qputenv("ZUVUZU_ROOTS", QByteArray::fromStdString(root));
        QVERIFY(findDevice());
        uint8_t data[512] = {};
        QCOMPARE(readDeviceFile(devicePath("DUMP.ROM").c_str(), data, sizeof data, 0), 0u);
        QCOMPARE(writeCommandBlocks(data, sizeof data), 0u);
    }

    // This process holds the reader: the tool refuses, names this process,
    // and exits 1; once it is let go, the tool works.
    void toolRefusesAReaderInUse() {
        const std::string dir = SimMount::scratchDir();
        SimMount sim(nromCart());
        REQUIRE_SIM(sim);
        qputenv("ZUVUZU_ROOTS", QByteArray::fromStdString(sim.root()));
        QVERIFY(findDevice());
        std::string holder;
        QCOMPARE(int(lockReader(holder)), int(ReaderLock::Acquired));
        const QStringList args{
            "dump", q(dir + "/dump.nes"), "--mapper", "0", "--prg", "32", "--chr", "8"};
        const CliResult busy = runCli(args, cliEnvironment(q(sim.root())));
        unlockReader();
        QVERIFY2(busy.exitedNormally && busy.exitCode == 1, qPrintable(details(busy)));
        const QString line = QStringLiteral("The reader is busy: %1 ").arg(::getpid());
        QVERIFY2(busy.out.contains(line), qPrintable(details(busy)));
        QVERIFY(!exists(dir + "/dump.nes"));

        const CliResult free = runCli(args, cliEnvironment(q(sim.root())));
        QVERIFY2(free.exitedNormally && free.exitCode == 0, qPrintable(details(free)));
    }

    // The tool is in the middle of a flash (an erase that outlasts the test):
    // a dump prepared here is refused with the tool's name.
    void jobRefusesAReaderInUseByTheTool() {
        const std::string dir = SimMount::scratchDir();
        const std::string image = dir + "/game.nes";
        QVERIFY(writeBinaryFile(image, zsim::makeTestImage(0, 32 * KiB, 8 * KiB)));
        SimMount sim({"--board", "flash-nrom", "--erase-seconds", "3600"});
        REQUIRE_SIM(sim);
        CliChild child({"flash", q(image), "--device", q(sim.root())});
        QVERIFY(child.waitForLine("Start erase PRG..."));
        qputenv("ZUVUZU_ROOTS", QByteArray::fromStdString(sim.root()));
        const JobReport report = prepareAndRun(kJobDump, nromSettings(), dir + "/dump.nes");
        // The flash itself is of no interest here.
        child.signal(SIGKILL);
        child.finish();
        QCOMPARE(report.outcome, -1); // refused in the preparation
        QCOMPARE(report.log.size(), 1);
        QVERIFY2(report.log[0].startsWith("The reader is busy: ") &&
                     report.log[0].contains("norvo-cli"),
                 qPrintable(report.joinedLog()));
        QVERIFY(!exists(dir + "/dump.nes"));
    }

    // An image larger than the board's chips is refused before the erase:
    // the script states the chips' sizes.
    void imageLargerThanTheBoardIsRefusedBeforeTheErase_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("prgKiB");
        QTest::addColumn<int>("chrKiB");
        QTest::addColumn<QString>("line");
        QTest::newRow("flash-nrom, 64 KiB PRG")
            << "flash-nrom" << 0 << 64 << 8
            << "The image (64 KiB PRG, 8 KiB CHR) is larger than the board's flash chips (32 "
               "KiB PRG, 8 KiB CHR): nothing was erased.";
        QTest::newRow("flash-mmc3, 255 x 16 KiB PRG")
            << "flash-mmc3" << 4 << 255 * 16 << 8
            << "The image (4080 KiB PRG, 8 KiB CHR) is larger than the board's flash chips (512 "
               "KiB PRG, 256 KiB CHR): nothing was erased.";
    }
    void imageLargerThanTheBoardIsRefusedBeforeTheErase() {
        QFETCH(QString, board);
        QFETCH(int, mapper);
        QFETCH(int, prgKiB);
        QFETCH(int, chrKiB);
        QFETCH(QString, line);
        const std::string dir = SimMount::scratchDir();
        const std::string image = dir + "/big.nes";
        std::vector<uint8_t> bytes(16 + size_t(prgKiB + chrKiB) * KiB, 0x5A);
        const uint8_t header[8] = {
            0x4E, 0x45, 0x53, 0x1A, uint8_t(prgKiB / 16), uint8_t(chrKiB / 8), uint8_t(mapper << 4),
            0};
        std::copy(header, header + 8, bytes.begin());
        std::fill(bytes.begin() + 8, bytes.begin() + 16, 0);
        QVERIFY(writeBinaryFile(image, bytes));
        SimMount sim({"--board", board.toStdString()});
        REQUIRE_SIM(sim);
        const CliResult r = runCli({"flash", q(image)}, cliEnvironment(q(sim.root())));
        QVERIFY2(r.exitedNormally && r.exitCode == 1, qPrintable(details(r)));
        QVERIFY2(r.lines().contains(line), qPrintable(details(r)));
        QVERIFY2(!r.out.contains("Start erase"), qPrintable(details(r)));
    }

    // A dump script that loops without calling a native: the tool's first
    // Ctrl-C ends it. The tool runs as a copy whose mapper folder holds the
    // looping script as 0.nut.
    void firstInterruptEndsALoopingScript() {
        const std::string dir = SimMount::scratchDir();
        const QString tool = q(dir + "/norvo-cli");
        QVERIFY(QFile::copy(QStringLiteral(NORVO_CLI_PATH), tool));
        QVERIFY(QDir(q(dir)).mkdir("mapper"));
        writeTextFile(dir + "/mapper", "0.nut",
                      "function cpu_dump(job, size, crc) { print(\"looping\"); while (true) {} "
                      "}\nfunction ppu_dump(job, size, crc) {}\n");
        SimMount sim(nromCart());
        REQUIRE_SIM(sim);
        QProcess process;
        process.setProcessEnvironment(cliEnvironment(q(sim.root())));
        process.start(tool,
                      {"dump", q(dir + "/dump.nes"), "--mapper", "0", "--prg", "32", "--chr", "8"});
        QVERIFY(process.waitForStarted());
        QString out;
        while (!out.contains("looping\n") &&
               process.waitForReadyRead(30000 * NORVO_TEST_TIME_SCALE))
            out += QString::fromLocal8Bit(process.readAllStandardOutput());
        QVERIFY2(out.contains("looping\n"), qPrintable(out));
        ::kill(pid_t(process.processId()), SIGINT);
        const bool ended = process.waitForFinished(60000 * NORVO_TEST_TIME_SCALE);
        if (!ended) process.kill();
        QVERIFY2(ended, "the tool kept running the script after Ctrl-C");
        // 128 + SIGINT, as a shell reports a job that Ctrl-C ended.
        QCOMPARE(process.exitCode(), 130);
        QVERIFY(!exists(dir + "/dump.nes"));
    }
};

QTEST_GUILESS_MAIN(MisuseTest)

#include "misuse_test.moc"
