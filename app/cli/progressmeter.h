// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <deque>

// Turns the worker's progress reports into a one-line bar with bytes, rate
// and time left. Times are milliseconds of a monotonic clock.
class ProgressMeter {
  public:
    void sample(int64_t atMs, int64_t done, int64_t total);
    void reset();

    // Bytes per second over the last few seconds; negative while unknown.
    double rate() const;

    // The bar line, at most `width` characters. `eraseMs` >= 0 means the job
    // is waiting for a flash erase that has lasted that long.
    QString render(int width, int64_t eraseMs = -1) const;

    bool hasSample() const { return total_ > 0; }

  private:
    struct Point {
        int64_t atMs;
        int64_t done;
    };
    std::deque<Point> window_;
    int64_t done_ = 0;
    int64_t total_ = 0;
};

// "512 B", "12.5 KiB", "1.50 MiB".
QString formatBytes(int64_t bytes);
// "0:07", "12:34", "1:02:03".
QString formatDuration(int64_t seconds);
