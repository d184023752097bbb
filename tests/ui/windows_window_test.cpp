// SPDX-License-Identifier: GPL-3.0-or-later
// The window on Windows' own platform plugin, run by tools/wine-check.sh under
// Xvfb with the virtual device on a removable wine drive: Info on the
// (catalogued) demo cartridge fills the settings, and a screenshot of the
// screen goes into the artifacts.
//
//   NORVO_TEST_CART       the cartridge image the device holds
//   NORVO_TEST_ARTIFACTS  the folder for the screenshot
#include "uitest.h"

#include "app/tabdialog.h"
#include "cartdb/lookup.h"
#include "records/crc32.h"
#include "ui/maintab.h"
#include "ui/settings.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kHeader = 16;
constexpr int kLastBank = 8192;

} // namespace

class WindowsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void runsOnTheWindowsPlatform() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
    }

    void infoFillsTheSettings() {
        QFile cart(qEnvironmentVariable("NORVO_TEST_CART"));
        QVERIFY2(cart.open(QIODevice::ReadOnly), qPrintable(cart.fileName()));
        const QByteArray image = cart.readAll();
        QVERIFY(image.size() > kHeader + kLastBank);
        const int prgSize = (uint8_t(image[4]) * 16384);
        const uint8_t* lastBank =
            reinterpret_cast<const uint8_t*>(image.constData()) + kHeader + prgSize - kLastBank;
        CartridgeInfo expected{};
        QVERIFY(lookupCartridge(crc32(lastBank, kLastBank), &expected) != 0);

        TabDialog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kUiWaitMs));
        MainTab* tab = window.mainTab();
        QTest::mouseClick(tab->infoButton(), Qt::LeftButton);
        const QString log = logEntries(tab->console()).join(QLatin1Char('\n'));
        QVERIFY2(log.contains(QStringLiteral("Title: ") + QString::fromUtf16(expected.name)),
                 qPrintable(log));
        Settings* settings = tab->settingsPanel();
        QCOMPARE(settings->getMmcType(), int(expected.mapper));
        QCOMPARE(settings->getPrgSize(), int(expected.prgSize));
        QCOMPARE(settings->getChrSize(), int(expected.chrSize));
        QCOMPARE(settings->getMirType(), int(expected.mirroring));

        // The screen, not the widget: the title bar and the platform's own
        // drawing are what this run is about.
        QTest::qWait(200);
        const QPixmap shot = window.screen()->grabWindow(0);
        QVERIFY(!shot.isNull());
        const QDir dir(qEnvironmentVariable("NORVO_TEST_ARTIFACTS"));
        QVERIFY(dir.mkpath(QStringLiteral(".")));
        QVERIFY(shot.save(dir.filePath(QStringLiteral("windows-info.png"))));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("fusion"));
    WindowsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "windows_window_test.moc"
