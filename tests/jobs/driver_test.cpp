// SPDX-License-Identifier: GPL-3.0-or-later
// The stages of each job kind as the log shows them, the failure paths of the
// worker with their exact lines, and the outcome signals that end every run.
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "simmount.h"

#include <QtTest>

namespace {

// Runs whole jobs against a folder that acts as the device and checks three things: the log, the
// outcome, and the file left behind. A test fills a JobSpec; run() turns it into a scratch folder,
// a mapper script on disk and the settings of a FamicomThread, and returns a Run with the report
// and the bytes found under the job's file name. The mapper scripts are short texts built in the
// tests, so each test decides by its script which stage works, throws or is absent. Tests with a
// _data companion run once per row of that table.
constexpr int kPrg = 16384;

// The dir is kept because some expected log lines contain the path of the script inside it. An
// empty output is how the tests recognise that no file was written.
struct Run {
    JobReport report;
    std::string dir;
    std::vector<uint8_t> output;
};

// The defaults describe a 16 KiB PRG dump without CHR or save RAM, so a test sets only the fields
// it is about. The operate field is a plain int so that a number outside the known job kinds can
// be passed too.
struct JobSpec {
    int operate = kJobDump;
    std::string script; // text of the mapper script; empty: none written
    int prg = kPrg;
    int chr = 0;
    int ram = 0;
    std::string outputName = "out.nes";
    std::vector<uint8_t> input; // the image or save file of a flash or RAM write
    std::vector<uint8_t> rom;   // DUMP.ROM of the folder device
    bool device = true;
};

// Input and output share one path: the input is written to the file the job is given, and the same
// file is read back at the end. After a flash or RAM write the output is therefore the input file,
// not a result of the job.
Run run(const JobSpec& spec) {
    std::vector<uint8_t> rom = spec.rom;
    // 65536 bytes cover the whole 16-bit address space, so a read at 0x6000 or 0x8000 gets its
    // full length unless a test supplies a shorter ROM.
    if (rom.empty()) rom.assign(65536, 0xFF);
    StaticDevice device(rom);
    // Comes after the StaticDevice is built, so that this value is the one in force when the job
    // looks for a device. It names a scratch folder that holds no N-DRIVER.DMP.
    if (!spec.device) ::setenv("ZUVUZU_ROOTS", SimMount::scratchDir().c_str(), 1);
    Run r;
    r.dir = SimMount::scratchDir();
    FamicomThread job;
    job.settings.kind = JobKind(spec.operate);
    // With an empty script the job gets a path to which nothing is written, which is how a missing
    // script file is produced.
    job.settings.scriptFile = QString::fromStdString(
        spec.script.empty() ? r.dir + "/missing.nut" : writeTextFile(r.dir, "m.nut", spec.script));
    // A name that starts with a slash is used as it stands, which lets a test point at a folder
    // that does not exist or at a file it made beforehand. The name must not be empty, since
    // front() needs a first character.
    const std::string file =
        spec.outputName.front() == '/' ? spec.outputName : r.dir + "/" + spec.outputName;
    // Skipped for empty input, so an image or save file can be absent, and a file that a test put
    // there earlier keeps its bytes until the job runs.
    if (!spec.input.empty()) writeBinaryFile(file, spec.input);
    job.settings.fileName = QString::fromStdString(file);
    job.settings.prgSize = spec.prg;
    job.settings.chrSize = spec.chr;
    job.settings.ramSize = spec.ram;
    r.report = findDeviceAndRunJob(job);
    r.output = readBinaryFile(file);
    return r;
}

const std::string kDumpPrg = "function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, size); }\n";
const std::string kDumpChr = "function ppu_dump(job, size, crc) { ppu_read(job, 0, size); }\n";

// Drops the two checksum lines, so a test can compare the remaining lines exactly without knowing
// the checksums.
QStringList withoutScriptReport(const QStringList& log) {
    QStringList out;
    for (const QString& line : log)
        if (!line.startsWith("PRG CRC") && !line.startsWith("CHR CRC")) out << line;
    return out;
}

} // namespace

