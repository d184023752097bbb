// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitest.h"

#include "app/startup.h"
#include "app/tabdialog.h"
#include "jobs/famicomthread.h"
#include "ui/firmwareupdatetab.h"
#include "ui/maintab.h"
#include "ui/settings.h"
#include "ui/tababout.h"
#include "ui/updatethread.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

const QString kPressLine = QStringLiteral("Press \"Update Firmware\" to update firmware.");
// The tab does not update the firmware, and says so: no success line.
const QStringList kOneUpdate = {"Starting update firmware , pelase wait...",
                                "This version of Norvo Driver does not update the reader's "
                                "firmware: nothing was changed on the reader.",
                                kRule};

QStringList methodsOf(const QMetaObject& meta, QMetaMethod::MethodType type) {
    QStringList names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == type)
            names << QString::fromLatin1(meta.method(i).methodSignature());
    return names;
}

} // namespace

class TabsTest : public QObject {
    Q_OBJECT
  private slots:
    void updateTabStartsWithItsPrompt() {
        FirmwareUpdateTab tab;
        QCOMPARE(logEntries(tab.console()), QStringList{kPressLine});
        QCOMPARE(tab.progressBar()->maximum(), 1);
        QCOMPARE(tab.progressBar()->value(), 0);
        QCOMPARE(tab.updateButton()->text(), QStringLiteral("Update Firmware"));
    }

    void eachUpdatePressLogsOneCompleteGroup_data() {
        QTest::addColumn<int>("presses");
        QTest::newRow("one press") << 1;
        QTest::newRow("two presses") << 2;
        QTest::newRow("three presses") << 3;
    }
    void eachUpdatePressLogsOneCompleteGroup() {
        QFETCH(int, presses);
        FirmwareUpdateTab tab;
        tab.show();
        QStringList expected{kPressLine};
        for (int i = 0; i < presses; ++i) {
            // The next press comes as soon as the button is back, possibly
            // while run() is still returning.
            QTRY_VERIFY_WITH_TIMEOUT(tab.updateButton()->isEnabled(), kUiWaitMs);
            QTest::mouseClick(tab.updateButton(), Qt::LeftButton);
            QVERIFY(!tab.updateButton()->isEnabled());
            expected << kOneUpdate;
        }
        QTRY_VERIFY_WITH_TIMEOUT(tab.updateButton()->isEnabled(), kUiWaitMs);
        QCOMPARE(logEntries(tab.console()), expected);
        QCOMPARE(tab.progressBar()->value(), 0);
        QCOMPARE(tab.progressBar()->maximum(), 1);
    }

    void updateOutcomeOfAnotherValueShowsOnlyTheRule() {
        FirmwareUpdateTab tab;
        tab.setEnabledButtons(false);
        tab.setProgress(1, 1);
        tab.print_error(2);
        QCOMPARE(logEntriesAfter(tab.console(), 1), QStringList{kRule});
        QVERIFY(tab.updateButton()->isEnabled());
        QCOMPARE(tab.progressBar()->value(), 0);
        QCOMPARE(tab.progressBar()->maximum(), 1);
    }

