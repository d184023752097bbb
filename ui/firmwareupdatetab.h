// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Console;
class QBoxLayout;
class QProgressBar;
class QPushButton;
class UpdateThread;

// The "Update" tab: one button, a log and a progress bar driven by its worker.
class FirmwareUpdateTab : public QWidget {
    Q_OBJECT
  public:
    explicit FirmwareUpdateTab(QWidget* parent = nullptr);
    ~FirmwareUpdateTab() override;

    Console* console() const { return log; }
    QProgressBar* progressBar() const { return progress; }
    QPushButton* updateButton() const { return button; }
    UpdateThread* worker() const { return thread; }

  public slots:
    void push_update();
    void info(QString text);
    void setEnabledButtons(bool stan);
    void setProgress(int ile, int max);
    void print_error(int err);

  private:
    Console* log;
    QProgressBar* progress;
    QPushButton* button;
    QBoxLayout* buttonBox;
    QBoxLayout* logBox;
    QBoxLayout* progressBox;
    QBoxLayout* mainBox;
    UpdateThread* thread;
};