class DriverTest : public QObject {
    Q_OBJECT
  private slots:
    void dumpWithoutChrLogsOnlyPrgStages() {
        JobSpec spec;
        spec.script = kDumpPrg + kDumpChr;
        const Run r = run(spec);
        QCOMPARE(r.report.outcome, 1);
        QVERIFY(r.report.endsWithOutcome());
        // The checksum is the one expected for the 16384 bytes of 0xFF that the default ROM gives
        // from 0x8000 on. No CHR bytes are read, which leaves the CHR checksum at 0, yet its line
        // is still logged.
        QCOMPARE(r.report.log.mid(0, 4),
                 (QStringList{"Start dump PRG...", "Dump PRG finish.",
                              "PRG CRC: 0x" + QString::number(0x690b37d3u, 16), "CHR CRC: 0x0"}));
        // The file is a 16-byte header followed by the PRG: 16 + 16384 = 16400 bytes.
        QCOMPARE(r.output.size(), size_t(16 + kPrg));
    }

    void checksumsHaveNoLeadingZeros() {
        JobSpec spec;
        spec.script = kDumpPrg + kDumpChr;
        spec.chr = 8192;
        // Zeros at every address, so the 8192 CHR bytes are zeros too and their checksum is known
        // in advance.
        spec.rom.assign(65536, 0);
        const Run r = run(spec);
        QCOMPARE(r.report.outcome, 1);
        // CRC-32 of 8 KiB of zero bytes.
        QVERIFY(r.report.log.contains("CHR CRC: 0xd8f49994"));
        QCOMPARE(r.report.log.mid(0, 4), (QStringList{"Start dump PRG...", "Dump PRG finish.",
                                                      "Start dump CHR...", "Dump CHR finish."}));
    }

