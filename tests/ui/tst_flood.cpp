// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitest.h"

#include "jobs/famicomthread.h"
#include "ui/maintab.h"

#include <QProgressBar>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

constexpr int kLines = 10000;
constexpr int kProgressReports = 100000;
constexpr int kDrainTimeoutMs = 120000 * NORVO_TEST_TIME_SCALE;
// The log view lays out a flood in slices and returns to the event loop
// between them; a view that laid out every queued line at once would show
// the loop at most the empty and the full log.
constexpr int kMinPartialLayouts = 2;

// Emits the worker's signals from a thread of its own, as a job does.
class Emitter : public QThread {
  public:
    explicit Emitter(std::function<void()> body) : body(std::move(body)) {}
    void run() override { body(); }

  private:
    std::function<void()> body;
};

// What the event loop saw while the flood ran. A zero-interval timer fires
// whenever the loop comes round to its timers, however fast or busy the
// machine is, so these counts say whether the loop kept running between the
// log's slices, not how quickly.
struct Passes {
    int total = 0;
    int whilePending = 0;  // passes while the log held entries not yet laid out
    QSet<int> blockCounts; // the document's sizes that the passes saw
};

} // namespace

class FloodTest : public QObject {
    Q_OBJECT
  private slots:
    // A script that prints without pause and natives that report progress
    // after every read: the log keeps every line in order, the bar ends full,
    // and the window keeps serving its events while it lays the lines out.
    // How long a pass may take is a benchmark figure (measure-flood), not a
    // test: a busy machine stretches every pass.
    void floodsKeepTheEventLoopRunning_data() {
        QTest::addColumn<bool>("backlog");
        QTest::newRow("lines arrive while the worker runs") << false;
        // Every report queued before the window takes the first: the whole
        // log waits at once, as when the window was busy or the machine slow.
        QTest::newRow("a backlog of the whole log") << true;
    }
    void floodsKeepTheEventLoopRunning() {
        QFETCH(bool, backlog);
        MainTab tab;
        tab.resize(800, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab, kUiWaitMs));
        const int logBefore = logEntries(tab.console()).size();
        const int blocksBefore = tab.console()->document()->blockCount();
        FamicomThread* worker = tab.worker();

        Emitter emitter([worker] {
            for (int i = 0; i < kProgressReports; ++i) {
                emit worker->set_progress(i + 1, kProgressReports);
                if (i % (kProgressReports / kLines) == 0)
                    emit worker->log(QStringLiteral("script line %1").arg(i / 10));
            }
        });

        Passes passes;
        QTimer heartbeat;
        heartbeat.setInterval(0);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            ++passes.total;
            if (tab.console()->pendingCount() > 0) ++passes.whilePending;
            passes.blockCounts.insert(tab.console()->document()->blockCount());
        });
        heartbeat.start();
        emitter.start();
        if (backlog) emitter.wait();
        const bool drained = QTest::qWaitFor(
            [&] {
                return emitter.isFinished() && tab.progressBar()->value() == kProgressReports &&
                       tab.console()->pendingCount() == 0;
            },
            kDrainTimeoutMs);
        heartbeat.stop();
        emitter.wait();
        QVERIFY2(drained, "the log or the progress bar did not take every report");

        const QStringList lines = logEntriesAfter(tab.console(), logBefore);
        QCOMPARE(lines.size(), kLines);
        for (int i = 0; i < kLines; ++i)
            QCOMPARE(lines[i], QStringLiteral("script line %1").arg(i));
        QCOMPARE(tab.progressBar()->maximum(), kProgressReports);

        const int blocksAfter = tab.console()->document()->blockCount();
        int partial = 0;
        for (int blocks : qAsConst(passes.blockCounts))
            if (blocks > blocksBefore && blocks < blocksAfter) ++partial;
        qInfo("%d passes of the event loop, %d with lines waiting, %d partial layouts seen",
              passes.total, passes.whilePending, partial);
        QVERIFY2(passes.whilePending > 0, "the event loop did not run while lines were waiting");
        QVERIFY2(partial >= kMinPartialLayouts,
                 qPrintable(QStringLiteral("the event loop saw the log partly laid out %1 times")
                                .arg(partial)));
    }
};

NORVO_UI_TEST_MAIN(FloodTest)
#include "tst_flood.moc"
