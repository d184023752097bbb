// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/firmwareupdatetab.h"

#include "ui/console.h"
#include "ui/updatethread.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

FirmwareUpdateTab::FirmwareUpdateTab(QWidget* parent) : QWidget(parent) {
    log = new Console(this);
    progress = new QProgressBar(this);
    button = new QPushButton(tr("Update Firmware"), this);

    buttonBox = new QVBoxLayout;
    logBox = new QVBoxLayout;
    progressBox = new QHBoxLayout;
    mainBox = new QVBoxLayout;
    buttonBox->addWidget(button);
    logBox->addWidget(log);
    progressBox->addWidget(progress);
    mainBox->addLayout(buttonBox);
    mainBox->addLayout(logBox);
    mainBox->addLayout(progressBox);
    setLayout(mainBox);

    connect(button, &QPushButton::clicked, this, &FirmwareUpdateTab::push_update);
    thread = new UpdateThread;
    connect(thread, &UpdateThread::set_progress, this, &FirmwareUpdateTab::setProgress);
    connect(thread, &UpdateThread::error, this, &FirmwareUpdateTab::print_error);
    connect(thread, &UpdateThread::log, this, &FirmwareUpdateTab::info);

    progress->setMinimum(0);
    progress->setMaximum(1);
    progress->setValue(0);

    log->appendLine(tr("Press \"Update Firmware\" to update firmware."));
}

FirmwareUpdateTab::~FirmwareUpdateTab() {
    // run() only emits three signals, so it always ends promptly.
    thread->wait();
    delete thread;
}

void FirmwareUpdateTab::push_update() {
    button->setEnabled(false);
    // The outcome can arrive while run() is still returning; start() would
    // then be ignored and the press lost.
    thread->wait();
    thread->start(QThread::NormalPriority);
    log->appendLine(tr("Starting update firmware , pelase wait..."));
}

void FirmwareUpdateTab::info(QString text) {
    log->appendLine(text);
}

void FirmwareUpdateTab::setEnabledButtons(bool stan) {
    button->setEnabled(stan);
}

void FirmwareUpdateTab::setProgress(int ile, int max) {
    progress->setMinimum(0);
    progress->setMaximum(max);
    progress->setValue(ile);
}

void FirmwareUpdateTab::print_error(int err) {
    if (err == 0) log->appendLine(tr(">Operation failure."));
    if (err == 1) log->appendLine(tr(">Success!"));
    log->appendLine(QStringLiteral("<hr><br>"));
    progress->setMinimum(0);
    progress->setMaximum(1);
    progress->setValue(0);
    button->setEnabled(true);
}
