#include "app/cli/session.h"

#include "app/cli/signalwatch.h"
#include "cartdb/identify.h"
#include "jobs/prepare.h"
#include "jobs/recordselector.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <unistd.h>

namespace {

// The window's texts, under the window's translation context.
QString mainTabText(const char* source) {
    return QCoreApplication::translate("MainTab", source);
}

QString text(const char* source) {
    return QCoreApplication::translate("CommandLine", source);
}

} // namespace

CliSession::CliSession(const CliOptions& options, const QString& appDir)
    : options(options), appDir(appDir), output(::isatty(STDERR_FILENO) == 1) {
    connect(&job, &FamicomThread::log, &output, &CliOutput::line);
    connect(&job, &FamicomThread::set_progress, &output, &CliOutput::setProgress);
    connect(&job, &FamicomThread::error, this, &CliSession::print_error);
    connect(&job, &QThread::finished, this, &CliSession::onWorkerFinished);
}

CliSession::~CliSession() {
    delete watch;
}

bool CliSession::identify() {
    RecordSelector select(options.settings);
    return identifyCartridge(options.settings, output, select);
}

int CliSession::run() {
#ifndef _WIN32
    // A closed pipe on standard output (say, "| head") must not end a flash
    // half way through. Windows has no such signal: the write just fails.
    std::signal(SIGPIPE, SIG_IGN);
#endif

    switch (options.command) {
    case Command::Info:
        return identify() ? kExitSuccess : kExitFailure;
    case Command::Dump:
        if (options.autoSettings && !identify()) return kExitFailure;
        if (!prepareJob(job, options.settings, options.file, appDir, output)) return kExitFailure;
        return startJob(kJobDump, QT_TRANSLATE_NOOP("MainTab", "Reading data from ROM to file:"));
    case Command::ReadRam:
        if (options.autoSettings && !identify()) return kExitFailure;
        if (!checkRamSize(options.settings, output)) return kExitFailure;
        if (!prepareJob(job, options.settings, options.file, appDir, output)) return kExitFailure;
        return startJob(kJobReadRam, QT_TRANSLATE_NOOP("MainTab", "Reading save to file:"));
    case Command::WriteRam:
        if (options.autoSettings && !identify()) return kExitFailure;
        if (!checkRamSize(options.settings, output)) return kExitFailure;
        if (!prepareJob(job, options.settings, options.file, appDir, output)) return kExitFailure;
        return startJob(kJobWriteRam,
                        QT_TRANSLATE_NOOP("MainTab", "Writing save to cartridge from file:"));
    case Command::Flash: {
        int mapper = 0;
        if (!checkImageHeader(options.file, &mapper, output)) return kExitFailure;
        RecordSelector(options.settings).selectMmcType(mapper);
        if (!prepareJob(job, options.settings, options.file, appDir, output)) return kExitFailure;
        return startJob(kJobFlash,
                        QT_TRANSLATE_NOOP("MainTab", "Writing rom to cartridge from file:"));
    }
    }
    return kExitFailure;
}

int CliSession::startJob(int operate, const char* entry) {
    watch = new SignalWatch({SIGINT, SIGTERM});
    connect(watch, &SignalWatch::received, this, &CliSession::onInterrupt);
    job.operate = operate;
    output.startProgress([this] { return job.erasing.load(); });
#ifdef _WIN32
    // The console's control handler runs on a thread of its own, never inside
    // a device call of the job.
    job.startJob();
#else
    // The worker inherits a mask that keeps these signals away from it: they
    // reach the event loop's thread, and no device call of the job is ever
    // interrupted by them.
    sigset_t stopSignals, previous;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, &previous);
    job.startJob();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
#endif
    // Logged before any line of the worker, which arrive through the event loop.
    output.line(mainTabText(entry) + QStringLiteral("\n") + job.fileName);
    return QCoreApplication::exec();
}

void CliSession::print_error(int err) {
    outcomeArrived = true;
    output.stopProgress();
    if (err == 0)
        output.line(mainTabText(">Operation failure."));
    else if (err == 1)
        output.line(mainTabText(">Success!"));
    output.separator();
    exitStatus = err == 1 ? kExitSuccess : kExitFailure;
    // The outcome can arrive while run() is still returning.
    job.wait();
    QCoreApplication::exit(exitStatus);
}

void CliSession::onWorkerFinished() {
    // Every run ends with an outcome; should one ever be missing, the tool
    // must still end, and not as a success.
    QTimer::singleShot(0, this, [this] {
        if (outcomeArrived) return;
        output.stopProgress();
        output.line(mainTabText(">Operation failure."));
        output.separator();
        QCoreApplication::exit(kExitFailure);
    });
}

void CliSession::onInterrupt(int) {
    switch (decideInterrupt(job.operate, job.erasing, interrupts)) {
    case InterruptAction::Abort:
        job.abortRequested = true;
        output.note(job.operate == kJobDump || job.operate == kJobReadRam
                        ? text("Interrupted: stopping; no file is written.")
                        : text("Interrupted: stopping the write."));
        break;
    case InterruptAction::CancelErase:
        job.canceled();
        output.note(text("Interrupted: cancelling at the next check of the erase."));
        break;
    case InterruptAction::Warn:
        output.note(text("Stopping now leaves the cartridge half written. Press Ctrl-C again "
                         "to stop anyway."));
        break;
    case InterruptAction::ForceExit:
        output.note(text("Interrupted again: leaving at once."));
        std::fflush(stdout);
        std::_Exit(kExitFailure);
    }
}
