// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's verdicts on its own work: --strict's status 3 for a dump that
// is written but not verified, --verify's second read, the save backup of
// write-ram in the user's data folder.
#include "catalogued.h"
#include "clirun.h"
#include "jobrunner.h"
#include "sim/testimage.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include "requiresim.h"

namespace {

// Runs the command-line tool as a child process against a simulated cartridge device and judges it
// by exit code, log text and the files it leaves. Each test writes its cartridge image into a
// scratch folder first, because the mount is given the path of that file. The tool then gets the
// mount's root through --device, so the simulator has to stay alive until the run returns. The
// dump statuses are table-driven, while the unstable contact and the save backup have tests of
// their own.
constexpr int KiB = 1024;

enum Cart { Random, AllFF, Catalogued };

std::vector<uint8_t> cartBytes(Cart cart) {
    switch (cart) {
    case Random:
        return zsim::makeTestImage(0, 32 * KiB, 8 * KiB);
    case AllFF: {
        std::vector<uint8_t> image = zsim::makeTestImage(0, 32 * KiB, 8 * KiB);
        // Filling starts at offset 16, the length of an iNES header, so the image keeps its header
        // and only the PRG and CHR data after it read as 0xFF.
        std::fill(image.begin() + 16, image.end(), 0xFF);
        return image;
    }
    case Catalogued:
        return makeCataloguedNrom().image;
    }
    // Reached only when a number outside the enum is cast to Cart, since the three cases above all
    // return; such a row would get an empty image.
    return {};
}

} // namespace

class VerifyTest : public QObject {
    Q_OBJECT
  private slots:
    void dumpStatuses_data() {
        QTest::addColumn<int>("cart");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line"); // a line the log must hold
        QTest::addColumn<bool>("written");
        const QString notInCatalogue = "This dump is not in the built-in catalogue.";
        const QString empty = "Warning: every byte of the dump is 0xff: the slot looks empty";
        const QString identified = "Warning: this dump does not match \"";
        const QStringList manual{"--prg", "32", "--chr", "8"};
        QTest::newRow("not catalogued") << int(Random) << manual << 0 << notInCatalogue << true;
        QTest::newRow("not catalogued, --strict")
            << int(Random) << (manual + QStringList{"--strict"}) << 3 << notInCatalogue << true;
        QTest::newRow("all 0xFF") << int(AllFF) << manual << 0 << empty << true;
        QTest::newRow("all 0xFF, --strict")
            << int(AllFF) << (manual + QStringList{"--strict"}) << 3 << empty << true;
        // The catalogued stand-in has the row's last bank only: Info knows
        // it, the dump does not match the row, and the line names the row.
        QTest::newRow("identified row differs, --auto --strict")
            << int(Catalogued) << QStringList{"--auto", "--strict"} << 3 << identified << true;
        QTest::newRow("--verify, stable")
            << int(Random) << (manual + QStringList{"--verify"}) << 0
            << "Read twice: 0 windows of 2 needed more reads to settle." << true;
    }
    void dumpStatuses() {
        QFETCH(int, cart);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        QFETCH(bool, written);
        const std::string dir = SimMount::scratchDir();
        const std::string image = dir + "/cart.nes";
        writeBinaryFile(image, cartBytes(Cart(cart)));
        SimMount sim({"--cart", image});
        REQUIRE_SIM(sim);
        const QString out = q(dir + "/dump.nes");
        const CliResult r = runCli(QStringList{"dump", out, "--device", q(sim.root())} + options);
        QVERIFY2(r.exitCode == exitCode, qPrintable(details(r)));
        QVERIFY2(r.out.contains(line), qPrintable(details(r)));
        QCOMPARE(QFileInfo::exists(out), written);
        QVERIFY(r.lines().contains(">Success!"));
    }

    // A contact that flips bits in every read: --verify's windows never
    // settle, the banks are named with the diagnosis, and no file is written.
    void verifyCatchesAnUnstableContact() {
        const std::string dir = SimMount::scratchDir();
        const std::string image = dir + "/cart.nes";
        writeBinaryFile(image, cartBytes(Random));
        SimMount sim({"--cart", image, "--unstable", "--seed", "5"});
        REQUIRE_SIM(sim);
        const QString out = q(dir + "/dump.nes");
        const CliResult r = runCli(
            {"dump", out, "--prg", "32", "--chr", "8", "--verify", "--device", q(sim.root())});
        QVERIFY2(r.exitCode == 1, qPrintable(details(r)));
        QVERIFY2(r.out.contains("The reads never settled at PRG 0-3"), qPrintable(details(r)));
        QVERIFY2(r.out.contains("Diagnosis: PRG D"), qPrintable(details(r)));
        QVERIFY(!QFileInfo::exists(out));
    }

    // The backup lands in $XDG_DATA_HOME/norvo/backups, named after the
    // cartridge, and the log names it.
    void writeRamBacksUpIntoTheDataFolder() {
        const std::string dir = SimMount::scratchDir();
        zsim::TestImageOptions options;
        options.battery = true;
        const std::string cart = dir + "/cart.nes";
        writeBinaryFile(cart, zsim::makeTestImage(4, 128 * KiB, 128 * KiB, options));
        // The old and the new save contents must differ, or the last comparison could not tell a
        // backup taken before the write from one taken after it.
        const std::vector<uint8_t> old = randomBytes(8 * KiB, 31);
        writeBinaryFile(dir + "/battery.sav", old);
        writeBinaryFile(dir + "/new.sav", randomBytes(8 * KiB, 32));
        SimMount sim({"--cart", cart, "--sav", dir + "/battery.sav"});
        REQUIRE_SIM(sim);
        QProcessEnvironment env = cliEnvironment();
        const QString data = q(dir + "/data");
        // Points the child's data folder into the scratch directory. This keeps the backup out of
        // the user's own folder and starts from an empty one, so exactly one .sav file can be
        // expected.
        env.insert("XDG_DATA_HOME", data);
        const CliResult r = runCli({"write-ram", q(dir + "/new.sav"), "--mapper", "4", "--ram", "8",
                                    "--device", q(sim.root())},
                                   env);
        QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
        const QString folder = data + "/norvo/backups";
        const QStringList files = QDir(folder).entryList({"*.sav"}, QDir::Files);
        // QCOMPARE leaves the test on a mismatch, so files[0] below is not reached with an empty
        // list.
        QCOMPARE(files.size(), 1);
        QVERIFY(
            r.out.contains("The cartridge's save RAM was backed up to " + folder + "/" + files[0]));
        QVERIFY(readBinaryFile((folder + "/" + files[0]).toStdString()) == old);
    }
};

// Starts the tests without a GUI application, as the work is done in child processes.
QTEST_GUILESS_MAIN(VerifyTest)
#include "verify_test.moc"
