// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a flood: the real main tab runs a dump whose mapper script
// prints 10,000 lines and reads one byte per call (one progress report each),
// while a 5 ms timer on the event loop records the longest gap between its
// ticks. Then a worker thread emits 100,000 progress reports and 10,000 log
// lines as fast as it can, the flood that tst_ui_flood checks for content,
// and the same timer measures the stall. The script is installed in a private
// copy of the application folder so that the build's own mapper folder stays
// untouched.
#include "common/process.h"
#include "common/report.h"
#include "common/scratch.h"
#include "jobs/famicomthread.h"
#include "simmount.h"
#include "ui/console.h"
#include "ui/maintab.h"
#include "ui/settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Measures how long the window's event loop stalls under load, in a program that runs twice. The
// first pass copies its own binary and a flooding script into a scratch folder, stores that
// folder's path in an environment variable and replaces itself with the copy; the second finds the
// variable, measures, and removes the folder. One meter covers three phases in turn: an idle
// second, a real dump job, then bare signals from a second thread. All three depend on the main
// thread pumping events while it waits, since the meter's timer and the window live there.
constexpr const char* kAppDirVariable = "MEASURE_FLOOD_APP";
constexpr int kLines = 10000;
// The script prints all 10,000 lines only if it makes at least that many reads: at 131072 reads
// the last gives 131071 * 10000 / 131072 = 9999, and the short run's 16384 also end on 9999. The
// product stays below 2^31 here, but at 256 KiB it would not.
constexpr int kPrgBytes = 128 * 1024; // one read of one byte each
constexpr int kQuickPrgBytes = 16 * 1024;
constexpr int kTickMs = 5;
constexpr int kSignalLines = 10000;
constexpr int kSignalReports = 100000;
constexpr qint64 kTargetMs = 50;

// Mapper 0's number, so that the settings take it; the copy of the folder
// holds only this script.
const char kFloodScript[] = R"(// Flood: one line per 1/10000 of the PRG, one byte per read.
const LINES = 10000;
const PRG_WINDOW = 0x8000;
const WINDOW_MASK = 0x7FFF;
function cpu_dump(job, size, lastBankCrc) {
    local line = 0;
    for (local i = 0; i < size; i++) {
        if (i * LINES / size >= line) {
            print("flood line " + line);
            line++;
        }
        cpu_read(job, PRG_WINDOW + (i & WINDOW_MASK), 1);
    }
}
)";

std::string setUpCopy() {
    namespace fs = std::filesystem;
    const std::string app = SimMount::scratchDir();
    fs::create_directories(app + "/mapper");
    std::error_code error;
    fs::copy_file("/proc/self/exe", app + "/measure-flood", error);
    fs::permissions(app + "/measure-flood", fs::perms::owner_all, error);
    // The length is one less than the array's size, so the string's closing zero does not end up
    // in the script.
    measure::writeFile(
        app + "/mapper/0.nut",
        std::vector<unsigned char>(kFloodScript, kFloodScript + sizeof kFloodScript - 1));
    // An empty path tells main that the copy cannot be started.
    return error ? std::string() : app;
}

struct Gaps {
    qint64 longest = 0;
    int over = 0; // gaps above the target
    int ticks = 0;
};

// A busy event loop cannot deliver ticks, so a stall shows up as the distance between two of them.
// With ticks at 5 and 10 ms and then a handler that runs for 60 ms, the next tick comes at about
// 70 and records a gap of 60, which also counts as over the target.
class GapMeter {
  public:
    GapMeter() {
        // Asks Qt for millisecond accuracy, so that timer slack is not taken for a stall.
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [this] {
            const qint64 t = clock.elapsed();
            const qint64 gap = t - last;
            gaps.longest = qMax(gaps.longest, gap);
            if (gap > kTargetMs) ++gaps.over;
            ++gaps.ticks;
            last = t;
        });
    }
    // Clears the previous phase's figures, so one meter serves them all. The first gap runs from
    // this call to the first tick.
    void start() {
        gaps = {};
        clock.start();
        last = 0;
        tick.start(kTickMs);
    }
    Gaps stop() {
        tick.stop();
        return gaps;
    }

  private:
    QTimer tick;
    QElapsedTimer clock;
    qint64 last = 0;
    Gaps gaps;
};