    void aboutLabelsAreInOrderInOneGroupBox() {
        TabAbout tab;
        QCOMPARE(tab.windowTitle(), QStringLiteral("About"));
        QGroupBox* group = tab.groupBox();
        QCOMPARE(group->title(), QStringLiteral("Norvo Cartridge Driver/Dumper"));
        QCOMPARE(tab.findChildren<QGroupBox*>().size(), 1);
        const QList<QLabel*> labels = group->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 6);
        QCOMPARE(tab.findChildren<QLabel*>().size(), 6);
        QStringList inLayoutOrder;
        for (int i = 0; i < group->layout()->count(); ++i)
            inLayoutOrder << qobject_cast<QLabel*>(group->layout()->itemAt(i)->widget())->text();
        QCOMPARE(inLayoutOrder.size(), 6);
        QVERIFY(inLayoutOrder[0].startsWith("* Squirrel 3.1 stable\n"));
        QVERIFY(inLayoutOrder[0].contains("Alberto Demichelis"));
        // The Qt that runs the program, not the one it was first built with.
        QVERIFY(inLayoutOrder[0].contains("\n\n* Qt " + QString::fromLatin1(qVersion()) + "\n"));
        QVERIFY(inLayoutOrder[0].contains("The Qt Company Ltd."));
        QCOMPARE(inLayoutOrder[1], QStringLiteral("ZU Vidozuvur Ivarov"));
        QVERIFY(inLayoutOrder[2].contains(QRegularExpression("^Copyright.*\\d{4}-\\d{4}\n\\S")));
        // The licences as packaging/copyright states them.
        // Qt is linked in statically on Windows, and the notices file ships
        // beside the program there.
#ifdef _WIN32
        const char* const qtLinkage = "Qt: LGPL-3.0, linked in";
        const char* const inFull = "NOTICE.txt beside the program";
#else
        const char* const qtLinkage = "Qt: LGPL-3.0, linked dynamically";
        const char* const inFull = "/usr/share/doc/norvo/copyright";
#endif
        for (const char* notice :
             {"GPL-3.0-or-later, without any warranty", "Squirrel: MIT licence", qtLinkage,
              "No-Intro names under CC BY-SA 4.0, shared alike", "MAME CC0-1.0",
              "Nestopia GPL-2.0-or-later", "famicom-soft-list MIT", inFull})
            QVERIFY2(inLayoutOrder[2].contains(QLatin1String(notice)), notice);
        QVERIFY(inLayoutOrder[3].startsWith("Web site: <a href=\"https://"));
        QVERIFY(inLayoutOrder[4].startsWith("Email: <a href=\"mailto:"));
        QVERIFY(inLayoutOrder[5].startsWith("This program and device, called set, enables to:\n"));
        QVERIFY(inLayoutOrder[5].endsWith("  (rewritable cartridge required).\n"));
        for (int i : {3, 4})
            QVERIFY(
                qobject_cast<QLabel*>(group->layout()->itemAt(i)->widget())->openExternalLinks());
    }

    void mainWindowHasItsTabsInOrderAndTheBuildDate() {
        TabDialog window;
        QTabWidget* tabs = window.tabs();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("FC"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Update"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("About"));
        QVERIFY(qobject_cast<MainTab*>(tabs->widget(0)));
        QVERIFY(qobject_cast<FirmwareUpdateTab*>(tabs->widget(1)));
        QVERIFY(qobject_cast<TabAbout*>(tabs->widget(2)));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(window.windowTitle(), "ZA Voziro 3.0 build - " + buildDate());
        // "Jan  3 2020": a blank pads a one-digit day.
        QVERIFY(
            QRegularExpression("^[A-Z][a-z]{2} [ 123]\\d \\d{4}$").match(buildDate()).hasMatch());
    }

    void translationReplacesTheTitleButKeepsTheDate_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("Japanese") << "di3_jpn.qm";
        QTest::newRow("Chinese") << "di3_chs.qm";
    }
    void translationReplacesTheTitleButKeepsTheDate() {
        QFETCH(QString, file);
        QTranslator translator;
        QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/" + file));
        QCoreApplication::installTranslator(&translator);
        TabDialog window;
        QCoreApplication::removeTranslator(&translator);
        const QString prefix = translator.translate("TabDialog", "ZA Voziro 3.0 build - ");
        QVERIFY(!prefix.isEmpty());
        QVERIFY(prefix != QStringLiteral("ZA Voziro 3.0 build - "));
        QCOMPARE(window.windowTitle(), prefix + buildDate());
        QVERIFY(window.tabs()->tabText(1) != QStringLiteral("Update"));
    }

    void localeChoosesOneTranslationFile_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        const QStringList all{"di3_chs.qm", "di3_jpn.qm", "di3_en.qm"};
        QTest::newRow("Japanese") << "ja_JP" << all << "/di3_jpn.qm";
        QTest::newRow("Japanese without its file")
            << "ja_JP" << QStringList{"di3_chs.qm", "di3_en.qm"} << "";
        QTest::newRow("Chinese, China") << "zh_CN" << all << "/di3_chs.qm";
        QTest::newRow("Chinese, Taiwan") << "zh_TW" << all << "/di3_chs.qm";
        QTest::newRow("Chinese, Hong Kong") << "zh_Hant_HK" << all << "/di3_chs.qm";
        QTest::newRow("Chinese without its file") << "zh_CN" << QStringList{"di3_jpn.qm"} << "";
        QTest::newRow("English") << "en_US" << all << "/di3_en.qm";
        QTest::newRow("German") << "de_DE" << all << "/di3_en.qm";
        QTest::newRow("German without the English file")
            << "de_DE" << QStringList{"di3_jpn.qm"} << "";
        QTest::newRow("no files at all") << "ja_JP" << QStringList{} << "";
    }
    void localeChoosesOneTranslationFile() {
        QFETCH(QString, locale);
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString& name : present) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString chosen = translationFileFor(QLocale(locale), dir.path());
        QCOMPARE(chosen, expected.isEmpty() ? QString() : dir.path() + expected);
    }

    // Connections by name and other code rely on these orders.
    void metaObjectsDeclareTheirMembersInOrder() {
        QCOMPARE(
            methodsOf(MainTab::staticMetaObject, QMetaMethod::Slot),
            (QStringList{"push_info()", "push_read_rom()", "push_read_ram()", "push_write_flash()",
                         "push_write_ram()", "info(QString)", "setProgress(int,int)",
                         "setEnabledButtons(bool)", "print_error(int)"}));
        QCOMPARE(methodsOf(FirmwareUpdateTab::staticMetaObject, QMetaMethod::Slot),
                 (QStringList{"push_update()", "info(QString)", "setEnabledButtons(bool)",
                              "setProgress(int,int)", "print_error(int)"}));
        QCOMPARE(methodsOf(UpdateThread::staticMetaObject, QMetaMethod::Signal),
                 (QStringList{"log(QString)", "set_progress(int,int)", "error(int)"}));
        QCOMPARE(methodsOf(Settings::staticMetaObject, QMetaMethod::Slot),
                 (QStringList{"setMmcType(int)", "setMirType(int)", "setChrSize(int)",
                              "setPrgSize(int)", "setRamSize(int)", "setCheck(int)",
                              "setReadTwice(int)", "getMmcType()", "getMirType()", "getPrgSize()",
                              "getChrSize()", "getRamSize()", "getCheckType()", "getPrgCRC()"}));
        QCOMPARE(TabAbout::staticMetaObject.methodCount(), QWidget::staticMetaObject.methodCount());
        QCOMPARE(TabDialog::staticMetaObject.methodCount(),
                 QDialog::staticMetaObject.methodCount());
    }

    void closingWithoutAJobAsksNothing() {
        TabDialog window;
        bool asked = false;
        window.confirmClose = [&asked](QWidget*) { return asked = true; };
        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QVERIFY(!asked);
    }
};

NORVO_UI_TEST_MAIN(TabsTest)
#include "tst_tabs.moc"
