// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/session.h"

#include "app/cli/checkscript.h"
#include "app/cli/keyscommand.h"
#include "app/cli/signalwatch.h"
#include "jobs/identify.h"
#include "jobs/images.h"
#include "jobs/manifest.h"
#include "jobs/naming.h"
#include "jobs/operations.h"
#include "jobs/recordselector.h"
#include "jobs/search.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr int kKiB = 1024;

QString text(const char* source) {
    return QCoreApplication::translate("CommandLine", source);
}

// What to do instead of --auto for a cartridge the catalogue does not know.
QString unknownCartridgeNote(const CliOptions& options, const JobKindRow& operation,
                             const BoardGuess& guess) {
    if (guess.mapper >= 0 && makesImage(operation) && !options.folderTarget)
        return text(QT_TRANSLATE_NOOP("CommandLine",
                                      "--auto takes only what the catalogue knows. The board "
                                      "guess is --mapper %1 --prg %2 --chr %3: dump with --guess "
                                      "instead of --auto to take it."))
            .arg(guess.mapper)
            .arg(guess.prgSize / kKiB)
            .arg(guess.chrSize / kKiB);
    if (options.folderTarget)
        return text(QT_TRANSLATE_NOOP(
            "CommandLine", "The catalogue does not know this cartridge, so the folder "
                           "gives no file name: give a file name instead, with the "
                           "settings --mapper N --prg KIB --chr KIB (and --mirroring MODE "
                           "and --ram KIB where the board needs them)."));
    if (operation.needsRamSize)
        return text(QT_TRANSLATE_NOOP("CommandLine",
                                      "--auto takes the settings from the catalogue, which does "
                                      "not know this cartridge: give them instead with --mapper "
                                      "N --ram KIB."));
    return text(QT_TRANSLATE_NOOP("CommandLine",
                                  "--auto takes the settings from the catalogue, which does not "
                                  "know this cartridge: give them instead with --mapper N --prg "
                                  "KIB --chr KIB, and --mirroring MODE and --ram KIB where the "
                                  "board needs them."));
}

} // namespace

CliSession::CliSession(const CliOptions& options, const QString& appDir)
    : options(options), appDir(appDir), output(::isatty(STDERR_FILENO) == 1) {
    connect(&job, &FamicomThread::log, &output, &CliOutput::line);
    // Without a bar nothing shows progress: unconnected, the job reports none.
    if (output.showsProgress())
        connect(&job, &FamicomThread::set_progress, &output, &CliOutput::setProgress);
    connect(&job, &FamicomThread::error, this, &CliSession::print_error);
    connect(&job, &QThread::finished, this, &CliSession::onWorkerFinished);
}

CliSession::~CliSession() {
    delete watch;
}

bool CliSession::identify() {
    RecordSelector select(options.settings);
    const InfoOutcome outcome = lookupStep(options.settings, output, select);
    if (outcome != InfoOutcome::SearchNeeded) return outcome == InfoOutcome::Identified;
    prepareSearch(job, options.settings, appDir);
    output.startProgress([] { return false; });
    runWorker();
    catalogueUnknown = !searchFound && job.outcome.search == SearchEnd::NotFound;
    return searchFound;
}

int CliSession::run() {
#ifndef _WIN32
    // A closed pipe on standard output (say, "| head") must not end a flash
    // half way through. Windows has no such signal: the write just fails.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    switch (options.command) {
    case Command::CheckScript:
        return checkScript(options);
    case Command::Keys:
        return runKeysCommand(options, output);
    case Command::Info:
        return runInfo();
    case Command::Job:
        break;
    }
    const JobKindRow& operation = jobKindRow(options.job);
    if (!outputsUsable() || !settingsTaken(operation) || !folderFileNamed(operation))
        return kExitFailure;
    job.headerFormat = options.header;
    if (!checkBeforeFile(operation, options.settings, output)) return kExitFailure;
    RecordSelector select(options.settings);
    if (!prepareOperation(operation, job, options.settings, select, options.file, appDir, output))
        return kExitFailure;
    return startJob(operation);
}

