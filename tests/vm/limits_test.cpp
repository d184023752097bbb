// SPDX-License-Identifier: GPL-3.0-or-later
// A mapper script that exhausts memory, recurses or nests without end, or
// loops without calling a native: the job ends with a script error line, the
// program goes on, and a stop request ends the loop.
#include "closurestream.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "simmount.h"

#include <QtTest>

#include <random>
#include <string>

namespace {

constexpr int kPrg = 16384;

std::string nested(int depth) {
    return "local x = " + std::string(depth, '(') + "1" + std::string(depth, ')') + ";\n";
}

// A dump of kPrg bytes with the script; `stopOn` is a log line on which the
// test asks the job to stop (the window's Cancel), or empty.
JobReport dumpWith(const std::string& script, const QString& stopOn = QString()) {
    StaticDevice device;
    const std::string dir = SimMount::scratchDir();
    FamicomThread job;
    job.settings.kind = kJobDump;
    job.settings.scriptFile = QString::fromStdString(writeTextFile(dir, "limits.nut", script));
    job.settings.fileName = QString::fromStdString(dir + "/out.nes");
    job.settings.prgSize = kPrg;
    if (!stopOn.isEmpty())
        QObject::connect(&job, &FamicomThread::log, &job, [&job, stopOn](const QString& line) {
            if (line == stopOn) job.canceled();
        });
    return findDeviceAndRunJob(job);
}

} // namespace

