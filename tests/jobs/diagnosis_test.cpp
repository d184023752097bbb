// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnosis of a dump from its bytes and its reads, over a small
// catalogue: each kind of damage named by chip and line, a clean dump named
// never, a small chip told apart from a stuck line, and the bank map.
#include "cartdb/lookup.h"
#include "jobs/diagnosis.h"
#include "jobs/diagnosistext.h"
#include "records/crc32.h"

#include <QtTest>

#include <functional>
#include <random>

namespace {

constexpr int KiB = 1024;
using Bytes = std::vector<uint8_t>;

// The same seed gives the same bytes on each run. Tests that want a chip outside the catalogue use
// seeds other than 1, 2 and 3, which build the catalogued ones.
Bytes randomBytes(int n, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes out(static_cast<size_t>(n));
    for (uint8_t& b : out)
        b = static_cast<uint8_t>(random());
    return out;
}

// The catalogue's cartridges: 32 KiB PRG and 8 KiB CHR, and one of 16 KiB.
const Bytes kPrg = randomBytes(32 * KiB, 1);
// These constants are initialised from top to bottom, so they must stay above kRows, which takes
// their checksums.
const Bytes kChr = randomBytes(8 * KiB, 2);
const Bytes kSmallPrg = randomBytes(16 * KiB, 3);
// Both rows carry the same CHR, so a CHR match by itself fits either. The tests expect "Fixture
// Game" in that case, which is the first row and the one with 32 KiB PRG.
const RomRow kRows[] = {
    {u"Fixture Game", 0, 0, crc32(kPrg.data(), kPrg.size()), 32 * KiB,
     crc32(kChr.data(), kChr.size()), 8 * KiB, 0, 0},
    {u"Small Game", 0, 0, crc32(kSmallPrg.data(), kSmallPrg.size()), 16 * KiB,
     crc32(kChr.data(), kChr.size()), 8 * KiB, 0, 0},
};
// The 2 is the number of entries in kRows and has to grow with it.
const CatalogueView kCatalogue{kRows, 2, nullptr, 0};

// One dump as the tests describe it. The history counts only when readTwice is set; otherwise
// diagnose() drops it.
struct Case {
    Bytes prg;
    Bytes chr;
    ReadHistory history;
    bool readTwice = false;
};

Diagnosis diagnose(const Case& c) {
    DiagnosisInput in;
    in.prg = {ChipKind::Prg, c.prg.data(), int(c.prg.size())};
    in.chr = {ChipKind::Chr, c.chr.data(), int(c.chr.size())};
    // A null history stands for a dump read once; an empty one is a dump read twice with nothing
    // recorded.
    in.history = c.readTwice ? &c.history : nullptr;
    in.catalogue = &kCatalogue;
    return diagnoseDump(in);
}

// Forces one data bit to value from offset from to the end, on a copy. Bytes before from keep
// their random bit, which makes a line that goes bad partway: from = 16 KiB is bank 2 in 8 KiB
// banks.
Bytes withBit(Bytes data, int bit, int value, int from = 0) {
    for (size_t i = size_t(from); i < data.size(); ++i)
        data[i] = value ? uint8_t(data[i] | (1 << bit)) : uint8_t(data[i] & ~(1 << bit));
    return data;
}

Bytes withLineHeld(Bytes data, int line) {
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = data[i & ~(size_t(1) << line)];
    return data;
}

// Doubling 16 KiB gives 32 KiB in which A14 has no effect, the same picture as a chip half the
// size of the setting.
Bytes twice(const Bytes& half) {
    Bytes out = half;
    out.insert(out.end(), half.begin(), half.end());
    return out;
}

// A history with changes on one data line and a single window: offset 0, 8 KiB long, settled at
// the third read. The counts are set directly and need not agree with the window.
ReadHistory settledWith(ChipKind chip, int line, int64_t changed, int64_t total) {
    ReadHistory h;
    h.changedBytes[size_t(chip)][size_t(line)] = changed;
    h.bytesRead[size_t(chip)] = total;
    h.windows.push_back({chip, 0, 8 * KiB, 3, true});
    return h;
}

} // namespace

// Lets a Case travel in a QVariant, which addColumn and QFETCH rely on. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Case)

