// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitest.h"

#include "app/tabdialog.h"
#include "ui/maintab.h"

#include <QDir>
#include <QFontInfo>
#include <QPixmap>
#include <QTabWidget>
#include <QTranslator>

namespace {
// A title bar at most this tall, in the window's own units.
constexpr int kTitleBar = 32;
} // namespace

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

    // At its first size the window, title bar included, fits a full-HD
    // screen at the scale the environment sets, with ten lines of log; it
    // can be made as small as its content allows and no smaller.
    void windowFitsAFullHdScreenWithTenLogLines_data() {
        QTest::addColumn<QString>("translation");
        QTest::newRow("en") << QString();
        QTest::newRow("ja") << QStringLiteral("di3_jpn.qm");
        QTest::newRow("zh") << QStringLiteral("di3_chs.qm");
    }
    void windowFitsAFullHdScreenWithTenLogLines() {
        QFETCH(QString, translation);
        // The offscreen platform's default font is 12 points, larger than
        // the one any desktop sets; a display's own is taken as it is.
        const QFont before = QApplication::font();
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        QTranslator translator;
        if (!translation.isEmpty()) {
            QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/" + translation));
            QCoreApplication::installTranslator(&translator);
        }
        TabDialog window;
        QCoreApplication::removeTranslator(&translator);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kUiWaitMs));
        window.resize(window.sizeHint());
        QTRY_COMPARE_WITH_TIMEOUT(window.size(), window.sizeHint(), kUiWaitMs);
        const qreal scale = window.devicePixelRatioF();
        const QSize onScreen = (window.size() + QSize(0, kTitleBar)) * scale;
        QVERIFY2(onScreen.width() <= 1920 && onScreen.height() <= 1080,
                 qPrintable(QStringLiteral("%1x%2").arg(onScreen.width()).arg(onScreen.height())));
        Console* log = window.mainTab()->console();
        const int lines = log->viewport()->height() / log->fontMetrics().lineSpacing();
        QVERIFY2(lines >= 10, qPrintable(QString::number(lines)));

        window.resize(1, 1);
        QTRY_COMPARE_WITH_TIMEOUT(window.size(), window.minimumSizeHint(), kUiWaitMs);
        QVERIFY(window.minimumSizeHint().height() < window.sizeHint().height());
        QApplication::setFont(before);
    }

    // The bar after a job that failed half way, for a person to look at.
    void barAfterAJobIsSaved() {
        TabDialog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kUiWaitMs));
        MainTab* tab = window.mainTab();
        tab->setProgress(5, 10);
        tab->print_error(0);
        tab->console()->flush();
        QDir dir(QStringLiteral(NORVO_ARTIFACT_DIR));
        QVERIFY(dir.mkpath(QStringLiteral(".")));
        const QString scale = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")
                                  ? QStringLiteral("1")
                                  : qEnvironmentVariable("QT_SCALE_FACTOR");
        QVERIFY(window.grab().save(dir.filePath(QStringLiteral("fc-failed-x%1.png").arg(scale))));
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
        // Every log as it will look: the Update tab's has its line too.
        for (Console* log : window.findChildren<Console*>())
            log->flush();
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
