// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <deque>

// The time a transfer still needs, from the progress reports of the last few
// seconds: a board that reads PRG and CHR at different speeds is followed,
// and the start of a job, before the rate settles, tells nothing yet.
class TimeLeft {
  public:
    void reset();
    // `done` of `total` units at `atMs` milliseconds into the job.
    void sample(qint64 atMs, qint64 done, qint64 total);
    // Whole seconds left, rounded up; -1 while the job has not run long
    // enough to tell or nothing moves.
    qint64 seconds() const;

  private:
    struct Point {
        qint64 atMs;
        qint64 done;
    };
    std::deque<Point> window;
    qint64 firstMs = -1;
    qint64 total = 0;
};

// "0:42", "12:05", "1:02:03".
QString durationText(qint64 seconds);
