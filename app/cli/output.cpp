// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/output.h"

#include <QRegularExpression>

#include <cstdio>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// About ten redraws a second look live and cost nothing.
constexpr int kRedrawIntervalMs = 100;
constexpr int kSeparatorWidth = 40;
constexpr int kFallbackColumns = 80;

// Erases the current terminal line.
constexpr const char* kClearLine = "\r\033[K";

// Flushes after each write so that log lines on standard output and the bar on standard error
// reach a shared terminal in the order they were made.
void writeAll(FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

int terminalColumns() {
#ifdef _WIN32
    CONSOLE_SCREEN_BUFFER_INFO info{};
    // Both window edges are inclusive, hence the added one: 0 to 119 is 120 columns.
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info) &&
        info.srWindow.Right >= info.srWindow.Left)
        return info.srWindow.Right - info.srWindow.Left + 1;
    return kFallbackColumns;
#else
    winsize size{};
    // Asks about standard error, where the bar is drawn, so redirecting the log does not change
    // the width. A reported width of zero counts as unknown.
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return kFallbackColumns;
#endif
}

} // namespace

const QString kSeparatorLine(kSeparatorWidth, QLatin1Char('-'));

QStringList logLines(const QString& entry) {
    // "\r\n" stands first so that it matches as one break; otherwise "a\r\nb" would give an empty
    // line in between.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    return entry.split(lineEnd);
}

CliOutput::CliOutput(bool liveProgress, QObject* parent) : QObject(parent), live(liveProgress) {
    redrawTimer.setInterval(kRedrawIntervalMs);
    connect(&redrawTimer, &QTimer::timeout, this, &CliOutput::redraw);
    clock.start();
}

CliOutput::~CliOutput() {
    stopProgress();
}

void CliOutput::line(const QString& text) {
    // The bar must go before the text is written, or the line would start behind it. redraw() at
    // the end puts it back.
    clearBar();
    QByteArray bytes;
    for (const QString& part : logLines(text))
        bytes += part.toUtf8() + '\n';
    writeAll(stdout, bytes);
    ruleLast = false;
    // Each erase wait sits between two lines of its own; the next one is timed
    // afresh.
    eraseClock.invalidate();
    redraw();
}

void CliOutput::separator() {
    line(kSeparatorLine);
    // Set after line(), which resets the flag.
    ruleLast = true;
}

void CliOutput::note(const QString& text) {
    clearBar();
    writeAll(stderr, text.toUtf8() + '\n');
    redraw();
}

void CliOutput::startProgress(std::function<bool()> erasingNow) {
    erasing = std::move(erasingNow);
    meter.reset();
    if (live) redrawTimer.start();
}

void CliOutput::stopProgress() {
    redrawTimer.stop();
    clearBar();
    erasing = nullptr;
    meter.reset();
}

void CliOutput::setProgress(int ile, int max) {
    // Just records the position; drawing is left to the timer, so frequent signals cause no extra
    // terminal writes.
    meter.sample(clock.elapsed(), ile, max);
}

void CliOutput::redraw() {
    // The running timer marks the time between startProgress and stopProgress, so line() and
    // note() can call this at other times without effect.
    if (!live || !redrawTimer.isActive()) return;
    int64_t eraseMs = -1;
    if (erasing && erasing()) {
        if (!eraseClock.isValid()) eraseClock.start();
        eraseMs = eraseClock.elapsed();
    } else {
        eraseClock.invalidate();
    }
    if (!meter.hasSample() && eraseMs < 0) return;
    // One column short of the width, so the cursor never wraps the line.
    const QString bar = meter.render(terminalColumns() - 1, eraseMs);
    writeAll(stderr, kClearLine + bar.toUtf8());
    barShown = true;
}

void CliOutput::clearBar() {
    // Keeps the escape sequence out of standard error when no bar was drawn.
    if (!barShown) return;
    writeAll(stderr, kClearLine);
    barShown = false;
}
