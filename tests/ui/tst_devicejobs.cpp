// SPDX-License-Identifier: GPL-3.0-or-later
// The four transfer operations driven from the window's buttons against the
// virtual device, checked byte for byte, and closing the window mid-job.
#include "uitest.h"

#include "app/tabdialog.h"
#include "cartdb/lookup.h"
#include "cartdb/mapperindex.h"
#include "forcecrc.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/keystore.h"
#include "records/crc32.h"
#include "sim/testimage.h"
#include "ui/maintab.h"
#include "ui/settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include "requiresim.h"

#include <algorithm>
#include <atomic>
#include <csignal>

namespace {

constexpr int KiB = 1024;
constexpr int kJobTimeoutMs = 120000 * NORVO_TEST_TIME_SCALE;
const QStringList kSuccess{">Success!", kRule};
const QStringList kFailure{">Operation failure.", kRule};
// What a stop in the erase wait leaves.
const QString kErasedLine =
    "The flash chips are erased: the cartridge holds no game until it is flashed again.";

std::vector<uint8_t> slice(const std::vector<uint8_t>& v, size_t at, size_t n) {
    if (at + n > v.size()) return {};
    return std::vector<uint8_t>(v.begin() + at, v.begin() + at + n);
}

QString hex(uint32_t value) {
    return QString::number(value, 16);
}

// The window with its file dialogs answered by `path`.
struct Window {
    TabDialog dialog;
    MainTab* tab;
    explicit Window(const std::string& path) : tab(dialog.mainTab()) {
        const QString answer = QString::fromStdString(path);
        tab->choosePath = [answer](const FileRequest&) { return answer; };
        dialog.show();
        logEntries(tab->console());
    }
    QStringList entries() { return logEntriesAfter(tab->console(), 2); }

    // Presses the button, checks the running state, and waits for the outcome.
    bool run(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        if (!tab->cancelButton()->isEnabled() || tab->dumpButton()->isEnabled()) return false;
        QElapsedTimer clock;
        clock.start();
        while (tab->jobRunning() && clock.elapsed() < kJobTimeoutMs)
            QTest::qWait(20);
        return !tab->jobRunning();
    }
};

// Idle: the buttons back, the bar telling how the job ended (or empty when
// none started).
void verifyIdle(MainTab* tab) {
    QVERIFY(tab->dumpButton()->isEnabled());
    QVERIFY(!tab->cancelButton()->isEnabled());
    const QProgressBar* bar = tab->progressBar();
    static const QRegularExpression ended(QStringLiteral("^(0%|Done|(Failed|Stopped) at \\d+%)$"));
    QVERIFY2(ended.match(bar->text()).hasMatch(), qPrintable(bar->text()));
    if (bar->text() == QLatin1String("Done")) QCOMPARE(bar->value(), bar->maximum());
}

} // namespace

class DeviceJobsTest : public QObject {
    Q_OBJECT
  private slots:
    // Info runs on the window's thread straight from its button.
    void initTestCase() {
        // A search that finds a cartridge remembers its key: never in the user's
        // folder, and none left from an earlier run.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(KeyStore().path());
    }

