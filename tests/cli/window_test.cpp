// SPDX-License-Identifier: GPL-3.0-or-later
// The same operations in the window and in the tool, against the same virtual
// device: the tool's standard output must read as the window's log does, line
// for line, the rule printed as a line of dashes.
#include "uitest.h"

#include "app/cli/options.h"
#include "app/startup.h"
#include "catalogued.h"
#include "clirun.h"
#include "inprocess/devicesystem.h"
#include "jobrunner.h"
#include "jobs/naming.h"
#include "sim/cartimage.h"
#include "sim/device.h"
#include "sim/registry.h"
#include "sim/testimage.h"
#include "simmount.h"
#include "ui/maintab.h"
#include "ui/settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QThread>
#include <QTranslator>

#include <atomic>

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
        // The tool's own commands have no button in the window.
        if (options.command == Command::Job) {
            switch (options.job) {
            case kJobDump:
                tab.push_read_rom();
                break;
            case kJobReadRam:
                tab.push_read_ram();
                break;
            case kJobWriteRam:
                tab.push_write_ram();
                break;
            case kJobFlash:
                tab.push_write_flash();
                break;
            case kJobSearch: // Info's, no command of its own
                break;
            }
        }
        QElapsedTimer clock;
        clock.start();
        while (tab.jobRunning() && clock.elapsed() < 120000 * NORVO_TEST_TIME_SCALE)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return readable(logEntriesAfter(tab.console(), kStartEntries), kRule);
}

// Holds the worker inside a device read, from its read number `holdAfter`
// on, until let go: a Cancel then lands in the middle of the job.
class GatedSystem : public inprocess::DeviceSystem {
  public:
    using DeviceSystem::DeviceSystem;
    bool readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                uint32_t& delivered) override {
        // Only the worker's reads: the window's own would wait for itself.
        if (holdAfter > 0 && QThread::currentThread() != qApp->thread() && ++reads >= holdAfter) {
            waiting = true;
            QElapsedTimer bound;
            bound.start();
            while (holdAfter > 0 && bound.elapsed() < 60000)
                QThread::msleep(1);
            waiting = false;
        }
        return DeviceSystem::readAt(file, position, buffer, count, delivered);
    }
    std::atomic<int> holdAfter{0};
    std::atomic<int> reads{0};
    std::atomic<bool> waiting{false};
};

// A cartridge in the reader of this process: pulled out and another put in,
// the reader stays the same.
struct Slot {
    explicit Slot(const std::vector<uint8_t>& nes)
        : device(nes.empty() ? nullptr : boardOf(nes)), system(device), installed(system) {}
    static std::unique_ptr<zsim::Board> boardOf(const std::vector<uint8_t>& nes) {
        const zsim::ImageResult parsed = zsim::parseNes(nes);
        return zsim::createBoard(*zsim::boardForMapper(parsed.image.mapper), parsed.image).board;
    }
    zsim::Device device;
    GatedSystem system;
    inprocess::Installed installed;
};

void waitForJob(MainTab& tab) {
    QElapsedTimer clock;
    clock.start();
    while (tab.jobRunning() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Info's cartridge is the one that showed its key: after a swap the
    // window proposes no name and checks no dump against the first
    // cartridge, whether Info ran again or not.
    void identityStaysWithItsCartridge_data() {
        QTest::addColumn<QString>("second"); // what is put in after Info
        QTest::addColumn<bool>("infoAgain");
        QTest::addColumn<bool>("changedLine");
        QTest::newRow("no swap") << "" << false << false;
        QTest::newRow("swap, Info on an unknown cartridge") << "unknown" << true << false;
        QTest::newRow("swap, Info on an empty slot") << "empty" << true << false;
        QTest::newRow("swap, no Info") << "unknown" << false << true;
        QTest::newRow("swap, Info's search cancelled") << "cancel" << true << false;
    }
    void identityStaysWithItsCartridge() {
        QFETCH(QString, second);
        QFETCH(bool, infoAgain);
        QFETCH(bool, changedLine);
        const std::vector<CataloguedCart> box = makeCataloguedBox(1);
        QVERIFY(!box.empty());
        const CataloguedCart& known = box[0];
        // Another cartridge on the same board, which the catalogue does not know.
        const std::vector<uint8_t> unknown =
            zsim::makeTestImage(int(known.info.mapper), known.info.prgSize, known.info.chrSize);
        const std::string dir = SimMount::scratchDir();
        const QString out = q(dir + "/identity.nes");
        QFile::remove(out);
        MainTab tab;
        QStringList proposals;
        tab.choosePath = [&](const FileRequest& request) {
            proposals << request.proposedName;
            return out;
        };
        auto slot = std::make_unique<Slot>(known.image);
        tab.push_info();
        waitForJob(tab);
        QVERIFY(logEntries(tab.console()).contains("Title: " + known.title()));
        if (second == "unknown" || second == "cancel") {
            slot.reset();
            slot = std::make_unique<Slot>(unknown);
        } else if (second == "empty") {
            slot.reset();
            slot = std::make_unique<Slot>(std::vector<uint8_t>());
        }
        if (infoAgain) {
            // A few reads into the search: Cancel while it reads.
            if (second == "cancel") slot->system.holdAfter = 4;
            tab.push_info();
            if (second == "cancel") {
                QElapsedTimer clock;
                clock.start();
                while (!slot->system.waiting && clock.elapsed() < 60000)
                    QThread::msleep(1);
                QVERIFY(tab.jobRunning());
                tab.cancelButton()->click();
                slot->system.holdAfter = 0;
            }
            waitForJob(tab);
            if (second == "cancel")
                QVERIFY(logEntries(tab.console())
                            .contains("Search cancelled: the cartridge is not identified. Run Info "
                                      "again, or set the mapper and sizes by hand."));
            // An empty slot cannot be dumped: the cartridge goes in after Info.
            if (second == "empty") {
                slot.reset();
                slot = std::make_unique<Slot>(unknown);
            }
        }
        const int before = logEntries(tab.console()).size();
        tab.push_read_rom();
        waitForJob(tab);
        const QStringList dump = logEntriesAfter(tab.console(), before);
        const bool same = second.isEmpty();
        QCOMPARE(proposals, QStringList{same ? safeFileName(known.title(), "nes") : QString()});
        QVERIFY2(dump.contains(">Success!"), qPrintable(dump.join('\n')));
        QCOMPARE(dump.contains("Verified: PRG and CHR match the catalogue entry \"" +
                               known.title() + "\"."),
                 same);
        QVERIFY2(!dump.join('\n').contains("does not match"), qPrintable(dump.join('\n')));
        QCOMPARE(dump.count("The cartridge has changed since Info: it is treated as not "
                            "identified. Press Info to identify it."),
                 changedLine ? 1 : 0);
        QCOMPARE(tab.settingsPanel()->record().identifiedKey != 0, same);
    }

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
