// SPDX-License-Identifier: GPL-3.0-or-later
// The dump report beside the log: the bank map coloured from the reads, the
// diagnosis beside it and the CHR drawn as tiles, reached from the keyboard
// after a dump of a damaged cartridge through the virtual device.
#include "uitest.h"

#include "app/tabdialog.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "sim/testimage.h"
#include "ui/dumpreportdialog.h"
#include "ui/maintab.h"
#include "ui/settings.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

#include "requiresim.h"

namespace {

constexpr int KiB = 1024;
constexpr int kJobTimeoutMs = 60000;

QColor centreColour(BankMapView* view, ChipKind chip, int bank) {
    const QImage shot = view->grab().toImage();
    const QPoint centre = view->cellRect(chip, bank).center() * view->devicePixelRatioF();
    return shot.pixelColor(centre);
}

// Answers the report dialog once it is open: `check` runs on it, then it
// closes.
void whenReportOpens(DumpReportButton* button, std::function<void(DumpReportDialog*)> check) {
    auto* poll = new QTimer(button);
    QObject::connect(poll, &QTimer::timeout, button, [button, poll, check]() {
        if (!button->dialog() || !button->dialog()->isVisible()) return;
        poll->stop();
        check(button->dialog());
        button->dialog()->reject();
        poll->deleteLater();
    });
    poll->start(20);
}

} // namespace

class DumpReportTest : public QObject {
    Q_OBJECT
  private slots:
    // Each pixel is the tile's two planes: bit 7 of a row is its leftmost.
    void tileSheetDecodesTwoPlanes() {
        QByteArray chr(2 * 16, '\0');
        chr[0] = char(0x80);      // tile 0, row 0: plane 0 at x 0
        chr[8] = char(0xC0);      // plane 1 at x 0 and 1
        chr[16 + 7] = char(0x01); // tile 1, row 7, x 7: plane 0 only
        const QImage sheet = chrTileSheet(chr);
        QCOMPARE(sheet.size(), QSize(128, 8));
        QCOMPARE(qGray(sheet.pixel(0, 0)), 255);
        QCOMPARE(qGray(sheet.pixel(1, 0)), 170);
        QCOMPARE(qGray(sheet.pixel(2, 0)), 0);
        QCOMPARE(qGray(sheet.pixel(8 + 7, 7)), 85);
        QVERIFY(chrTileSheet(QByteArray()).isNull());
    }

    // The map has a cell for every bank in its state's colour.
    void mapColoursEveryBank() {
        DumpReport report;
        report.valid = true;
        report.prgMap = {BankState::Verified, BankState::Settled, BankState::Unstable,
                         BankState::Repeating};
        report.chrMap = {BankState::Read};
        report.chr = QByteArray(8 * KiB, '\x55');
        report.diagnosis = QStringList{"Diagnosis: PRG D3 unstable: 4 of 32768 bytes changed "
                                       "between reads",
                                       "What to do: clean"};
        DumpReportDialog dialog(report);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kUiWaitMs));
        for (int bank = 0; bank < 4; ++bank)
            QCOMPARE(centreColour(dialog.bankMap(), ChipKind::Prg, bank),
                     bankColour(report.prgMap[size_t(bank)]));
        QCOMPARE(centreColour(dialog.bankMap(), ChipKind::Chr, 0), bankColour(BankState::Read));
        QVERIFY(dialog.bankMap()->cellRect(ChipKind::Chr, 1).isNull());
        QCOMPARE(dialog.diagnosisView()->toPlainText(), report.diagnosis.join('\n'));
        QCOMPARE(dialog.shownSheet().size(), QSize(2 * 128, 2 * 256));
        // 0x55 in both planes: pixel value 3 at every odd x.
        QCOMPARE(qGray(dialog.shownSheet().pixel(2, 0)), 255);
        QCOMPARE(qGray(dialog.shownSheet().pixel(0, 0)), 0);
        QDir artifacts(QStringLiteral(NORVO_ARTIFACT_DIR));
        QVERIFY(artifacts.mkpath(QStringLiteral(".")));
        QVERIFY(dialog.grab().save(artifacts.filePath(QStringLiteral("dump-report-map.png"))));
    }

    // After a dump of a cartridge whose CHR D6 holds 1, the button beside
    // the log opens the report from the keyboard: the CHR cells, the
    // diagnosis naming the line, and the tiles.
    void reportAfterADumpFromTheKeyboard() {
        const std::string dir = SimMount::scratchDir();
        writeBinaryFile(dir + "/cart.nes", zsim::makeTestImage(3, 32 * KiB, 32 * KiB));
        SimMount sim({"--cart", dir + "/cart.nes", "--fault", "chr-data-stuck:6:1"});
        REQUIRE_SIM(sim);
        TabDialog window;
        MainTab* tab = window.mainTab();
        const QString out = QString::fromStdString(dir + "/dump.nes");
        tab->choosePath = [out](const FileRequest&) { return out; };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kUiWaitMs));
        QVERIFY(!tab->reportButton()->isEnabled());
        Settings* s = tab->settingsPanel();
        s->selectMmcType(3);
        s->selectPrgSize(32 * KiB);
        s->selectChrSize(32 * KiB);
        QTest::mouseClick(tab->dumpButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!tab->jobRunning(), kJobTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(tab->reportButton()->isEnabled(), kUiWaitMs);

        bool checked = false;
        whenReportOpens(tab->reportButton(), [&checked](DumpReportDialog* dialog) {
            checked = true;
            QVERIFY(!dialog->bankMap()->cellRect(ChipKind::Chr, 3).isNull());
            QVERIFY(dialog->bankMap()->cellRect(ChipKind::Chr, 4).isNull());
            QCOMPARE(centreColour(dialog->bankMap(), ChipKind::Chr, 0),
                     bankColour(BankState::Read));
            QVERIFY(dialog->diagnosisView()->toPlainText().contains(
                "Diagnosis: CHR D6 stuck at 1 in every byte of the chip"));
            QCOMPARE(dialog->shownSheet().height(), 2 * 32 * KiB / 16 / 16 * 8);
            QDir artifacts(QStringLiteral(NORVO_ARTIFACT_DIR));
            QVERIFY(artifacts.mkpath(QStringLiteral(".")));
            QVERIFY(dialog->grab().save(artifacts.filePath(QStringLiteral("dump-report.png"))));
        });
        tab->reportButton()->setFocus();
        QTest::keyClick(tab->reportButton(), Qt::Key_Space);
        QVERIFY(checked);
    }
};

NORVO_UI_TEST_MAIN(DumpReportTest)
#include "tst_dumpreport.moc"
