// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitest.h"

#include "cartdb/cartdb.h"
#include "jobs/famicomthread.h"
#include "ui/maintab.h"
#include "ui/settings.h"
#include "ui/timeleft.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <string_view>

namespace {

const QString kStartLine = QStringLiteral("Norvo Driver Series for FC/NES 3.0 started.");
// Mapper numbers with and without a script beside the program.
constexpr int kScripted = 0;
// A mapper number with no script beside the program: the highest free one.
int unscriptedMapper() {
    const QString dir = QCoreApplication::applicationDirPath() + "/mapper/";
    int mapper = 255;
    while (mapper > 0 && QFileInfo::exists(dir + QString::number(mapper) + ".nut"))
        --mapper;
    return mapper;
}

enum Op { Dump, ReadRam, Flash, WriteRam };

void press(MainTab& tab, int op) {
    QPushButton* buttons[] = {tab.dumpButton(), tab.readRamButton(), tab.flashButton(),
                              tab.writeRamButton()};
    QTest::mouseClick(buttons[op], Qt::LeftButton);
}

QList<QPushButton*> operationButtons(MainTab& tab) {
    return {tab.infoButton(), tab.dumpButton(), tab.readRamButton(), tab.flashButton(),
            tab.writeRamButton()};
}

void verifyIdle(MainTab& tab) {
    for (QPushButton* b : operationButtons(tab))
        QVERIFY2(b->isEnabled(), qPrintable(b->text()));
    QVERIFY(!tab.cancelButton()->isEnabled());
    QCOMPARE(tab.progressBar()->minimum(), 0);
    QCOMPARE(tab.progressBar()->maximum(), 1);
    QCOMPARE(tab.progressBar()->value(), 0);
}

QByteArray inesImage(int mapper, int prgBanks, int chrBanks) {
    QByteArray image(16 + prgBanks * 16384 + chrBanks * 8192, '\0');
    image[0] = 'N';
    image[1] = 'E';
    image[2] = 'S';
    image[3] = 0x1A;
    image[4] = static_cast<char>(prgBanks);
    image[5] = static_cast<char>(chrBanks);
    image[6] = static_cast<char>((mapper & 0x0F) << 4);
    image[7] = static_cast<char>(mapper & 0xF0);
    return image;
}

} // namespace

class MainTabTest : public QObject {
    Q_OBJECT

    QTemporaryDir noDevice;
    QTemporaryDir files;
    uint32_t titledPrgCrc = 0; // a catalogue row Info could have identified
    uint32_t titledChrCrc = 0;

