// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/cli/exitstatus.h"
#include "app/cli/interrupt.h"
#include "app/cli/options.h"
#include "app/cli/output.h"
#include "jobs/famicomthread.h"
#include "jobs/operations.h"

#include <QObject>

class SignalWatch;

// One run of the tool: the same steps as the window's button, in the same
// order, with the log on standard output.
class CliSession : public QObject {
    Q_OBJECT
  public:
    CliSession(const CliOptions& options, const QString& appDir);
    ~CliSession() override;

    // Runs the operation and returns the exit status.
    int run();

  private slots:
    void print_error(int err);
    void onInterrupt(int signalNumber);
    void onWorkerFinished();

  private:
    bool identify();
    int runInfo();
    // The steps of a job command before its preparation; each false after
    // saying why.
    bool outputsUsable();
    bool settingsTaken(const JobKindRow& operation);
    bool folderFileNamed(const JobKindRow& operation);
    int startJob(const JobKindRow& operation);
    // Runs the prepared job on the worker until its outcome; the exit status.
    int runWorker();

    CliOptions options;
    QString appDir;
    CliOutput output;
    FamicomThread job;
    SignalWatch* watch = nullptr;
    InterruptState interrupts;
    int outcomes = 0; // outcome signals received
    int finishes = 0; // worker runs finished
    bool searchFound = false;
    // The search read the cartridge through and no catalogue row matched (not
    // an empty slot, a device error or a stop).
    bool catalogueUnknown = false;
    int stopSignal = 0; // the signal whose stop was passed to the job
    int exitStatus = kExitFailure;
};
