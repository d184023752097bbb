// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/console.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// The hang guard of a wait for the window: Qt's own default of five seconds is
// too short for a loaded machine or the sanitizer build.
constexpr int kUiWaitMs = 60000 * NORVO_TEST_TIME_SCALE;

// The rule of the separator line as it appears in logEntries().
inline const QString kRule = QStringLiteral("<rule>");

// The log as the user reads it: one item per text line, kRule for each
// horizontal rule; the empty paragraphs around a rule are left out.
inline QStringList logEntries(Console* console) {
    console->flush();
    QStringList lines;
    for (QTextBlock b = console->document()->begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            lines << kRule;
            continue;
        }
        const QString text = b.text();
        if (text.isEmpty() || text == QString(QChar::LineSeparator) || text == QStringLiteral(" "))
            continue;
        lines << text;
    }
    return lines;
}

// The entries added after the first `skip` ones.
inline QStringList logEntriesAfter(Console* console, int skip) {
    return logEntries(console).mid(skip);
}

// Every UI test runs without a display unless one is chosen explicitly.
#define NORVO_UI_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        QApplication::setStyle(QStringLiteral("fusion"));                                          \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
