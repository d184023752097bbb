// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitest.h"

#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

class ConsoleTest : public QObject {
    Q_OBJECT
  private slots:
    void isAReadOnlyCourierLogOnBlue() {
        Console c;
        QCOMPARE(c.minimumWidth(), 400);
        QVERIFY(c.isReadOnly());
        QCOMPARE(c.font().family(), QStringLiteral("Courier"));
        QCOMPARE(c.font().pointSize(), 9);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(c.palette().brush(group, QPalette::Base).color(), QColor(112, 146, 190, 255));
    }

    // The batched log must build the very document that appending entry by
    // entry builds: same paragraphs, same rules, same rich/plain choice.
    void buildsTheDocumentOfPlainAppends_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("start line and rule")
            << QStringList{"Norvo Driver Series for FC/NES 3.0 started.", "<hr><br>"};
        QTest::newRow("line breaks inside an entry") << QStringList{"first\nsecond", "third"};
        QTest::newRow("rule between lines") << QStringList{"a", "<hr><br>", "b", "<hr><br>"};
        QTest::newRow("markup-looking and plain angle brackets")
            << QStringList{"<b>bold</b>", "x < y && y > z", "Title: <none>"};
        QTest::newRow("carriage return and empty entry")
            << QStringList{"\r\n--Cartridge information--", "", "Title: A"};
    }
    void buildsTheDocumentOfPlainAppends() {
        QFETCH(QStringList, entries);
        Console console;
        QTextEdit reference;
        reference.setFont(console.font());
        for (const QString& e : entries) {
            console.appendLine(e);
            reference.append(e);
            reference.moveCursor(QTextCursor::End);
        }
        console.flush();
        QCOMPARE(console.toHtml(), reference.toHtml());
    }

    void entriesAppearWithoutAnExplicitFlush() {
        Console c;
        c.appendLine(QStringLiteral("one"));
        c.appendLine(QStringLiteral("two"));
        QTRY_COMPARE_WITH_TIMEOUT(c.pendingCount(), 0, kUiWaitMs);
        QCOMPARE(c.toPlainText(), QStringLiteral("one\ntwo"));
    }

    void newestEntryStaysVisibleWhenScrolledAway() {
        Console c;
        c.resize(420, 120);
        c.show();
        for (int i = 0; i < 300; ++i)
            c.appendLine(QStringLiteral("line %1").arg(i));
        c.flush();
        QScrollBar* bar = c.verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(0);
        c.appendLine(QStringLiteral("newest"));
        QTRY_COMPARE_WITH_TIMEOUT(c.pendingCount(), 0, kUiWaitMs);
        QVERIFY(c.textCursor().atEnd());
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, kUiWaitMs);
        QVERIFY(c.viewport()->rect().contains(c.cursorRect()));
    }

    // A resize that wraps the lines anew keeps the end in view, unless the
    // user had scrolled up: then the view stays where it was put.
    void resizeKeepsTheEndInViewUnlessScrolledUp() {
        Console c;
        c.resize(900, 200);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c, kUiWaitMs));
        for (int i = 0; i < 200; ++i)
            c.appendLine(QStringLiteral("line %1 ").arg(i) + QString(60, QLatin1Char('x')));
        c.flush();
        QScrollBar* bar = c.verticalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kUiWaitMs);
        QCOMPARE(bar->value(), bar->maximum());
        const int wide = bar->maximum();
        c.resize(420, 150);
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > wide, kUiWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), bar->maximum(), kUiWaitMs);
        c.resize(900, 300);
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() <= wide, kUiWaitMs);
        QCOMPARE(bar->value(), bar->maximum());

        bar->setValue(bar->maximum() / 3);
        const int kept = bar->value();
        c.resize(420, 150);
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > wide, kUiWaitMs);
        QCOMPARE(bar->value(), kept);
    }

    void resizingNeverMakesItNarrowerThan400() {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* c = new Console;
        layout->addWidget(c);
        host.show();
        host.resize(100, 100);
        QTRY_VERIFY_WITH_TIMEOUT(c->width() >= 400, kUiWaitMs);
    }
};

NORVO_UI_TEST_MAIN(ConsoleTest)
#include "tst_console.moc"
