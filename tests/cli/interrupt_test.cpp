// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl-C and SIGTERM while a job runs. The virtual device is held still while
// the signal is handled, so the job is caught in the middle of its transfer
// however fast the device answers.
#include "clirun.h"
#include "jobrunner.h"
#include "sim/testimage.h"

#include <QFileInfo>
#include <QtTest>

#include "requiresim.h"

#include <csignal>
#include <random>

namespace {

constexpr int KiB = 1024;
const QString kRule = QString(40, QLatin1Char('-'));
// A transfer is over in milliseconds; a test that keeps arriving too late
// tries again rather than passing or failing by chance.
constexpr int kAttempts = 5;

QStringList tail(const QStringList& lines, int n) {
    return lines.mid(lines.size() - n);
}

std::vector<uint8_t> randomSave(size_t bytes, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> save(bytes);
    for (uint8_t& b : save)
        b = static_cast<uint8_t>(random());
    return save;
}

std::vector<uint8_t> slice(const std::vector<uint8_t>& v, size_t at, size_t n) {
    if (at + n > v.size()) return {};
    return std::vector<uint8_t>(v.begin() + long(at), v.begin() + long(at + n));
}

// The stop cuts a stage, which then has no finish line, or it arrives between
// two stages or after the last transfer and before the file is written, when
// every stage started has finished. Either way the line before the stop is
// the last stage line.
bool stopFollowsAStage(const QStringList& beforeStop) {
    int started = 0;
    int finished = 0;
    for (const QString& line : beforeStop) {
        if (line.startsWith("Start dump ")) ++started;
        if (line.startsWith("Dump ") && line.endsWith(" finish.")) ++finished;
    }
    if (beforeStop.isEmpty() || started == 0) return false;
    const QString& before = beforeStop.last();
    if (before.startsWith("Start dump ")) return started == finished + 1;
    return before.endsWith(" finish.") && started == finished;
}

} // namespace

