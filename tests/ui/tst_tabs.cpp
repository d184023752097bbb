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

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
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
#else
        const char* const qtLinkage = "Qt: LGPL-3.0, linked dynamically";
#endif
        for (const char* notice :
             {"GPL-3.0-or-later, without any warranty", "Squirrel: MIT licence", qtLinkage,
              "No-Intro names under CC BY-SA 4.0, shared alike", "MAME CC0-1.0",
              "Nestopia GPL-2.0-or-later", "famicom-soft-list MIT"})
            QVERIFY2(inLayoutOrder[2].contains(QLatin1String(notice)), notice);
        // The file this copy has: here the build tree's, beside the test.
        const QString inFull = licenceFile(QCoreApplication::applicationDirPath());
        QVERIFY2(QFileInfo(inFull).isFile(), qPrintable(inFull));
        QVERIFY(inLayoutOrder[2].endsWith("Every licence in full: " + inFull));
        QVERIFY(inLayoutOrder[3].startsWith("Web site: <a href=\"https://"));
        QVERIFY(inLayoutOrder[4].startsWith("Email: <a href=\"mailto:"));
        QVERIFY(inLayoutOrder[5].startsWith("This program and device, called set, enables to:\n"));
        QVERIFY(inLayoutOrder[5].endsWith("  (rewritable cartridge required).\n"));
        for (int i : {3, 4})
            QVERIFY(
                qobject_cast<QLabel*>(group->layout()->itemAt(i)->widget())->openExternalLinks());
    }

    // The licence file named is the one this copy has, by where it runs.
    void licenceFileIsTheOneThisCopyHas_data() {
        QTest::addColumn<QStringList>("files"); // made under the root
        QTest::addColumn<QString>("expected");  // relative to the root
        const QString installed = "share/doc/norvo/copyright";
        QTest::newRow("installed package") << QStringList{installed} << installed;
        QTest::newRow("build tree") << QStringList{"lib/norvo/copyright"} << "lib/norvo/copyright";
        QTest::newRow("Windows installer")
            << QStringList{"lib/norvo/NOTICE.txt", "lib/norvo/copyright"} << "lib/norvo/NOTICE.txt";
#ifdef _WIN32
        QTest::newRow("none: the packaged place") << QStringList{} << "lib/norvo/NOTICE.txt";
#else
        QTest::newRow("none: the packaged place") << QStringList{} << installed;
#endif
    }
    void licenceFileIsTheOneThisCopyHas() {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("lib/norvo"));
        for (const QString& name : files) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(name).path()));
            QVERIFY(QFile(root.filePath(name)).open(QIODevice::WriteOnly));
        }
        QCOMPARE(licenceFile(root.filePath("lib/norvo")),
                 QDir::toNativeSeparators(root.filePath(expected)));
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

    // Tab walks the main tab as it is laid out, from the tab bar back to it;
    // Info has the focus at start, so Enter identifies the cartridge.
    void keyboardFollowsTheLayout() {
        TabDialog window;
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        MainTab* tab = window.mainTab();
        Settings* s = tab->settingsPanel();
        QCOMPARE(QApplication::focusWidget(), tab->infoButton());

        QTabBar* bar = window.tabs()->findChild<QTabBar*>();
        QVERIFY(bar);
        bar->setFocus();
        // Cancel is disabled while no job runs, so it is passed over.
        const QList<QWidget*> expected = {s->mmcList(),       s->mirList(),
                                          s->prgList(),       s->chrList(),
                                          s->ramList(),       s->oldAdapterBox(),
                                          s->readTwiceBox(),  tab->infoButton(),
                                          tab->dumpButton(),  tab->readRamButton(),
                                          tab->flashButton(), tab->writeRamButton(),
                                          tab->console(),     bar};
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY2(now == expected[i],
                     qPrintable(QStringLiteral("step %1: %2")
                                    .arg(i)
                                    .arg(now ? QString::fromLatin1(now->metaObject()->className()) +
                                                   QString::number(expected.indexOf(now))
                                             : "none")));
        }

        tab->infoButton()->setFocus();
        const int before = logEntries(tab->console()).size();
        QTest::keyClick(tab->infoButton(), Qt::Key_Return);
        QVERIFY(logEntries(tab->console()).size() > before);
    }

    // The five operation buttons and Cancel each have an Alt key, none taken
    // twice on the tab in any language.
    void mnemonicsAreUniquePerLanguage_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << QString();
        QTest::newRow("Japanese") << "di3_jpn.qm";
        QTest::newRow("Chinese") << "di3_chs.qm";
    }
    void mnemonicsAreUniquePerLanguage() {
        QFETCH(QString, file);
        QTranslator translator;
        if (!file.isEmpty()) {
            QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/" + file));
            QCoreApplication::installTranslator(&translator);
        }
        TabDialog window;
        QCoreApplication::removeTranslator(&translator);
        MainTab* tab = window.mainTab();
        for (QPushButton* button : {tab->infoButton(), tab->dumpButton(), tab->readRamButton(),
                                    tab->flashButton(), tab->writeRamButton(), tab->cancelButton()})
            QVERIFY2(!QKeySequence::mnemonic(button->text()).isEmpty(), qPrintable(button->text()));
        // Every other text on the tab and the tab labels may take a key too.
        QStringList texts;
        for (QAbstractButton* button : tab->findChildren<QAbstractButton*>())
            texts << button->text();
        for (QLabel* label : tab->findChildren<QLabel*>())
            texts << label->text();
        for (int i = 0; i < window.tabs()->count(); ++i)
            texts << window.tabs()->tabText(i);
        QMap<QKeySequence, QString> taken;
        for (const QString& text : texts) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty()) continue;
            QVERIFY2(!taken.contains(key),
                     qPrintable(QStringLiteral("%1 and %2").arg(taken.value(key), text)));
            taken.insert(key, text);
        }
    }

    // Windows gets a sans-serif interface font by name, at the system's
    // size; elsewhere the desktop's font stays.
    void interfaceFontIsSansSerif() {
        const QFont platform(QStringLiteral("Some Serif Face"), 11);
        const QFont chosen = interfaceFont(platform);
        QCOMPARE(chosen.pointSize(), 11);
#ifdef _WIN32
        QCOMPARE(chosen.families().value(0), QStringLiteral("Segoe UI"));
        // One of the named faces is there, so the serif fallback is not taken
        // (a platform without a font database, as offscreen under wine,
        // resolves none).
        if (!QFontDatabase().families().isEmpty())
            QVERIFY2(chosen.families().contains(QFontInfo(chosen).family()),
                     qPrintable(QFontInfo(chosen).family()));
#else
        QCOMPARE(chosen, platform);
#endif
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
