// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper scripts in compiled form, made at test time: compiled by this host's
// VM they load and run; laid out for a VM with other integer or float sizes
// they are refused before anything reaches the device, with a line that says
// what to do.
#include "closurestream.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "simmount.h"

#include <QtTest>

#include <cstring>

namespace {

// Runs one small script in compiled form through real dump jobs against a simulated device. One
// stream is used just as the VM here writes it and must produce the right dump; two altered ones
// claim other number sizes and must be refused. dumpWith takes a stream through the whole path,
// from script file to job to output file, and the tests judge only the Dump it returns.
constexpr int kPrg = 16384;
// Must equal LAST_BANK in the script below, or cpu_dump throws. The top bit is set on purpose, as
// only then do 32-bit and wider integers disagree.
constexpr uint32_t kChecksum = 0xB4293435;
// 2 + 4 + 4 + 4 = 14.
constexpr size_t kFloatSizeAt = 14; // mark, head and two sizes before it

// The top-bit literal only matches the handed-over checksum when the script
// was compiled with 32-bit integers.
const char kScript[] = "const LAST_BANK = 0xB4293435;\n"
                       "function cpu_dump(job, size, crc) {\n"
                       "  if (crc != LAST_BANK) throw \"checksum \" + crc + \" is not \" + "
                       "LAST_BANK;\n"
                       "  cpu_read(job, 0x8000, size);\n"
                       "}\n";

std::vector<uint8_t> rom() {
    std::vector<uint8_t> r(65536);
    // Mixing in the high byte makes pages differ: offset 0x0000 holds 0x00 but 0x8000 holds 0x80,
    // so a dump from the wrong bank is noticed.
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = uint8_t(i ^ (i >> 8));
    return r;
}

struct Dump {
    JobReport report;
    std::vector<uint8_t> output;
    std::vector<uint8_t> lastBatch;
};

// The device has to exist before the job looks for it, and the output is read only after the job
// has ended.
Dump dumpWith(const std::vector<uint8_t>& script) {
    StaticDevice device(rom());
    const std::string dir = SimMount::scratchDir();
    const std::string path = dir + "/4.nut";
    writeBinaryFile(path, script);
    device.clearBatch();
    FamicomThread job;
    job.settings.kind = kJobDump;
    job.settings.scriptFile = QString::fromStdString(path);
    job.settings.fileName = QString::fromStdString(dir + "/out.nes");
    job.settings.prgSize = kPrg;
    job.settings.lastBankCrc = kChecksum;
    Dump d;
    d.report = findDeviceAndRunJob(job);
    d.output = readBinaryFile(dir + "/out.nes");
    d.lastBatch = device.lastBatch();
    return d;
}

} // namespace

class CompiledTest : public QObject {
    Q_OBJECT
  private slots:
    void compiledHereLoadsAndRuns() {
        const std::vector<uint8_t> compiled = compileHere(kScript, "4.nut");
        QVERIFY(!compiled.empty());
        const Dump d = dumpWith(compiled);
        QVERIFY2(d.report.outcome == 1, qPrintable(d.report.joinedLog()));
        const std::vector<uint8_t> r = rom();
        // A 16-byte header and 16384 bytes of PRG, 16400 in all; the data must be the ROM from
        // 0x8000 up to 0xC000.
        QCOMPARE(d.output.size(), size_t(16 + kPrg));
        QVERIFY(std::equal(r.begin() + 0x8000, r.begin() + 0x8000 + kPrg, d.output.begin() + 16));
    }

    void otherSizesAreRefusedWithWhatToDo_data() {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("says");
        const std::vector<uint8_t> here = compileHere(kScript, "4.nut");
        const std::vector<uint8_t> wide = widenTo64BitIntegers(here);
        QVERIFY(!wide.empty());
        std::vector<uint8_t> doubles = here;
        const uint32_t eight = 8;
        // Only the float size in the header changes and the rest stays as compiled, so the refusal
        // has to come from the header.
        std::memcpy(doubles.data() + kFloatSizeAt, &eight, sizeof eight);
        // Test data columns need a type known to Qt's meta-type system, hence QByteArray instead
        // of the vector.
        auto bytes = [](const std::vector<uint8_t>& v) {
            return QByteArray(reinterpret_cast<const char*>(v.data()), int(v.size()));
        };
        QTest::newRow("64-bit integers") << bytes(wide) << "compiled for 64-bit integers";
        QTest::newRow("double floats") << bytes(doubles) << "and 8-byte floats";
    }

    void otherSizesAreRefusedWithWhatToDo() {
        QFETCH(QByteArray, stream);
        QFETCH(QString, says);
        const Dump d = dumpWith(std::vector<uint8_t>(stream.begin(), stream.end()));
        QCOMPARE(d.report.outcome, 0);
        QVERIFY(d.output.empty());
        // filter() matches parts of lines; exactly one line may give the reason.
        const QStringList refusal = d.report.log.filter(says);
        QVERIFY2(refusal.size() == 1, qPrintable(d.report.joinedLog()));
        QVERIFY(refusal.first().contains("4.nut"));
        QVERIFY(refusal.first().contains("squirrel3 -c"));
        // contains() on the list compares whole lines, so this looks for the general script error,
        // which must not accompany the refusal.
        QVERIFY2(!d.report.log.contains("dump core script error\n"),
                 qPrintable(d.report.joinedLog()));
        QVERIFY2(d.report.log.filter("Start dump PRG").isEmpty(), qPrintable(d.report.joinedLog()));
    }
};

QTEST_GUILESS_MAIN(CompiledTest)
#include "compiled_test.moc"