int CliSession::runInfo() {
    if (!identify()) {
        // The guess fills the settings as a found row does; it is still
        // no identification.
        if (job.outcome.boardGuess.mapper >= 0) output.line(settingsLine(options.settings));
        return kExitFailure;
    }
    output.line(settingsLine(options.settings));
    return kExitSuccess;
}

bool CliSession::outputsUsable() {
    // Before the device is touched: a folder to dump into that is none.
    if (options.folderTarget) {
        const QString notFolder = outputFolderFailure(options.file);
        if (!notFolder.isEmpty()) {
            output.line(notFolder);
            return false;
        }
    }
    // Before the device is touched: a manifest that cannot take the row
    // would leave the collection's list behind its files.
    if (!options.manifest.isEmpty()) {
        const QString unwritable = outputFileFailure(options.manifest);
        if (!unwritable.isEmpty()) {
            output.line(unwritable);
            return false;
        }
    }
    return true;
}

bool CliSession::settingsTaken(const JobKindRow& operation) {
    // An image names its own mapper: the catalogue is not asked.
    if (!options.autoSettings || operation.checksImage() || identify() ||
        (options.guessSettings && job.outcome.boardGuess.mapper >= 0))
        return true;
    // The search read the cartridge and the catalogue has no entry for it:
    // the settings can still be given by hand, or the guess taken. An empty
    // slot or a device error has said so already.
    if (catalogueUnknown)
        output.note(unknownCartridgeNote(options, operation, job.outcome.boardGuess));
    return false;
}

bool CliSession::folderFileNamed(const JobKindRow& operation) {
    if (!options.folderTarget) return true;
    const QString title = catalogueName(options.settings.prgCrc, options.settings.chrCrc);
    if (title.isEmpty()) {
        output.note(text(QT_TRANSLATE_NOOP(
            "CommandLine", "The cartridge was identified by a row without a name, so the folder "
                           "gives no file name: give a file name instead.")));
        return false;
    }
    // A drive's root keeps its one separator ("/", "E:/").
    if (!options.file.endsWith(QLatin1Char('/'))) options.file += QLatin1Char('/');
    options.file += safeFileName(title, QStringLiteral("nes"));
    job.keepExisting = true;
    // Info's row is only the expectation: the dump's bytes name the file.
    job.settings.nameFromDump = makesImage(operation);
    return true;
}

int CliSession::startJob(const JobKindRow& operation) {
    job.settings.kind = operation.kind;
    output.startProgress([this] { return job.controls.erasing.load(); });
    return runWorker();
}

int CliSession::runWorker() {
    if (!watch) {
#ifdef _WIN32
        watch = new SignalWatch({SIGINT, SIGTERM});
#else
        // A closed terminal (SIGHUP) stops the job as SIGTERM does: killed
        // half way, a flash would end without an outcome line.
        watch = new SignalWatch({SIGINT, SIGTERM, SIGHUP});
#endif
        connect(watch, &SignalWatch::received, this, &CliSession::onInterrupt);
    }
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
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, &previous);
    job.startJob();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
#endif
    // Logged before any line of the worker, which arrive through the event loop.
    if (job.settings.kind != kJobSearch) output.line(entryLine(job.kindRow(), job));
    return QCoreApplication::exec();
}

