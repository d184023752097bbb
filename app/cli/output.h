// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/cli/progressmeter.h"
#include "records/joblog.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// The tool's log on standard output, one line per line of text, and its
// live progress bar on standard error when that is a terminal.
class CliOutput : public QObject, public JobLog {
    Q_OBJECT
  public:
    explicit CliOutput(bool liveProgress, QObject* parent = nullptr);
    ~CliOutput() override;

    void line(const QString& text) override;
    void separator() override;

    // A message of the tool itself on standard error.
    void note(const QString& text);

    // Whether a progress bar is drawn (standard error is a terminal).
    bool showsProgress() const { return live; }

    // True when the last entry on standard output was the rule.
    bool endsWithRule() const { return ruleLast; }

    // Shows the bar until stopProgress(); `erasing` tells when the job waits
    // for a flash erase.
    void startProgress(std::function<bool()> erasing);
    void stopProgress();

  public slots:
    void setProgress(int ile, int max);

  private:
    void redraw();
    void clearBar();

    const bool live;
    ProgressMeter meter;
    QTimer redrawTimer;
    QElapsedTimer clock;
    QElapsedTimer eraseClock;
    std::function<bool()> erasing;
    bool barShown = false;
    bool ruleLast = false;
};

// The lines of one log entry: "\n", "\r\n" and a lone "\r" each end a line.
QStringList logLines(const QString& entry);

// The separator rule as a line of text.
extern const QString kSeparatorLine;
