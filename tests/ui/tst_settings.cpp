// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitest.h"

#include "jobs/famicomthread.h"
#include "jobs/operations.h"
#include "jobs/settingslists.h"
#include "ui/settings.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTranslator>

namespace {

enum Field { Mmc, Mir, Prg, Chr, Ram };

QComboBox* listOf(Settings& s, int field) {
    switch (field) {
    case Mmc:
        return s.mmcList();
    case Mir:
        return s.mirList();
    case Prg:
        return s.prgList();
    case Chr:
        return s.chrList();
    default:
        return s.ramList();
    }
}

int valueOf(Settings& s, int field) {
    switch (field) {
    case Mmc:
        return s.getMmcType();
    case Mir:
        return s.getMirType();
    case Prg:
        return s.getPrgSize();
    case Chr:
        return s.getChrSize();
    default:
        return s.getRamSize();
    }
}

// Picks the item with the given text the way a user does with the keyboard,
// one step at a time from the current item.
void pick(QComboBox* box, const QString& text) {
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    box->setFocus();
    while (box->currentIndex() < target)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > target)
        QTest::keyClick(box, Qt::Key_Up);
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
  private slots:
    void startsFromTheFixedInitialValues() {
        Settings s;
        QCOMPARE(s.title(), QStringLiteral("Settings"));
        QCOMPARE(s.mmcList()->count(), 256);
        QCOMPARE(s.mmcList()->itemText(255), QStringLiteral("255"));
        QCOMPARE(s.mmcList()->currentText(), QStringLiteral("0"));
        QCOMPARE(s.mirList()->currentText(), QStringLiteral("AUTO"));
        QCOMPARE(s.prgList()->currentText(), QStringLiteral("16 K"));
        QCOMPARE(s.chrList()->currentText(), QStringLiteral("NONE"));
        QCOMPARE(s.ramList()->currentText(), QStringLiteral("NONE"));
        QVERIFY(!s.oldAdapterBox()->isChecked());
        const SettingsRecord& r = s.record();
        QCOMPARE(r.mmcType, 0);
        QCOMPARE(r.mirType, 3);
        QCOMPARE(r.prgSize, 16384);
        QCOMPARE(r.chrSize, 0);
        QCOMPARE(r.ramSize, 0);
        QCOMPARE(r.oldAdapter, false);
        QCOMPARE(r.prgCrc, 0u);
    }

