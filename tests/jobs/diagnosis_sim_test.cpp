// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged cartridges dumped through the virtual device: each fault kind
// named by chip and line on the boards it is seen on, windows that settle
// and windows that never do, and clean cartridges that get no diagnosis.
#include "cartdb/cartdb.h"
#include "cartdb/lookup.h"
#include "faultdump.h"
#include "forcecrc.h"
#include "jobrunner.h"
#include "sim/testimage.h"

#include <QtTest>

#include <random>

namespace {

constexpr int KiB = 1024;

// Gives a path in one fixed directory under the temp folder, making the directory if needed. A
// name used again gives the same path, so the rows of a table-driven test share one file.
std::string scratch(const char* name) {
    const QString dir = QDir::tempPath() + "/norvo-diagnosis-test";
    QDir().mkpath(dir);
    return (dir + "/" + name).toStdString();
}

// The first row of the catalogue with this mapper and these sizes, its chips
// forged to the row's checksums.
zsim::CartImage catalogued(uint32_t mapper, uint32_t prg, uint32_t chr) {
    // The seed comes from the arguments alone, so a board gets the same bytes on each run: mapper
    // 0 with 16 KiB and 8 KiB seeds with 0 * 31 + 16384 + 8192 = 24576.
    std::mt19937 random(mapper * 31 + prg + chr);
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& row = kRomTable[i];
        // Mapper and both sizes must agree, so asking for chr 0 finds only rows that list no CHR.
        if (row.mapper != mapper || row.prgSize != prg || row.chrSize != chr) continue;
        zsim::CartImage image;
        image.mapper = int(mapper);
        image.prg.resize(prg);
        for (uint8_t& b : image.prg)
            b = uint8_t(random());
        // Forging comes after the random fill because a byte written later would change the
        // checksum again.
        forceCrc32(image.prg, 16, row.prgCrc);
        // A board asked for without CHR keeps an empty vector, with nothing to forge.
        if (chr) {
            image.chr.resize(chr);
            for (uint8_t& b : image.chr)
                b = uint8_t(random());
            forceCrc32(image.chr, 16, row.chrCrc);
        }
        return image;
    }
    // No such row: the image comes back with empty PRG. Callers check for that first, so a
    // catalogue lacking the row fails there and not later as a puzzling diagnosis.
    return {};
}

} // namespace

