// SPDX-License-Identifier: GPL-3.0-or-later
// The natives as a script sees them: argument checks, widths, cursors and the
// blocks that reach the device. A folder stands in for the device.
#include "blocks.h"
#include "device/device.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "simmount.h"

#include <QtTest>

namespace {

constexpr int kPrg = 16384;

// Each byte depends on its offset within a 256-byte page and on the page number, so no two pages
// of the 64 KiB image are alike: offset 0 holds 0x00, 0x1000 holds 0x10 and 0x8000 holds 0x80. A
// block read from the wrong address or stored in the wrong order therefore fails the comparison.
std::vector<uint8_t> patternRom() {
    std::vector<uint8_t> rom(65536);
    for (size_t i = 0; i < rom.size(); ++i)
        rom[i] = uint8_t(i * 7 + (i >> 8));
    return rom;
}

struct Outcome {
    JobReport report;
    // Holds only the final batch, so a test can tell what was sent last but not what came before
    // it.
    std::vector<DecodedBlock> lastBatch;
    // Empty when the job wrote no file, which the failure tests rely on.
    std::vector<uint8_t> output;
};

// Runs a dump of kPrg bytes (and `chr` bytes of CHR) with the given script.
Outcome dumpWith(const std::string& script, int chr = 0, uint32_t lastBankCrc = 0) {
    // The device has to outlive the job, because its last batch is decoded after the run has
    // ended.
    StaticDevice device(patternRom());
    const std::string dir = SimMount::scratchDir();
    FamicomThread job;
    job.settings.kind = kJobDump;
    job.settings.scriptFile = QString::fromStdString(writeTextFile(dir, "test.nut", script));
    job.settings.fileName = QString::fromStdString(dir + "/out.nes");
    job.settings.prgSize = kPrg;
    job.settings.chrSize = chr;
    // Reaches the script as the third argument of cpu_dump.
    job.settings.lastBankCrc = lastBankCrc;
    Outcome o;
    o.report = findDeviceAndRunJob(job);
    o.lastBatch = decodeBatch(device.lastBatch());
    o.output = readBinaryFile(dir + "/out.nes");
    return o;
}

// One read covers the whole PRG size, which is enough for a complete dump when no CHR is asked
// for.
const char kReadAll[] = "function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, size); }\n";

} // namespace