    void infoSearchFillsThePanelOrIsCancelled() {
        const RomRow* row = nullptr;
        for (unsigned i = 0; i < kRomTableSize && !row; ++i)
            if (kRomTable[i].mapper == 2 && kRomTable[i].prgSize == 128 * KiB &&
                kRomTable[i].lastBankCrc == 0 && licensedRow(kRomTable[i]))
                row = &kRomTable[i];
        QVERIFY(row);
        std::vector<uint8_t> image = {'N', 'E', 'S', 0x1A, 8, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        std::vector<uint8_t> prg = randomBytes(128 * KiB, 44);
        forceCrc32(prg, 16, row->prgCrc);
        image.insert(image.end(), prg.begin(), prg.end());
        const std::string dir = SimMount::scratchDir();
        QVERIFY(writeBinaryFile(dir + "/uxrom.nes", image));
        {
            SimMount sim({"--cart", dir + "/uxrom.nes"});
            REQUIRE_SIM(sim);
            Window w({});
            QTest::mouseClick(w.tab->infoButton(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w.tab->jobRunning(), kJobTimeoutMs);
            const QStringList lines = w.entries();
            QCOMPARE(lines.first(), QString("Searching the catalogue by reading the cartridge..."));
            QVERIFY(lines.contains("Title: " + QString::fromUtf16(row->name)));
            QVERIFY(lines.filter("Found by reading the cartridge: PRG CRC-32 ").size() == 1);
            QCOMPARE(lines.last(), kRule);
            QCOMPARE(w.tab->settingsPanel()->getMmcType(), 2);
            QCOMPARE(w.tab->settingsPanel()->getPrgSize(), 128 * KiB);
            verifyIdle(w.tab);
        }

        // A cartridge in no row: Cancel ends the search with its own line.
        QVERIFY(
            writeBinaryFile(dir + "/unknown.nes", zsim::makeTestImage(4, 512 * KiB, 256 * KiB)));
        SimMount sim({"--cart", dir + "/unknown.nes"});
        REQUIRE_SIM(sim);
        Window w({});
        // Cancel once the worker reports its first mapper. The device is held
        // still from that report (in the worker's own thread) until Cancel is
        // pressed, so the search cannot end first however the machine
        // schedules the two threads. Connected before the worker starts.
        const pid_t server = sim.serverPid();
        std::atomic<bool> held{false};
        struct Release {
            pid_t server;
            ~Release() { ::kill(server, SIGCONT); }
        } release{server};
        QObject::connect(
            w.tab->worker(), &FamicomThread::set_progress, w.tab->worker(),
            [&held, server](int, int total) {
                if (total > 1 && !held.exchange(true)) ::kill(server, SIGSTOP);
            },
            Qt::DirectConnection);
        QTest::mouseClick(w.tab->infoButton(), Qt::LeftButton);
        QVERIFY(w.tab->cancelButton()->isEnabled());
        QVERIFY(!w.tab->infoButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(held || !w.tab->jobRunning(), kJobTimeoutMs);
        QVERIFY2(held, "the search ended without reporting its mappers");
        QTest::mouseClick(w.tab->cancelButton(), Qt::LeftButton);
        ::kill(server, SIGCONT);
        QTRY_VERIFY_WITH_TIMEOUT(!w.tab->jobRunning(), kJobTimeoutMs);
        const QStringList lines = w.entries();
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"Search cancelled: the cartridge is not identified. Run Info "
                              "again, or set the mapper and sizes by hand.",
                              kRule}));
        verifyIdle(w.tab);
    }