// Each slot builds a cartridge image, hands it with a list of faults to runFaultDump, and judges
// the result by the log lines, the outcome, whether a file was written and, in some slots, the
// dumped bytes or request counts. Qt Test runs a slot once per row of the slot with the same name
// plus _data, so the columns declared there must match the QFETCH names and types. An empty fault
// list is the sound cartridge the damaged ones are measured against.
class DiagnosisSimTest : public QObject {
    Q_OBJECT
  private slots:
    void faultNamedByChipAndLine_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("prgKiB");
        QTest::addColumn<int>("chrKiB");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<QString>("expected"); // the start of a Diagnosis line
        // False also expects outcome 0 and a closing log line about reads that did not settle.
        QTest::addColumn<bool>("written");
        QTest::newRow("NROM, PRG D3 stuck at 0") << "prg-data-stuck:3:0" << 0 << 32 << 8 << false
                                                 << "Diagnosis: PRG D3 stuck at 0" << true;
        QTest::newRow("CNROM, CHR D6 stuck at 1") << "chr-data-stuck:6:1" << 3 << 32 << 32 << false
                                                  << "Diagnosis: CHR D6 stuck at 1" << true;
        // A 128 KiB chip has lines A0 to A16, so holding A15 makes 32 KiB blocks come out alike in
        // pairs. The expected text leaves out the level: this row holds the line at 1, the A12 and
        // A16 rows at 0, and the wording is the same.
        QTest::newRow("MMC1, PRG A15 stuck")
            << "prg-addr-stuck:15:1" << 1 << 128 << 0 << false
            << "Diagnosis: PRG A15 never changes what is read" << true;
        QTest::newRow("MMC3, CHR A12 stuck")
            << "chr-addr-stuck:12:0" << 4 << 128 << 128 << true
            << "Diagnosis: CHR A12 never changes what is read" << true;
        QTest::newRow("UxROM, PRG dead")
            << "prg-dead" << 2 << 128 << 0 << false << "Diagnosis: PRG does not answer" << true;
        QTest::newRow("CNROM, CHR dead")
            << "chr-dead" << 3 << 32 << 32 << false << "Diagnosis: CHR does not answer" << true;
        // Flaky rows read twice, since a changing bit shows only when two reads are compared. The
        // expected text stops before the count of changed bytes, which the test leaves open.
        QTest::newRow("MMC3, PRG D4 flaky, settles")
            << "prg-data-flaky:4:0.000005" << 4 << 256 << 128 << true
            << "Diagnosis: PRG D4 unstable: " << true;
        QTest::newRow("MMC1, CHR D1 flaky, never settles")
            << "chr-data-flaky:1:0.01" << 1 << 128 << 128 << true
            << "Diagnosis: CHR D1 unstable: " << false;
        // The fault starts partway through the dump, so earlier bytes are good and the line must
        // be reported from a bank onward. The prefix ends before the bank number, which is
        // therefore not pinned.
        QTest::newRow("MMC3, PRG D0 goes bad after 60000 bytes")
            << "prg-data-stuck:0:1:after=60000" << 4 << 256 << 128 << false
            << "Diagnosis: PRG D0 stuck at 1 from bank " << true;
        // A held address line returns the same wrong bytes on both reads, so comparing reads
        // cannot show it. The repeated contents have to give it away, here 64 KiB blocks alike in
        // pairs.
        QTest::newRow("UxROM, PRG A16 stuck, read twice")
            << "prg-addr-stuck:16:0" << 2 << 256 << 0 << true
            << "Diagnosis: PRG A16 never changes what is read" << true;
    }
    void faultNamedByChipAndLine() {
        QFETCH(QString, fault);
        QFETCH(int, mapper);
        QFETCH(int, prgKiB);
        QFETCH(int, chrKiB);
        QFETCH(bool, verify);
        QFETCH(QString, expected);
        QFETCH(bool, written);
        const zsim::CartImage image =
            zsim::makeTestCart(mapper, uint32_t(prgKiB * KiB), uint32_t(chrKiB * KiB));
        const FaultDump run =
            runFaultDump(image, {faultOf(fault.toStdString())}, 5, verify, scratch("fault.nes"));
        const QString log = run.report.joinedLog();
        // Must come before the call to last() below, which needs a list that is not empty.
        QVERIFY2(run.diagnosis().size() >= 1, qPrintable(log));
        // The expected line may stand anywhere among the Diagnosis lines, as one fault can give
        // rise to others.
        bool named = false;
        for (const QString& line : run.diagnosis())
            named = named || line.startsWith(expected);
        QVERIFY2(named, qPrintable(log));
        // What to do follows the diagnosis.
        const int last = run.report.log.lastIndexOf(run.diagnosis().last());
        // value() gives an empty string past the end of the log, so a missing advice line fails
        // the check instead of indexing out of range.
        QVERIFY2(run.report.log.value(last + 1).startsWith("What to do: "), qPrintable(log));
        QVERIFY2(run.written == written, qPrintable(log));
        QCOMPARE(run.report.outcome, written ? 1 : 0);
        // The text names CHR because the one row without a file has its fault there; a PRG row
        // that does not settle would need this prefix widened.
        if (!written)
            QVERIFY2(run.report.log.last().startsWith("The reads never settled at CHR "),
                     qPrintable(log));
    }

    // Windows that needed more reads, and settled: the file is written and
    // the log says how many; the data are the cartridge's.
    void rereadsThatSettle() {
        const zsim::CartImage image = zsim::makeTestCart(4, 256 * KiB, 128 * KiB);
        const FaultDump run = runFaultDump(image, {faultOf("chr-data-flaky:3:0.00003")}, 11, true,
                                           scratch("settled.nes"));
        QVERIFY2(run.written, qPrintable(run.report.joinedLog()));
        // With no such line value(0) is an empty string, which the pattern below rejects.
        const QString summary = run.report.log.filter("Read twice: ").value(0);
        // The first digit must be 1 to 9, so a summary counting 0 windows fails: the fault has to
        // have caused rereads for this test to mean anything.
        QVERIFY2(QRegularExpression("^Read twice: [1-9][0-9]* window\\(s\\) of [0-9]+ needed more "
                                    "reads to settle\\.$")
                     .match(summary)
                     .hasMatch(),
                 qPrintable(run.report.joinedLog()));
        // Compares the whole chip, so a single flipped bit kept from a bad read fails here.
        QVERIFY(run.dump.chr ==
                QByteArray(reinterpret_cast<const char*>(image.chr.data()), int(image.chr.size())));
        QVERIFY(std::count(run.dump.chrMap.begin(), run.dump.chrMap.end(), BankState::Settled) > 0);
    }

    // Clean cartridges: no Diagnosis line, catalogued or not, read once or
    // twice; reading twice reads every window exactly twice.
    void cleanCartridgesGetNoDiagnosis_data() {
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("prgKiB");
        QTest::addColumn<int>("chrKiB");
        QTest::addColumn<bool>("inCatalogue");
        QTest::addColumn<bool>("verify");
        QTest::newRow("NROM, catalogued") << 0 << 32 << 8 << true << false;
        // This board has no CHR, yet the slot expects the same "PRG and CHR match" line for it.
        QTest::newRow("MMC1, catalogued, read twice") << 1 << 128 << 0 << true << true;
        QTest::newRow("MMC3, not catalogued") << 4 << 256 << 128 << false << false;
        QTest::newRow("CNROM, not catalogued, read twice") << 3 << 32 << 32 << false << true;
    }
    void cleanCartridgesGetNoDiagnosis() {
        QFETCH(int, mapper);
        QFETCH(int, prgKiB);
        QFETCH(int, chrKiB);
        QFETCH(bool, inCatalogue);
        QFETCH(bool, verify);
        const uint32_t prg = uint32_t(prgKiB * KiB), chr = uint32_t(chrKiB * KiB);
        // Only the forged image carries checksums from the catalogue; the other must produce no
        // Verified line.
        const zsim::CartImage image = inCatalogue ? catalogued(uint32_t(mapper), prg, chr)
                                                  : zsim::makeTestCart(mapper, prg, chr);
        QVERIFY(!image.prg.empty());
        const FaultDump run = runFaultDump(image, {}, 1, verify, scratch("clean.nes"));
        QCOMPARE(run.report.outcome, 1);
        QVERIFY2(run.diagnosis().isEmpty(), qPrintable(run.report.joinedLog()));
        QVERIFY(run.report.log.filter("What to do").isEmpty());
        QCOMPARE(run.report.log.filter("Verified: PRG and CHR match").size(), inCatalogue ? 1 : 0);
        if (verify) {
            // The summary appears even when nothing needed rereading, and then counts 0 windows.
            QVERIFY2(run.report.log.filter(QRegularExpression("^Read twice: 0 window")).size() == 1,
                     qPrintable(run.report.joinedLog()));
            // Settled marks a bank that took extra reads, so a sound cartridge must have none.
            QVERIFY(std::count(run.dump.prgMap.begin(), run.dump.prgMap.end(),
                               BankState::Settled) == 0);
        }
    }

    // Without reading twice a damaged cartridge is read exactly as a sound
    // one: the same requests and bytes.
    void plainDumpReadsAsOften() {
        const zsim::CartImage image = zsim::makeTestCart(4, 256 * KiB, 128 * KiB);
        const FaultDump sound = runFaultDump(image, {}, 2, false, scratch("sound.nes"));
        const FaultDump flaky =
            runFaultDump(image, {faultOf("prg-data-flaky:2:0.01")}, 2, false, scratch("flaky.nes"));
        // The flaky line would cause extra reads if the dump compared them. Equal requests and
        // bytes show that a plain dump does not react to the damage.
        QCOMPARE(flaky.requests, sound.requests);
        QCOMPARE(flaky.bytes, sound.bytes);
        // With a single read there is nothing to disagree with, so the file is still written.
        QVERIFY(flaky.written);
    }

    // A catalogued NROM-128 dumped as NROM-256 shows its 16 KiB twice: the
    // diagnosis gives the catalogue's settings, not a stuck A14.
    void smallerChipThanTheSettingGivesTheSettings() {
        zsim::CartImage image = catalogued(0, 16 * KiB, 8 * KiB);
        QVERIFY(!image.prg.empty());
        image.prg.insert(image.prg.end(), image.prg.begin(), image.prg.end());
        const FaultDump run = runFaultDump(image, {}, 1, false, scratch("small.nes"));
        const QStringList lines = run.diagnosis();
        // Exactly one line: A14 selects between the two 16 KiB halves, and a second line blaming
        // it would contradict the settings.
        QCOMPARE(lines.size(), 1);
        // The title is left open with .+ because it depends on which catalogue row comes first.
        QVERIFY2(QRegularExpression("^Diagnosis: PRG is 16 KiB, smaller than the setting: it is "
                                    "\".+\"; set mapper 0, PRG 16 KiB, CHR 8 KiB$")
                     .match(lines[0])
                     .hasMatch(),
                 qPrintable(run.report.joinedLog()));
        // contains() on a string list compares whole entries, so this advice must match to the
        // last character.
        QVERIFY(run.report.log.contains("What to do: dump again with the settings named above."));
    }

    // A save read twice through a flaky line names the line.
    void saveReadTwiceNamesTheLine() {
        zsim::CartImage image = zsim::makeTestCart(4, 128 * KiB, 128 * KiB);
        image.battery = true;
        // The reading-twice flag is false, yet changes between reads are expected below: a save is
        // compared over two reads regardless of it.
        const FaultDump run = runFaultDump(image, {faultOf("ram-data-flaky:2:0.05")}, 3, false,
                                           scratch("save.sav"), 8);
        QCOMPARE(run.report.outcome, 0);
        QVERIFY2(!run.report.log
                      .filter(QRegularExpression("^Diagnosis: RAM D2 unstable: [0-9]+ of "
                                                 "8192 bytes changed between reads$"))
                      .isEmpty(),
                 qPrintable(run.report.joinedLog()));
        // Reads of a save that disagree leave no file, in keeping with outcome 0 above.
        QVERIFY(!run.written);
    }
};

// Runs on QCoreApplication, so no display is needed. The moc include has to follow because the
// Q_OBJECT class lives in a .cpp file.
QTEST_GUILESS_MAIN(DiagnosisSimTest)
#include "diagnosis_sim_test.moc"
