// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitest.h"

#include "app/tabdialog.h"
#include "ui/maintab.h"

#include <QDir>
#include <QFontInfo>
#include <QPixmap>
#include <QTabWidget>
#include <QTranslator>

// Pictures of every tab for a person to look at, at the scale the
// environment sets (QT_SCALE_FACTOR).
class ScreenshotTest : public QObject {
    Q_OBJECT
  private slots:
    void logFontIsARealMonospaceFont() {
        MainTab tab;
        const QFontInfo info(tab.console()->font());
        QVERIFY2(info.fixedPitch(), qPrintable(info.family()));
    }

    void everyTabFitsItsContentAndIsSaved_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("translation");
        const char* const tabs[] = {"fc", "update", "about"};
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s", tabs[i]) << i << QString();
            QTest::addRow("%s-ja", tabs[i]) << i << QStringLiteral("di3_jpn.qm");
            QTest::addRow("%s-zh", tabs[i]) << i << QStringLiteral("di3_chs.qm");
        }
    }
    void everyTabFitsItsContentAndIsSaved() {
        QFETCH(int, index);
        QFETCH(QString, translation);
        QTranslator translator;
        if (!translation.isEmpty()) {
            QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/" + translation));
            QCoreApplication::installTranslator(&translator);
        }
        TabDialog window;
        QCoreApplication::removeTranslator(&translator);
        window.tabs()->setCurrentIndex(index);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kUiWaitMs));
        logEntries(window.mainTab()->console());
        QWidget* page = window.tabs()->widget(index);
        // The window follows the layouts: nothing is squeezed below its hint.
        QVERIFY(page->width() >= page->minimumSizeHint().width());
        QVERIFY(page->height() >= page->minimumSizeHint().height());

        const QPixmap shot = window.grab();
        QVERIFY(!shot.isNull());
        const QString scale = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")
                                  ? QStringLiteral("1")
                                  : qEnvironmentVariable("QT_SCALE_FACTOR");
        QDir dir(QStringLiteral(NORVO_ARTIFACT_DIR));
        QVERIFY(dir.mkpath(QStringLiteral(".")));
        const QString name =
            QStringLiteral("%1-x%2.png").arg(QString::fromLatin1(QTest::currentDataTag()), scale);
        QVERIFY(shot.save(dir.filePath(name)));
    }
};

NORVO_UI_TEST_MAIN(ScreenshotTest)
#include "tst_screenshots.moc"