class DiagnosisTest : public QObject {
    Q_OBJECT
  private slots:
    void namesTheChipAndTheLine_data() {
        QTest::addColumn<Case>("dump");
        QTest::addColumn<QStringList>("lines"); // the Diagnosis lines, then what to do
        QTest::addColumn<bool>("unsettled");
        // Beginnings of the advice lines, compared by prefix. One is expected per damaged dump:
        // where a chip match comes with a stuck line, a dead chip or an unstable line, the advice
        // for that fault replaces the one about another revision.
        const QString clean = "What to do: clean the cartridge's edge connector";
        const QString check = "What to do: clean the contacts and re-seat the cartridge";
        const QString dead = "What to do: re-seat the cartridge and dump again";
        const QString revision = "What to do: clean the contacts and dump again; if the other";

        QTest::newRow("catalogued, clean") << Case{kPrg, kChr, {}, true} << QStringList{} << false;
        QTest::newRow("not catalogued, clean")
            << Case{randomBytes(32 * KiB, 7), randomBytes(8 * KiB, 8), {}, false} << QStringList{}
            << false;
        // The last 24 KiB, banks 5 to 7, are all 0xFF. Every data bit is 1 there and the banks are
        // alike, yet neither a stuck line nor a dead chip may be named.
        Bytes padded = randomBytes(64 * KiB, 9);
        std::fill(padded.begin() + 40 * KiB, padded.end(), 0xFF);
        QTest::newRow("not catalogued, padded with 0xFF")
            << Case{padded, {}, {}, false} << QStringList{} << false;
        QTest::newRow("PRG D3 stuck at 0")
            << Case{withBit(randomBytes(32 * KiB, 10), 3, 0), kChr, {}, false}
            << QStringList{"Diagnosis: PRG D3 stuck at 0 in every byte of the chip",
                           "Diagnosis: CHR matches \"Fixture Game\", PRG does not", check}
            << false;
        // 16 KiB / 8 KiB = 2, hence "from bank 2"; banks 0 and 1 keep D6 changing.
        QTest::newRow("CHR D6 stuck at 1 from bank 2")
            << Case{kPrg, withBit(randomBytes(32 * KiB, 11), 6, 1, 16 * KiB), {}, false}
            << QStringList{"Diagnosis: CHR D6 stuck at 1 from bank 2 on",
                           "Diagnosis: PRG matches \"Fixture Game\", CHR does not", check}
            << false;
        // Same shape as the catalogued small chip below, but this 16 KiB half is in no row, so the
        // repeat is put down to A14.
        QTest::newRow("PRG A14 never changes")
            << Case{twice(randomBytes(16 * KiB, 12)), randomBytes(8 * KiB, 13), {}, false}
            << QStringList{"Diagnosis: PRG A14 never changes what is read", check} << false;
        QTest::newRow("PRG A0 never changes")
            << Case{withLineHeld(randomBytes(32 * KiB, 14), 0), randomBytes(8 * KiB, 15), {}, false}
            << QStringList{"Diagnosis: PRG A0 never changes what is read", check} << false;
        QTest::newRow("CHR A11 never changes")
            << Case{kPrg, withLineHeld(randomBytes(8 * KiB, 16), 11), {}, false}
            << QStringList{"Diagnosis: CHR A11 never changes what is read",
                           "Diagnosis: PRG matches \"Fixture Game\", CHR does not", check}
            << false;
        // Here the first half matches "Small Game", so the settings are given and A14 is not
        // mentioned.
        QTest::newRow("PRG smaller than the setting, catalogued")
            << Case{twice(kSmallPrg), kChr, {}, false}
            << QStringList{"Diagnosis: PRG is 16 KiB, smaller than the setting: it is \"Small "
                           "Game\"; set mapper 0, PRG 16 KiB, CHR 8 KiB",
                           "What to do: dump again with the settings named above."}
            << false;
        QTest::newRow("CHR dead")
            << Case{kPrg, Bytes(8 * KiB, 0xFF), {}, false}
            << QStringList{"Diagnosis: CHR does not answer: every byte reads 0xFF (open bus)",
                           "Diagnosis: PRG matches \"Fixture Game\", CHR does not", dead}
            << false;
        // A constant chip would also pass as having every data line stuck and every address line
        // without effect; the single dead-chip line must replace all of those.
        QTest::newRow("PRG one value throughout")
            << Case{Bytes(32 * KiB, 0x00), kChr, {}, false}
            << QStringList{"Diagnosis: PRG does not answer: every byte reads 0x00",
                           "Diagnosis: CHR matches \"Fixture Game\", PRG does not", dead}
            << false;
        // One flipped bit breaks the checksum but leaves no pattern on a line, so only the match
        // of the other chip is reported.
        Bytes oneByteOff = kPrg;
        oneByteOff[100] ^= 0x10;
        QTest::newRow("CHR matches, PRG does not")
            << Case{oneByteOff, kChr, {}, false}
            << QStringList{"Diagnosis: CHR matches \"Fixture Game\", PRG does not", revision}
            << false;
        // Final bytes that match the catalogue do not silence the report: the line still changed
        // between reads.
        QTest::newRow("catalogued, D5 changed between reads")
            << Case{kPrg, kChr, settledWith(ChipKind::Prg, 5, 12, 32 * KiB), true}
            << QStringList{"Diagnosis: PRG D5 unstable: 12 of 32768 bytes changed between reads",
                           clean}
            << false;
        ReadHistory never = settledWith(ChipKind::Chr, 2, 900, 8 * KiB);
        // Replaces the helper's window: PRG settles in two reads, CHR runs out of them. The
        // expected "8 reads" relies on kMaxWindowReads being 8.
        never.windows = {{ChipKind::Prg, 0, 32 * KiB, 2, true},
                         {ChipKind::Chr, 0, 8 * KiB, kMaxWindowReads, false}};
        QTest::newRow("CHR never settles")
            << Case{kPrg, randomBytes(8 * KiB, 17), never, true}
            << QStringList{"Diagnosis: CHR banks 0 never read the same twice in a row in 8 reads",
                           "Diagnosis: CHR D2 unstable: 900 of 8192 bytes changed between reads",
                           "Diagnosis: PRG matches \"Fixture Game\", CHR does not", clean}
            << true;
    }
    void namesTheChipAndTheLine() {
        QFETCH(Case, dump);
        QFETCH(QStringList, lines);
        QFETCH(bool, unsettled);
        const Diagnosis d = diagnose(dump);
        const QStringList got = diagnosisLines(d);
        // Comes first so that got[i] stays in range in the loop; a failed QCOMPARE leaves the
        // function.
        QCOMPARE(got.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(got[i].startsWith(lines[i]), qPrintable(got.join('\n')));
        QCOMPARE(d.unsettled, unsettled);
    }

    // The banks of the failure read as runs.
    void unsettledBanksReadAsRuns() {
        ReadHistory h;
        // The first window covers 32 KiB, banks 0 to 3, and the second starts at 48 KiB, bank 6.
        // One window can thus span several banks, and the gap at 4 and 5 splits the runs.
        h.windows = {{ChipKind::Prg, 0, 32 * KiB, kMaxWindowReads, false},
                     {ChipKind::Prg, 48 * KiB, 8 * KiB, kMaxWindowReads, false}};
        const Diagnosis d = diagnose(Case{randomBytes(64 * KiB, 20), {}, h, true});
        QVERIFY(d.unsettled);
        QCOMPARE(unsettledFailure(d), QString("The reads never settled at PRG 0-3, 6 (8 KiB "
                                              "banks): clean the cartridge's contacts and dump "
                                              "again. No file was written."));
    }

    // A save read twice: the lines that changed, with their counts.
    void twoReadsOfASave() {
        const Bytes first = randomBytes(8 * KiB, 21);
        Bytes second = first;
        // Flips D2 at offsets 0, 100, up to 3900, so 40 bytes change.
        for (int i = 0; i < 40; ++i)
            second[size_t(i * 100)] ^= 0x04;
        // 0x81 flips D7 and D0 in one byte. Offset 7 is no multiple of 100, so the D2 count stays
        // 40, and each line counts the byte for itself.
        second[7] ^= 0x81;
        const QStringList lines = diagnosisLines(
            diagnoseTwoReads(ChipKind::Ram, first.data(), second.data(), int(first.size())));
        // The lines go from the highest data line down, not by count: D2 with 40 changes stands
        // between two with 1.
        QCOMPARE(
            lines.mid(0, 3),
            (QStringList{"Diagnosis: RAM D7 unstable: 1 of 8192 bytes changed between reads",
                         "Diagnosis: RAM D2 unstable: 40 of 8192 bytes changed between reads",
                         "Diagnosis: RAM D0 unstable: 1 of 8192 bytes changed between reads"}));
        QVERIFY(lines[3].startsWith("What to do: clean"));
    }

    // Six PRG banks put the states in competition, to fix which one wins when several apply to a
    // bank.
    void bankMapColoursEachBank() {
        Bytes prg = randomBytes(48 * KiB, 22);
        std::copy(prg.begin(), prg.begin() + 8 * KiB, prg.begin() + 40 * KiB); // bank 5 = bank 0
        ReadHistory h;
        // Bank 1 took the usual two reads, bank 2 took four, and bank 3 did not settle. The CHR
        // window has offset 0 and five reads, and must not turn PRG bank 0 into Settled.
        h.windows = {{ChipKind::Prg, 8 * KiB, 8 * KiB, 2, true},
                     {ChipKind::Prg, 16 * KiB, 8 * KiB, 4, true},
                     {ChipKind::Prg, 24 * KiB, 8 * KiB, kMaxWindowReads, false},
                     {ChipKind::Chr, 0, 8 * KiB, 5, true}};
        const ChipDump chip{ChipKind::Prg, prg.data(), int(prg.size())};
        using S = BankState;
        // Two reads are plain Read, more are Settled. Banks 0 and 5 are both Repeating, so the
        // original is marked as well as its copy; bank 4 has no window and counts as Read.
        QCOMPARE(bankMap(chip, &h, false), (std::vector<S>{S::Repeating, S::Read, S::Settled,
                                                           S::Unstable, S::Read, S::Repeating}));
        // With a catalogue match and no history all six banks are Verified, the duplicates
        // included.
        QCOMPARE(bankMap(chip, nullptr, true), std::vector<S>(6, S::Verified));
        // With both, Settled and Unstable outrank Verified, which in turn outranks Read and
        // Repeating.
        QCOMPARE(bankMap(chip, &h, true), (std::vector<S>{S::Verified, S::Verified, S::Settled,
                                                          S::Unstable, S::Verified, S::Verified}));
    }
};

QTEST_GUILESS_MAIN(DiagnosisTest)
#include "diagnosis_test.moc"
