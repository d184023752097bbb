// SPDX-License-Identifier: GPL-3.0-or-later
// What integers are to a mapper script, through the real script host in a dump
// job: 32 bits wide, two's complement wrap-around, hex literals with the top
// bit set negative, and the last bank's checksum handed over as the same
// number such a literal gives.
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "simmount.h"

#include <QtTest>

namespace {

// Checks integer arithmetic as a mapper script sees it, by letting a dump job run a generated
// script. factScript turns each row of kFacts into one print line numbered by its place in the
// table. The test then walks the table in the same order and looks for each numbered line in the
// job's log, so a row can be added without touching other code.
constexpr int kPrg = 16384;
// As a signed 32-bit number this is 3639908756 - 4294967296 = -655058540. The same value is
// written out in kFacts and in factScript, so all three change together.
constexpr uint32_t kChecksum = 0xD8F49994;

struct Fact {
    const char* expression; // evaluated inside cpu_dump(job, size, crc)
    const char* seen;       // what print() shows
};

// Results are kept to 32 bits: 0xC0000001 << 1 leaves 0x80000002, which prints as -2147483646.
const Fact kFacts[] = {
    {"_intsize_", "4"},
    {"0x7FFFFFFF + 1", "-2147483648"},
    {"-2147483647 - 2", "2147483647"},
    {"0x7FFFFFFF * 2", "-2"},
    {"2147483648", "-2147483648"},
    {"0xFFFFFFFF", "-1"},
    {"0x80000000", "-2147483648"},
    {"0xD8F49994", "-655058540"},
    {"0xD8F49994 < 0", "true"},
    {"1 << 31", "-2147483648"},
    {"0xC0000001 << 1", "-2147483646"},
    {"0x80000000 >> 4", "-134217728"},
    {"0x80000000 >>> 4", "134217728"},
    {"-1 >>> 31", "1"},
    {"~0x7FFFFFFF", "-2147483648"},
    {"-7 / 2", "-3"},
    {"-7 % 2", "-1"},
    {"7 % -2", "1"},
    {"-8 / -2", "4"},
    {"tried(@() MIN / MINUS_ONE)", "error: integer overflow"},
    {"tried(@() MIN % MINUS_ONE)", "0"},
    {"crc", "-655058540"},
    {"crc == 0xD8F49994", "true"},
    {"crc == CHECKSUM", "true"},
    {"crc >>> 16 == 0xD8F4", "true"},
    {"crc & 0xFFFF", "39316"},
};

// tried() turns a thrown error into text, so a row can expect an error and the rows after it still
// run.
std::string factScript() {
    std::string s = "const CHECKSUM = 0xD8F49994;\n"
                    "const MIN = -2147483648;\n"
                    "const MINUS_ONE = -1;\n"
                    "function tried(f) { try { return f(); } catch (e) { return \"error: \" + e; } "
                    "}\n"
                    "function cpu_dump(job, size, crc) {\n";
    int i = 0;
    // The parentheses keep the expression whole: without them, "fact 8 " + 0xD8F49994 < 0 would
    // join first and then compare a string with 0.
    for (const Fact& f : kFacts)
        s += "  print(\"fact " + std::to_string(i++) + " \" + (" + f.expression + "));\n";
    return s + "  cpu_read(job, 0x8000, size);\n}\n";
}

} // namespace

class IntegersTest : public QObject {
    Q_OBJECT
  private slots:
    void aScriptSeesThirtyTwoBitIntegers() {
        StaticDevice device(std::vector<uint8_t>(65536, 0x5A));
        const std::string dir = SimMount::scratchDir();
        FamicomThread job;
        job.settings.kind = kJobDump;
        job.settings.scriptFile =
            QString::fromStdString(writeTextFile(dir, "facts.nut", factScript()));
        job.settings.fileName = QString::fromStdString(dir + "/out.nes");
        job.settings.prgSize = kPrg;
        job.settings.lastBankCrc = kChecksum;
        const JobReport report = findDeviceAndRunJob(job);
        QCOMPARE(report.outcome, 1);
        int i = 0;
        for (const Fact& f : kFacts) {
            // The whole line must match, number included, so fact 1 cannot be satisfied by the
            // line of fact 10.
            const QString line = QStringLiteral("fact %1 %2").arg(i++).arg(f.seen);
            QVERIFY2(report.log.contains(line),
                     qPrintable(QString("%1: expected \"%2\" in\n%3")
                                    .arg(f.expression, line, report.joinedLog())));
        }
    }
};

QTEST_GUILESS_MAIN(IntegersTest)
#include "integers_test.moc"
