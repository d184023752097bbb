// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the command-line tool as a child process, as a user or a script would.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>
#include <sys/types.h>

struct CliResult {
    int exitCode = -1;
    bool exitedNormally = false;
    QString out;
    QString err;
    // Standard output split into lines, without the final empty one.
    QStringList lines() const;
};

// The exit status and both outputs, for a failed check's message.
QString details(const CliResult& r);

inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// English texts, and no real drive looked at unless the test names one.
QProcessEnvironment cliEnvironment(const QString& deviceRoots = QString());

CliResult runCli(const QStringList& args, const QProcessEnvironment& environment = cliEnvironment(),
                 int timeoutMs = 60000);

// A tool started in the background, read line by line while it runs. Every
// time limit is a hang guard, multiplied by NORVO_TEST_TIME_SCALE.
class CliChild {
  public:
    explicit CliChild(const QStringList& args,
                      const QProcessEnvironment& environment = cliEnvironment());
    ~CliChild();

    // Waits until standard output holds the line; false on timeout or exit.
    bool waitForLine(const QString& line, int timeoutMs = 30000);
    // Waits until standard error contains the text.
    bool waitForError(const QString& text, int timeoutMs = 30000);
    // Waits until standard error contains one of the texts; its index, or -1.
    int waitForErrors(const QStringList& texts, int timeoutMs = 30000);
    void signal(int number);
    CliResult finish(int timeoutMs = 60000);

  private:
    void readAll();
    QProcess process;
    QString out;
    QString err;
};

// The virtual device's server process for a mount point, or -1.
pid_t simServerFor(const std::string& mountRoot);

// Holds the virtual device still: every device transaction of the tool
// waits until the device is let go again (also on destruction).
class DeviceFreeze {
  public:
    explicit DeviceFreeze(pid_t server);
    ~DeviceFreeze();
    void release();

  private:
    pid_t server;
};