// Keeps the event loop turning until the condition holds or the limit passes. It does not say
// which happened, so callers judge by the results afterwards; a condition that is never true waits
// out the whole limit. The 5 ms passed to Qt cannot interrupt a handler already running, so long
// handlers still reach the meter.
void waitFor(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Emits the worker's signals from a thread of its own, as a job does.
class Emitter : public QThread {
  public:
    explicit Emitter(FamicomThread* worker) : worker(worker) {}
    void run() override {
        for (int i = 0; i < kSignalReports; ++i) {
            // Counting from 1 makes the last report equal the maximum, the value the final wait
            // looks for on the progress bar.
            emit worker->set_progress(i + 1, kSignalReports);
            if (i % (kSignalReports / kSignalLines) == 0)
                emit worker->log(QStringLiteral("signal line %1").arg(i / 10));
        }
    }

  private:
    // Borrowed from the tab, which must outlive this thread.
    FamicomThread* worker;
};

int floodInCopy(int prgBytes) {
    measure::ScratchDir dir;
    const measure::ImageFile image =
        measure::writeTestImage(dir.file("nrom.nes"), 0, 32768, 8192, 4);
    SimMount sim({"--cart", image.path});
    if (!sim.ok()) {
        std::fprintf(stderr, "measure-flood: %s\n", sim.error().c_str());
        return 1;
    }
    MainTab tab;
    tab.resize(800, 600);
    tab.show();
    const std::string out = dir.file("flood.nes");
    // Answers the tab's file request with a scratch path, so no dialog waits for a user.
    tab.choosePath = [&](const FileRequest&) { return QString::fromStdString(out); };
    tab.settingsPanel()->selectMmcType(0);
    // This sets the number of reads, not the size of the cartridge: the script wraps its addresses
    // at 32 KiB, so read 32768 is at $8000 again.
    tab.settingsPanel()->selectPrgSize(prgBytes);
    tab.settingsPanel()->selectChrSize(0);

    GapMeter meter;
    // The timer alone first: what the event loop shows with nothing to do.
    meter.start();
    waitFor([] { return false; }, 1000);
    const Gaps idle = meter.stop();

    QElapsedTimer clock;
    meter.start();
    clock.start();
    tab.push_read_rom();
    waitFor([&] { return !tab.jobRunning(); }, 120000 * NORVO_TEST_TIME_SCALE);
    const qint64 jobMs = clock.elapsed();
    // The log can still hold lines after the job has ended, so the meter keeps running until they
    // are taken.
    waitFor([&] { return tab.console()->pendingCount() == 0; }, 60000 * NORVO_TEST_TIME_SCALE);
    const qint64 drainedMs = clock.elapsed();
    const Gaps flood = meter.stop();

    // Runs after the meter has stopped, so its time is in no gap.
    tab.console()->flush();
    int floodLines = 0, inOrder = 0;
    bool success = false;
    for (QTextBlock b = tab.console()->document()->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        if (text.startsWith("flood line ")) {
            if (text == QStringLiteral("flood line %1").arg(floodLines)) ++inOrder;
            ++floodLines;
        }
        if (text == ">Success!") success = true;
    }
    const bool ok = success && floodLines == kLines && inOrder == kLines;

    // The worker's signals alone, without a device or a script between.
    Emitter emitter(tab.worker());
    meter.start();
    clock.start();
    emitter.start();
    waitFor(
        [&] {
            // A finished thread has only sent its signals. The bar's final value shows that the
            // last report was delivered, and the empty queue that the log has caught up.
            return emitter.isFinished() && tab.progressBar()->value() == kSignalReports &&
                   tab.console()->pendingCount() == 0;
        },
        60000 * NORVO_TEST_TIME_SCALE);
    const qint64 signalMs = clock.elapsed();
    const Gaps signalFlood = meter.stop();
    // Destroying a running QThread aborts the program, so this also covers a wait that timed out.
    emitter.wait();
    int signalLines = 0;
    for (QTextBlock b = tab.console()->document()->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith("signal line ")) ++signalLines;
    const bool signalOk = signalLines == kSignalLines;

    using measure::fixed;
    std::printf("## The window under a flood\n\n");
    std::printf("The real main tab and log view (QT_QPA_PLATFORM=offscreen) run a dump whose "
                "mapper script prints %d lines and reads %d KiB one byte per call, each call one "
                "progress report (%d reports); a %d ms timer on the event loop records the gaps "
                "between its ticks from the button press until the log has taken every line.\n\n",
                kLines, prgBytes / 1024, prgBytes, kTickMs);
    measure::Table t(
        {"phase", "duration", "ticks", "longest gap", "gaps over 50 ms", "target under 50 ms"});
    t.add({"idle, nothing running", "1000 ms", std::to_string(idle.ticks),
           std::to_string(idle.longest) + " ms", std::to_string(idle.over), "-"});
    t.add({"flood: job and log", std::to_string(drainedMs) + " ms", std::to_string(flood.ticks),
           std::to_string(flood.longest) + " ms", std::to_string(flood.over),
           flood.longest < kTargetMs ? "met" : "missed"});
    t.add({"worker signals: 100,000 reports, 10,000 lines", std::to_string(signalMs) + " ms",
           std::to_string(signalFlood.ticks), std::to_string(signalFlood.longest) + " ms",
           std::to_string(signalFlood.over), signalFlood.longest < kTargetMs ? "met" : "missed"});
    std::printf("%s\n", t.markdown().c_str());
    std::printf("The job reported its outcome after %lld ms; the log held all %d lines in order: "
                "%s; outcome: %s.\n\n",
                static_cast<long long>(jobMs), kLines, inOrder == kLines ? "yes" : "**no**",
                success ? ">Success!" : "**not success**");
    std::printf("The worker-signal flood (what tst_ui_flood runs, checking only that every line "
                "and report arrives and that the event loop ran between the log's slices) took "
                "every line: %s.\n\n",
                signalOk ? "yes" : "**no**");
    std::fprintf(stderr, "RESULT flood longest_ms=%lld lines=%d ok=%d signal_longest_ms=%lld\n",
                 static_cast<long long>(flood.longest), floodLines, ok && signalOk ? 1 : 0,
                 static_cast<long long>(signalFlood.longest));
    // The status reflects the outcome and the completeness of the log; a missed 50 ms target
    // appears only in the table.
    return ok && signalOk ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Without this check the copy would copy and start itself again without end.
    if (const char* app = std::getenv(kAppDirVariable)) {
        // Qt reads the platform when QApplication is constructed, so the default must be set
        // before; a value from the caller wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        QApplication::setStyle(QStringLiteral("fusion"));
        bool quick = false;
        for (int i = 1; i < argc; ++i)
            quick = quick || std::string(argv[i]) == "--short";
        const int rc = floodInCopy(quick ? kQuickPrgBytes : kPrgBytes);
        std::error_code ignored;
        // The measurement has returned, so its window and mount are gone. Linux allows the running
        // binary itself to be unlinked.
        std::filesystem::remove_all(app, ignored);
        return rc;
    }
    const std::string app = setUpCopy();
    if (app.empty()) {
        std::fprintf(stderr, "measure-flood: cannot copy the program\n");
        return 1;
    }
    ::setenv(kAppDirVariable, app.c_str(), 1);
    // Must stay alive until execv, because argv[0] points into it.
    const std::string copy = app + "/measure-flood";
    argv[0] = const_cast<char*>(copy.c_str());
    ::execv(copy.c_str(), argv);
    // Reached only if execv failed, since on success it does not return.
    std::perror("measure-flood");
    return 1;
}
