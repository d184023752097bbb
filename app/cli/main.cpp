// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/options.h"
#include "app/cli/session.h"
#include "app/startup.h"
#include "jobs/deviceaccess.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
// The log is UTF-8 and the progress bar redraws itself with terminal escapes;
// a Windows console shows both only when told so.
void setUpConsole() {
    SetConsoleOutputCP(CP_UTF8);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(error, &mode))
        SetConsoleMode(error, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}
#endif

void writeTo(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The window's name: both programs share the remembered keys
    // and the save backups in its data folder.
    QCoreApplication::setApplicationName(QStringLiteral("norvo"));
#ifdef _WIN32
    setUpConsole();
#endif

    // The window's locale choice and translation files, Qt's own among them,
    // so that both show the same texts.
    const InstalledTranslations translations(QLocale(), QCoreApplication::applicationDirPath());

    const ParseResult parsed = parseCommandLine(QCoreApplication::arguments().mid(1));
    switch (parsed.kind) {
    case ParseResult::Help:
        writeTo(stdout, helpText());
        return kExitSuccess;
    case ParseResult::Version:
        writeTo(stdout, versionText());
        return kExitSuccess;
    case ParseResult::UsageError:
        writeTo(stderr,
                QStringLiteral("norvo-cli: ") + parsed.message + QLatin1Char('\n') +
                    QCoreApplication::translate("CommandLine", "Try 'norvo-cli --help' for more "
                                                               "information.") +
                    QLatin1Char('\n'));
        return kExitUsage;
    case ParseResult::Run:
        break;
    }

    // The device search takes its folders from this variable when it is set.
    if (!parsed.options.deviceDir.isEmpty()) {
        qputenv("ZUVUZU_ROOTS", parsed.options.deviceDir.toLocal8Bit());
        setDeviceFolderOrigin(QStringLiteral("--device"));
    }

    CliSession session(parsed.options, QCoreApplication::applicationDirPath());
    return session.run();
}
