// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/console.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int kMinimumWidth = 400;
constexpr int kFontPointSize = 9;
const QColor kBaseColour(112, 146, 190, 255);

// A lone entry waits this long for company, so that a burst becomes one
// layout pass instead of thousands.
constexpr int kFlushDelayMs = 10;
// A slice of queued entries, inserted and laid out, should keep the event
// loop busy for about this long; the slice size follows the measured cost.
constexpr qint64 kSliceTargetNs = 4000000;
constexpr int kMinSliceEntries = 16;
// The log keeps its newest paragraphs; a session of many jobs, or one that
// logs without end, would otherwise hold every line ever shown.
constexpr int kMaximumParagraphs = 100000;

} // namespace

Console::Console(QWidget* parent) : QTextEdit(parent) {
    setMinimumWidth(kMinimumWidth);
    setReadOnly(true);
    QPalette p = palette();
    p.setBrush(QPalette::All, QPalette::Base, QBrush(kBaseColour, Qt::SolidPattern));
    setPalette(p);
    // Where Courier is missing (Windows has Courier New; wine has neither),
    // the closest match by coverage can be a proportional, even a
    // mathematical, font: name real monospace ones after it.
    QFont font(QStringLiteral("Courier"), kFontPointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFamilies({QStringLiteral("Courier"), QStringLiteral("Courier New"),
                      QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    setFont(font);
    // A log is never edited: an undo history would only grow with every line.
    setUndoRedoEnabled(false);
    document()->setMaximumBlockCount(kMaximumParagraphs);
    // A scroll bar that appears once the log fills up would make the view lay
    // out all of its text again at the new width.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // A resize lays the text out again and changes the scroll range: a log
    // that showed its end keeps showing it; one the user scrolled up stays
    // where the user put it.
    QScrollBar* bar = verticalScrollBar();
    QObject::connect(bar, &QScrollBar::valueChanged, this,
                     [this, bar](int value) { showsEnd = value >= bar->maximum(); });
    QObject::connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (showsEnd) bar->setValue(maximum);
    });

    flushTimer.setSingleShot(true);
    flushTimer.setInterval(kFlushDelayMs);
    QObject::connect(&flushTimer, &QTimer::timeout, this, [this] { flushSlice(); });
}

QSize Console::sizeHint() const {
    const int lines = fontMetrics().lineSpacing() * kLinesShown;
    const int margins = 2 * (frameWidth() + int(document()->documentMargin()));
    return {QTextEdit::sizeHint().width(), lines + margins};
}

void Console::appendLine(const QString& text) {
    pending.append(text);
    if (!flushTimer.isActive()) flushTimer.start(kFlushDelayMs);
}

void Console::flush() {
    flushTimer.stop();
    if (pendingCount() == 0) return;
    QTextCursor batch(document());
    batch.beginEditBlock();
    while (pendingHead < pending.size())
        insertEntry(pending.at(pendingHead++));
    batch.endEditBlock();
    pending.clear();
    pendingHead = 0;
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

void Console::flushSlice() {
    QElapsedTimer clock;
    clock.start();
    const int end = qMin(pending.size(), pendingHead + sliceEntries);
    const int count = end - pendingHead;
    QTextCursor batch(document());
    batch.beginEditBlock();
    while (pendingHead < end)
        insertEntry(pending.at(pendingHead++));
    batch.endEditBlock();
    if (pendingHead == pending.size()) {
        pending.clear();
        pendingHead = 0;
    } else {
        // Under a steady flood the list never empties; drop what is laid out.
        if (pendingHead > pending.size() / 2) {
            pending.erase(pending.begin(), pending.begin() + pendingHead);
            pendingHead = 0;
        }
        flushTimer.start(0);
    }
    moveCursor(QTextCursor::End);
    ensureCursorVisible();

    // Only a full slice says how many entries fit into the target time.
    if (count == sliceEntries) {
        const qint64 spent = qMax<qint64>(clock.nsecsElapsed(), 1);
        const qint64 next = qint64(count) * kSliceTargetNs / spent;
        sliceEntries = int(qBound<qint64>(kMinSliceEntries, next, qint64(count) * 2));
    }
}

void Console::insertEntry(const QString& text) {
    // The formats that the view's cursor holds at the end of the log, as if
    // it had been moved there after the previous entry.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    if (!document()->isEmpty()) end.insertBlock(end.blockFormat(), end.charFormat());
    if (Qt::mightBeRichText(text))
        end.insertHtml(text);
    else
        end.insertText(text);
}
