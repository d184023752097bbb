// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/progressmeter.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Turns timed progress samples into one line of text with a bar, percentage, speed and time left.
// sample() keeps a sliding window of recent positions, rate() derives the speed from its two ends,
// and render() puts both together or shows the erase wait instead. The caller supplies the times,
// which must come from one clock that does not run backwards.
constexpr int64_t kKiB = 1024;
constexpr int64_t kMiB = 1024 * 1024;
// Long enough to smooth out bank switches, short enough to follow a change
// of speed between PRG and CHR.
constexpr int64_t kRateWindowMs = 3000;
// A rate over less time than this is mostly noise.
constexpr int64_t kMinRateSpanMs = 200;
constexpr int kBarCells = 24;
constexpr int kPercent = 100;

QString text(const char* source) {
    return QCoreApplication::translate("CommandLine", source);
}

} // namespace

QString formatBytes(int64_t bytes) {
    if (bytes < kKiB) return QStringLiteral("%1 B").arg(bytes);
    if (bytes < kMiB) return QStringLiteral("%1 KiB").arg(double(bytes) / kKiB, 0, 'f', 1);
    return QStringLiteral("%1 MiB").arg(double(bytes) / kMiB, 0, 'f', 2);
}

// 3725 seconds give "1:02:05" and 65 give "1:05"; hours appear once there is at least one.
QString formatDuration(int64_t seconds) {
    const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    const QChar zero = QLatin1Char('0');
    if (h > 0) return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, zero).arg(s, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, zero);
}

void ProgressMeter::sample(int64_t atMs, int64_t done, int64_t total) {
    // A new stage or a new job starts counting from a lower position.
    if (done < done_ || total != total_) window_.clear();
    done_ = done;
    total_ = total;
    window_.push_back({atMs, done});
    // Two samples stay even when they are older than the window, so slow updates still yield a
    // rate.
    while (window_.size() > 2 && window_.front().atMs < atMs - kRateWindowMs)
        window_.pop_front();
}

void ProgressMeter::reset() {
    window_.clear();
    done_ = 0;
    total_ = 0;
}

double ProgressMeter::rate() const {
    // -1 means that the speed is not known yet, while 0 is a measured standstill; render() shows
    // them differently.
    if (window_.size() < 2) return -1;
    const int64_t span = window_.back().atMs - window_.front().atMs;
    if (span < kMinRateSpanMs) return -1;
    return double(window_.back().done - window_.front().done) * 1000.0 / double(span);
}

QString ProgressMeter::render(int width, int64_t eraseMs) const {
    QString line;
    if (eraseMs >= 0) {
        line = text(QT_TRANSLATE_NOOP("CommandLine", "erasing the flash chip, %1 (Ctrl-C cancels)"))
                   .arg(formatDuration(eraseMs / 1000));
    } else {
        // At least 1, so the divisions below work before a total is known.
        const int64_t total = std::max<int64_t>(total_, 1);
        const int64_t done = std::clamp<int64_t>(done_, 0, total);
        // Multiplies before dividing: 50 of 100 fills 12 of 24 cells, where dividing first would
        // give 0.
        const int filled = int(done * kBarCells / total);
        const QString bar =
            QString(filled, QLatin1Char('#')) + QString(kBarCells - filled, QLatin1Char('-'));
        const double speed = rate();
        QString rateText = QStringLiteral("--");
        QString leftText = QStringLiteral("--:--");
        // Time left needs a positive speed, and rounding up avoids showing 0:00 while bytes
        // remain.
        if (speed > 0) {
            rateText = formatBytes(int64_t(speed)) + QStringLiteral("/s");
            leftText = formatDuration(int64_t(std::ceil(double(total - done) / speed)));
        } else if (speed == 0) {
            rateText = formatBytes(0) + QStringLiteral("/s");
        }
        line = text(QT_TRANSLATE_NOOP("CommandLine", "[%1] %2% %3 / %4  %5  %6 left"))
                   .arg(bar)
                   .arg(done * kPercent / total, 3)
                   .arg(formatBytes(done), formatBytes(total), rateText, leftText);
    }
    // A width of zero or less means no limit.
    if (width > 0 && line.size() > width) line.truncate(width);
    return line;
}
