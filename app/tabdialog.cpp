// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tabdialog.h"

#include "ui/firmwareupdatetab.h"
#include "ui/maintab.h"
#include "ui/tababout.h"

#include <QMessageBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Long enough for a transfer to notice the abort between two device
// transactions, short enough that a hung device does not hold the window.
constexpr unsigned long kStopWaitMs = 3000;

bool askBeforeClosing(QWidget* parent) {
    const auto answer = QMessageBox::question(
        parent, TabDialog::tr("Job running"),
        TabDialog::tr("A cartridge job is still running. Closing now stops it, and a cartridge "
                      "being written is left half written.\nClose anyway?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

} // namespace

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