    void userPickStoresTheRowValue_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<int>("expected");
        QTest::newRow("mapper 4") << int(Mmc) << QStringList{"4"} << 4;
        QTest::newRow("VERTICAL") << int(Mir) << QStringList{"VERTICAL"} << 0;
        QTest::newRow("HORIZONTAL") << int(Mir) << QStringList{"HORIZONTAL"} << 1;
        QTest::newRow("back to AUTO") << int(Mir) << QStringList{"4-SCREEN", "AUTO"} << 3;
        QTest::newRow("4-SCREEN") << int(Mir) << QStringList{"4-SCREEN"} << 4;
        QTest::newRow("PRG 2048 K") << int(Prg) << QStringList{"2048 K"} << 2097152;
        QTest::newRow("PRG 128 K") << int(Prg) << QStringList{"128 K"} << 131072;
        QTest::newRow("CHR back to NONE") << int(Chr) << QStringList{"32 K", "NONE"} << 0;
        QTest::newRow("CHR 1024 K") << int(Chr) << QStringList{"1024 K"} << 1048576;
        QTest::newRow("RAM 8K") << int(Ram) << QStringList{"8K"} << 8192;
        QTest::newRow("RAM 32K") << int(Ram) << QStringList{"32K"} << 32768;
    }
    void userPickStoresTheRowValue() {
        QFETCH(int, field);
        QFETCH(QStringList, picks);
        QFETCH(int, expected);
        Settings s;
        s.show();
        for (const QString& text : picks)
            pick(listOf(s, field), text);
        QCOMPARE(valueOf(s, field), expected);
    }

    void choosingInCodeRunsNoSetSlot() {
        Settings s;
        s.prgList()->setCurrentIndex(7);
        s.mirList()->setCurrentIndex(2);
        QCOMPARE(s.getPrgSize(), 16384);
        QCOMPARE(s.getMirType(), 3);
    }

    // The mapper list opens as a list of about 20 rows with a scroll bar, not
    // a column of all 256; its rows keep their values and order.
    void mapperListOpensWithAScrollBar() {
        Settings s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s, kUiWaitMs));
        QComboBox* box = s.mmcList();
        QCOMPARE(box->count(), 256);
        for (int i = 0; i < box->count(); ++i)
            QCOMPARE(box->itemText(i), QString::number(i));
        box->showPopup();
        QAbstractItemView* view = box->view();
        QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), kUiWaitMs);
        const int rowHeight = view->sizeHintForRow(0);
        QVERIFY(rowHeight > 0);
        const int rowsShown = view->viewport()->height() / rowHeight;
        QVERIFY2(rowsShown >= 15 && rowsShown <= 25, qPrintable(QString::number(rowsShown)));
        QVERIFY(view->verticalScrollBar()->isVisible());
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        box->hidePopup();
        // The other lists are short and open whole.
        QComboBox* mirroring = s.mirList();
        mirroring->showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(mirroring->view()->isVisible(), kUiWaitMs);
        QVERIFY(!mirroring->view()->verticalScrollBar()->isVisible());
        mirroring->hidePopup();
    }

    void checkBoxFollowsTheUser() {
        Settings s;
        s.show();
        QTest::mouseClick(s.oldAdapterBox(), Qt::LeftButton);
        QCOMPARE(s.getCheckType(), true);
        QTest::mouseClick(s.oldAdapterBox(), Qt::LeftButton);
        QCOMPARE(s.getCheckType(), false);
        s.setCheck(Qt::Checked);
        s.setCheck(Qt::PartiallyChecked);
        QCOMPARE(s.getCheckType(), false);
    }

    // "Read twice" starts cleared and goes into the record the jobs copy.
    void readTwiceFollowsTheUser() {
        Settings s;
        s.show();
        QVERIFY(!s.readTwiceBox()->isChecked());
        QCOMPARE(s.record().readTwice, false);
        // On the box itself: the widget is wider than its short text.
        const QPoint box(4, s.readTwiceBox()->height() / 2);
        QTest::mouseClick(s.readTwiceBox(), Qt::LeftButton, {}, box);
        QCOMPARE(s.record().readTwice, true);
        QCOMPARE(s.record().oldAdapter, false);
        QTest::mouseClick(s.readTwiceBox(), Qt::LeftButton, {}, box);
        QCOMPARE(s.record().readTwice, false);
    }

    // Each case starts from the initial state; `expected` is the value the
    // record holds afterwards and `text` the item the list shows.
    void selectByValue_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("argument");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("text");
        QTest::newRow("PRG size missing from the list") << int(Prg) << 147456 << 16384 << "16 K";
        QTest::newRow("PRG 256 K") << int(Prg) << 262144 << 262144 << "256 K";
        QTest::newRow("CHR 8 K") << int(Chr) << 8192 << 8192 << "8 K";
        QTest::newRow("CHR size missing") << int(Chr) << 12288 << 0 << "NONE";
        QTest::newRow("mirroring code 2 is unused") << int(Mir) << 2 << 3 << "AUTO";
        QTest::newRow("mirroring vertical") << int(Mir) << 0 << 0 << "VERTICAL";
        QTest::newRow("mirroring four-screen") << int(Mir) << 4 << 4 << "4-SCREEN";
        QTest::newRow("RAM 8K") << int(Ram) << 8192 << 8192 << "8K";
        QTest::newRow("RAM 1K missing") << int(Ram) << 1024 << 0 << "NONE";
        QTest::newRow("mapper 4") << int(Mmc) << 4 << 4 << "4";
        QTest::newRow("mapper 66") << int(Mmc) << 66 << 66 << "66";
    }
    void selectByValue() {
        QFETCH(int, field);
        QFETCH(int, argument);
        QFETCH(int, expected);
        QFETCH(QString, text);
        Settings s;
        QSignalSpy activated(listOf(s, field), QOverload<int>::of(&QComboBox::activated));
        switch (field) {
        case Mmc:
            s.selectMmcType(argument);
            break;
        case Mir:
            s.selectMirType(argument);
            break;
        case Prg:
            s.selectPrgSize(argument);
            break;
        case Chr:
            s.selectChrSize(argument);
            break;
        default:
            s.selectRamSize(argument);
            break;
        }
        QCOMPARE(valueOf(s, field), expected);
        QCOMPARE(listOf(s, field)->currentText(), text);
        QCOMPARE(activated.count(), 0);
    }

    void selectKeepsAnEarlierChoiceWhenTheValueIsMissing() {
        Settings s;
        s.selectMirType(1);
        s.selectMirType(2);
        QCOMPARE(s.getMirType(), 1);
        QCOMPARE(s.mirList()->currentText(), QStringLiteral("HORIZONTAL"));
    }

    // The lists show the table names in every language, and the log's
    // settings line uses the same words; the labels around them are
    // translated.
    void listTextsAreTheTableNamesInEveryLanguage_data() {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("mmcLabel");
        QTest::newRow("English") << QString() << "MMC TYPE:";
        QTest::newRow("Japanese") << "di3_jpn.qm"
                                  << "MMC タイプ:";
        QTest::newRow("Chinese") << "di3_chs.qm"
                                 << "MMC 类型：";
    }
    void listTextsAreTheTableNamesInEveryLanguage() {
        QFETCH(QString, translation);
        QFETCH(QString, mmcLabel);
        QTranslator translator;
        if (!translation.isEmpty()) {
            QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/" + translation));
            QCoreApplication::installTranslator(&translator);
        }
        Settings s;
        const struct {
            QComboBox* box;
            const ValueList& list;
        } lists[] = {{s.mirList(), kMirroringList},
                     {s.prgList(), kPrgSizeList},
                     {s.chrList(), kChrSizeList},
                     {s.ramList(), kRamSizeList}};
        for (const auto& l : lists) {
            QCOMPARE(size_t(l.box->count()), l.list.count);
            for (size_t i = 0; i < l.list.count; ++i)
                QCOMPARE(l.box->itemText(int(i)), QString::fromLatin1(l.list.rows[i].name));
        }
        QCOMPARE(s.findChildren<QLabel*>().first()->text(), mmcLabel);

        FamicomThread job;
        job.settings.mmcType = 4;
        job.settings.prgSize = 131072;
        job.settings.chrSize = 0;
        job.settings.mirType = 3;
        job.settings.ramSize = 0;
        const QString entry = entryLine(jobKindRow(kJobDump), job);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(entry.contains(QStringLiteral("128 K")) &&
                     entry.contains(QStringLiteral("AUTO")) &&
                     entry.count(QStringLiteral("NONE")) == 2,
                 qPrintable(entry));
        // The Chinese line names the mapper as the panel's label does.
        if (translation == QLatin1String("di3_chs.qm"))
            QVERIFY2(!entry.contains(QStringLiteral("mapper")), qPrintable(entry));
    }

    void prgCrcIsReadBackAsTheStoredBits() {
        Settings s;
        s.setPrgCrc(0xB4293435u);
        QCOMPARE(static_cast<uint32_t>(s.getPrgCRC()), 0xB4293435u);
        QCOMPARE(s.record().prgCrc, 0xB4293435u);
    }
};

NORVO_UI_TEST_MAIN(SettingsTest)
#include "tst_settings.moc"
