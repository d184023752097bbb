// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tabdialog.h"

#include "ui/firmwareupdatetab.h"
#include "ui/maintab.h"
#include "ui/tababout.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Long enough for a transfer to notice the abort between two device
// transactions, short enough that a hung device does not hold the window.
constexpr unsigned long kStopWaitMs = 3000;
// Room for the window's title bar, which the free area of a screen includes.
constexpr int kTitleBarAllowance = 32;

bool askBeforeClosing(QWidget* parent) {
    const auto answer = QMessageBox::question(
        parent, TabDialog::tr("Job running"),
        TabDialog::tr("A cartridge job is still running. Closing now stops it, and a cartridge "
                      "being written is left half written.\nClose anyway?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

} // namespace

QFont interfaceFont(const QFont& platformFont) {
#ifdef _WIN32
    QFont font(platformFont);
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"),
                      QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
#else
    return platformFont;
#endif
}

QString buildDate() {
    return QStringLiteral(__DATE__);
}

TabDialog::TabDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("ZA Voziro 3.0 build - ") + buildDate());
    tabWidget = new QTabWidget;
    fcTab = new MainTab;
    tabWidget->addTab(fcTab, tr("FC"));
    tabWidget->addTab(new FirmwareUpdateTab, tr("Update"));
    tabWidget->addTab(new TabAbout, tr("About"));
    auto* layout = new QVBoxLayout;
    layout->addWidget(tabWidget);
    setLayout(layout);
    // From the tab bar into the tab's own order; Info first, so that Enter
    // identifies the cartridge right away.
    // The bar itself, not the tab widget: Qt puts what follows a compound
    // widget after its last child, the last tab's.
    if (auto* bar = tabWidget->findChild<QTabBar*>())
        setTabOrder(bar, fcTab->firstInKeyboardOrder());
    fcTab->infoButton()->setFocus();
    // The first size is what the tabs ask for, within the screen's free area
    // less a title bar. Qt's own choice stops at two thirds of the screen,
    // which at a large scale leaves the log a few lines.
    const QSize free = screen()->availableGeometry().size() - QSize(0, kTitleBarAllowance);
    resize(sizeHint().boundedTo(free).expandedTo(minimumSizeHint()));
    confirmClose = askBeforeClosing;
}

void TabDialog::reject() {
    // The cartridge is being written: the window closes once the job has
    // finished writing and checking it, which its log line says.
    if (fcTab->jobWriting()) {
        if (closing) return;
        closing = true;
        fcTab->finishWritingThen([this] { QDialog::reject(); });
        return;
    }
    if (fcTab->jobRunning()) {
        if (!confirmClose(this)) return;
        fcTab->stopJob(kStopWaitMs);
    }
    QDialog::reject();
}