    void infoReportsWhatTheSlotHolds_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty slot")
            << QStringList{"--empty"}
            << QStringList{"Find black Cartridge.",
                           "Also maybe it's broken or not insert a cartrigde.", kRule};
        QTest::newRow("unstable contacts")
            << QStringList{"--unstable"}
            << QStringList{"The cassette is unstable, try to re-plug."};
        // The debug line carries the checksum of the cartridge's last bank;
        // the search by reading comes first and finds nothing.
        QTest::newRow("not in the catalogue")
            << QStringList{}
            << QStringList{
                   "Searching the catalogue by reading the cartridge...",
                   "The save area at $6000-$7FFF was open bus in the power-on view; every byte the "
                   "search wrote there read back as it was.",
                   "Cartridge information is not in built-in database.",
                   "Try manual-setting and dump.", "Debug information: ",
                   // The panel takes the board guess, and the log says it is one.
                   "Board guess: mapper 1, PRG 32 KiB, CHR 8 KiB.",
                   "It is a guess, not a catalogue entry: ...", kRule};
    }
    void infoReportsWhatTheSlotHolds() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, expected);
        const std::string dir = SimMount::scratchDir();
        const std::vector<uint8_t> image = zsim::makeTestImage(0, 32 * KiB, 8 * KiB);
        QVERIFY(writeBinaryFile(dir + "/cart.nes", image));
        std::vector<std::string> args;
        if (!options.contains("--empty")) args = {"--cart", dir + "/cart.nes"};
        for (const QString& o : options)
            args.push_back(o.toStdString());
        SimMount sim(args);
        REQUIRE_SIM(sim);

        Window w({});
        QTest::mouseClick(w.tab->infoButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w.tab->jobRunning(), kJobTimeoutMs);
        const int debug = expected.indexOf("Debug information: ");
        if (debug >= 0) expected[debug] += hex(crc32(image.data() + 16 + 24 * KiB, 8 * KiB));
        QStringList entries = w.entries();
        for (QString& line : entries)
            if (line.startsWith("It is a guess, not a catalogue entry:"))
                line = "It is a guess, not a catalogue entry: ...";
        QCOMPARE(entries, expected);
        // Only the guess fills the settings of a cartridge no row holds.
        const bool guessed = expected.contains("Board guess: mapper 1, PRG 32 KiB, CHR 8 KiB.");
        QCOMPARE(w.tab->settingsPanel()->getPrgSize(), guessed ? 32 * KiB : 16 * KiB);
        verifyIdle(w.tab);
    }

    void dumpWritesTheCartridgeImage() {
        const std::string dir = SimMount::scratchDir();
        const int prg = 32 * KiB, chr = 8 * KiB;
        const std::vector<uint8_t> image = zsim::makeTestImage(0, prg, chr);
        QVERIFY(writeBinaryFile(dir + "/cart.nes", image));
        SimMount sim({"--cart", dir + "/cart.nes"});
        REQUIRE_SIM(sim);

        const std::string out = dir + "/dump.nes";
        Window w(out);
        w.tab->settingsPanel()->selectPrgSize(prg);
        w.tab->settingsPanel()->selectChrSize(chr);
        QVERIFY(w.run(w.tab->dumpButton()));

        const std::vector<uint8_t> dump = readBinaryFile(out);
        QCOMPARE(dump.size(), size_t(16 + prg + chr));
        QVERIFY(slice(dump, 16, prg + chr) == slice(image, 16, prg + chr));
        QCOMPARE(int(dump[4]), prg / (16 * KiB));
        QCOMPARE(int(dump[5]), chr / (8 * KiB));

        const QStringList log = w.entries();
        QCOMPARE(log.mid(0, 2),
                 (QStringList{"Reading data from ROM to file:", QString::fromStdString(out)}));
        QVERIFY2(log.contains("PRG CRC: 0x" + hex(crc32(image.data() + 16, prg))),
                 qPrintable(log.join('\n')));
        QVERIFY(log.contains("CHR CRC: 0x" + hex(crc32(image.data() + 16 + prg, chr))));
        QCOMPARE(log.mid(log.size() - 2), kSuccess);
        verifyIdle(w.tab);
    }

    void readAndWriteRamMoveTheBatteryRam() {
        const std::string dir = SimMount::scratchDir();
        zsim::TestImageOptions options;
        options.battery = true;
        QVERIFY(writeBinaryFile(dir + "/cart.nes",
                                zsim::makeTestImage(4, 64 * KiB, 64 * KiB, options)));
        std::vector<uint8_t> battery(8 * KiB);
        for (size_t i = 0; i < battery.size(); ++i)
            battery[i] = uint8_t(i * 7 + (i >> 8));
        QVERIFY(writeBinaryFile(dir + "/battery.sav", battery));
        SimMount sim({"--cart", dir + "/cart.nes", "--sav", dir + "/battery.sav"});
        REQUIRE_SIM(sim);

        {
            Window w(dir + "/read.sav");
            w.tab->settingsPanel()->selectMmcType(4);
            w.tab->settingsPanel()->selectRamSize(8 * KiB);
            QVERIFY(w.run(w.tab->readRamButton()));
            QCOMPARE(
                w.entries().mid(0, 2),
                (QStringList{"Reading save to file:", QString::fromStdString(dir + "/read.sav")}));
            QCOMPARE(w.entries().mid(w.entries().size() - 2), kSuccess);
            QVERIFY(readBinaryFile(dir + "/read.sav") == battery);
        }

        std::vector<uint8_t> replacement(battery.rbegin(), battery.rend());
        QVERIFY(writeBinaryFile(dir + "/new.sav", replacement));
        {
            Window w(dir + "/new.sav");
            w.tab->settingsPanel()->selectMmcType(4);
            w.tab->settingsPanel()->selectRamSize(8 * KiB);
            QVERIFY(w.run(w.tab->writeRamButton()));
            QCOMPARE(w.entries().mid(0, 2),
                     (QStringList{"Writing save to cartridge from file:",
                                  QString::fromStdString(dir + "/new.sav")}));
            QCOMPARE(w.entries().mid(w.entries().size() - 2), kSuccess);
        }
        QVERIFY(sim.stop());
        QVERIFY(readBinaryFile(dir + "/battery.sav") == replacement);
    }

    void flashWritesTheImageOntoTheCartridge() {
        const std::string dir = SimMount::scratchDir();
        const int prg = 32 * KiB, chr = 8 * KiB;
        const std::vector<uint8_t> image = zsim::makeTestImage(0, prg, chr, {3, false, false});
        QVERIFY(writeBinaryFile(dir + "/game.nes", image));
        SimMount sim(
            {"--board", "flash-nrom", "--erase-seconds", "1", "--save-flash", dir + "/chips.nes"});
        REQUIRE_SIM(sim);

        Window w(dir + "/game.nes");
        w.tab->settingsPanel()->selectMmcType(66);
        QVERIFY(w.run(w.tab->flashButton()));
        QCOMPARE(w.tab->settingsPanel()->getMmcType(), 0);
        const QStringList log = w.entries();
        QCOMPARE(log.mid(0, 2), (QStringList{"Writing rom to cartridge from file:",
                                             QString::fromStdString(dir + "/game.nes")}));
        QCOMPARE(log.mid(log.size() - 2), kSuccess);

        QVERIFY(sim.stop());
        const std::vector<uint8_t> chips = readBinaryFile(dir + "/chips.nes");
        QVERIFY(chips.size() >= size_t(16 + prg + chr));
        const int chipPrg = chips[4] * 16 * KiB;
        // A 32 KiB image sits at the top of the PRG chip.
        QVERIFY(slice(chips, 16 + chipPrg - prg, prg) == slice(image, 16, prg));
        QVERIFY(slice(chips, 16 + chipPrg, chr) == slice(image, 16 + prg, chr));
    }

    // An erase moves no data: the bar counts the seconds waited against the
    // most the job waits, and gives way to the transfer's progress when
    // programming starts or the job ends.
    void eraseWaitShowsInTheProgressBar_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("erase ends, programming follows") << false;
        QTest::newRow("cancelled during the erase") << true;
    }
    void eraseWaitShowsInTheProgressBar() {
        QFETCH(bool, cancel);
        const std::string dir = SimMount::scratchDir();
        QVERIFY(writeBinaryFile(dir + "/game.nes", zsim::makeTestImage(0, 32 * KiB, 8 * KiB)));
        // An erase that outlasts any test run when the job is to be cancelled.
        SimMount sim({"--board", "flash-nrom", "--erase-seconds", cancel ? "3600" : "1"});
        REQUIRE_SIM(sim);

        Window w(dir + "/game.nes");
        QProgressBar* bar = w.tab->progressBar();
        struct Shown {
            int value, maximum;
            QString text, format;
        };
        QVector<Shown> atWait, atProgramming;
        auto shown = [bar] {
            return Shown{bar->value(), bar->maximum(), bar->text(), bar->format()};
        };
        // Connected after the tab's own connections, so each runs once the
        // tab has handled the same report.
        connect(w.tab->worker(), &FamicomThread::erase_wait, w.tab, [&] { atWait << shown(); });
        connect(w.tab->worker(), &FamicomThread::log, w.tab, [&](const QString& line) {
            if (line == "Start flash PRG...") atProgramming << shown();
        });
        QTest::mouseClick(w.tab->flashButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!atWait.isEmpty() || !w.tab->jobRunning(), kJobTimeoutMs);
        QVERIFY2(!atWait.isEmpty(), qPrintable(w.entries().join('\n')));
        QCOMPARE(atWait.first().value, 0);
        // The Am29F040B's worst chip erase, 75 s, and a poll to spare.
        QCOMPARE(atWait.first().maximum, 76);
        QCOMPARE(atWait.first().text, QString("Erasing the flash chip: 0 of at most 76 s"));

        if (cancel) {
            // Every poll that finds the chip busy moves the count on.
            QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 1, kJobTimeoutMs);
            QCOMPARE(bar->text(),
                     QString("Erasing the flash chip: %1 of at most 76 s").arg(bar->value()));
            QTest::mouseClick(w.tab->cancelButton(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w.tab->jobRunning(), kJobTimeoutMs);
            QCOMPARE(w.entries().mid(w.entries().size() - 4),
                     QStringList({"Stopped by the user.", kErasedLine}) + kFailure);
            QVERIFY(atProgramming.isEmpty());
            QVERIFY2(bar->text().startsWith(QStringLiteral("Stopped at ")),
                     qPrintable(bar->text()));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!w.tab->jobRunning(), kJobTimeoutMs);
            QCOMPARE(w.entries().mid(w.entries().size() - 2), kSuccess);
            // Both chips' waits were shown, and neither was left standing.
            QCOMPARE(std::count_if(atWait.begin(), atWait.end(),
                                   [](const Shown& s) { return s.value == 0; }),
                     2);
            QCOMPARE(atProgramming.size(), 1);
            QCOMPARE(atProgramming.first().format, QString("%p%"));
            QVERIFY(atProgramming.first().maximum != 120);
        }
        // The wait's text does not outlast the job.
        QVERIFY2(!bar->text().startsWith(QStringLiteral("Erasing")), qPrintable(bar->text()));
        verifyIdle(w.tab);
    }

    void aFailingJobEndsInFailure() {
        const std::string dir = SimMount::scratchDir();
        zsim::TestImageOptions options;
        options.battery = true;
        QVERIFY(writeBinaryFile(dir + "/cart.nes",
                                zsim::makeTestImage(4, 64 * KiB, 64 * KiB, options)));
        SimMount sim({"--cart", dir + "/cart.nes"});
        REQUIRE_SIM(sim);
        // Shorter than the save RAM: the worker refuses to send it.
        QVERIFY(writeBinaryFile(dir + "/short.sav", std::vector<uint8_t>(100, 0x55)));

        Window w(dir + "/short.sav");
        w.tab->settingsPanel()->selectMmcType(4);
        w.tab->settingsPanel()->selectRamSize(8 * KiB);
        QVERIFY(w.run(w.tab->writeRamButton()));
        const QStringList log = w.entries();
        QCOMPARE(log.mid(log.size() - 3),
                 (QStringList{"Load file failed.", ">Operation failure.", kRule}));
        verifyIdle(w.tab);
    }

    // Closing during a flash erase asks first; refused, the job goes on;
    // confirmed, the job is stopped and the window closes without waiting
    // for the erase, which outlasts any test run.
    // Cancel, or closing the window, once the cartridge is being written:
    // one line says the job first finishes writing and checking, and the
    // job ends with its real outcome, the cartridge fully written. Before
    // anything is written (the save's backup) Cancel still stops the job.
    void cancelWhileWritingFinishesTheWrite_data() {
        QTest::addColumn<bool>("flash");
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("close"); // close the window instead of Cancel
        QTest::addColumn<bool>("finishes");
        QTest::newRow("flash, Cancel in PRG programming")
            << true << "Start flash PRG..." << false << true;
        QTest::newRow("flash, Cancel in CHR programming")
            << true << "Start flash CHR..." << false << true;
        QTest::newRow("flash, Cancel in PRG verify")
            << true << "Start verify PRG..." << false << true;
        QTest::newRow("flash, Cancel in CHR verify")
            << true << "Start verify CHR..." << false << true;
        QTest::newRow("flash, window closed in programming")
            << true << "Start flash PRG..." << true << true;
        QTest::newRow("write RAM, Cancel in the backup")
            << false << "Start backup SRAM..." << false << false;
        QTest::newRow("write RAM, Cancel in the write")
            << false << "Start write SRAM..." << false << true;
        QTest::newRow("write RAM, Cancel in the verify")
            << false << "Start verify SRAM..." << false << true;
        QTest::newRow("write RAM, window closed in the write")
            << false << "Start write SRAM..." << true << true;
    }
    void cancelWhileWritingFinishesTheWrite() {
        QFETCH(bool, flash);
        QFETCH(QString, when);
        QFETCH(bool, close);
        QFETCH(bool, finishes);
        const std::string dir = SimMount::scratchDir();
        const int prg = 512 * KiB, chr = 256 * KiB;
        const std::vector<uint8_t> image = zsim::makeTestImage(4, prg, chr, {7, false, false});
        zsim::TestImageOptions battery;
        battery.battery = true;
        QVERIFY(writeBinaryFile(dir + "/cart.nes",
                                zsim::makeTestImage(4, 64 * KiB, 64 * KiB, battery)));
        const std::vector<uint8_t> oldSave = randomBytes(8 * KiB, 61),
                                   newSave = randomBytes(8 * KiB, 62);
        QVERIFY(writeBinaryFile(dir + "/battery.sav", oldSave));
        QVERIFY(writeBinaryFile(dir + "/new.sav", newSave));
        QVERIFY(writeBinaryFile(dir + "/game.nes", image));
        const std::string chips = dir + "/chips.nes";
        SimMount sim(flash ? std::vector<std::string>{"--board", "flash-mmc3", "--erase-seconds",
                                                      "0", "--save-flash", chips}
                           : std::vector<std::string>{"--cart", dir + "/cart.nes", "--sav",
                                                      dir + "/battery.sav"});
        REQUIRE_SIM(sim);

        Window w(dir + (flash ? "/game.nes" : "/new.sav"));
        w.tab->settingsPanel()->selectMmcType(4);
        w.tab->settingsPanel()->selectRamSize(8 * KiB);
        FamicomThread* worker = w.tab->worker();
        // As the worker reports the stage, before it goes on: Cancel, or the
        // window closed on its own thread while the worker waits for that.
        w.dialog.confirmClose = [](QWidget*) { return true; };
        TabDialog* dialog = &w.dialog;
        connect(
            worker, &FamicomThread::log, worker,
            [worker, dialog, when, close](const QString& line) {
                if (line != when) return;
                if (close)
                    QMetaObject::invokeMethod(dialog, "close", Qt::BlockingQueuedConnection);
                else
                    worker->canceled();
            },
            Qt::DirectConnection);
        QTest::mouseClick(flash ? w.tab->flashButton() : w.tab->writeRamButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w.tab->jobRunning(), kJobTimeoutMs);
        const QStringList lines = w.entries();
        const QString noted =
            "Cancel noted: the job first finishes writing and checking the cartridge.";
        if (finishes) {
            QVERIFY2(lines.contains(when), qPrintable(lines.join('\n')));
            QCOMPARE(lines.count(noted), 1);
            QCOMPARE(lines.indexOf(noted), lines.indexOf(when) + 1);
            QCOMPARE(lines.mid(lines.size() - 2), kSuccess);
            QVERIFY(!lines.contains("Stopped by the user."));
        } else {
            QVERIFY(!lines.contains(noted));
            QCOMPARE(lines.mid(lines.size() - 3), QStringList{"Stopped by the user."} + kFailure);
            QVERIFY(!lines.contains("Start write SRAM..."));
        }
        if (close) QTRY_VERIFY_WITH_TIMEOUT(!w.dialog.isVisible(), kJobTimeoutMs);
        QVERIFY(sim.stop());
        if (flash) {
            const std::vector<uint8_t> saved = readBinaryFile(chips);
            QVERIFY(slice(saved, 16, prg + chr) == slice(image, 16, prg + chr));
        } else {
            QVERIFY(readBinaryFile(dir + "/battery.sav") == (finishes ? newSave : oldSave));
        }
    }

    void closingDuringAJobAsksAndStopsIt() {
        const std::string dir = SimMount::scratchDir();
        QVERIFY(writeBinaryFile(dir + "/game.nes", zsim::makeTestImage(0, 32 * KiB, 8 * KiB)));
        SimMount sim({"--board", "flash-nrom", "--erase-seconds", "3600"});
        REQUIRE_SIM(sim);

        Window w(dir + "/game.nes");
        int asked = 0;
        bool answer = false;
        w.dialog.confirmClose = [&](QWidget*) {
            ++asked;
            return answer;
        };
        QTest::mouseClick(w.tab->flashButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.entries().contains("Start erase PRG..."), kJobTimeoutMs);

        QTest::keyClick(&w.dialog, Qt::Key_Escape);
        QCOMPARE(asked, 1);
        QVERIFY(w.dialog.isVisible());
        QVERIFY(w.tab->worker()->isRunning());

        answer = true;
        w.dialog.close();
        QCOMPARE(asked, 2);
        QVERIFY(!w.dialog.isVisible());
        QVERIFY(!w.tab->worker()->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!w.tab->jobRunning(), kUiWaitMs);
        QVERIFY(!w.entries().contains("Erase PRG finish."));
        QCOMPARE(w.entries().mid(w.entries().size() - 2), kFailure);
    }
};

NORVO_UI_TEST_MAIN(DeviceJobsTest)
#include "tst_devicejobs.moc"
