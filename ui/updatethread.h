// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QThread>

// The firmware-update worker. The device's firmware is not replaced by this
// program: every run says so at once, with an outcome that is neither a
// success nor a failure (kFirmwareNotUpdated).
constexpr int kFirmwareNotUpdated = 2;

class UpdateThread : public QThread {
    Q_OBJECT
  public:
    using QThread::QThread;

  signals:
    void log(QString text);
    void set_progress(int ile, int max);
    void error(int err);

  protected:
    void run() override;
};
