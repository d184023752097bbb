// SPDX-License-Identifier: GPL-3.0-or-later
// norvo-cli check-script as a script writer runs it: what it finds in a
// script on its own, and a dump through the virtual device in the tool's own
// process, bank by bank.
#include "clirun.h"
#include "closurestream.h"
#include "jobrunner.h"
#include "simmount.h"

#include <QtTest>

namespace {

// Runs the check-script command on small Squirrel scripts and compares its exit code and output
// with what a script writer should see. Scripts are written to the scratch directory, some run
// alone and some with a virtual board, whose dump is compared with its image in 8 KiB banks. Exit
// code 0 means no problem, 1 a problem with the script or the board, and 2 a wrong command line.
// Problems are expected on standard output, usage errors on standard error.
const char kNromScript[] = "function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, size); }\n"
                           "function ppu_dump(job, size, crc) { ppu_read(job, 0x0000, size); }\n";

// CNROM switches 8 KiB of CHR with any write to $8000-$FFFF.
const char kCnromScript[] = "function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, size); }\n"
                            "function ppu_dump(job, size, crc) {\n"
                            "  for (local bank = 0; bank * 0x2000 < size; bank++) {\n"
                            "    cpu_write(job, 0x8000, bank);\n"
                            "    ppu_read(job, 0x0000, 0x2000);\n"
                            "  }\n"
                            "}\n";
// The same with the bank write forgotten: every CHR bank reads as the first.
const char kCnromForgetsTheBank[] =
    "function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, size); }\n"
    "function ppu_dump(job, size, crc) {\n"
    "  for (local bank = 0; bank * 0x2000 < size; bank++) ppu_read(job, 0x0000, 0x2000);\n"
    "}\n";

// The name matters to callers because the tool repeats it in some of its messages.
QString writeScript(const std::string& name, const std::string& text) {
    return QString::fromStdString(writeTextFile(SimMount::scratchDir(), name, text));
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table for
// the slot they are named after. That slot then runs once per row, and its QFETCH names and types
// must match the addColumn calls.
class CheckScriptTest : public QObject {
    Q_OBJECT
  private slots:
    void findsWhatIsWrongInAScript_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("exitCode");
        // Each text must occur inside some output line; the order of the lines and any further
        // output are not checked.
        QTest::addColumn<QStringList>("says");
        QTest::newRow("dump entry points")
            << QString(kNromScript) << 0
            << QStringList{"  dump            cpu_dump, ppu_dump", "  flash           none",
                           "No problems found."};
        // An erase and flash pair for the CPU side alone is accepted: the PPU pair is listed as
        // missing, yet the exit code stays 0.
        QTest::newRow("flash without CHR stages")
            << QString("function cpu_erase(job, size, unused) {}\n"
                       "function cpu_flash(job, size, unused) {}\n")
            << 0
            << QStringList{
                   "  flash           cpu_erase, cpu_flash (missing: ppu_erase, ppu_flash)"};
        QTest::newRow("misspelt entry point")
            << QString("function cpu_dump(job, size, crc) {}\n"
                       "function ppu_dmup(job, size, crc) {}\n")
            << 1
            << QStringList{"Problem: ppu_dmup looks like a misspelt ppu_dump: the host only calls "
                           "ppu_dump."};
        // Squirrel names are case-sensitive, so CPU_Dump is a different function. As it is the
        // only one, the script also ends up with no entry point, which gives the second message.
        QTest::newRow("letter case")
            << QString("function CPU_Dump(job, size, crc) {}\n") << 1
            << QStringList{"Problem: CPU_Dump looks like a misspelt cpu_dump: the host only calls "
                           "cpu_dump.",
                           "cased.nut defines no entry point of any job kind."};
        // The count covers the written parameters only, without the hidden "this" that Squirrel
        // passes to every function.
        QTest::newRow("parameters")
            << QString("function cpu_dump(job, size) {}\n") << 1
            << QStringList{"Problem: cpu_dump takes 2 parameters; the host calls it with 3 (job, "
                           "size and a number)."};
        // The counterpart of the row without CHR stages: flashing without an erase is a problem,
        // and all three absent functions are named.
        QTest::newRow("erase missing")
            << QString("function cpu_flash(job, size, unused) {}\n") << 1
            << QStringList{"Problem: flash defines cpu_flash but not cpu_erase, ppu_erase, "
                           "ppu_flash: such a job cannot run."};
        QTest::newRow("power_on") << QString(kNromScript) + "function power_on(job) {}\n"
                                  << 0
                                  << QStringList{"  power-on view   power_on",
                                                 "No problems found."};
        // Appending to the sound NROM script leaves the added line as the only cause for a
        // problem.
        QTest::newRow("power_on with a size")
            << QString(kNromScript) + "function power_on(job, size) {}\n"
            << 1
            << QStringList{"Problem: power_on takes 2 parameters; the host calls it with 1 (job)."};
        QTest::newRow("power_on misspelt")
            << QString(kNromScript) + "function power_onn(job) {}\n"
            << 1
            << QStringList{"Problem: power_onn looks like a misspelt power_on: the host only "
                           "calls power_on."};
        // Script functions and the host's natives share one set of names, so this definition would
        // take the place of the cpu_read that cpu_dump calls.
        QTest::newRow("native replaced")
            << QString(kNromScript) + "function cpu_read(job, a, n) {}\n"
            << 1 << QStringList{"Problem: cpu_read replaces the host's native of that name."};
        QTest::newRow("syntax error")
            << QString("function cpu_dump(job, size, crc) {\n") << 1 << QStringList{"Problem: "};
        // Top-level code runs when the script is loaded, before any entry point is called, so a
        // throw there already stops the script.
        QTest::newRow("top level throws")
            << QString(kNromScript) + "throw \"no\";\n"
            << 1 << QStringList{"Problem: the script's top level stops: no"};
        // The limits of a job's VM hold for the top level too.
        QTest::newRow("top level allocates without end")
            << QString(kNromScript) + "local a = [];\nwhile (true) a.append(array(1000, 1));\n"
            << 1
            << QStringList{"Problem: the script's top level stops: it needs more than 64 MiB of "
                           "memory, where a job stops it."};
        // The "+ 1" after the call matters: Squirrel runs a plain "return f(n + 1)" as a tail
        // call, which would loop without filling the call stack.
        QTest::newRow("top level recurses without end")
            << QString(kNromScript) + "function f(n) { return f(n + 1) + 1; }\nf(0);\n" << 1
            << QStringList{"Problem: the script's top level stops: call stack overflow"};
        // 300000 lines of 1000 characters make 300 MB. Printing too much is cut short but is no
        // problem, so the exit code is 0.
        QTest::newRow("top level prints 300 MB")
            << QString(kNromScript) + "local line = \"\";\n"
                                      "for (local i = 0; i < 1000; i++) line += \"x\";\n"
                                      "for (local i = 0; i < 300000; i++) print(line);\n"
            << 0 << QStringList{"more lines past the 8 MiB a job shows)", "No problems found."};
    }

    void findsWhatIsWrongInAScript() {
        QFETCH(QString, script);
        QFETCH(int, exitCode);
        QFETCH(QStringList, says);
        // The letter case row expects a message that begins with its file name, so it gets a name
        // of its own; the other rows share check.nut.
        const std::string name =
            QTest::currentDataTag() == QLatin1String("letter case") ? "cased.nut" : "check.nut";
        const QString path = writeScript(name, script.toStdString());
        const CliResult r = runCli({"check-script", path});
        // A process that crashed has no meaningful exit code, so a normal exit is required first.
        QVERIFY2(r.exitedNormally && r.exitCode == exitCode, qPrintable(details(r)));
        // A job shows 8 MiB of prints at most; so does the look at the script.
        QVERIFY2(r.out.size() < 16 << 20, qPrintable(QString::number(r.out.size())));
        for (const QString& line : says) {
            if (line == QLatin1String("Problem: "))
                QVERIFY2(r.out.contains(QRegularExpression("Problem: .*line 2, column \\d+")),
                         qPrintable(details(r)));
            else
                QVERIFY2(!r.lines().filter(line).isEmpty(), qPrintable(line + "\n" + details(r)));
        }
    }

    // The same script in compiled form, once as built here and once widened. The first must be
    // read like source, with its entry points listed, and the second refused.
    void compiledScripts() {
        const std::vector<uint8_t> here = compileHere(kNromScript, "0.nut");
        const std::string dir = SimMount::scratchDir();
        writeBinaryFile(dir + "/here.cnut", here);
        // Made from the same bytes as here.cnut, so the two runs differ only in what the widening
        // changed.
        writeBinaryFile(dir + "/wide.cnut", widenTo64BitIntegers(here));
        CliResult r = runCli({"check-script", QString::fromStdString(dir + "/here.cnut")});
        QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
        // This compares whole lines, so the two leading spaces count.
        QVERIFY(r.lines().contains("  compiled form, 32-bit integers"));
        QVERIFY(r.lines().contains("  dump            cpu_dump, ppu_dump"));
        r = runCli({"check-script", QString::fromStdString(dir + "/wide.cnut")});
        QVERIFY2(r.exitCode == 1, qPrintable(details(r)));
        QVERIFY2(r.out.contains("wide.cnut compiled for 64-bit integers"), qPrintable(details(r)));
    }

    // The banks as read, and where in the virtual cartridge each came from.
    void dumpsThroughTheVirtualDevice_data() {
        // In the expected lines %1 stands for a checksum of eight hex digits whose value is not
        // compared.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("says");
        // Five banks are four of PRG and one of CHR, 8 KiB each, so PRG $06000 is the last PRG
        // bank.
        QTest::newRow("nrom") << QString(kNromScript) << QStringList{"--board", "nrom"} << 0
                              << QStringList{"  PRG $00000  CRC-32 %1  image PRG $00000",
                                             "  PRG $06000  CRC-32 %1  image PRG $06000",
                                             "  CHR $00000  CRC-32 %1  image CHR $00000",
                                             "The dump is the image: all 5 banks in place."};
        // 16 KiB of PRG and 32 KiB of CHR make 2 + 4 = 6 banks; CHR $06000 is the fourth CHR bank
        // and reads right only if the bank write works.
        QTest::newRow("cnrom") << QString(kCnromScript)
                               << QStringList{"--board", "cnrom", "--prg", "16", "--chr", "32"} << 0
                               << QStringList{"  CHR $06000  CRC-32 %1  image CHR $06000",
                                              "The dump is the image: all 6 banks in place."};
        // The loop reads the first CHR bank four times. The copy at $00000 is in place by chance,
        // the other three are not, hence 3 of 6.
        QTest::newRow("cnrom, bank write forgotten")
            << QString(kCnromForgetsTheBank)
            << QStringList{"--board", "cnrom", "--prg", "16", "--chr", "32"} << 1
            << QStringList{"  CHR $00000  CRC-32 %1  image CHR $00000",
                           "  CHR $02000  CRC-32 %1  image CHR $00000  expected CHR $02000",
                           "Problem: 3 of 6 banks are not where the image has them."};
        // The two 4 KiB halves are right but in the wrong order, so the 8 KiB block equals no bank
        // of the image. The tool then cannot say where it came from, unlike with the forgotten
        // bank write.
        QTest::newRow("nrom, CHR halves swapped")
            << QString("function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, size); }\n"
                       "function ppu_dump(job, size, crc) {\n"
                       "  ppu_read(job, 0x1000, 0x1000); ppu_read(job, 0x0000, 0x1000);\n"
                       "}\n")
            << QStringList{"--board", "nrom"} << 1
            << QStringList{"  CHR $00000  CRC-32 %1  not 8 KiB of the image  expected CHR $00000",
                           "Problem: 1 of 5 banks are not where the image has them."};
        // An unknown board name is reported as a problem with exit code 1, not as a usage error
        // with 2.
        QTest::newRow("unknown board")
            << QString(kNromScript) << QStringList{"--board", "no-such-board"} << 1
            << QStringList{"Problem: no board named no-such-board (zuvuzu-sim --list-boards "
                           "lists them)."};
        // Only --prg is given, so the 8 KiB of CHR in the message is the size used when --chr is
        // left out.
        QTest::newRow("sizes the board does not take")
            << QString(kNromScript) << QStringList{"--board", "nrom", "--prg", "64"} << 1
            << QStringList{"Problem: board nrom does not take PRG 64 KiB with CHR 8 KiB: give "
                           "--prg and --chr that it takes."};
    }

    void dumpsThroughTheVirtualDevice() {
        QFETCH(QString, script);
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QStringList, says);
        const QString path = writeScript("board.nut", script.toStdString());
        // No drive and no mount: the device lives in the tool.
        const CliResult r = runCli(QStringList{"check-script", path} + args,
                                   cliEnvironment(QStringLiteral("/nonexistent")));
        QVERIFY2(r.exitedNormally && r.exitCode == exitCode, qPrintable(details(r)));
        for (const QString& line : says) {
            // Splitting at %1 first allows the fixed parts to be escaped, since "$" and "." in
            // them would otherwise act as pattern characters.
            QStringList parts;
            for (const QString& part : line.split("%1"))
                parts << QRegularExpression::escape(part);
            // The parts are joined with a pattern for eight hex digits; a line without %1 stays a
            // single part. The anchors demand the whole line, so "image CHR $00000" does not match
            // a line that goes on with "expected CHR $02000".
            const QRegularExpression pattern("^" + parts.join("[0-9A-F]{8}") + "$");
            QVERIFY2(!r.lines().filter(pattern).isEmpty(), qPrintable(line + "\n" + details(r)));
        }
    }

    // The test creates neither x.nut nor x.nes: the command line has to be refused for its
    // arguments, before a missing file could matter.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << QStringList{"check-script"} << "check-script needs a file";
        QTest::newRow("sizes without a board")
            << QStringList{"check-script", "x.nut", "--prg", "32"} << "give --board NAME";
        // The options are held apart in both directions: a board is refused on a dump, and the row
        // after this refuses a mapper on check-script.
        QTest::newRow("board on a dump") << QStringList{"dump", "x.nes", "--board", "nrom"}
                                         << "--board goes with check-script only";
        QTest::newRow("mapper on check-script")
            << QStringList{"check-script", "x.nut", "--mapper", "4"}
            << "check-script takes only --board, --prg and --chr";
    }

    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const CliResult r = runCli(args);
        QVERIFY2(r.exitCode == 2, qPrintable(details(r)));
        // The message must be on standard error; the problems found in scripts are looked for on
        // standard output.
        QVERIFY2(r.err.contains(message), qPrintable(details(r)));
    }
};

// Runs the tests without a GUI, so no display is needed. The .moc include below has to stay,
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(CheckScriptTest)
#include "checkscript_test.moc"