class LimitsTest : public QObject {
    Q_OBJECT
  private slots:
    void breaches_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("line"); // a log line contains it
        const QString memory = "needs more than 64 MiB of memory";
        QTest::newRow("one huge array")
            << "function cpu_dump(job, size, crc) { local a = array(1 << 28); }\n"
            << memory;
        QTest::newRow("allocating without end")
            << "function cpu_dump(job, size, crc) { local a = []; while (true) "
               "a.append(array(1000)); }\n"
            << memory;
        QTest::newRow("a string doubled without end")
            << "function cpu_dump(job, size, crc) { local s = \"x\"; while (true) s += s; }\n"
            << memory;
        // The script may catch the memory error: it is not raised in the
        // script at all.
        QTest::newRow("memory error caught by the script")
            << "function cpu_dump(job, size, crc) { while (true) try { local a = array(1 << 26); } "
               "catch (e) {} }\n"
            << memory;
        QTest::newRow("endless recursion") << "function f(n) { return f(n + 1) + 1; }\n"
                                              "function cpu_dump(job, size, crc) { f(0); }\n"
                                           << "call stack overflow";
        QTest::newRow("expression nested 10000 deep")
            << QString::fromStdString(nested(10000)) << "nested too deeply";
        QTest::newRow("blocks nested 10000 deep")
            << QString::fromStdString(std::string(10000, '{') + std::string(10000, '}'))
            << "nested too deeply";
        QTest::newRow("unary operators 10000 deep")
            << QString::fromStdString("local x = " + std::string(10000, '-') + "1;\n")
            << "nested too deeply";
    }
    void breaches() {
        QFETCH(QString, script);
        QFETCH(QString, line);
        const JobReport report = dumpWith(script.toStdString());
        QVERIFY(report.finished);
        QCOMPARE(report.outcome, 0);
        QVERIFY(report.endsWithOutcome());
        QVERIFY2(report.joinedLog().contains(line), qPrintable(report.joinedLog()));
        // The program goes on: the next job on the same thread works.
        const JobReport next =
            dumpWith("function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, size); }\n");
        QCOMPARE(next.outcome, 1);
    }

    // A script printing 300 MB: the log takes the first 8 MiB and a count of
    // the rest, so the window's and the tool's queues stay small.
    void printFloodIsBounded() {
        const JobReport report =
            dumpWith("function cpu_dump(job, size, crc) {\n"
                     "  local line = \"\"; for (local i = 0; i < 1000; i++) line += \"x\";\n"
                     "  for (local i = 0; i < 300000; i++) print(line);\n"
                     "  cpu_read(job, 0x8000, size);\n"
                     "}\n");
        QCOMPARE(report.outcome, 1);
        QVERIFY2(report.log.size() < 9000, qPrintable(QString::number(report.log.size())));
        QVERIFY(report.log.contains(
            "The script printed more than 8 MiB: its further output is counted, not shown."));
        const int shown = report.log.filter(QRegularExpression("^x{1000}$")).size();
        const QString count =
            QString::number(300000 - shown) + " more line(s) of script output were not shown.";
        QVERIFY2(report.log.contains(count),
                 qPrintable(report.log.mid(report.log.size() - 5).join('\n')));
    }

    // Nesting that real scripts have still compiles.
    void ordinaryNestingCompiles() {
        const JobReport report = dumpWith(
            nested(100) + "function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, size); }\n");
        QCOMPARE(report.outcome, 1);
    }

    // A loop that calls no native ends on the window's Cancel, also when the
    // script catches every error inside the loop.
    void stopEndsALoopWithoutNatives_data() {
        QTest::addColumn<QString>("script");
        QTest::newRow("plain loop") << "function cpu_dump(job, size, crc) { print(\"looping\"); "
                                       "while (true) {} }\n";
        QTest::newRow("loop that catches")
            << "function cpu_dump(job, size, crc) { print(\"looping\"); while (true) try { "
               "while (true) {} } catch (e) {} }\n";
        QTest::newRow("recursion that catches")
            << "function f() { try { while (true) {} } catch (e) { f(); } }\n"
               "function cpu_dump(job, size, crc) { print(\"looping\"); f(); }\n";
    }
    void stopEndsALoopWithoutNatives() {
        QFETCH(QString, script);
        const JobReport report = dumpWith(script.toStdString(), "looping");
        QVERIFY(report.finished);
        QCOMPARE(report.outcome, 0);
        // The one stop line, not the script engine's report.
        QVERIFY2(report.log.contains("Stopped by the user."), qPrintable(report.joinedLog()));
        QVERIFY2(!report.joinedLog().contains("AN ERROR HAS OCCURRED"),
                 qPrintable(report.joinedLog()));
    }

    // A compiled script with 1 to 4 bytes changed anywhere: the job runs, or
    // fails with a line; the program never goes down. Fixed seeds: the same
    // 200 damaged files every run.
    void damagedCompiledScripts() {
        const std::string source = "const WINDOW = 0x8000;\n"
                                   "local names = [\"a\", \"b\", 1.5, null];\n"
                                   "function helper(x, y = 2) { return x * y + names.len(); }\n"
                                   "function cpu_dump(job, size, crc) {\n"
                                   "  local t = { k = helper(3) };\n"
                                   "  foreach (i, v in names) t[i] <- v;\n"
                                   "  cpu_read(job, WINDOW, size);\n"
                                   "}\n";
        const std::vector<uint8_t> good = compileHere(source, "damaged.nut");
        QVERIFY(!good.empty());
        std::mt19937 random(18);
        int failed = 0;
        for (int run = 0; run < 200; ++run) {
            std::vector<uint8_t> bytes = good;
            const int changes = 1 + int(random() % 4);
            for (int c = 0; c < changes; ++c)
                bytes[random() % bytes.size()] ^= uint8_t(1 + random() % 255);
            StaticDevice device;
            const std::string dir = SimMount::scratchDir();
            const std::string path = dir + "/damaged.cnut";
            QVERIFY(writeBinaryFile(path, bytes));
            FamicomThread job;
            job.settings.kind = kJobDump;
            job.settings.scriptFile = QString::fromStdString(path);
            job.settings.fileName = QString::fromStdString(dir + "/out.nes");
            job.settings.prgSize = kPrg;
            const JobReport report = findDeviceAndRunJob(job);
            QVERIFY(report.finished);
            QVERIFY(report.endsWithOutcome());
            if (report.outcome == 0) ++failed;
        }
        // Most damage is caught; what remains changed only a value.
        QVERIFY(failed > 0);
    }
};

QTEST_GUILESS_MAIN(LimitsTest)
#include "limits_test.moc"
