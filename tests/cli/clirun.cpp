// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirun.h"

#include <QTemporaryDir>

#include "simmount.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <csignal>

#ifndef NORVO_CLI_PATH
#error "NORVO_CLI_PATH must name the norvo-cli executable"
#endif

// Starts the command-line tool as a QProcess, gathers both of its outputs and finds, stops and
// continues the virtual device's server. runCli() makes a CliChild and goes straight to finish();
// a test that must act while the tool runs keeps the CliChild and calls its waits first. The waits
// and finish() share out and err, which only grow, so a text that came before a wait began still
// counts. cliEnvironment() gives the runs of one test program the same data folder, so what one
// run stores there the next one finds.
QStringList CliResult::lines() const {
    QStringList all = out.split(QLatin1Char('\n'));
    if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
    return all;
}

QString details(const CliResult& r) {
    // The two-argument arg() fills %2 and %3 in one pass, so a percent sign in the tool's output
    // is not taken for a marker.
    return QStringLiteral("exit %1\n--- stdout\n%2--- stderr\n%3")
        .arg(r.exitCode)
        .arg(r.out, r.err);
}

QProcessEnvironment cliEnvironment(const QString& deviceRoots) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // An empty folder: the tool must not find a real reader on the test machine.
    static const QString nowhere = QString::fromStdString(SimMount::scratchDir());
    environment.insert(QStringLiteral("ZUVUZU_ROOTS"),
                       deviceRoots.isEmpty() ? nowhere : deviceRoots);
    // Remembered keys and save backups go to a folder of this test run,
    // never the user's.
    static const QTemporaryDir data;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    return environment;
}

CliResult runCli(const QStringList& args, const QProcessEnvironment& environment, int timeoutMs) {
    CliChild child(args, environment);
    return child.finish(timeoutMs); // scaled there
}

CliChild::CliChild(const QStringList& args, const QProcessEnvironment& environment) {
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(NORVO_CLI_PATH), args);
    process.waitForStarted();
}

CliChild::~CliChild() {
    // A test that leaves early at a failed check must not leave the tool running.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

void CliChild::readAll() {
    out += QString::fromUtf8(process.readAllStandardOutput());
    err += QString::fromUtf8(process.readAllStandardError());
}

bool CliChild::waitForLine(const QString& line, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Reading before the state check lets the last output of a tool that has just ended still
        // match.
        readAll();
        if (out.split(QLatin1Char('\n')).contains(line)) return true;
        if (process.state() == QProcess::NotRunning ||
            clock.elapsed() > qint64(timeoutMs) * NORVO_TEST_TIME_SCALE)
            return false;
        process.waitForReadyRead(10);
    }
}

bool CliChild::waitForError(const QString& text, int timeoutMs) {
    return waitForErrors({text}, timeoutMs) == 0;
}

int CliChild::waitForErrors(const QStringList& texts, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        readAll();
        for (int i = 0; i < texts.size(); ++i)
            if (err.contains(texts[i])) return i;
        if (process.state() == QProcess::NotRunning ||
            clock.elapsed() > qint64(timeoutMs) * NORVO_TEST_TIME_SCALE)
            return -1;
        // This waits on standard output, so the 10 ms limit is what brings standard error round
        // again.
        process.waitForReadyRead(10);
    }
}

void CliChild::signal(int number) {
    ::kill(pid_t(process.processId()), number);
}

CliResult CliChild::finish(int timeoutMs) {
    CliResult result;
    // False also when an earlier wait already saw the tool end; kill() then does nothing and the
    // exit code stays.
    if (!process.waitForFinished(timeoutMs * NORVO_TEST_TIME_SCALE)) {
        process.kill();
        process.waitForFinished();
    }
    readAll();
    result.exitedNormally = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = out;
    result.err = err;
    return result;
}

pid_t simServerFor(const std::string& mountRoot) {
    const QByteArray root = QByteArray::fromStdString(mountRoot);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool numeric = false;
        const pid_t pid = pid_t(entry.toInt(&numeric));
        if (!numeric) continue;
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!file.open(QIODevice::ReadOnly)) continue;
        // Arguments in cmdline end with a NUL byte, so argv[1] is the whole mount root, spaces
        // included.
        const QList<QByteArray> argv = file.readAll().split('\0');
        if (argv.size() > 1 && argv[0].endsWith("zuvuzu-sim") && argv[1] == root) return pid;
    }
    return -1;
}

DeviceFreeze::DeviceFreeze(pid_t server) : server(server) {
    // The -1 of simServerFor() must not reach kill(), which would signal every process it may.
    if (server > 0) ::kill(server, SIGSTOP);
}

DeviceFreeze::~DeviceFreeze() {
    release();
}

void DeviceFreeze::release() {
    if (server > 0) ::kill(server, SIGCONT);
    // Makes the destructor's second release() do nothing.
    server = -1;
}
