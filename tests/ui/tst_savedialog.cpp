// SPDX-License-Identifier: GPL-3.0-or-later
// The Dump button's real save dialog: a name typed without an extension is
// saved with the filter's, and a file that already has the completed name is
// replaced only when the user says so.
#include "uitest.h"

#include "jobrunner.h"
#include "sim/testimage.h"
#include "simmount.h"
#include "ui/maintab.h"
#include "ui/settings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int KiB = 1024;
constexpr int kPrgBytes = 32 * KiB;
constexpr int kChrBytes = 8 * KiB;
constexpr int kJobTimeoutMs = 120000 * NORVO_TEST_TIME_SCALE;
constexpr int kPollMs = 10;

#define REQUIRE_SIM(sim)                                                                           \
    do {                                                                                           \
        if (!SimMount::unavailableReason().empty())                                                \
            QSKIP(qPrintable("virtual device unavailable: " +                                      \
                             QString::fromStdString(SimMount::unavailableReason())));              \
        QVERIFY2((sim).ok(), (sim).error().c_str());                                               \
    } while (0)

// Answers the window's modal dialogs as a user would: types `typed` into the
// save dialog and presses Save, and gives `answer` to any question.
class User {
  public:
    User(const QString& typed, QMessageBox::StandardButton answer) : typed(typed), answer(answer) {
        QObject::connect(&poll, &QTimer::timeout, [this] { act(); });
        poll.start(kPollMs);
    }
    int dialogs = 0;
    QStringList questions;

  private:
    void act() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            ++dialogs;
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions << box->text();
            box->button(answer)->click();
        }
    }
    QString typed;
    QMessageBox::StandardButton answer;
    QTimer poll;
};

} // namespace

class SaveDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void dumpNameGetsTheFiltersExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");  // the file the dump must write
        QTest::addColumn<bool>("olderFile"); // `saved` exists before
        QTest::addColumn<int>("answer");     // to a question about replacing it
        QTest::addColumn<bool>("asked");     // whether the window asks
        QTest::addColumn<bool>("dumped");
        QTest::newRow("no extension")
            << "demo-dump"
            << "demo-dump.nes" << false << int(QMessageBox::No) << false << true;
        QTest::newRow("own extension in capitals")
            << "a.NES"
            << "a.NES" << false << int(QMessageBox::No) << false << true;
        QTest::newRow("trailing dot")
            << "name."
            << "name.nes" << false << int(QMessageBox::No) << false << true;
        QTest::newRow("completed name exists, kept")
            << "older"
            << "older.nes" << true << int(QMessageBox::No) << true << false;
        QTest::newRow("completed name exists, replaced")
            << "older"
            << "older.nes" << true << int(QMessageBox::Yes) << true << true;
    }
    void dumpNameGetsTheFiltersExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(bool, olderFile);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, dumped);
        const QString dir = QString::fromStdString(SimMount::scratchDir());
        const std::vector<uint8_t> image = zsim::makeTestImage(0, kPrgBytes, kChrBytes);
        QVERIFY(writeBinaryFile(dir.toStdString() + "/cart.nes", image));
        const std::vector<uint8_t> older(100, 0x5A);
        const std::string target = (dir + "/" + saved).toStdString();
        if (olderFile) QVERIFY(writeBinaryFile(target, older));
        SimMount sim({"--cart", dir.toStdString() + "/cart.nes"});
        REQUIRE_SIM(sim);

        MainTab tab;
        tab.show();
        tab.settingsPanel()->selectMmcType(0);
        tab.settingsPanel()->selectPrgSize(kPrgBytes);
        tab.settingsPanel()->selectChrSize(kChrBytes);
        User user(dir + "/" + typed, QMessageBox::StandardButton(answer));
        QTest::mouseClick(tab.dumpButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.jobRunning(), kJobTimeoutMs);

        QCOMPARE(user.dialogs, 1);
        QCOMPARE(user.questions.size(), asked ? 1 : 0);
        if (asked) QVERIFY2(user.questions[0].contains(saved), qPrintable(user.questions[0]));
        const std::vector<uint8_t> file = readBinaryFile(target);
        if (dumped) {
            QCOMPARE(file.size(), image.size());
            QVERIFY(std::equal(file.begin() + 16, file.end(), image.begin() + 16));
            QVERIFY(logEntries(tab.console()).contains(">Success!"));
        } else {
            QVERIFY(file == older);
            QVERIFY(!logEntries(tab.console()).contains(">Success!"));
        }
        // The name as typed stays unused when the extension was added.
        if (saved != typed) QVERIFY(!QFileInfo::exists(dir + "/" + typed));
    }
};

NORVO_UI_TEST_MAIN(SaveDialogTest)
#include "tst_savedialog.moc"