    QString writeFile(const QString& name, const QByteArray& data) {
        const QString path = files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) return QString();
        return path;
    }

    // A tab whose dialogs answer `answer` and count how often they were asked.
    struct Harness {
        MainTab tab;
        QList<FileRequest> asked;
        explicit Harness(const QString& answer) {
            tab.choosePath = [this, answer](const FileRequest& r) {
                asked << r;
                return answer;
            };
            logEntries(tab.console());
        }
        QStringList newEntries() { return logEntriesAfter(tab.console(), 2); }
    };

    // The window's entry when the device roots, an empty folder, hold no device.
    QStringList noDeviceEntries() const {
        return {"Can not open DE Zuvuzu.",
                QDir::toNativeSeparators(noDevice.path()) +
                    ", given by ZUVUZU_ROOTS, holds no N-DRIVER.DMP: that folder is not a "
                    "reader's drive; give the folder where the DE Zuvuzu is mounted."};
    }

  private slots:
    void initTestCase() {
        // No real drive may answer: the device roots are an empty folder.
        QVERIFY(noDevice.isValid() && files.isValid());
        qputenv("ZUVUZU_ROOTS", noDevice.path().toLocal8Bit());
        const QString mapperDir = QCoreApplication::applicationDirPath() + "/mapper/";
        QVERIFY2(QFileInfo::exists(mapperDir + "0.nut"), "the mapper scripts are beside the test");
        QVERIFY(!QFileInfo::exists(mapperDir + QString::number(unscriptedMapper()) + ".nut"));
    }

    void startsIdleWithTheStartLineAndARule() {
        MainTab tab;
        QCOMPARE(logEntries(tab.console()), (QStringList{kStartLine, kRule}));
        verifyIdle(tab);
        QCOMPARE(tab.cancelButton()->text(), QStringLiteral("&Cancel"));
        QCOMPARE(tab.dumpButton()->toolTip(), QStringLiteral("Dump ROM from cartridge!"));
        QVERIFY(tab.cancelButton()->toolTip().isEmpty());
    }

    // After a job the bar tells how it ended, where it ended, until the
    // next job starts.
    void printErrorShowsTheOutcomeAndReturnsToIdle_data() {
        QTest::addColumn<int>("err");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        QTest::newRow("failure") << 0 << QStringList{">Operation failure.", kRule}
                                 << "Failed at 50%" << 5 << 10;
        QTest::newRow("success") << 1 << QStringList{">Success!", kRule} << "Done" << 1 << 1;
        QTest::newRow("other value") << 2 << QStringList{kRule} << "0%" << 0 << 1;
    }
    void printErrorShowsTheOutcomeAndReturnsToIdle() {
        QFETCH(int, err);
        QFETCH(QStringList, expected);
        QFETCH(QString, bar);
        QFETCH(int, value);
        QFETCH(int, maximum);
        MainTab tab;
        tab.setEnabledButtons(false);
        tab.setProgress(5, 10);
        tab.print_error(err);
        QCOMPARE(logEntriesAfter(tab.console(), 2), expected);
        for (QPushButton* b : operationButtons(tab))
            QVERIFY(b->isEnabled());
        QVERIFY(!tab.cancelButton()->isEnabled());
        QCOMPARE(tab.progressBar()->text(), bar);
        QCOMPARE(tab.progressBar()->value(), value);
        QCOMPARE(tab.progressBar()->maximum(), maximum);
    }

    void stoppedJobSaysSoOnTheBar() {
        MainTab tab;
        tab.setProgress(1, 4);
        tab.worker()->outcome.stoppedByUser = true;
        tab.print_error(0);
        tab.worker()->outcome.stoppedByUser = false;
        QCOMPARE(tab.progressBar()->text(), QStringLiteral("Stopped at 25%"));
    }

    // The time left from the reports' own times: none before the rate has
    // settled or while nothing moves, then what the recent rate needs.
    void timeLeftFollowsTheRecentRate_data() {
        QTest::addColumn<QList<QList<qint64>>>("samples"); // ms, done, total
        QTest::addColumn<qint64>("seconds");
        using S = QList<QList<qint64>>;
        QTest::newRow("one report") << S{{0, 10, 100}} << qint64(-1);
        QTest::newRow("too early") << S{{0, 0, 100}, {1000, 10, 100}} << qint64(-1);
        QTest::newRow("steady") << S{{0, 0, 100}, {1000, 10, 100}, {2000, 20, 100}} << qint64(8);
        QTest::newRow("rounded up") << S{{0, 0, 90}, {3000, 20, 90}} << qint64(11);
        QTest::newRow("nothing moves") << S{{0, 10, 100}, {2500, 10, 100}} << qint64(-1);
        // Only the last three seconds count: the fast start is forgotten.
        QTest::newRow("slowed down")
            << S{{0, 0, 1000}, {1000, 500, 1000}, {5000, 540, 1000}, {8000, 570, 1000}}
            << qint64(43);
        // A new stage (another total) starts over.
        QTest::newRow("new stage") << S{{0, 0, 100}, {3000, 50, 100}, {3100, 1, 200}} << qint64(-1);
        QTest::newRow("hours") << S{{0, 0, 100000}, {2000, 1, 100000}} << qint64(199998);
    }
    void timeLeftFollowsTheRecentRate() {
        QFETCH(QList<QList<qint64>>, samples);
        QFETCH(qint64, seconds);
        TimeLeft left;
        for (const QList<qint64>& s : samples)
            left.sample(s[0], s[1], s[2]);
        QCOMPARE(left.seconds(), seconds);
    }

    void durationIsWrittenAsAClock_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("seconds") << qint64(42) << "0:42";
        QTest::newRow("minutes") << qint64(725) << "12:05";
        QTest::newRow("hours") << qint64(3723) << "1:02:03";
    }
    void durationIsWrittenAsAClock() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(durationText(seconds), text);
    }

    void setEnabledButtonsSetsCancelOpposite() {
        MainTab tab;
        tab.setEnabledButtons(false);
        for (QPushButton* b : operationButtons(tab))
            QVERIFY(!b->isEnabled());
        QVERIFY(tab.cancelButton()->isEnabled());
    }

    void progressShowsTheLastReport() {
        MainTab tab;
        tab.setProgress(3, 7);
        QCOMPARE(tab.progressBar()->maximum(), 7);
        QCOMPARE(tab.progressBar()->value(), 3);
        for (int i = 1; i <= 1000; ++i)
            tab.setProgress(i, 1000);
        QTRY_COMPARE_WITH_TIMEOUT(tab.progressBar()->value(), 1000, kUiWaitMs);
        QCOMPARE(tab.progressBar()->maximum(), 1000);
        // A report still waiting is where the job ended; it must not change
        // the bar after the outcome.
        tab.setProgress(1, 4);
        tab.print_error(0);
        QTest::qWait(50);
        QCOMPARE(tab.progressBar()->value(), 1);
        QCOMPARE(tab.progressBar()->maximum(), 4);
        QCOMPARE(tab.progressBar()->text(), QStringLiteral("Failed at 25%"));
    }

    void saveRamOperationsNeedARamSize_data() {
        QTest::addColumn<int>("op");
        QTest::newRow("Read RAM") << int(ReadRam);
        QTest::newRow("Write RAM") << int(WriteRam);
    }
    void saveRamOperationsNeedARamSize() {
        QFETCH(int, op);
        Harness h(QStringLiteral("/nonexistent/x.sav"));
        press(h.tab, op);
        QCOMPARE(h.newEntries(), (QStringList{"Please set ram size.", kRule}));
        QVERIFY(h.asked.isEmpty());
        verifyIdle(h.tab);
    }

    void cancelledDialogWithTheScriptLogsNothing_data() {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("filter");
        QTest::newRow("Dump") << int(Dump) << int(FileRequest::Save) << "Read ROM to..."
                              << "FC/NES Rom (*.nes)";
        QTest::newRow("Read RAM") << int(ReadRam) << int(FileRequest::Save) << "Read SRAM to..."
                                  << "FC/NES Save (*.sav)";
        QTest::newRow("FLASH") << int(Flash) << int(FileRequest::Open) << "Get ROM File."
                               << "FC/NES ROM Files (*.nes)";
        QTest::newRow("Write RAM") << int(WriteRam) << int(FileRequest::Open) << "Get Save File."
                                   << "FC/NES Save Files (*.sav)";
    }
    void cancelledDialogWithTheScriptLogsNothing() {
        QFETCH(int, op);
        QFETCH(int, mode);
        QFETCH(QString, caption);
        QFETCH(QString, filter);
        Harness h(QString{});
        h.tab.settingsPanel()->selectMmcType(kScripted);
        h.tab.settingsPanel()->selectRamSize(8192);
        press(h.tab, op);
        QCOMPARE(h.asked.size(), 1);
        QCOMPARE(int(h.asked[0].mode), mode);
        QCOMPARE(h.asked[0].caption, caption);
        QCOMPARE(h.asked[0].filter, filter);
        QCOMPARE(h.newEntries(), QStringList{});
        verifyIdle(h.tab);
        QVERIFY(!h.tab.jobRunning());
    }

    // Once Info has identified the cartridge, the save dialogs propose its
    // catalogue name as a file name; the open dialogs and an unidentified
    // cartridge propose none.
    void dialogsProposeTheCatalogueName_data() {
        QTest::addColumn<int>("op");
        QTest::addColumn<bool>("identified");
        QTest::addColumn<QString>("proposed");
        // A title with what no file name may hold, of the only row of its PRG.
        auto onlyRowOf = [](uint32_t prgCrc) {
            return std::count_if(kRomTable, kRomTable + kRomTableSize,
                                 [&](const RomRow& r) { return r.prgCrc == prgCrc; }) == 1;
        };
        const RomRow* row = nullptr;
        for (unsigned i = 0; i < kRomTableSize && !row; ++i)
            if (kRomTable[i].prgCrc != 0 && kRomTable[i].name &&
                std::u16string_view(kRomTable[i].name).find(u'?') != std::u16string_view::npos &&
                onlyRowOf(kRomTable[i].prgCrc))
                row = &kRomTable[i];
        QVERIFY(row);
        titledPrgCrc = row->prgCrc;
        titledChrCrc = row->chrSize ? row->chrCrc : 0;
        const QString title = QString::fromUtf16(row->name).replace('?', '_');
        QTest::newRow("Dump") << int(Dump) << true << title + ".nes";
        QTest::newRow("Read RAM") << int(ReadRam) << true << title + ".sav";
        QTest::newRow("FLASH") << int(Flash) << true << QString();
        QTest::newRow("Write RAM") << int(WriteRam) << true << QString();
        QTest::newRow("Dump, unidentified") << int(Dump) << false << QString();
        QTest::newRow("Read RAM, unidentified") << int(ReadRam) << false << QString();
    }
    void dialogsProposeTheCatalogueName() {
        QFETCH(int, op);
        QFETCH(bool, identified);
        QFETCH(QString, proposed);
        Harness h(QString{});
        h.tab.settingsPanel()->selectMmcType(kScripted);
        h.tab.settingsPanel()->selectRamSize(8192);
        // Without a reader opened yet the preparation decides whether the
        // cartridge is still Info's: the dialog proposes the name.
        h.tab.settingsPanel()->setIdentity(identified ? 0x1234ABCDu : 0,
                                           identified ? titledPrgCrc : 0, titledChrCrc);
        press(h.tab, op);
        QCOMPARE(h.asked.size(), 1);
        QCOMPARE(h.asked[0].proposedName, proposed);
        QCOMPARE(h.newEntries(), QStringList{});
    }

    // The script is tested before the path, so a cancelled dialog still
    // reports the missing script; FLASH stops at the empty path first.
    void cancelledDialogWithoutTheScript_data() {
        QTest::addColumn<int>("op");
        QTest::addColumn<bool>("reported");
        QTest::newRow("Dump") << int(Dump) << true;
        QTest::newRow("Read RAM") << int(ReadRam) << true;
        QTest::newRow("Write RAM") << int(WriteRam) << true;
        QTest::newRow("FLASH") << int(Flash) << false;
    }
    void cancelledDialogWithoutTheScript() {
        QFETCH(int, op);
        QFETCH(bool, reported);
        Harness h(QString{});
        h.tab.settingsPanel()->selectMmcType(unscriptedMapper());
        h.tab.settingsPanel()->selectRamSize(8192);
        press(h.tab, op);
        const QString script = QCoreApplication::applicationDirPath() + "/mapper/" +
                               QString::number(unscriptedMapper()) + ".nut";
        const QStringList expected =
            reported
                ? QStringList{"Not exists script file :", QDir::toNativeSeparators(script), kRule}
                : QStringList{};
        QCOMPARE(h.newEntries(), expected);
        verifyIdle(h.tab);
    }

    // Within one run each dialog opens where the last file of its kind was
    // chosen: images (Dump, FLASH) and saves (Read RAM, Write RAM) apart; a
    // cancelled dialog changes nothing, and a new tab starts afresh.
    void dialogsOpenInTheLastFolderOfTheirKind() {
        QVERIFY(QDir(files.path()).mkpath("roms") && QDir(files.path()).mkpath("saves"));
        const QString roms = files.filePath("roms");
        const QString saves = files.filePath("saves");
        struct Step {
            int op;
            QString answer;
            QString folder; // expected
        };
        const Step steps[] = {
            {Dump, roms + "/a.nes", QString()},
            {ReadRam, QString(), QString()},
            {ReadRam, saves + "/a.sav", QString()},
            {WriteRam, saves + "/b.sav", saves},
            {Flash, roms + "/missing.nes", roms},
            {Dump, QString(), roms},
            {ReadRam, QString(), saves},
        };
        MainTab tab;
        tab.settingsPanel()->selectMmcType(kScripted);
        tab.settingsPanel()->selectRamSize(8192);
        QList<FileRequest> asked;
        QString answer;
        tab.choosePath = [&](const FileRequest& r) {
            asked << r;
            return answer;
        };
        for (const Step& step : steps) {
            answer = step.answer;
            press(tab, step.op);
            QCOMPARE(asked.last().folder, step.folder);
        }
        MainTab fresh;
        fresh.choosePath = tab.choosePath;
        press(fresh, Dump);
        QCOMPARE(asked.last().folder, QString());
    }

    // A path in the log is written as the system writes it (backslashes on
    // Windows), as Qt's own replace question does.
    void pathsInTheLogUseNativeSeparators() {
        const QString missing = files.filePath("nowhere/x.nes");
        Harness h(missing);
        h.tab.settingsPanel()->selectMmcType(kScripted);
        press(h.tab, Flash);
        const QString flashed = h.newEntries().join('\n');
        QVERIFY2(flashed.contains(QDir::toNativeSeparators(missing) + " cannot be read"),
                 qPrintable(flashed));

        // A folder chosen as the dump's file.
        Harness d(files.path());
        press(d.tab, Dump);
        const QString dumped = d.newEntries().join('\n');
        QVERIFY2(dumped.contains(QDir::toNativeSeparators(files.path()) + " is not a regular"),
                 qPrintable(dumped));
    }

    void noDeviceStopsThePreparation() {
        Harness h(files.filePath(QStringLiteral("out.nes")));
        press(h.tab, Dump);
        QCOMPARE(h.newEntries(), noDeviceEntries());
        verifyIdle(h.tab);
        QVERIFY(!h.tab.jobRunning());
    }

    void flashRefusesABadImage_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QString>("line");
        QTest::newRow("shorter than a header")
            << QByteArray(10, 'N')
            << "ROM file length error.\nThe file is shorter than an iNES header (16 bytes): choose "
               "a .nes image.";
        QByteArray unsigned_ = inesImage(4, 1, 1);
        unsigned_[3] = 0;
        QTest::newRow("no iNES signature")
            << unsigned_
            << "ROM File format not suppor.\nThe file is not an iNES image (it does not begin with "
               "\"NES\" and 1A): choose a .nes image.";
        QTest::newRow("cut short of its banks")
            << inesImage(4, 2, 1).left(16 + 16384)
            << "ROM file length error.\nThe file holds 16400 bytes, its header announces 40976: "
               "the image is cut short.";
    }
    void flashRefusesABadImage() {
        QFETCH(QByteArray, image);
        QFETCH(QString, line);
        const QString path = writeFile(QStringLiteral("bad.nes"), image);
        QVERIFY(!path.isEmpty());
        Harness h(path);
        h.tab.settingsPanel()->selectMmcType(kScripted);
        press(h.tab, Flash);
        // The refusal and its hint, one paragraph of the log each.
        QCOMPARE(h.newEntries(), line.split(QLatin1Char('\n')));
        QCOMPARE(h.tab.settingsPanel()->getMmcType(), kScripted);
        verifyIdle(h.tab);
    }

    void flashSwitchesThePanelToTheImagesMapper() {
        const QString path = writeFile(QStringLiteral("m66.nes"), inesImage(66, 2, 1));
        Harness h(path);
        h.tab.settingsPanel()->selectMmcType(4);
        press(h.tab, Flash);
        QCOMPARE(h.tab.settingsPanel()->getMmcType(), 66);
        QCOMPARE(h.tab.settingsPanel()->mmcList()->currentText(), QStringLiteral("66"));
        QCOMPARE(h.newEntries(), noDeviceEntries());
    }

    void flashOfAnUnscriptedMapperNamesItsScript() {
        const QString path =
            writeFile(QStringLiteral("unscripted.nes"), inesImage(unscriptedMapper(), 1, 0));
        Harness h(path);
        press(h.tab, Flash);
        QCOMPARE(h.tab.settingsPanel()->getMmcType(), unscriptedMapper());
        QCOMPARE(h.newEntries().value(1),
                 QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/mapper/" +
                                          QString::number(unscriptedMapper()) + ".nut"));
    }
};

NORVO_UI_TEST_MAIN(MainTabTest)
#include "tst_maintab.moc"
