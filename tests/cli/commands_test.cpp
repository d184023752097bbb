// SPDX-License-Identifier: GPL-3.0-or-later
// The tool as users run it: every command against the virtual device, the
// exit statuses, and the command lines it refuses.
#include "cartdb/lookup.h"
#include "cartdb/mapperindex.h"
#include "catalogued.h"
#include "clirun.h"
#include "forcecrc.h"
#include "jobrunner.h"
#include "records/crc32.h"
#include "sim/testimage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include "requiresim.h"

namespace {

// Drives the command-line tool through whole jobs and compares its exit status, both outputs and
// the files it leaves. A device test writes an image into the scratch folder, mounts a device with
// SimMount, calls runCli() and checks the log. The status is 0 for success, 1 for a job that could
// not be done and 2 for a refused command line. Functions ending in _data fill the table from
// which Qt Test feeds the test of the same name; @ names in them stand for values known only at
// run time. All runs share one store of remembered keys.
constexpr int KiB = 1024;
// Forty dashes exactly. Jobs that ran or failed midway end their log with it; failures to open the
// device or to load an image do not.
const QString kRule = QString(40, QLatin1Char('-'));

std::string writeImage(const std::string& dir, const std::string& name,
                       const std::vector<uint8_t>& bytes) {
    const std::string path = dir + "/" + name;
    writeBinaryFile(path, bytes);
    return path;
}

QString hex(uint32_t value) {
    // Lower case without leading zeros, as the CRC lines of the log print it: 0x00AB12CD gives
    // ab12cd. The keys commands use eight padded capitals instead.
    return QString::number(value, 16);
}

// The tool's lines for a named folder that holds no device.
// The log with the line that gives what a board guess rests on (its count of
// trial reads follows the catalogue) cut to its start.
QStringList guessCut(QStringList lines) {
    // Works on its own copy of the list. Only the variable tail of the line is replaced, so a
    // missing guess line still makes the comparison fail.
    for (QString& line : lines)
        if (line.startsWith("It is a guess, not a catalogue entry:"))
            line = "It is a guess, not a catalogue entry: ...";
    return lines;
}

// What Info says of the test image of mapper 0, 32 KiB PRG, 8 KiB CHR, which
// no row holds: the board guess that reads it back.
const QStringList kNromGuess = {"Board guess: mapper 1, PRG 32 KiB, CHR 8 KiB.",
                                "It is a guess, not a catalogue entry: ..."};

QStringList emptyFolderLines(const QString& folder, const QString& origin) {
    // These two lines are the whole log of such a run; origin is the option or the variable that
    // named the folder.
    return {"Can not open DE Zuvuzu.",
            folder + ", given by " + origin +
                ", holds no N-DRIVER.DMP: that folder is not a reader's drive; give the folder "
                "where the DE Zuvuzu is mounted."};
}

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT
  private slots:
    // A row gives a refused command line and a piece of the error text, so that being refused for
    // an unrelated reason does not pass.
    void refusesBadCommandLines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QString commands =
            "the commands are info, dump, flash, read-ram, write-ram, check-script";
        // Shared by the two PRG rows: a size that is no power of two, and a size given in bytes
        // where KiB is meant.
        const QString prg = "use one of 16, 32, 64, 128, 256, 512, 1024, 2048 (KiB)";
        QTest::newRow("no command") << QStringList{} << commands;
        QTest::newRow("unknown command") << QStringList{"copy", "a.nes"} << commands;
        QTest::newRow("unknown option")
            << QStringList{"dump", "a.nes", "--speed", "2"} << "unknown option '--speed'";
        QTest::newRow("PRG not in the list") << QStringList{"dump", "a.nes", "--prg", "48"} << prg;
        // Written with an equals sign, so the --option=value form is read too.
        QTest::newRow("PRG in bytes") << QStringList{"dump", "a.nes", "--prg=32768"} << prg;
        QTest::newRow("CHR not in the list")
            << QStringList{"dump", "a.nes", "--chr", "4"}
            << "use one of 0 (none), 8, 16, 32, 64, 128, 256, 512, 1024 (KiB)";
        QTest::newRow("RAM not in the list") << QStringList{"read-ram", "a.sav", "--ram", "64"}
                                             << "use one of 0 (none), 8, 16, 32 (KiB)";
        QTest::newRow("mirroring unknown")
            << QStringList{"dump", "a.nes", "--mirroring", "diagonal"}
            << "use one of auto, horizontal, vertical, 4-screen";
        QTest::newRow("mapper too large")
            << QStringList{"dump", "a.nes", "--mapper", "256"} << "use 0 to 255";
        // The -1 has to be taken as the value of --mapper, not as another option.
        QTest::newRow("mapper negative")
            << QStringList{"dump", "a.nes", "--mapper", "-1"} << "use 0 to 255";
        QTest::newRow("mapper in words")
            << QStringList{"dump", "a.nes", "--mapper", "four"} << "use 0 to 255";
        QTest::newRow("value missing")
            << QStringList{"dump", "a.nes", "--prg"} << "--prg needs a value";
        QTest::newRow("flag with a value")
            << QStringList{"dump", "a.nes", "--auto=yes"} << "--auto takes no value";
        // Here 32 belongs to --prg and must not be taken for the file name.
        QTest::newRow("file missing") << QStringList{"dump", "--prg", "32"} << "dump needs a file";
        QTest::newRow("empty file name") << QStringList{"flash", ""} << "the file name is empty";
        QTest::newRow("second file")
            << QStringList{"dump", "a.nes", "b.nes"} << "unexpected argument 'b.nes'";
        QTest::newRow("info with settings")
            << QStringList{"info", "--mapper", "4"} << "--mapper does not go with info";
        QTest::newRow("flash with sizes") << QStringList{"flash", "a.nes", "--prg", "32"}
                                          << "the mapper and sizes from the image header";
        QTest::newRow("flash with auto")
            << QStringList{"flash", "a.nes", "--auto"} << "--auto does not go with flash";
        QTest::newRow("save RAM with CHR") << QStringList{"read-ram", "a.sav", "--chr", "8"}
                                           << "read-ram takes only --mapper, --ram and --auto";
        QTest::newRow("auto with settings")
            << QStringList{"dump", "a.nes", "--auto", "--mapper", "4"}
            << "--auto takes the settings from the cartridge; it does not go with --mapper";
        // The colon separates folders in ZUVUZU_ROOTS, as the rows for a missing device show, so
        // one folder name cannot hold it.
        QTest::newRow("device list")
            << QStringList{"info", "--device", "/a:/b"} << "a folder name with ':' cannot be used";
        QTest::newRow("header unknown") << QStringList{"dump", "a.nes", "--header", "unif"}
                                        << "--header unif: not a header format; use ines or nes2";
        QTest::newRow("header with read-ram")
            << QStringList{"read-ram", "a.sav", "--ram", "8", "--header=nes2"}
            << "--header goes with dump only";
        QTest::newRow("manifest empty")
            << QStringList{"dump", "a.nes", "--manifest="} << "--manifest needs a file";
        QTest::newRow("manifest with write-ram")
            << QStringList{"write-ram", "a.sav", "--ram", "8", "--manifest", "box.csv"}
            << "--manifest goes with dump, read-ram and flash only";
        QTest::newRow("folder without auto")
            << QStringList{"dump", "box/", "--mapper", "0"}
            << "a folder as the dump's file takes the file name from the catalogue: add --auto, or "
               "give a file name";
    }
    void refusesBadCommandLines() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const CliResult r = runCli(args);
        // Status 2 lets a script tell a wrong command line from a job that failed with 1.
        QVERIFY2(r.exitCode == 2, qPrintable(details(r)));
        QVERIFY2(r.err.startsWith("norvo-cli: ") && r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.err.contains("Try 'norvo-cli --help'"));
        // Error text belongs on standard error alone; standard output must stay empty.
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
    }

    void helpAndVersion() {
        const CliResult help = runCli({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("Usage: norvo-cli COMMAND"));
        // dump has no file here, which would be an error by itself; --version is answered before
        // that is looked at.
        const CliResult version = runCli({"dump", "--version"});
        QCOMPARE(version.exitCode, 0);
        // The date has the form of __DATE__: month, day padded with a space, year. A single-digit
        // day is why the day may begin with a blank.
        QVERIFY2(QRegularExpression(R"(^norvo-cli 3\.0 \(built [A-Z][a-z]{2} [ 123]\d \d{4}\)\n$)")
                     .match(version.out)
                     .hasMatch(),
                 qPrintable(version.out));
    }

    void keysAreLearntListedForgottenAndFoundAgain() {
        // A row without a built-in key, forged: random chips with its CRC-32s.
        const RomRow* row = nullptr;
        // Takes the first row that fits and stops, since row is then set. lastBankCrc 0 marks a
        // row without a built-in key, and 128 KiB PRG with no CHR matches the image built below.
        for (unsigned i = 0; i < kRomTableSize && !row; ++i)
            if (kRomTable[i].mapper == 1 && kRomTable[i].prgSize == 128 * KiB &&
                kRomTable[i].chrSize == 0 && kRomTable[i].lastBankCrc == 0 &&
                licensedRow(kRomTable[i]))
                row = &kRomTable[i];
        QVERIFY(row);
        // Header for that row: 8 units of 16 KiB are the 128 KiB PRG, CHR is 0, and 0x10 puts
        // mapper 1 in the upper half of byte 6.
        std::vector<uint8_t> image = {'N', 'E', 'S', 0x1A, 8, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        std::vector<uint8_t> prg = randomBytes(128 * KiB, 31);
        // After this the random PRG has the CRC-32 of the catalogue row. It must come before the
        // key is computed, because it changes bytes of prg.
        forceCrc32(prg, 16, row->prgCrc);
        image.insert(image.end(), prg.begin(), prg.end());
        // The key is the CRC-32 of the last 8 KiB of PRG, from 120 KiB up to 128 KiB, in eight
        // padded capitals.
        const QString key =
            QString("%1")
                .arg(crc32(prg.data() + 120 * KiB, 8 * KiB), 8, 16, QLatin1Char('0'))
                .toUpper();
        const QString name = QString::fromUtf16(row->name);
        const std::string dir = SimMount::scratchDir() + "/keys";
        QDir().mkpath(QString::fromStdString(dir));
        const std::string dump = writeImage(dir, "mine.nes", image);
        // A second image that is in no row checks that import reports each file by itself and
        // still succeeds.
        writeImage(dir, "other.nes", zsim::makeTestImage(0, 32 * KiB, 8 * KiB));
        // The data folder is shared by all runs of this test program, so keys remembered earlier
        // have to go first.
        runCli({"keys", "forget", "--all"});

        const CliResult learnt = runCli({"keys", "import", q(dir)});
        QVERIFY2(learnt.exitCode == 0, qPrintable(details(learnt)));
        QVERIFY2(learnt.lines().contains(
                     QString("%1/mine.nes: key %2 for \"%3\".").arg(q(dir), key, name)),
                 qPrintable(details(learnt)));
        QVERIFY(learnt.lines().contains(
            QString("%1/other.nes: PRG and CHR are no catalogue row; nothing to learn.")
                .arg(q(dir))));
        const CliResult listed = runCli({"keys", "list"});
        QVERIFY2(listed.lines().first().startsWith(key + "  PRG ") &&
                     listed.lines().first().endsWith(name),
                 qPrintable(details(listed)));

        SimMount sim({"--cart", dump});
        REQUIRE_SIM(sim);
        // Remembered: found by the key, no search.
        const CliResult known = runCli({"info", "--device", q(sim.root())});
        QVERIFY2(known.exitCode == 0, qPrintable(details(known)));
        // The missing search line is the proof that the key alone found the title.
        QVERIFY(!known.lines().contains("Searching the catalogue by reading the cartridge..."));
        QVERIFY(known.lines().contains("Title: " + name));
        QVERIFY(known.lines().last().startsWith("Settings: --mapper 1 --prg 128 --chr 0 "));

        // The first call removes the key and succeeds; the second finds nothing and fails with 1.
        QCOMPARE(runCli({"keys", "forget", key}).exitCode, 0);
        const CliResult again = runCli({"keys", "forget", key});
        QCOMPARE(again.exitCode, 1);
        QCOMPARE(again.lines(), QStringList{QString("Key %1 is not remembered; keys list shows "
                                                    "the keys.")
                                                .arg(key)});
        // Forgotten: the search finds it by reading, and remembers it again.
        const CliResult searched = runCli({"info", "--device", q(sim.root())});
        QVERIFY2(searched.exitCode == 0, qPrintable(details(searched)));
        // This time the search must open the log, since neither the built-in table nor the store
        // holds the key.
        QCOMPARE(searched.lines().first(),
                 QString("Searching the catalogue by reading the cartridge..."));
        QVERIFY(searched.lines().contains("Title: " + name));
        QVERIFY(searched.lines().contains(
            QString("Found by reading the cartridge: PRG CRC-32 %1 and CHR CRC-32 - (CHR RAM) "
                    "match the catalogue.")
                .arg(QString("%1").arg(row->prgCrc, 8, 16, QLatin1Char('0')).toUpper())));
        // The search has stored the key again without an import.
        QVERIFY(runCli({"keys", "list"}).lines().first().startsWith(key));
        // The count of 1 shows that it was stored once. Clearing also leaves the shared store
        // empty for the tests after this one.
        QCOMPARE(runCli({"keys", "forget", "--all"}).lines(), QStringList{"1 keys forgotten."});
    }

    // Goes through four cases in turn: a catalogued cartridge, an unknown one, an empty slot and
    // no device. Only the first gives status 0.
    void infoReportsTheCartridge() {
        const std::string dir = SimMount::scratchDir();
        const CataloguedCart known = makeCataloguedNrom();
        QVERIFY2(known.found, "no catalogued NROM row to imitate");
        const std::string cart = writeImage(dir, "known.nes", known.image);
        {
            SimMount sim({"--cart", cart});
            REQUIRE_SIM(sim);
            const CliResult r = runCli({"info", "--device", q(sim.root())});
            QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
            const QStringList lines = r.lines();
            QCOMPARE(lines.mid(0, 3),
                     (QStringList{"", "--Cartridge information--", "Title: " + known.title()}));
            QVERIFY(lines.contains("PRG Size: 32KB"));
            QVERIFY(lines.contains("CHR Size: 8KB"));
            // What --auto would use, after the report, ready to paste.
            QCOMPARE(lines.mid(lines.size() - 2),
                     (QStringList{
                         kRule, QString("Settings: --mapper 0 --prg 32 --chr 8 "
                                        "--mirroring %1 --ram 0")
                                    .arg(known.info.mirroring == 0 ? "vertical" : "horizontal")}));
        }

        const std::vector<uint8_t> unknownImage = zsim::makeTestImage(0, 32 * KiB, 8 * KiB);
        // Past the 16-byte header and 24 KiB of PRG begins the last 8 KiB of the 32; Info prints
        // its CRC-32 as debug information when no row matches.
        const uint32_t lastBank = crc32(unknownImage.data() + 16 + 24 * KiB, 8 * KiB);
        SimMount unknown({"--cart", writeImage(dir, "unknown.nes", unknownImage)});
        REQUIRE_SIM(unknown);
        const CliResult r = runCli({"info", "--device", q(unknown.root())});
        // A board guess does not count as found, so the status is 1 although a Settings line is
        // printed.
        QVERIFY2(r.exitCode == 1, qPrintable(details(r)));
        // The whole log is compared, so a new line in Info's output has to be added here as well.
        QCOMPARE(
            guessCut(r.lines()),
            (QStringList{
                 "Searching the catalogue by reading the cartridge...",
                 "The save area at $6000-$7FFF was open bus in the power-on view; every byte the "
                 "search wrote there read back as it was.",
                 "Cartridge information is not in built-in database.",
                 "Try manual-setting and dump.", "Debug information: " + hex(lastBank)}
             << kNromGuess << kRule
             << "Settings: --mapper 1 --prg 32 --chr 8 --mirroring auto --ram 0"));
        // The variable lives until the test ends, so the device is taken down by hand before the
        // next one is mounted.
        unknown.stop();

        SimMount empty({"--empty"});
        REQUIRE_SIM(empty);
        const CliResult slot = runCli({"info", "--device", q(empty.root())});
        QCOMPARE(slot.exitCode, 1);
        // Compared letter for letter, odd spelling included; a change to the tool's wording needs
        // the same change here.
        QCOMPARE(slot.lines(),
                 (QStringList{"Find black Cartridge.",
                              "Also maybe it's broken or not insert a cartrigde.", kRule}));

        // No --device is given, so the tool looks in the empty folder that cliEnvironment() names.
        // Asking for that folder again below gives the same path, because it is kept in a static.
        const CliResult none = runCli({"info"});
        QCOMPARE(none.exitCode, 1);
        QCOMPARE(none.lines(),
                 emptyFolderLines(cliEnvironment().value("ZUVUZU_ROOTS"), "ZUVUZU_ROOTS"));
    }

    // Every way of not finding the reader says what was found and what to do,
    // naming the option or the variable the folder came from.
    void deviceNotFoundSaysWhy_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("roots"); // ZUVUZU_ROOTS; "@none" leaves the default
        QTest::addColumn<QString>("hint");  // "%1": the folder named
        // %2 is filled with replace() in the rows and %1 with arg() in the test. arg() takes the
        // lowest marker first, so using it here would put the option's name in place of the
        // folder.
        const QString notAReader = "%1, given by %2, holds no N-DRIVER.DMP: that folder is not a "
                                   "reader's drive; give the folder where the DE Zuvuzu is "
                                   "mounted.";
        QTest::newRow("--device folder missing")
            << QStringList{"info", "--device", "@missing"} << "@none"
            << "%1, given by --device, does not exist: check the path.";
        QTest::newRow("--device a plain file")
            << QStringList{"info", "--device", "@file"} << "@none"
            << "%1, given by --device, is a file, not a folder: give the folder where the "
               "reader's drive is mounted.";
        QTest::newRow("--device an empty folder")
            << QStringList{"info", "--device", "@empty"} << "@none"
            << QString(notAReader).replace("%2", "--device");
        QTest::newRow("dump, --device an empty folder")
            << QStringList{"dump", "@out", "--device", "@empty"} << "@none"
            << QString(notAReader).replace("%2", "--device");
        QTest::newRow("ZUVUZU_ROOTS folder missing")
            << QStringList{"info"} << "@missing"
            << "%1, given by ZUVUZU_ROOTS, does not exist: check the path.";
        // Both folders are bad, and the reason given must be that of the first.
        QTest::newRow("the first named folder is reported")
            << QStringList{"info"} << "@file:@missing"
            << "%1, given by ZUVUZU_ROOTS, is a file, not a folder: give the folder where the "
               "reader's drive is mounted.";
        // An empty list is not the same as the default: no folder is named, so the hint has no %1
        // and speaks of removable drives.
        QTest::newRow("no drive to look at")
            << QStringList{"info"} << ""
            << "No removable drive is a DE Zuvuzu: plug in the reader, wait until its drive "
               "appears, then try again.";
    }
    void deviceNotFoundSaysWhy() {
        QFETCH(QStringList, args);
        QFETCH(QString, roots);
        QFETCH(QString, hint);
        const std::string dir = SimMount::scratchDir();
        QDir(q(dir)).mkdir("empty");
        const QMap<QString, QString> paths{
            {"@missing", q(dir + "/no-such-folder")},
            {"@file", q(writeImage(dir, "plain.file", std::vector<uint8_t>(512, 0)))},
            {"@empty", q(dir + "/empty")},
            {"@out", q(dir + "/out.nes")},
        };
        // A word that is not in the table comes back unchanged, as it is its own default.
        for (QString& a : args)
            a = paths.value(a, a);
        QProcessEnvironment environment = cliEnvironment();
        if (roots != "@none") {
            // Split at the colons so that each folder of a list such as @file:@missing is replaced
            // by itself.
            QStringList named = roots.split(':');
            for (QString& root : named)
                root = paths.value(root, root);
            environment.insert("ZUVUZU_ROOTS", named.join(':'));
        }
        const QString first = environment.value("ZUVUZU_ROOTS").section(':', 0, 0);
        // The folder in the message is the one after --device when the option is there, otherwise
        // the first of ZUVUZU_ROOTS.
        const QString named =
            args.contains("--device") ? args.at(args.indexOf("--device") + 1) : first;
        const CliResult r = runCli(args, environment);
        QVERIFY2(r.exitCode == 1, qPrintable(details(r)));
        QCOMPARE(r.lines(), (QStringList{"Can not open DE Zuvuzu.", hint.arg(named)}));
        QVERIFY(!QFileInfo::exists(paths["@out"]));
    }

    void dumpIsBitExact_data() {
        QTest::addColumn<bool>("deviceOption");
        QTest::newRow("--device") << true;
        QTest::newRow("ZUVUZU_ROOTS") << false;
    }
    void dumpIsBitExact() {
        QFETCH(bool, deviceOption);
        const std::string dir = SimMount::scratchDir();
        const std::vector<uint8_t> image = zsim::makeTestImage(4, 128 * KiB, 64 * KiB);
        SimMount sim({"--cart", writeImage(dir, "tkrom.nes", image)});
        REQUIRE_SIM(sim);
        const QString out = q(dir + "/dump.nes");
        // These settings decide the header compared below: 128 / 16 = 8 and 64 / 8 = 8 units, and
        // 0x43 is mapper 4 in the upper half, 1 for vertical and 2 for the battery.
        QStringList args{"dump",  out,  "--mapper",    "4",        "--prg", "128",
                         "--chr", "64", "--mirroring", "vertical", "--ram", "8"};
        if (deviceOption) args << "--device" << q(sim.root());
        // With --device, ZUVUZU_ROOTS stays on the empty folder, so only the option can lead to
        // the device; without it, only the variable can.
        const CliResult r = runCli(args, cliEnvironment(deviceOption ? QString() : q(sim.root())));
        QVERIFY2(r.exitCode == 0, qPrintable(details(r)));

        const std::vector<uint8_t> dump = readBinaryFile(out.toStdString());
        // 16 bytes of header and 128 + 64 KiB make 196624 bytes. The size is checked first, so the
        // ranges compared next lie inside the dump.
        QCOMPARE(dump.size(), size_t(16 + 192 * KiB));
        QVERIFY(std::equal(dump.begin() + 16, dump.end(), image.begin() + 16));
        // Mapper 4, vertical, battery.
        QCOMPARE(std::vector<uint8_t>(dump.begin(), dump.begin() + 8),
                 (std::vector<uint8_t>{'N', 'E', 'S', 0x1A, 8, 8, 0x43, 0x00}));
        const QStringList lines = r.lines();
        QCOMPARE(lines.mid(0, 5),
                 (QStringList{"Reading data from ROM to file:", out,
                              "Settings: mapper 4, PRG 128 K, CHR 64 K, mirroring VERTICAL, RAM 8K",
                              "Start dump PRG...", "Dump PRG finish."}));
        // The bytes already equal the image, so the CRC taken from the dump is the right one for
        // the log. CHR starts after the header and 128 KiB of PRG.
        QVERIFY(lines.contains("PRG CRC: 0x" + hex(crc32(dump.data() + 16, 128 * KiB))));
        QVERIFY(lines.contains("CHR CRC: 0x" + hex(crc32(dump.data() + 16 + 128 * KiB, 64 * KiB))));
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{">Success!", kRule}));
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err)); // no terminal: no progress
    }

    void dumpAutoTakesTheCatalogueSettings() {
        const std::string dir = SimMount::scratchDir();
        const CataloguedCart known = makeCataloguedNrom();
        QVERIFY2(known.found, "no catalogued NROM row to imitate");
        SimMount sim({"--cart", writeImage(dir, "known.nes", known.image)});
        REQUIRE_SIM(sim);
        const QString out = q(dir + "/auto.nes");
        const CliResult r = runCli({"dump", out, "--auto", "--device", q(sim.root())});
        QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
        const QStringList lines = r.lines();
        // indexOf() gives -1 when the line is missing; the next check then fails before start - 1
        // is used as an index.
        const int start = lines.indexOf("Reading data from ROM to file:");
        QVERIFY(start > lines.indexOf("Title: " + known.title()));
        QCOMPARE(lines.at(start - 1), kRule);

        const std::vector<uint8_t> dump = readBinaryFile(out.toStdString());
        QCOMPARE(dump.size(), known.image.size());
        QVERIFY(std::equal(dump.begin() + 16, dump.end(), known.image.begin() + 16));
        QCOMPARE(int(dump[4]), 2);
        QCOMPARE(int(dump[5]), 1);
        // Bit 0 of byte 6 is 1 for vertical mirroring, while info.mirroring uses 0 for it, hence
        // the swap.
        QCOMPARE(int(dump[6] & 0x01), known.info.mirroring == 0 ? 1 : 0);
    }

    // After Info's own lines, --auto that found no catalogue entry names the
    // options that give the settings by hand, on standard error; a failure
    // before the catalogue (no device) gets no such hint.
    void autoOnAnUnknownCartridgeNamesTheOptions_data() {
        // note is the complete text on standard error, so the row without a device expects it
        // empty.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("note");
        // A dump names the board guess and the option that takes it.
        QTest::newRow("dump") << QStringList{"dump", "@out", "--auto"} << true
                              << "--auto takes only what the catalogue knows. The board guess "
                                 "is --mapper 1 --prg 32 --chr 8: dump with --guess instead of "
                                 "--auto to take it.\n";
        // The hint for a save read offers no guess; it names the mapper and the RAM size to type.
        QTest::newRow("read-ram") << QStringList{"read-ram", "@out", "--auto"} << true
                                  << "--auto takes the settings from the catalogue, which does "
                                     "not know this cartridge: give them instead with --mapper "
                                     "N --ram KIB.\n";
        QTest::newRow("no device") << QStringList{"dump", "@out", "--auto"} << false << "";
    }
    void autoOnAnUnknownCartridgeNamesTheOptions() {
        QFETCH(QStringList, args);
        QFETCH(bool, device);
        QFETCH(QString, note);
        const std::string dir = SimMount::scratchDir();
        const QString out = q(dir + "/out.file");
        args.replaceInStrings("@out", out);
        // The pointer lets the row without a device skip the mount, and keeps a mounted device
        // alive until the test ends.
        std::unique_ptr<SimMount> sim;
        if (device) {
            sim = std::make_unique<SimMount>(std::vector<std::string>{
                "--cart", writeImage(dir, "nrom.nes", zsim::makeTestImage(0, 32 * KiB, 8 * KiB))});
            REQUIRE_SIM(*sim);
            args << "--device" << q(sim->root());
        }
        const CliResult r = runCli(args);
        QVERIFY2(r.exitCode == 1, qPrintable(details(r)));
        QCOMPARE(r.err, note);
        QVERIFY(r.lines().contains(device ? "Try manual-setting and dump."
                                          : "Can not open DE Zuvuzu."));
        QVERIFY(!QFileInfo::exists(out));
    }

    // dump --guess takes the board guess of a cartridge in no catalogue: the
    // chips come back byte for byte; only --guess goes with dump.
    void dumpGuessTakesTheBoardGuess() {
        const std::string dir = SimMount::scratchDir();
        const std::vector<uint8_t> image = zsim::makeTestImage(0, 32 * KiB, 8 * KiB);
        SimMount sim({"--cart", writeImage(dir, "nrom.nes", image)});
        REQUIRE_SIM(sim);
        const QString out = q(dir + "/guessed.nes");
        const CliResult r = runCli({"dump", out, "--guess", "--device", q(sim.root())});
        QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
        QVERIFY(guessCut(r.lines()).contains(kNromGuess[0]));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray dumped = file.readAll();
        QCOMPARE(dumped.size(), static_cast<int>(image.size()));
        // The guess is mapper 1 for an image of mapper 0, so the headers may differ. Only PRG and
        // CHR are compared, after the equal sizes make the ranges fit.
        QVERIFY(std::equal(image.begin() + 16, image.end(),
                           reinterpret_cast<const uint8_t*>(dumped.constData()) + 16));
        // Refused with 2 while the device is mounted, so it is the command line and not a missing
        // reader that stops it.
        const CliResult wrong = runCli({"read-ram", out, "--guess", "--device", q(sim.root())});
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY(wrong.err.contains("--guess goes with dump only"));
    }

    // A row without device options runs without a device. @debug, @roots and %1 in the expected
    // lines are filled in by the test, because they depend on the images and folders of the run.
    void refusalsBeforeTheJob_data() {
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("expected"); // "%1": the bin folder
        QTest::newRow("auto on an unknown cartridge")
            << QStringList{"--cart", "@nrom"} << QStringList{"dump", "@out", "--auto"}
            << QStringList{
                   "Searching the catalogue by reading the cartridge...",
                   "The save area at $6000-$7FFF was open bus in the power-on view; every byte the "
                   "search wrote there read back as it was.",
                   "Cartridge information is not in built-in database.",
                   "Try manual-setting and dump.",
                   "@debug",
                   kNromGuess[0],
                   kNromGuess[1],
                   kRule};
        QTest::newRow("mapper without a script")
            << QStringList{"--cart", "@nrom"} << QStringList{"dump", "@out", "--mapper", "250"}
            << QStringList{"Not exists script file :", "%1/mapper/250.nut", kRule};
        // Leaving out --ram is not treated as a wrong command line, so it ends as a failed job
        // with 1 and not with 2.
        QTest::newRow("read-ram without a size")
            << QStringList{"--cart", "@nrom"} << QStringList{"read-ram", "@out"}
            << QStringList{"Please set ram size.", kRule};
        QTest::newRow("no device") << QStringList{} << QStringList{"dump", "@out"}
                                   << emptyFolderLines("@roots", "ZUVUZU_ROOTS");
        QTest::newRow("flash of a file that is no image")
            << QStringList{"--board", "flash-nrom"} << QStringList{"flash", "@junk"}
            << QStringList{"ROM File format not suppor.",
                           "The file is not an iNES image (it does not begin with \"NES\" and "
                           "1A): choose a .nes image."};
        // The header still announces 32 + 8 KiB, which is 16 + 40960 = 40976 bytes. The file keeps
        // 16 + 16384 = 16400.
        QTest::newRow("flash of a cut image")
            << QStringList{"--board", "flash-nrom"} << QStringList{"flash", "@cut"}
            << QStringList{"ROM file length error.", "The file holds 16400 bytes, its header "
                                                     "announces 40976: the image is cut short."};
    }
    void refusalsBeforeTheJob() {
        QFETCH(QStringList, simOptions);
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        const std::string dir = SimMount::scratchDir();
        const std::vector<uint8_t> nrom = zsim::makeTestImage(0, 32 * KiB, 8 * KiB);
        std::vector<uint8_t> cut = nrom;
        cut.resize(16 + 16 * KiB);
        const QMap<QString, QString> files{
            {"@nrom", q(writeImage(dir, "nrom.nes", nrom))},
            {"@junk", q(writeImage(dir, "junk.nes", std::vector<uint8_t>(64, 'x')))},
            {"@cut", q(writeImage(dir, "cut.nes", cut))},
            {"@out", q(dir + "/out.file")},
        };
        for (QString& a : simOptions)
            a = files.value(a, a);
        for (QString& a : args)
            a = files.value(a, a);
        std::vector<std::string> options;
        for (const QString& a : simOptions)
            options.push_back(a.toStdString());

        std::unique_ptr<SimMount> sim;
        // No options means no device, and then no --device either, so the tool falls back on the
        // empty folder.
        if (!options.empty()) {
            sim = std::make_unique<SimMount>(options);
            REQUIRE_SIM(*sim);
            args << "--device" << q(sim->root());
        }
        const QString debug =
            "Debug information: " + hex(crc32(nrom.data() + 16 + 24 * KiB, 8 * KiB));
        // The folder comes from the test program itself, so the script path matches only while the
        // tool finds its mapper folder beside this program.
        for (QString& line : expected)
            line = line == "@debug"
                       ? debug
                       : line.replace("%1", QCoreApplication::applicationDirPath())
                             .replace("@roots", cliEnvironment().value("ZUVUZU_ROOTS"));

        const CliResult r = runCli(args);
        QVERIFY2(r.exitCode == 1, qPrintable(details(r)));
        // Comparing the complete log shows that no transfer stage began before the refusal.
        QCOMPARE(guessCut(r.lines()), expected);
        QVERIFY(!QFileInfo::exists(files["@out"]));
    }

    // Mapper 0's script has no save-RAM entry point: the job names it and
    // logs no stage it did not run.
    void readRamWithoutAnEntryPointSaysWhich() {
        const std::string dir = SimMount::scratchDir();
        zsim::TestImageOptions battery;
        battery.battery = true;
        SimMount sim({"--cart", writeImage(dir, "nrom.nes",
                                           zsim::makeTestImage(0, 32 * KiB, 8 * KiB, battery))});
        REQUIRE_SIM(sim);
        const QString out = q(dir + "/read.sav");
        const CliResult r =
            runCli({"read-ram", out, "--mapper", "0", "--ram", "8", "--device", q(sim.root())});
        QVERIFY2(r.exitCode == 1, qPrintable(details(r)));
        const QString script = QCoreApplication::applicationDirPath() + "/mapper/0.nut";
        // The Settings line comes before the refusal, but no Start read SRAM line: the script is
        // examined before the first transfer.
        QCOMPARE(r.lines(),
                 (QStringList{"Reading save to file:", out, "Settings: mapper 0, RAM 8K",
                              script + " has no ram_dump function: this mapper's script cannot "
                                       "do this job; nothing was transferred.",
                              "Check the mapper (MMC TYPE; --mapper for norvo-cli), or add "
                              "ram_dump to the script.",
                              ">Operation failure.", kRule}));
        QVERIFY(!QFileInfo::exists(out));
    }

    void saveRamRoundTrip() {
        const std::string dir = SimMount::scratchDir();
        zsim::TestImageOptions battery;
        battery.battery = true;
        const std::string cart =
            writeImage(dir, "tkrom.nes", zsim::makeTestImage(4, 128 * KiB, 128 * KiB, battery));
        // Two different contents: a read that returned the wrong one, or a write that changed
        // nothing, cannot pass.
        const std::vector<uint8_t> inside = randomBytes(8 * KiB, 3),
                                   replacement = randomBytes(8 * KiB, 4);
        const std::string sav = writeImage(dir, "battery.sav", inside);
        const std::string other = writeImage(dir, "other.sav", replacement);
        const std::string shortSave = writeImage(dir, "short.sav", randomBytes(4 * KiB, 5));
        SimMount sim({"--cart", cart, "--sav", sav});
        REQUIRE_SIM(sim);
        const QStringList common{"--mapper", "4", "--ram", "8", "--device", q(sim.root())};

        const CliResult read = runCli(QStringList{"read-ram", q(dir + "/read.sav")} + common);
        QVERIFY2(read.exitCode == 0, qPrintable(details(read)));
        QVERIFY(readBinaryFile(dir + "/read.sav") == inside);
        // Read twice: two reads that differ would fail the job.
        QCOMPARE(read.lines().mid(0, 7),
                 (QStringList{"Reading save to file:", q(dir + "/read.sav"),
                              "Settings: mapper 4, RAM 8K", "Start read SRAM...",
                              "SRAM read finish.", "Start verify SRAM...", "SRAM verify finish."}));

        // The file holds 4 KiB where --ram 8 asks for 8; it must be refused and not padded.
        const CliResult refused = runCli(QStringList{"write-ram", q(shortSave)} + common);
        QVERIFY2(refused.exitCode == 1, qPrintable(details(refused)));
        QVERIFY(refused.lines().contains("Load file failed."));

        const CliResult write = runCli(QStringList{"write-ram", q(other)} + common);
        QVERIFY2(write.exitCode == 0, qPrintable(details(write)));
        // Only the end of the log is compared: four stage lines, the success line and the rule
        // make six.
        QCOMPARE(write.lines().mid(write.lines().size() - 6),
                 (QStringList{"Start write SRAM...", "SRAM write finish.", "Start verify SRAM...",
                              "SRAM verify finish.", ">Success!", kRule}));
        // The device is stopped before its save file is read, and the stop itself must succeed.
        QVERIFY(sim.stop());
        QVERIFY(readBinaryFile(sav) == replacement);
    }

    void flashWritesTheImage() {
        const std::string dir = SimMount::scratchDir();
        // A blank board keeps what its whole chips hold: an image of their size
        // comes back at the same offsets.
        const std::vector<uint8_t> image = zsim::makeTestImage(4, 512 * KiB, 256 * KiB);
        const std::string path = writeImage(dir, "game.nes", image);
        const std::string chips = dir + "/chips.nes";
        // --save-flash names the file for the chips' contents, which is read below once the device
        // has stopped.
        SimMount sim({"--board", "flash-mmc3", "--erase-seconds", "0", "--save-flash", chips});
        REQUIRE_SIM(sim);
        const CliResult r =
            runCli({"flash", q(path), "--mirroring", "vertical", "--device", q(sim.root())});
        QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
        // Fixes the order of the stages: both chips are erased, then both written, then both
        // verified. The mapper and sizes come from the image, as flash takes no options for them.
        QCOMPARE(r.lines(),
                 (QStringList{"Writing rom to cartridge from file:", q(path),
                              "Settings: mapper 4, PRG 512 K, CHR 256 K (from the image)",
                              "Start erase PRG...", "Erase PRG finish.", "Start erase CHR...",
                              "Erase CHR finish.", "Start flash PRG...", "Flash PRG finish.",
                              "Start flash CHR...", "Flash CHR finish.", "Start verify PRG...",
                              "Verify PRG finish.", "Start verify CHR...", "Verify CHR finish.",
                              ">Success!", kRule}));
        QVERIFY(sim.stop());
        const std::vector<uint8_t> written = readBinaryFile(chips);
        // An equal size means header plus both whole chips. The header is left out of the
        // comparison that follows.
        QCOMPARE(written.size(), image.size());
        QVERIFY(std::equal(image.begin() + 16, image.end(), written.begin() + 16));
    }

    void deviceLostMidDumpFailsWithoutAFile() {
        const std::string dir = SimMount::scratchDir();
        // --vanish-after takes the device away during the job; the image of 512 + 256 KiB is
        // large, so the dump is still running then.
        SimMount sim({"--cart",
                      writeImage(dir, "big.nes", zsim::makeTestImage(4, 512 * KiB, 256 * KiB)),
                      "--vanish-after", "40"});
        REQUIRE_SIM(sim);
        const QString out = q(dir + "/lost.nes");
        const CliResult r = runCli({"dump", out, "--mapper", "4", "--prg", "512", "--chr", "256",
                                    "--device", q(sim.root())});
        QVERIFY2(r.exitCode == 1, qPrintable(details(r)));
        QCOMPARE(r.lines().mid(r.lines().size() - 2), (QStringList{">Operation failure.", kRule}));
        // A dump cut off halfway must not leave a file that could be taken for a good one.
        QVERIFY(!QFileInfo::exists(out));
    }
};

// Supplies a main() with a QCoreApplication; applicationDirPath(), used in the expected lines
// above, needs one.
QTEST_GUILESS_MAIN(CommandsTest)
#include "commands_test.moc"