class NativesTest : public QObject {
    Q_OBJECT
  private slots:
    // Argument errors stop the native before anything is sent: the last batch
    // the device saw is still the job's Open.
    void argumentErrors_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        QTest::newRow("cpu_write, two arguments") << "cpu_write(job, 0x8000)"
                                                  << "argument number error";
        // The first pair is valid, yet nothing of it may go out: the types of all arguments are
        // checked before any block is sent.
        QTest::newRow("cpu_write, float address after a good pair")
            << "cpu_write(job, 0x8000, 1, 32768.0, 2)"
            << "argument type error";
        QTest::newRow("cpu_write, string value") << "cpu_write(job, 0x8000, \"1\")"
                                                 << "argument type error";
        QTest::newRow("cpu_read, null job") << "cpu_read(null, 0x8000, 16)"
                                            << "1st argument must be d (userpointer)";
        QTest::newRow("cpu_read, two arguments") << "cpu_read(job, 0x8000)"
                                                 << "argument number error";
        QTest::newRow("cpu_read, null count") << "cpu_read(job, 0x8000, null)"
                                              << "argument type error";
        QTest::newRow("ppu_read, float count") << "ppu_read(job, 0, 1.0)"
                                               << "argument type error";
        // The buffer is 16 + 16384 = 16400 bytes and the cursor starts at 16, so a count of 32768
        // would end at 32784.
        QTest::newRow("cpu_read past the buffer end")
            << "cpu_read(job, 0x8000, 0x8000)"
            << "transfer would pass the end of the job buffer";
        QTest::newRow("native of another job kind") << "prg_flash(job, 0x8000, 16)"
                                                    << "prg_flash";
    }
    void argumentErrors() {
        QFETCH(QString, call);
        QFETCH(QString, error);
        const Outcome o =
            dumpWith("function cpu_dump(job, size, crc) { " + call.toStdString() + "; }\n");
        // The rows give only a fragment of the message, and the whole log is printed when it is
        // not found.
        QVERIFY2(o.report.joinedLog().contains(error), qPrintable(o.report.joinedLog()));
        QCOMPARE(o.report.outcome, 0);
        QVERIFY(o.report.endsWithOutcome());
        // A single Open block shows that the refused call added nothing. The count is checked
        // first, since the next line indexes the batch.
        QCOMPARE(o.lastBatch.size(), size_t(1));
        QCOMPARE(o.lastBatch[0].opcode, kOpOpen);
        QVERIFY(o.output.empty());
    }

    // What reaches the device from one cpu_write call.
    void pairWrites_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QList<int>>("addresses");
        QTest::addColumn<QList<int>>("values");
        // Eight pairs is the most one call sends; the ninth, 9 and 19, is dropped without an error
        // and the script goes on.
        QTest::newRow("nine pairs send eight")
            << "cpu_write(job, 1,11, 2,12, 3,13, 4,14, 5,15, 6,16, 7,17, 8,18, 9,19)"
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{11, 12, 13, 14, 15, 16, 17, 18};
        QTest::newRow("unpaired last argument ignored")
            << "cpu_write(job, 0x8000, 1, 0xA000)" << QList<int>{0x8000} << QList<int>{1};
        QTest::newRow("null job is fine for pair writes")
            << "cpu_write(null, 0xE000, 3)" << QList<int>{0xE000} << QList<int>{3};
        // 0x18001 keeps 0x8001 and 0x1FF keeps 0xFF; the excess bits are cut off, not reported as
        // an error.
        QTest::newRow("address low 16 bits, value low 8 bits")
            << "cpu_write(job, 0x18001, 0x1FF)" << QList<int>{0x8001} << QList<int>{0xFF};
        // -1 has all bits set, so its low 8 bits are 0xFF.
        QTest::newRow("negative value")
            << "cpu_write(job, 0x6000, -1)" << QList<int>{0x6000} << QList<int>{0xFF};
    }
    void pairWrites() {
        QFETCH(QString, call);
        QFETCH(QList<int>, addresses);
        QFETCH(QList<int>, values);
        // The read after the write fills the PRG part; without it the dump would be incomplete and
        // the outcome 0.
        const Outcome o = dumpWith("function cpu_dump(job, size, crc) { " + call.toStdString() +
                                   "; cpu_read(job, 0x8000, size); }\n");
        QCOMPARE(o.report.outcome, 1);
        // The last batch is the pair write: the read sends nothing.
        QCOMPARE(int(o.lastBatch.size()), addresses.size());
        for (int i = 0; i < addresses.size(); ++i) {
            QCOMPARE(o.lastBatch[i].opcode, kOpCpuWrite);
            QCOMPARE(int(o.lastBatch[i].address), addresses[i]);
            QCOMPARE(int(o.lastBatch[i].length), 1);
            QCOMPARE(int(o.lastBatch[i].payload[0]), values[i]);
        }
    }

    void readsLandBackToBackFromTheCursor() {
        // CHR: PPU $5000 is PPU $1000 (14 address lines), then $4000 is $0000.
        const Outcome o =
            dumpWith(std::string(kReadAll) +
                         "function ppu_dump(job, size, crc) {"
                         " ppu_read(job, 0x5000, 0x1000); ppu_read(job, 0x4000, 0x1000); }\n",
                     8192);
        QCOMPARE(o.report.outcome, 1);
        const std::vector<uint8_t> rom = patternRom();
        // The file is a 16-byte header, then PRG, then CHR, so CHR begins at 16 + kPrg.
        QCOMPARE(o.output.size(), size_t(16 + kPrg + 8192));
        QVERIFY(
            std::equal(rom.begin() + 0x8000, rom.begin() + 0x8000 + kPrg, o.output.begin() + 16));
        QVERIFY(
            std::equal(rom.begin() + 0x1000, rom.begin() + 0x2000, o.output.begin() + 16 + kPrg));
        // The second CHR read continues where the first stopped, although its PPU address is
        // lower: position in the file follows call order, not address.
        QVERIFY(
            std::equal(rom.begin(), rom.begin() + 0x1000, o.output.begin() + 16 + kPrg + 0x1000));
        // Progress follows the cursors against the buffer length.
        const int length = 16 + kPrg + 8192;
        // The end of PRG is 16400 of 24592 and the end of CHR is 24592 of 24592.
        QVERIFY(o.report.progress.contains(qMakePair(16 + kPrg, length)));
        QVERIFY(o.report.progress.contains(qMakePair(length, length)));
    }

    // A 512 + 256 KiB dump read 1 KiB at a time: about a hundred reports a
    // pass, each further on, the last at the buffer's end; with nothing
    // connected to the progress signal the record never computes one.
    void progressOnlyWhenTheShownValueChanges_data() {
        QTest::addColumn<bool>("listening");
        QTest::newRow("window listening") << true;
        QTest::newRow("nothing listening") << false;
    }
    void progressOnlyWhenTheShownValueChanges() {
        QFETCH(bool, listening);
        constexpr int kBigPrg = 512 * 1024;
        constexpr int kBigChr = 256 * 1024;
        constexpr int kLength = 16 + kBigPrg + kBigChr;
        StaticDevice device(patternRom());
        const std::string dir = SimMount::scratchDir();
        FamicomThread job;
        job.settings.kind = kJobDump;
        job.settings.scriptFile = QString::fromStdString(writeTextFile(
            dir, "small-reads.nut",
            "function cpu_dump(job, size, crc) {"
            " for (local i = 0; i < size; i += 1024) cpu_read(job, 0x8000, 1024); }\n"
            "function ppu_dump(job, size, crc) {"
            " for (local i = 0; i < size; i += 1024) ppu_read(job, 0x0000, 1024); }\n"));
        job.settings.fileName = QString::fromStdString(dir + "/out.nes");
        job.settings.prgSize = kBigPrg;
        job.settings.chrSize = kBigChr;
        if (listening) {
            const JobReport report = findDeviceAndRunJob(job);
            QCOMPARE(report.outcome, 1);
            QVERIFY(report.endsWithOutcome());
            QVector<QPair<int, int>> transfer = report.progress;
            // It has to go before the checks below, as a closing 1 would break both the rising
            // order and the final value.
            transfer.removeLast(); // the worker's closing (1, 1)
            QVERIFY(!transfer.isEmpty());
            // The 768 reads must not give a report each; 101 is the number of whole percentages
            // from 0 to 100.
            QVERIFY2(transfer.size() <= 101, qPrintable(QString::number(transfer.size())));
            QCOMPARE(transfer.last(), qMakePair(kLength, kLength));
            for (int i = 1; i < transfer.size(); ++i)
                QVERIFY(transfer[i].first > transfer[i - 1].first);
        } else {
            // This branch starts the job by hand and connects only the error signal, so that
            // progress has no receiver.
            findDevice();
            bool outcome = false;
            // The signal comes from the worker while this thread is blocked in wait(). A queued
            // call would still be undelivered when the outcome is checked, so the lambda runs
            // directly in the worker. An error value of 1 means success.
            QObject::connect(
                &job, &FamicomThread::error, &job, [&outcome](int err) { outcome = err == 1; },
                Qt::DirectConnection);
            job.startJob();
            QVERIFY(job.wait(60000));
            QVERIFY(outcome);
            // Read only after wait() has returned, when the worker no longer touches the field.
            QCOMPARE(job.progressShown, -1);
        }
        QCOMPARE(readBinaryFile(dir + "/out.nes").size(), size_t(kLength));
    }

    // The low 16 bits of 0x10000 are zero. Unlike the 0x8000 count in the argument tests, it is
    // not refused for passing the buffer's end; the read simply moves no bytes.
    void countOf64KiBMovesNothing() {
        const Outcome o =
            dumpWith("function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, 0x10000); }\n");
        // The cursor is still at 16, just behind the header.
        QVERIFY(o.report.progress.contains(qMakePair(16, 16 + kPrg)));
        // Nothing arrived, so the dump is incomplete and no file is written.
        QCOMPARE(o.report.outcome, 0);
        QVERIFY(
            o.report.joinedLog().contains("Transfer incomplete: 0 of 16384 bytes of PRG moved."));
        QVERIFY(o.output.empty());
    }

    // The print stands outside any function, so it runs when the script is loaded, before cpu_dump
    // is called. Its text must be the first log entry, appear once and carry no line ending.
    void printMakesOneLine() {
        const Outcome o = dumpWith("print(\"first\");\n" + std::string(kReadAll) +
                                   "function ppu_dump(job, size, crc) {}\n");
        QCOMPARE(o.report.log.count("first"), 1);
        QCOMPARE(o.report.log.first(), QString("first"));
    }

    // 0xB4293435 is 3022599221 unsigned; less 4294967296 that gives -1272368075, the text the
    // script must print.
    void scriptSeesTheSignedChecksum() {
        // Scripts have 32-bit integers: 0xB4293435 arrives as its signed reading.
        const Outcome o = dumpWith("function cpu_dump(job, size, crc) { print(crc.tostring()); "
                                   "cpu_read(job, 0x8000, size); }\n",
                                   0, 0xB4293435u);
        QCOMPARE(o.report.outcome, 1);
        QVERIFY2(o.report.log.contains("-1272368075"), qPrintable(o.report.joinedLog()));
    }
};

// The tests show no widgets, so a main without a GUI application is enough. The moc include below
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(NativesTest)
#include "natives_test.moc"
