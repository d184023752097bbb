// SPDX-License-Identifier: GPL-3.0-or-later
// The same operations in the window and in the tool, against the same virtual
// device: the tool's standard output must read as the window's log does, line
// for line, the rule printed as a line of dashes.
#include "uitest.h"

#include "app/cli/options.h"
#include "app/startup.h"
#include "catalogued.h"
#include "clirun.h"
#include "jobrunner.h"
#include "sim/testimage.h"
#include "simmount.h"
#include "ui/maintab.h"
#include "ui/settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTranslator>

namespace {

constexpr int KiB = 1024;
const QString kDashes = QString(40, QLatin1Char('-'));
// The start-up line and its rule come before every operation's entries.
constexpr int kStartEntries = 2;

// The lines as the user reads them: blank lines and line-end blanks (the
// window keeps a carriage return that the tool ends its line with) left out.
// A save backup's name holds the time and the data folder of the program,
// which differ between the two.
QStringList readable(const QStringList& lines, const QString& rule) {
    const QString backup = QStringLiteral("The cartridge's save RAM was backed up to ");
    QStringList kept;
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        if (text.isEmpty()) continue;
        kept << (text == rule ? kRule : text.startsWith(backup) ? backup : text);
    }
    return kept;
}

// The window's operations for a tool command line: the panel set as the
// options say, then the buttons the user would press.
QStringList runInWindow(const CliOptions& options) {
    MainTab tab;
    tab.choosePath = [&](const FileRequest&) { return options.file; };
    Settings* panel = tab.settingsPanel();
    const SettingsRecord& s = options.settings;
    panel->selectMmcType(s.mmcType);
    panel->selectPrgSize(s.prgSize);
    panel->selectChrSize(s.chrSize);
    panel->selectMirType(s.mirType);
    panel->selectRamSize(s.ramSize);
    panel->setCheck(s.oldAdapter ? Qt::Checked : Qt::Unchecked);

    const bool identified = [&] {
        if (options.command != Command::Info && !options.autoSettings) return true;
        const int before = logEntries(tab.console()).size();
        tab.push_info();
        // A search by reading runs on the worker; its report ends Info.
        QElapsedTimer searching;
        searching.start();
        while (tab.jobRunning() && searching.elapsed() < 120000 * NORVO_TEST_TIME_SCALE)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Info ends with a rule only when it reached the catalogue; it fills
        // the panel only when the cartridge is in it.
        const QStringList added = logEntriesAfter(tab.console(), before);
        return !added.isEmpty() && !added.contains("Try manual-setting and dump.") &&
               !added.contains("Find black Cartridge.") && added.last() == kRule;
    }();
    if (options.command != Command::Info && identified) {
        switch (options.command) {
        case Command::Dump:
            tab.push_read_rom();
            break;
        case Command::ReadRam:
            tab.push_read_ram();
            break;
        case Command::WriteRam:
            tab.push_write_ram();
            break;
        case Command::Flash:
            tab.push_write_flash();
            break;
        case Command::Info:
        case Command::CheckScript: // the tool's own, the window has none
        case Command::Keys:
            break;
        }
        QElapsedTimer clock;
        clock.start();
        while (tab.jobRunning() && clock.elapsed() < 120000 * NORVO_TEST_TIME_SCALE)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return readable(logEntriesAfter(tab.console(), kStartEntries), kRule);
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void toolLogsWhatTheWindowLogs_data() {
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<QStringList>("args");
        // First, while nothing has opened a device in this process yet.
        QTest::newRow("no device") << QStringList{} << QStringList{"dump", "@out"};
        QTest::newRow("info, empty slot") << QStringList{"--empty"} << QStringList{"info"};
        QTest::newRow("info, unknown cartridge")
            << QStringList{"--cart", "@tkrom"} << QStringList{"info"};
        QTest::newRow("info, catalogued cartridge")
            << QStringList{"--cart", "@known"} << QStringList{"info"};
        QTest::newRow("dump") << QStringList{"--cart", "@tkrom"}
                              << QStringList{"dump",        "@out",     "--mapper", "4",
                                             "--prg",       "128",      "--chr",    "128",
                                             "--mirroring", "vertical", "--ram",    "8"};
        QTest::newRow("dump, wrong CHR size")
            << QStringList{"--cart", "@tkrom"}
            << QStringList{"dump", "@out", "--mapper", "4", "--prg", "128", "--chr", "64"};
        QTest::newRow("dump --auto, catalogued")
            << QStringList{"--cart", "@known"} << QStringList{"dump", "@out", "--auto"};
        QTest::newRow("dump --auto, unknown")
            << QStringList{"--cart", "@tkrom"} << QStringList{"dump", "@out", "--auto"};
        QTest::newRow("dump, no script")
            << QStringList{"--cart", "@tkrom"} << QStringList{"dump", "@out", "--mapper", "250"};
        QTest::newRow("read-ram, the script has no ram_dump")
            << QStringList{"--cart", "@tkrom"}
            << QStringList{"read-ram", "@out", "--mapper", "0", "--ram", "8"};
        QTest::newRow("read-ram, no size")
            << QStringList{"--cart", "@tkrom"} << QStringList{"read-ram", "@out"};
        QTest::newRow("read-ram") << QStringList{"--cart", "@tkrom", "--sav", "@sav"}
                                  << QStringList{"read-ram", "@out", "--mapper", "4", "--ram", "8"};
        QTest::newRow("write-ram")
            << QStringList{"--cart", "@tkrom", "--sav", "@sav"}
            << QStringList{"write-ram", "@sav", "--mapper", "4", "--ram", "8"};
        QTest::newRow("flash") << QStringList{"--board", "flash-nrom", "--erase-seconds", "0"}
                               << QStringList{"flash", "@nrom"};
        QTest::newRow("flash, not an image")
            << QStringList{"--board", "flash-nrom"} << QStringList{"flash", "@junk"};
    }
    void toolLogsWhatTheWindowLogs() {
        QFETCH(QStringList, simOptions);
        QFETCH(QStringList, args);
        const std::string dir = SimMount::scratchDir();
        zsim::TestImageOptions battery;
        battery.battery = true;
        const CataloguedCart known = makeCataloguedNrom();
        QVERIFY2(known.found, "no catalogued NROM row to imitate");
        auto file = [&](const char* name, const std::vector<uint8_t>& bytes) {
            writeBinaryFile(dir + "/" + name, bytes);
            return q(dir + "/" + name);
        };
        const QMap<QString, QString> files{
            {"@tkrom", file("tkrom.nes", zsim::makeTestImage(4, 128 * KiB, 128 * KiB, battery))},
            {"@known", file("known.nes", known.image)},
            {"@nrom", file("nrom.nes", zsim::makeTestImage(0, 32 * KiB, 8 * KiB))},
            {"@junk", file("junk.nes", std::vector<uint8_t>(64, 'x'))},
            {"@sav", file("battery.sav", std::vector<uint8_t>(8 * KiB, 0xA5))},
            {"@out", q(dir + "/out.file")},
        };
        std::vector<std::string> mountOptions;
        for (const QString& a : simOptions)
            mountOptions.push_back(files.value(a, a).toStdString());
        for (QString& a : args)
            a = files.value(a, a);

        std::unique_ptr<SimMount> sim;
        QString roots = q(SimMount::scratchDir()); // no device
        if (!mountOptions.empty()) {
            if (!SimMount::unavailableReason().empty())
                QSKIP(SimMount::unavailableReason().c_str());
            sim = std::make_unique<SimMount>(mountOptions);
            QVERIFY2(sim->ok(), sim->error().c_str());
            roots = q(sim->root());
        }
        qputenv("ZUVUZU_ROOTS", roots.toLocal8Bit());

        const ParseResult parsed = parseCommandLine(args);
        QVERIFY2(parsed.kind == ParseResult::Run, qPrintable(parsed.message));
        const QStringList window = runInWindow(parsed.options);
        QVERIFY(!window.isEmpty());
        QFile::remove(files["@out"]);

        const CliResult tool = runCli(args, cliEnvironment(roots));
        // Info's settings line, in the tool's options, is the tool's own: the
        // window fills its panel. A job's "Settings: mapper ..." line is both's.
        QStringList toolLines = tool.lines();
        toolLines.erase(
            std::remove_if(toolLines.begin(), toolLines.end(),
                           [](const QString& l) { return l.startsWith("Settings: --"); }),
            toolLines.end());
        QCOMPARE(readable(toolLines, kDashes), window);
    }
};

int main(int argc, char** argv) {
    // The tool's children run with LC_ALL=C; the window here chooses its
    // translation for the same locale, as start-up does.
    qputenv("LC_ALL", "C");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTranslator translator;
    const QString file = translationFileFor(QLocale(), QCoreApplication::applicationDirPath());
    if (!file.isEmpty() && translator.load(file)) app.installTranslator(&translator);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
