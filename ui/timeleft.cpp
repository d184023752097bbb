// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timeleft.h"

namespace {

// Bank switches and USB scheduling make the first second's rate jump; an
// estimate shown earlier would swing by minutes.
constexpr qint64 kSettleMs = 2000;
// The rate is taken over about this long, so that a change of speed (PRG to
// CHR, a slower board) shows within a few seconds.
constexpr qint64 kRateWindowMs = 3000;
constexpr qint64 kMsPerSecond = 1000;
constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerHour = 3600;

} // namespace

void TimeLeft::reset() {
    window.clear();
    firstMs = -1;
    total = 0;
}

void TimeLeft::sample(qint64 atMs, qint64 done, qint64 newTotal) {
    // A new stage counts from a lower position or to another total.
    if (newTotal != total || (!window.empty() && done < window.back().done)) reset();
    if (firstMs < 0) firstMs = atMs;
    total = newTotal;
    window.push_back({atMs, done});
    while (window.size() > 2 && window.front().atMs < atMs - kRateWindowMs)
        window.pop_front();
}

qint64 TimeLeft::seconds() const {
    if (window.size() < 2 || window.back().atMs - firstMs < kSettleMs) return -1;
    const qint64 spanMs = window.back().atMs - window.front().atMs;
    const qint64 moved = window.back().done - window.front().done;
    if (spanMs <= 0 || moved <= 0) return -1;
    const qint64 left = qMax<qint64>(total - window.back().done, 0);
    // left / (moved / spanMs) in milliseconds, rounded up to whole seconds.
    const qint64 leftMs = (left * spanMs + moved - 1) / moved;
    return (leftMs + kMsPerSecond - 1) / kMsPerSecond;
}

QString durationText(qint64 seconds) {
    const qint64 hours = seconds / kSecondsPerHour;
    const qint64 minutes = seconds / kSecondsPerMinute % kSecondsPerMinute;
    const qint64 rest = seconds % kSecondsPerMinute;
    const QChar zero = QLatin1Char('0');
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, zero)
            .arg(rest, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, zero);
}