    // Failures of the script and its stages: the log lines around them and
    // that no file is written.
    void scriptFailures_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expectedLines"); // in order, possibly with others between
        QTest::addColumn<QStringList>("absentLines");
        QTest::newRow("syntax error")
            << "function cpu_dump(job, size, crc) { cpu_read(job, ; }\n"
            << QStringList{"dump core script error\n"} << QStringList{"Start dump PRG..."};
        // The script compiles, but its first statement reads a name that does not exist. It fails
        // while loading, so no stage may start.
        QTest::newRow("error in top-level code")
            << "local x = nothing_here;\n"
            << QStringList{"dump core script error\n"} << QStringList{"Start dump PRG..."};
        // The finish line is expected even though the stage threw; only the outcome and the absent
        // file tell the failure from a success.
        QTest::newRow("runtime error inside the entry point")
            << "function cpu_dump(job, size, crc) { throw \"board not answering\"; }\n"
            << QStringList{"Start dump PRG...", "board not answering", "Dump PRG finish."}
            << QStringList{};
        // The entry point exists, so the job starts its stage, and the call with three arguments
        // fails on a function that takes one. The row asks for no error text, only for the two
        // stage lines around the failure.
        QTest::newRow("wrong entry point arity")
            << "function cpu_dump(job) { cpu_read(job, 0x8000, 16384); }\n"
            << QStringList{"Start dump PRG...", "Dump PRG finish."} << QStringList{};
    }
    void scriptFailures() {
        QFETCH(QString, script);
        QFETCH(QStringList, expectedLines);
        QFETCH(QStringList, absentLines);
        JobSpec spec;
        spec.script = script.toStdString();
        const Run r = run(spec);
        QCOMPARE(r.report.outcome, 0);
        QVERIFY(r.report.endsWithOutcome());
        int at = 0;
        // The index only moves forward, so the texts must turn up in list order. For the runtime
        // error it stops at the start line, then at the thrown text, then at the finish line. The
        // bounds check comes before the access, and a text that is never found leaves the index at
        // the log's size, which fails the check below.
        for (const QString& expected : expectedLines) {
            while (at < r.report.log.size() && !r.report.log[at].contains(expected))
                ++at;
            QVERIFY2(at < r.report.log.size(),
                     qPrintable(expected + " missing in:\n" + r.report.joinedLog()));
        }
        for (const QString& absent : absentLines)
            QVERIFY2(!r.report.joinedLog().contains(absent), qPrintable(r.report.joinedLog()));
        QVERIFY(r.output.empty());
    }

    // A script without an entry point the job needs: the job stops before its
    // first stage, says which function of which script is missing, and logs no
    // stage line, above all no erase of a flash it could not program.
    void missingEntryPointStopsBeforeAnyStage_data() {
        QTest::addColumn<int>("operate");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("chr");
        QTest::addColumn<QString>("missing");
        // Both erase functions are present, and the flash row adds ppu_flash, so cpu_flash is the
        // one function that row lacks. The script could erase, which is what makes the missing
        // stage lines worth checking.
        const QString erase =
            "function cpu_erase(job, s, x) {}\nfunction ppu_erase(job, s, x) {}\n";
        QTest::newRow("dump without cpu_dump") << int(kJobDump) << "function other(job, a, b) {}\n"
                                               << 0 << "cpu_dump";
        // The CHR size of 8192 is what makes ppu_dump necessary; with size 0 the same script is
        // accepted, as dumpWithoutChrNeedsNoPpuDump shows.
        QTest::newRow("dump with CHR without ppu_dump")
            << int(kJobDump) << QString::fromStdString(kDumpPrg) << 8192 << "ppu_dump";
        QTest::newRow("flash without cpu_flash")
            << int(kJobFlash) << erase + "function ppu_flash(job, s, x) {}\n"
            << 8192 << "cpu_flash";
        QTest::newRow("read-ram without ram_dump")
            << int(kJobReadRam) << QString::fromStdString(kDumpPrg) << 0 << "ram_dump";
        // Writing save RAM goes through the same script function as reading it, so the name
        // reported is ram_dump here too.
        QTest::newRow("write-ram without ram_dump")
            << int(kJobWriteRam) << QString::fromStdString(kDumpPrg) << 0 << "ram_dump";
    }
    void missingEntryPointStopsBeforeAnyStage() {
        QFETCH(int, operate);
        QFETCH(QString, script);
        QFETCH(int, chr);
        QFETCH(QString, missing);
        JobSpec spec;
        spec.operate = operate;
        spec.script = script.toStdString();
        spec.chr = chr;
        spec.ram = 8192;
        spec.outputName = "job.file";
        if (operate == kJobFlash) {
            // A complete image of 16 + 16384 + 8192 = 24592 bytes, so that the missing function
            // and not a bad file stops the job. The header counts one 16 KiB PRG bank and one 8
            // KiB CHR bank, matching the sizes in the settings.
            spec.input.assign(16 + kPrg + 8192, 0x11);
            const uint8_t header[] = {'N', 'E', 'S', 0x1A, 1, 1};
            std::copy(std::begin(header), std::end(header), spec.input.begin());
        }
        // As long as the RAM size set above, because a shorter save file ends the job with a load
        // error instead.
        if (operate == kJobWriteRam) spec.input.assign(8192, 0x22);
        const Run r = run(spec);
        QCOMPARE(r.report.outcome, 0);
        QVERIFY(r.report.endsWithOutcome());
        const QString scriptPath = QString::fromStdString(r.dir + "/m.nut");
        // A flash script without flash_limits is warned about first; no stage
        // line comes before the refusal.
        QStringList log = r.report.log;
        if (operate == kJobFlash && !log.isEmpty() && log.first().contains("(flash_limits)"))
            log.removeFirst();
        // Compares the whole log with a single entry that has a line break inside it, so any stage
        // line would fail the test.
        QCOMPARE(log, QStringList{scriptPath + " has no " + missing +
                                  " function: this mapper's script cannot do this job; nothing "
                                  "was transferred.\nCheck the mapper (MMC TYPE; --mapper for "
                                  "norvo-cli), or add " +
                                  missing + " to the script."});
        // The two writing kinds are left out because their file is the input written by run(),
        // which is never empty here.
        if (operate == kJobDump || operate == kJobReadRam) QVERIFY(r.output.empty());
    }

    // Without CHR memory the CHR stages are never called, so they need not exist.
    void dumpWithoutChrNeedsNoPpuDump() {
        JobSpec spec;
        spec.script = kDumpPrg;
        const Run r = run(spec);
        QCOMPARE(r.report.outcome, 1);
        QCOMPARE(r.report.log.mid(0, 2), (QStringList{"Start dump PRG...", "Dump PRG finish."}));
    }

    void syntaxErrorReportPrecedesTheScriptErrorLine() {
        JobSpec spec;
        spec.script = "function cpu_dump(job, size, crc) {\n";
        const Run r = run(spec);
        // At least one line must come before the general error line, namely the report on the
        // syntax error itself. The size check also keeps last() from being called on an empty log.
        QVERIFY(r.report.log.size() >= 2);
        QCOMPARE(r.report.log.last(), QString("dump core script error\n"));
    }

    void failedPrgStageFailsTheJobEvenWhenChrSucceeds() {
        JobSpec spec;
        // The PRG stage throws while the CHR stage works. The job goes on to CHR, but one failed
        // stage is enough for outcome 0 and no file.
        spec.script = "function cpu_dump(job, size, crc) { throw \"no\"; }\n" + kDumpChr;
        spec.chr = 8192;
        const Run r = run(spec);
        QVERIFY(r.report.log.contains("Dump CHR finish."));
        QCOMPARE(r.report.outcome, 0);
        QVERIFY(r.output.empty());
    }

    // Worker failures before and after the script, each one exact line.
    void workerFailures_data() {
        QTest::addColumn<int>("operate");
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("output");
        // Above 0 it is the length of the input file, 0 means no input file, and -1 also leaves
        // out the script.
        QTest::addColumn<int>("inputBytes");
        QTest::addColumn<QString>("line");
        QTest::newRow("no device") << int(kJobDump) << false << "out.nes" << 0
                                   << "Can not open DE Zuvuzu.\n@scratch, given by ZUVUZU_ROOTS, "
                                      "holds no N-DRIVER.DMP: that folder is not a reader's "
                                      "drive; give the folder where the DE Zuvuzu is mounted.";
        QTest::newRow("unknown kind") << 7 << true << "out.nes" << 0 << "Unknow operate.";
        QTest::newRow("flash image missing")
            << int(kJobFlash) << true << "absent.nes" << 0 << "Load file failed.";
        // 100 bytes against the 8192 of the RAM size set in the test body.
        QTest::newRow("save file shorter than the RAM")
            << int(kJobWriteRam) << true << "short.sav" << 100 << "Load file failed.";
        // The script and the device both work here, so the job gets through its transfer and fails
        // only when it stores the result.
        QTest::newRow("output folder missing")
            << int(kJobDump) << true << "/nonexistent-dir/out.nes" << 0 << "Save file error.";
        QTest::newRow("missing script")
            << int(kJobDump) << true << "out.nes" << -1 << "dump core script error\n";
    }
    void workerFailures() {
        QFETCH(int, operate);
        QFETCH(bool, device);
        QFETCH(QString, output);
        QFETCH(int, inputBytes);
        QFETCH(QString, line);
        JobSpec spec;
        spec.operate = operate;
        spec.device = device;
        spec.ram = 8192;
        spec.outputName = output.toStdString();
        if (inputBytes > 0) spec.input.assign(inputBytes, 1);
        if (inputBytes >= 0)
            spec.script =
                kDumpPrg +
                "function ram_dump(job, size, x) { ram_read_write(job, 0x6000, size); }\n";
        const Run r = run(spec);
        QCOMPARE(r.report.outcome, 0);
        QVERIFY(r.report.endsWithOutcome());
        // "@scratch" stands for the folder of the run, whichever it was.
        const QStringList around = line.split("@scratch");
        QStringList escaped;
        for (const QString& part : around)
            escaped << QRegularExpression::escape(part);
        // The fixed parts are escaped because they contain dots, and they are joined by a pattern
        // for a path up to the next comma. A row without the placeholder has a single part, so
        // nothing is inserted and the pattern is just that text between its anchors.
        const QRegularExpression whole("^" + escaped.join("/[^,]+") + "$");
        QVERIFY2(whole.match(r.report.log.last()).hasMatch(), qPrintable(r.report.log.last()));
    }

    void shortReadNeverBecomesAFile() {
        // The device delivers only 4 KiB of the 16 KiB asked for.
        JobSpec spec;
        spec.script = kDumpPrg;
        // 0x9000 bytes end 0x1000 after the start address 0x8000, which leaves 4096 bytes to read.
        spec.rom.assign(0x9000, 0x42);
        const std::string dir = SimMount::scratchDir();
        const std::string target = dir + "/existing.nes";
        // An earlier file of three bytes under the target name. It must survive the failed job
        // unchanged, so the job may not open or truncate the target before the transfer is known
        // to be complete.
        writeBinaryFile(target, {1, 2, 3});
        spec.outputName = target;
        const Run r = run(spec);
        QCOMPARE(r.report.outcome, 0);
        QCOMPARE(r.report.log.last(),
                 QString("Transfer incomplete: 4096 of 16384 bytes of PRG moved."));
        QCOMPARE(r.output, (std::vector<uint8_t>{1, 2, 3}));
    }

    void saveRamKindsHandTheRamSizeTwice() {
        JobSpec spec;
        spec.operate = kJobReadRam;
        spec.ram = 8192;
        spec.prg = 262144; // ignored: the transfer length is the RAM size
        spec.outputName = "out.sav";
        // The script prints both of its size arguments, which brings them into the log where the
        // test can compare them.
        spec.script = "function ram_dump(job, a, b) { print(a + \" \" + b); ram_read_write(job, "
                      "0x6000, a); }\n";
        const Run r = run(spec);
        QCOMPARE(r.report.outcome, 1);
        QVERIFY(r.report.log.contains("8192 8192"));
        // A save is read twice: a bad contact gives two different reads.
        QCOMPARE(withoutScriptReport(r.report.log),
                 (QStringList{"Start read SRAM...", "8192 8192", "SRAM read finish.",
                              "Start verify SRAM...", "8192 8192", "SRAM verify finish."}));
        // Exactly the RAM size: a save file carries no header, unlike a dump.
        QCOMPARE(r.output.size(), size_t(8192));
    }

    // A job loads its script once: the top level runs once, whatever the
    // passes of its kind, and what it set up holds in every pass.
    void scriptTopLevelRunsOncePerJob_data() {
        QTest::addColumn<int>("operate");
        QTest::addColumn<QStringList>("passes");
        QTest::newRow("dump") << int(kJobDump) << QStringList{"pass 1"};
        QTest::newRow("read save RAM") << int(kJobReadRam) << QStringList{"pass 1", "pass 2"};
        QTest::newRow("write save RAM")
            << int(kJobWriteRam) << QStringList{"pass 1", "pass 2", "pass 3"};
    }
    void scriptTopLevelRunsOncePerJob() {
        QFETCH(int, operate);
        QFETCH(QStringList, passes);
        JobSpec spec;
        spec.operate = operate;
        spec.ram = 8192;
        spec.outputName = operate == kJobDump ? "out.nes" : "out.sav";
        // The default ROM also holds 0xFF at 0x6000, so what the job reads there equals what it
        // was asked to write.
        if (operate == kJobWriteRam) spec.input.assign(8192, 0xFF);
        // The counter lives in the script's root table and is set to 0 by the top level. Loading
        // the script again for a later pass would print "top level" a second time and start the
        // count over, giving "pass 1" twice instead of "pass 1", "pass 2".
        spec.script =
            "print(\"top level\");\n"
            "passes <- 0;\n"
            "function pass(job) { ::passes++; print(\"pass \" + ::passes); }\n"
            "function cpu_dump(job, size, crc) { pass(job); cpu_read(job, 0x8000, size); }\n"
            "function ram_dump(job, size, b) { pass(job); ram_read_write(job, 0x6000, size); }\n";
        const Run r = run(spec);
        QCOMPARE(r.report.log.count("top level"), 1);
        QStringList seen;
        for (const QString& line : r.report.log)
            if (line.startsWith("pass ")) seen << line;
        QCOMPARE(seen, passes);
        QCOMPARE(r.report.outcome, 1);
    }
};

// Runs on a QCoreApplication, so the tests need no display. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(DriverTest)
#include "driver_test.moc"
