#include "app/cli/options.h"
#include "app/cli/session.h"
#include "app/startup.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

namespace {

void writeTo(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The window's name: both programs keep save backups in one data folder.
    QCoreApplication::setApplicationName(QStringLiteral("norvo"));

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
    if (!parsed.options.deviceDir.isEmpty())
        qputenv("ZUVUZU_ROOTS", parsed.options.deviceDir.toLocal8Bit());

    CliSession session(parsed.options, QCoreApplication::applicationDirPath());
    return session.run();
}