class InterruptTest : public QObject {
    Q_OBJECT
  private slots:
    void dumpStopsWithoutWritingAFile_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<int>("exitCode"); // the shell's 128 + the signal's number
        QTest::newRow("SIGINT, new file") << int(SIGINT) << false << 130;
        QTest::newRow("SIGTERM, new file") << int(SIGTERM) << false << 143;
        QTest::newRow("SIGHUP, new file") << int(SIGHUP) << false << 129;
        QTest::newRow("SIGINT, older dump kept") << int(SIGINT) << true << 130;
    }
    void dumpStopsWithoutWritingAFile() {
        QFETCH(int, signalNumber);
        QFETCH(bool, fileExists);
        QFETCH(int, exitCode);
        const std::string dir = SimMount::scratchDir();
        const std::string cart = dir + "/big.nes";
        writeBinaryFile(cart, zsim::makeTestImage(4, 512 * KiB, 256 * KiB));
        SimMount sim({"--cart", cart});
        REQUIRE_SIM(sim);
        const std::string out = dir + "/dump.nes";
        const std::vector<uint8_t> older(100, 0x5A);

        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            if (fileExists) writeBinaryFile(out, older);
            CliChild child({"dump", q(out), "--mapper", "4", "--prg", "512", "--chr", "256",
                            "--device", q(sim.root())});
            QVERIFY(child.waitForLine("Reading data from ROM to file:"));
            DeviceFreeze freeze(simServerFor(sim.root()));
            child.signal(signalNumber);
            const bool handled = child.waitForError("Interrupted: stopping.");
            freeze.release();
            const CliResult r = child.finish();
            if (r.exitCode == 0) { // the dump was over before the signal
                // Then nothing may claim that no file is written.
                QVERIFY2(!r.err.contains("no file"), qPrintable(details(r)));
                qInfo("attempt %d came too late", attempt);
                continue;
            }

            QVERIFY2(handled && r.exitCode == exitCode, qPrintable(details(r)));
            // One line for the stop and none of the VM's trace.
            const QStringList last = tail(r.lines(), 4);
            QCOMPARE(last.mid(1),
                     (QStringList{"Stopped by the user.", ">Operation failure.", kRule}));
            QVERIFY2(stopFollowsAStage(r.lines().mid(0, r.lines().size() - 3)),
                     qPrintable(details(r)));
            QVERIFY(!r.out.contains("AN ERROR HAS OCCURRED"));
            QVERIFY(!r.out.contains("CALLSTACK"));
            QVERIFY(r.err.contains("Stopped: no file was written."));
            QVERIFY(!r.out.contains("PRG CRC"));
            if (fileExists)
                QVERIFY(readBinaryFile(out) == older);
            else
                QVERIFY(!QFileInfo::exists(q(out)));
            return;
        }
        QFAIL("the dump always ended before the signal arrived");
    }

    void flashEraseWaitIsCancelled() {
        const std::string dir = SimMount::scratchDir();
        const std::string image = dir + "/game.nes";
        writeBinaryFile(image, zsim::makeTestImage(0, 32 * KiB, 8 * KiB));
        // An erase that outlasts any test run: the tool ends only through the
        // cancel, however slow the machine.
        const QStringList answers = {"Interrupted: cancelling at the next check of the erase.",
                                     "Interrupted: stopping the write."};
        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            // A device of its own each time: an early attempt leaves its chip erasing.
            SimMount sim({"--board", "flash-nrom", "--erase-seconds", "3600"});
            REQUIRE_SIM(sim);
            CliChild child({"flash", q(image), "--device", q(sim.root())});
            QVERIFY(child.waitForLine("Start erase PRG..."));
            // The line comes just before the erase command; the wait follows
            // it. A signal that lands before the wait is warned about instead
            // (the erase command is on its way): then a new run signals later.
            QTest::qWait(500 * attempt);
            child.signal(SIGINT);
            const int answer = child.waitForErrors(answers);
            if (answer == 1) {
                qInfo("attempt %d came before the erase wait", attempt);
                continue;
            }
            QVERIFY(answer == 0);
            const CliResult r = child.finish();
            QVERIFY2(r.exitCode == 130, qPrintable(details(r)));
            // Nothing follows the cancel but its lines: the erase never finished,
            // and the chips hold no game any more.
            QCOMPARE(tail(r.lines(), 5),
                     (QStringList{"Start erase PRG...", "Stopped by the user.",
                                  "The flash chips are erased: the cartridge holds no game until "
                                  "it is flashed again.",
                                  ">Operation failure.", kRule}));
            return;
        }
        QFAIL("every signal came before the erase wait");
    }

    // The first Ctrl-C while the cartridge is written is a Cancel: the job
    // finishes writing, reads the cartridge back and reports its outcome.
    // The second stops the write and says what the cartridge is left with.
    void writingTheCartridgeFinishesBeforeStopping_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("presses");
        QTest::newRow("flash, once: written and verified") << "flash" << 1;
        QTest::newRow("flash, twice: stopped half written") << "flash" << 2;
        QTest::newRow("write-ram, once: written and verified") << "write-ram" << 1;
        QTest::newRow("write-ram, twice: stopped half written") << "write-ram" << 2;
    }
    void writingTheCartridgeFinishesBeforeStopping() {
        QFETCH(QString, command);
        QFETCH(int, presses);
        const bool flash = command == "flash";
        const std::string dir = SimMount::scratchDir();
        const std::string file = dir + (flash ? "/game.nes" : "/new.sav");
        const std::vector<uint8_t> written =
            flash ? zsim::makeTestImage(4, 512 * KiB, 0) : randomSave(8 * KiB, 21);
        writeBinaryFile(file, written);
        zsim::TestImageOptions battery;
        battery.battery = true;
        const std::string cart = dir + "/cart.nes", sav = dir + "/battery.sav",
                          chips = dir + "/chips.nes";
        writeBinaryFile(cart, zsim::makeTestImage(4, 128 * KiB, 128 * KiB, battery));
        writeBinaryFile(sav, randomSave(8 * KiB, 22));
        SimMount sim(flash ? std::vector<std::string>{"--board", "flash-mmc3", "--erase-seconds",
                                                      "0", "--save-flash", chips}
                           : std::vector<std::string>{"--cart", cart, "--sav", sav});
        REQUIRE_SIM(sim);
        const QString writingLine = flash ? "Start flash PRG..." : "Start write SRAM...";
        const QString noted =
            "Cancel noted: the job first finishes writing and checking the cartridge.";
        QStringList args{command, q(file), "--device", q(sim.root())};
        if (!flash)
            args << "--mapper"
                 << "4"
                 << "--ram"
                 << "8";

        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            CliChild child(args);
            QVERIFY(child.waitForLine(writingLine));
            DeviceFreeze freeze(simServerFor(sim.root()));
            child.signal(SIGINT);
            const bool acknowledged = child.waitForLine(noted);
            if (acknowledged && presses == 2) {
                child.signal(SIGINT);
                QVERIFY(child.waitForError("Interrupted again: stopping the write."));
            }
            freeze.release();
            const CliResult r = child.finish();
            if (!acknowledged && r.exitCode == 0) { // writing was over before the signal
                qInfo("attempt %d came too late", attempt);
                continue;
            }

            QVERIFY2(acknowledged, qPrintable(details(r)));
            QCOMPARE(r.lines().count(noted), 1);
            if (presses == 1) {
                QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
                QCOMPARE(tail(r.lines(), 3),
                         (QStringList{flash ? "Verify PRG finish." : "SRAM verify finish.",
                                      ">Success!", kRule}));
                QVERIFY(sim.stop());
                if (flash)
                    QVERIFY(slice(readBinaryFile(chips), 16, 512 * KiB) ==
                            slice(written, 16, 512 * KiB));
                else
                    QVERIFY(readBinaryFile(sav) == written);
            } else {
                QVERIFY2(r.exitCode == 130, qPrintable(details(r)));
                QCOMPARE(tail(r.lines(), 4),
                         (QStringList{"Stopped by the user.",
                                      flash ? "The cartridge may be left half written: flash it "
                                              "again before playing it."
                                            : "The save RAM may be left half written: write the "
                                              "save again (the old save was backed up first).",
                                      ">Operation failure.", kRule}));
            }
            return;
        }
        QFAIL("writing always ended before the signal arrived");
    }
};

QTEST_GUILESS_MAIN(InterruptTest)
#include "interrupt_test.moc"
