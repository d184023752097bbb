// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextEdit>
#include <QTimer>

// The read-only log view of the main and update tabs. Entries are queued and
// laid out in short slices on the event loop, so that a worker flooding the
// log cannot freeze the window; their order and text are kept exactly. The
// view keeps the newest 100,000 paragraphs.
class Console : public QTextEdit {
  public:
    explicit Console(QWidget* parent = nullptr);

    // Appends one entry as a new paragraph: rich text when it looks like
    // markup (the separator rule), plain text otherwise, "\n" starting a new
    // line. The newest entry is shown once it is laid out.
    void appendLine(const QString& text);

    // Lays out every queued entry now.
    void flush();

    // Wide as the base view, tall enough for kLinesShown lines: the window's
    // first size, which must fit a full-HD screen at twice the scale.
    QSize sizeHint() const override;
    static constexpr int kLinesShown = 10;

    // Entries queued but not yet in the document.
    int pendingCount() const { return pending.size() - pendingHead; }

  private:
    void flushSlice();
    void insertEntry(const QString& text);

    QStringList pending;
    int pendingHead = 0;
    // Entries per slice, adjusted to the time a slice takes on this machine.
    int sliceEntries = 200;
    QTimer flushTimer;
    // The view shows the end of the log (the user has not scrolled up).
    bool showsEnd = true;
};