void CliSession::print_error(int err) {
    ++outcomes;
    output.stopProgress();
    // The outcome can arrive while run() is still returning.
    job.wait();
    if (job.settings.kind == kJobSearch) {
        RecordSelector select(options.settings);
        searchFound = finishSearch(job, output, select);
        exitStatus = searchFound ? kExitSuccess : kExitFailure;
        // A stop that ended the wait for the key file ends the run there.
        if (platform::waitsStopped() && SignalWatch::lastSignal() != 0) {
            searchFound = false;
            exitStatus = kExitSignalBase + SignalWatch::lastSignal();
        }
        QCoreApplication::exit(exitStatus);
        return;
    }
    const QString outcome = outcomeLine(err);
    if (!outcome.isEmpty()) output.line(outcome);
    output.separator();
    exitStatus = err == 1 ? kExitSuccess : kExitFailure;
    if (job.outcome.stoppedByUser) {
        output.note(
            job.kindRow().readsCartridge()
                ? text(QT_TRANSLATE_NOOP("CommandLine", "Stopped: no file was written."))
                : text(QT_TRANSLATE_NOOP("CommandLine",
                                         "Stopped: the cartridge was not written completely.")));
        exitStatus = kExitSignalBase + (stopSignal != 0 ? stopSignal : SIGINT);
    } else if (stopSignal != 0 && err == 1) {
        output.note(text(
            QT_TRANSLATE_NOOP("CommandLine", "The job had finished before the stop took effect.")));
    } else if (err == 1 && options.strict && job.outcome.unverified) {
        exitStatus = kExitUnverified;
    }
    if (err == 1 && !job.outcome.stoppedByUser && !options.manifest.isEmpty()) {
        const QString unwritten =
            appendManifestRow(options.manifest,
                              manifestRow(QDateTime::currentDateTimeUtc(),
                                          QLatin1String(job.kindRow().command), job.facts),
                              [this](const QString& line) { output.note(line); });
        if (!unwritten.isEmpty()) {
            output.note(unwritten);
            exitStatus = platform::waitsStopped() && SignalWatch::lastSignal() != 0
                             ? kExitSignalBase + SignalWatch::lastSignal()
                             : kExitFailure;
        }
    }
    QCoreApplication::exit(exitStatus);
}

void CliSession::onWorkerFinished() {
    // Every run ends with an outcome; should one ever be missing, the tool
    // must still end, and not as a success. Info's search and the job after
    // it are two runs: each finish is checked against the outcomes so far.
    const int finished = ++finishes;
    QTimer::singleShot(0, this, [this, finished] {
        if (outcomes >= finished) return;
        output.stopProgress();
        output.line(outcomeLine(0));
        output.separator();
        QCoreApplication::exit(kExitFailure);
    });
}

void CliSession::onInterrupt(int signalNumber) {
    if (job.settings.kind == kJobSearch && !interrupts.aborting) {
        // A trial writes nothing that matters: the search stops at its next read.
        interrupts.aborting = true;
        job.canceled();
        output.note(text(QT_TRANSLATE_NOOP("CommandLine", "Interrupted: stopping the search.")));
        return;
    }
    switch (
        decideInterrupt(job.kindRow(), job.controls.erasing, job.controls.writing, interrupts)) {
    case InterruptAction::Abort:
        stopSignal = signalNumber;
        job.controls.abortRequested = true;
        // Whether the stop takes effect is told with the outcome: the job
        // may be past its last device transaction already.
        output.note(
            job.kindRow().readsCartridge()
                ? text(QT_TRANSLATE_NOOP("CommandLine", "Interrupted: stopping."))
                : text(QT_TRANSLATE_NOOP("CommandLine", "Interrupted: stopping the write.")));
        break;
    case InterruptAction::CancelErase:
        stopSignal = signalNumber;
        job.canceled();
        output.note(text(QT_TRANSLATE_NOOP(
            "CommandLine", "Interrupted: cancelling at the next check of the erase.")));
        break;
    case InterruptAction::FinishWrite:
        // The job logs that it finishes writing and checking the cartridge;
        // the write goes on, and so does any wait after it.
        platform::resumeWaits();
        job.canceled();
        output.note(text(QT_TRANSLATE_NOOP(
            "CommandLine", "Press Ctrl-C again to stop at once: the cartridge is then left "
                           "half written.")));
        break;
    case InterruptAction::AbortWrite:
        stopSignal = signalNumber;
        job.controls.abortRequested = true;
        output.note(job.kindRow().hasHeader()
                        ? text(QT_TRANSLATE_NOOP("CommandLine",
                                                 "Interrupted again: stopping the write. The "
                                                 "cartridge may be left half written: flash it "
                                                 "again."))
                        : text(QT_TRANSLATE_NOOP("CommandLine",
                                                 "Interrupted again: stopping the write. The save "
                                                 "RAM may be left half written: write the save "
                                                 "again.")));
        break;
    case InterruptAction::ForceExit:
        output.note(text(QT_TRANSLATE_NOOP("CommandLine", "Interrupted again: leaving at once.")));
        std::fflush(stdout);
        std::_Exit(kExitSignalBase + signalNumber);
    }
}
