// SPDX-License-Identifier: GPL-3.0-or-later
// The mapper scripts of the Konami, Sunsoft, Bandai, Namco and Jaleco boards
// run as whole jobs against the board models, every wiring of each mapper
// number included: dumps must come back bit-exact, save RAM must round-trip
// and be locked again afterwards, and boards whose saves the reader cannot
// reach must fail the job instead of writing a file.
#include "inprocess/devicesystem.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "sim/board.h"
#include "sim/chips/bandaifcg.h"
#include "sim/chips/vrc24.h"
#include "sim/chips/vrc6.h"
#include "sim/registry.h"
#include "sim/testimage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

using zsim::Board;
using zsim::CartImage;
using Maker = std::unique_ptr<Board> (*)(const CartImage&);

constexpr int KiB = 1024;
// Fills the CPU window $6000-$7FFF exactly: 0x2000 bytes.
constexpr uint32_t kWram = 8 * 1024;

// One wiring of a mapper number. The jobs are given only the number, never the name or the maker,
// so several variants of one number check that a single script copes with each of them.
struct Variant {
    const char* name;
    int mapper;
    Maker make; // nullptr: the board table's default for the mapper
    // Goes into the test image. The two 210 rows in dumpCases() share the default maker and a
    // 128/128 size, so there this flag alone tells their images apart.
    bool battery = false;
};

struct Sizes {
    int prgKiB, chrKiB; // chrKiB 0: CHR RAM
};

// Every wiring of each number, with the PRG/CHR sizes of its catalogued
// cartridges and the largest the board takes.
struct DumpCase {
    Variant variant;
    std::vector<Sizes> sizes;
};

// Built once on the first call and never changed, so an index stored in a test row by the _data
// slot still names the same case when the test slot looks it up.
const std::vector<DumpCase>& dumpCases() {
    using namespace zsim;
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // Maker; a capturing one would not compile here.
    static const std::vector<DumpCase> cases = {
        {{"Namco 163", 19, nullptr}, {{128, 128}, {256, 256}, {256, 128}, {128, 256}, {512, 256}}},
        {{"Namco 175", 210, nullptr, true}, {{128, 128}, {512, 128}}},
        {{"Namco 340", 210, nullptr}, {{128, 128}, {256, 128}, {256, 256}}},
        {{"FME-7", 69, nullptr}, {{128, 128}, {128, 256}, {256, 128}, {256, 256}, {512, 256}}},
        {{"VRC4a", 21, nullptr}, {{256, 128}, {256, 256}}},
        {{"VRC4c", 21, [](const CartImage& i) { return makeVrc24Board(i, kVrc4c, kWram); }},
         {{256, 128}, {256, 256}, {256, 512}}},
        {{"VRC2a", 22, nullptr}, {{128, 128}}},
        {{"VRC2b", 23, nullptr}, {{128, 128}, {128, 256}, {256, 256}}},
        {{"VRC4e", 23, [](const CartImage& i) { return makeVrc24Board(i, kVrc4e, kWram); }},
         {{128, 128}, {128, 256}, {256, 512}}},
        {{"VRC4f", 23, [](const CartImage& i) { return makeVrc24Board(i, kVrc4f, kWram); }},
         {{128, 128}}},
        {{"VRC4b", 25, nullptr}, {{128, 128}, {256, 256}, {128, 512}}},
        {{"VRC4d", 25, [](const CartImage& i) { return makeVrc24Board(i, kVrc4d, kWram); }},
         {{128, 128}, {128, 256}, {256, 256}}},
        {{"VRC2c", 25, [](const CartImage& i) { return makeVrc24Board(i, kVrc2c, kWram); }},
         {{128, 128}, {256, 256}}},
        {{"VRC6a", 24, nullptr}, {{256, 128}, {256, 256}}},
        {{"VRC6b", 26, nullptr}, {{256, 128}, {256, 256}}},
        {{"VRC7a/b", 85, nullptr}, {{512, 0}, {128, 128}, {256, 256}}},
        {{"VRC3", 73, nullptr}, {{128, 0}}},
        {{"VRC1", 75, nullptr}, {{128, 128}}},
        {{"74*139/74", 87, nullptr}, {{16, 16}, {32, 16}, {32, 32}}},
        {{"LZ93D50", 16, nullptr}, {{128, 128}, {256, 256}, {256, 128}, {128, 256}}},
        {{"FCG-1/2", 16, [](const CartImage& i) { return makeBandaiBoard(i, BandaiBoard::Fcg); }},
         {{128, 128}, {128, 256}, {256, 128}}},
        {{"LZ93D50 24C01", 159, nullptr}, {{128, 128}, {256, 128}, {256, 256}, {128, 256}}},
        {{"JUMP2 and FCG", 153, nullptr}, {{512, 0}, {256, 0}, {128, 128}, {128, 256}, {256, 128}}},
        {{"Datach", 157, nullptr}, {{256, 0}, {128, 0}}},
        {{"74*161/161/32", 70, nullptr}, {{128, 128}, {64, 128}, {256, 128}}},
        {{"74*161/161/32 one-screen", 152, nullptr}, {{128, 128}, {64, 128}}},
        {{"Sunsoft-1", 184, nullptr}, {{32, 16}, {32, 32}, {16, 16}}},
        {{"Sunsoft-2", 89, nullptr}, {{128, 128}}},
        {{"Sunsoft-3R", 93, nullptr}, {{128, 0}}},
        {{"Sunsoft-3", 67, nullptr}, {{128, 128}}},
        {{"Sunsoft-4", 68, nullptr}, {{128, 128}, {128, 256}, {256, 256}}},
        {{"SS88006", 18, nullptr}, {{128, 128}, {256, 128}, {128, 256}, {512, 256}}},
    };
    return cases;
}

// Battery boards: whether the board can lock its RAM against writes after the
// job (VRC2 and VRC3 have no enable at all).
struct SaveCase {
    Variant variant;
    Sizes sizes;
    // The expected result of the stray write that ends saveRamRoundTrip(): true means the byte
    // must survive, false means it must change.
    bool lockable;
};

// Each case sets battery, and each board must carry exactly kWram bytes of RAM, which the test
// checks before it starts. Unlike a dump case, a save case has a single size and so gives one row.
const std::vector<SaveCase>& saveCases() {
    using namespace zsim;
    static const std::vector<SaveCase> cases = {
        {{"Namco 163", 19, nullptr, true}, {256, 256}, true},
        {{"Namco 175", 210, nullptr, true}, {512, 128}, true},
        {{"FME-7", 69, nullptr, true}, {256, 256}, true},
        {{"VRC4a", 21, nullptr, true}, {256, 128}, true},
        {{"VRC4c", 21, [](const CartImage& i) { return makeVrc24Board(i, kVrc4c, kWram); }, true},
         {256, 256},
         true},
        {{"VRC2b", 23, nullptr, true}, {128, 128}, false},
        {{"VRC4e", 23, [](const CartImage& i) { return makeVrc24Board(i, kVrc4e, kWram); }, true},
         {128, 128},
         true},
        {{"VRC4f", 23, [](const CartImage& i) { return makeVrc24Board(i, kVrc4f, kWram); }, true},
         {128, 128},
         true},
        {{"VRC4b", 25, nullptr, true}, {128, 128}, true},
        {{"VRC4d", 25, [](const CartImage& i) { return makeVrc24Board(i, kVrc4d, kWram); }, true},
         {128, 256},
         true},
        {{"VRC2c", 25, [](const CartImage& i) { return makeVrc24Board(i, kVrc2c, kWram); }, true},
         {256, 256},
         false},
        {{"VRC6a", 24, nullptr, true}, {256, 128}, true},
        {{"VRC6b", 26, nullptr, true}, {256, 256}, true},
        {{"VRC7a", 85, nullptr, true}, {512, 0}, true},
        {{"VRC3", 73, nullptr, true}, {128, 0}, false},
        {{"JUMP2", 153, nullptr, true}, {512, 0}, true},
        {{"Sunsoft-4", 68, nullptr, true}, {128, 128}, true},
        {{"SS88006", 18, nullptr, true}, {256, 128}, true},
    };
    return cases;
}

// Turns KiB into bytes, so 512 becomes 524288. Callers here leave the seed at 1, so variants with
// equal number, sizes and battery flag get the same image and differ only in the board built
// around it.
CartImage makeCart(const Variant& v, Sizes s, uint32_t seed = 1) {
    zsim::TestImageOptions options;
    options.seed = seed;
    options.battery = v.battery;
    return zsim::makeTestCart(v.mapper, uint32_t(s.prgKiB * KiB), uint32_t(s.chrKiB * KiB),
                              options);
}

// An explicit maker wins over the board table. Without one, a mapper number that has no table row
// gives a null board.
std::unique_ptr<Board> makeBoard(const Variant& v, const CartImage& cart) {
    if (v.make) return v.make(cart);
    const zsim::BoardInfo* info = zsim::boardForMapper(v.mapper);
    if (!info) return nullptr;
    return zsim::createBoard(*info, cart).board;
}

// A file that cannot be opened and an empty file both come back as an empty vector, so callers
// must compare sizes or whole contents before indexing into the result.
std::vector<uint8_t> readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void writeAll(const QString& path, const std::vector<uint8_t>& data) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(reinterpret_cast<const char*>(data.data()), qint64(data.size()));
}

// Whether the board shows the last 8 KiB of PRG at $E000, as at power-on:
// the next Info and job depend on it.
bool showsLastBank(Board& board, const CartImage& cart) {
    // Needs at least 8 KiB of PRG, or the unsigned subtraction wraps. For 128 KiB the base is
    // 0x20000 - 0x2000 = 0x1E000; the loop then covers $E000 up to $FFFF, so the address still
    // fits in 16 bits.
    const size_t base = cart.prg.size() - 0x2000;
    for (uint32_t i = 0; i < 0x2000; ++i)
        if (board.cpuRead(uint16_t(0xE000 + i)) != cart.prg[base + i]) return false;
    return true;
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. Every row builds its own cart, board and device, runs the job through
// prepareAndRun() with nothing but a SettingsRecord and a path, then checks the outcome, the file
// and the board model itself.
class G2ScriptsTest : public QObject {
    Q_OBJECT
  private slots:
    // One row for each pair of case and size, so Namco 163 gives five. The row carries an index
    // and not the Variant, because plain ints need no metatype declaration to travel through
    // QFETCH.
    void dumpIsBitExact_data() {
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<int>("prgKiB");
        QTest::addColumn<int>("chrKiB");
        const auto& cases = dumpCases();
        for (int i = 0; i < int(cases.size()); ++i)
            for (Sizes s : cases[size_t(i)].sizes)
                QTest::addRow("%d %s PRG %d CHR %d", cases[size_t(i)].variant.mapper,
                              cases[size_t(i)].variant.name, s.prgKiB, s.chrKiB)
                    << i << s.prgKiB << s.chrKiB;
    }
    void dumpIsBitExact() {
        QFETCH(int, caseIndex);
        QFETCH(int, prgKiB);
        QFETCH(int, chrKiB);
        const Variant& v = dumpCases()[size_t(caseIndex)].variant;
        const CartImage cart = makeCart(v, {prgKiB, chrKiB});
        // Must exist before the job runs, and stays alive to the end of the slot because the last
        // check reads the board it holds.
        inprocess::InstalledDevice device(makeBoard(v, cart));
        QTemporaryDir dir;
        const QString out = dir.filePath("dump.nes");

        SettingsRecord settings;
        // The settings hold only the number and the sizes: VRC4a and VRC4c at 256/128 run with
        // identical settings and both have to dump correctly.
        settings.mmcType = v.mapper;
        settings.prgSize = prgKiB * KiB;
        settings.chrSize = chrKiB * KiB;
        FamicomThread job;
        const JobReport report = prepareAndRun(job, kJobDump, settings, out.toStdString());
        QVERIFY2(report.outcome == 1, qPrintable(report.joinedLog()));

        const std::vector<uint8_t> dump = readAll(out);
        // Header, PRG and CHR: 128/128 gives 16 + 131072 + 131072 = 262160 bytes. This check has
        // to come first, since std::equal below walks the cart's lengths and would read past the
        // end of a shorter dump; QCOMPARE leaves the slot when it fails.
        QCOMPARE(dump.size(), size_t(16 + cart.prg.size() + cart.chr.size()));
        QVERIFY2(std::equal(cart.prg.begin(), cart.prg.end(), dump.begin() + 16), "PRG differs");
        // CHR follows PRG directly, at offset 131088 for 128 KiB of PRG. If cart.chr is empty this
        // passes trivially, and the size check above is what catches surplus bytes.
        QVERIFY2(std::equal(cart.chr.begin(), cart.chr.end(), dump.begin() + 16 + cart.prg.size()),
                 "CHR differs");
        QVERIFY2(showsLastBank(device.board(), cart), "the last PRG bank is not back at $E000");
    }

    void saveRamRoundTrip_data() {
        QTest::addColumn<int>("caseIndex");
        const auto& cases = saveCases();
        for (int i = 0; i < int(cases.size()); ++i)
            QTest::addRow("%d %s", cases[size_t(i)].variant.mapper, cases[size_t(i)].variant.name)
                << i;
    }
    // Puts known data into the model's RAM, reads it out with one job, replaces it with another,
    // and finally tries a write of its own to see whether the RAM was left locked.
    void saveRamRoundTrip() {
        QFETCH(int, caseIndex);
        const SaveCase& c = saveCases()[size_t(caseIndex)];
        const CartImage cart = makeCart(c.variant, c.sizes);
        inprocess::InstalledDevice device(makeBoard(c.variant, cart));
        Board& board = device.board();
        // The assignment below replaces the whole vector and would quietly resize it, so a model
        // with RAM of another size has to be caught here.
        QCOMPARE(board.saveRam().size(), size_t(kWram));
        // Different seeds give different contents: a write job that reached nothing would leave
        // the first block in place and fail the comparison with the second.
        const std::vector<uint8_t> first = randomBytes(kWram, 7), second = randomBytes(kWram, 99);
        // Set directly in the model, not through the CPU bus, so the read job has to make the RAM
        // readable by itself.
        board.saveRam() = first;
        QTemporaryDir dir;

        SettingsRecord settings;
        settings.mmcType = c.variant.mapper;
        settings.ramSize = int(kWram);
        // The same thread object serves both jobs, so the write also shows that nothing left over
        // from the read disturbs it.
        FamicomThread job;
        const JobReport read =
            prepareAndRun(job, kJobReadRam, settings, dir.filePath("read.sav").toStdString());
        QVERIFY2(read.outcome == 1, qPrintable(read.joinedLog()));
        QVERIFY(readAll(dir.filePath("read.sav")) == first);

        writeAll(dir.filePath("other.sav"), second);
        const JobReport write =
            prepareAndRun(job, kJobWriteRam, settings, dir.filePath("other.sav").toStdString());
        QVERIFY2(write.outcome == 1, qPrintable(write.joinedLog()));
        // Looks at the model's RAM and not at a second read job, so an error made alike in both
        // directions, such as a swapped address, cannot cancel itself out.
        QVERIFY(board.saveRam() == second);
        QVERIFY2(showsLastBank(board, cart), "the last PRG bank is not back at $E000");

        // A stray write after the job must not reach the save.
        board.cpuWrite(0x6000, uint8_t(~second[0]));
        // The complement differs from the original in every bit, for example 0x3C against 0xC3, so
        // an unchanged byte proves the write was blocked. The comparison works both ways: a board
        // marked as not lockable fails if the byte survives.
        QCOMPARE(board.saveRam()[0] == second[0], c.lockable);
    }

    // Boards whose saves sit in a serial EEPROM: the reader cannot clock data
    // out of it, so the job fails with a clear line and writes no file.
    void eepromSavesAreRefused_data() {
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("operate");
        // Held as an int in the row and cast back to JobKind when the job starts. Three mappers
        // with two directions make six rows.
        for (int mapper : {16, 159, 157}) {
            QTest::addRow("%d read", mapper) << mapper << int(kJobReadRam);
            QTest::addRow("%d write", mapper) << mapper << int(kJobWriteRam);
        }
    }
    void eepromSavesAreRefused() {
        QFETCH(int, mapper);
        QFETCH(int, operate);
        const Variant v{"EEPROM board", mapper, nullptr};
        // Mapper 157 gets no CHR ROM, like its sizes in dumpCases(); the other two get 128 KiB.
        inprocess::InstalledDevice device(
            makeBoard(v, makeCart(v, {256, mapper == 157 ? 0 : 128})));
        QTemporaryDir dir;
        const QString file = dir.filePath("save.sav");
        // The write job gets a real file to upload, so a missing input cannot be what makes it
        // fail.
        if (operate == kJobWriteRam) writeAll(file, randomBytes(kWram, 3));
        SettingsRecord settings;
        settings.mmcType = mapper;
        settings.ramSize = int(kWram);
        FamicomThread job;
        const JobReport report = prepareAndRun(job, JobKind(operate), settings, file.toStdString());
        QCOMPARE(report.outcome, 0);
        // An outcome of 0 alone could come from any failure; the log text ties it to the EEPROM
        // refusal.
        QVERIFY2(report.joinedLog().contains("serial EEPROM"), qPrintable(report.joinedLog()));
        // Checked for reads only, because for writes the test itself created the file.
        if (operate == kJobReadRam) QVERIFY(!QFile::exists(file));
    }

    // A save larger than the board's RAM would run past $7FFF into the mapper
    // registers and PRG; the job refuses it before touching the board.
    void oversizedSavesAreRefused() {
        const Variant v{"Namco 163", 19, nullptr, true};
        const CartImage cart = makeCart(v, {128, 128});
        inprocess::InstalledDevice device(makeBoard(v, cart));
        // A copy and not a reference, which would follow any change the job makes and always
        // compare equal.
        const std::vector<uint8_t> before = device.board().saveRam();
        QTemporaryDir dir;
        // 16 KiB starting at $6000 would end at $9FFF, 8 KiB beyond the RAM window. ramSize below
        // is set to the same length, so file and settings agree and only the board's limit is left
        // to object to.
        writeAll(dir.filePath("big.sav"), randomBytes(2 * kWram, 5));
        SettingsRecord settings;
        settings.mmcType = v.mapper;
        settings.ramSize = int(2 * kWram);
        FamicomThread job;
        const JobReport report =
            prepareAndRun(job, kJobWriteRam, settings, dir.filePath("big.sav").toStdString());
        QCOMPARE(report.outcome, 0);
        QVERIFY2(report.joinedLog().contains("8 KiB"), qPrintable(report.joinedLog()));
        // Together with the bank check below, this shows that the refused job left neither data in
        // the RAM nor another bank at $E000.
        QVERIFY(device.board().saveRam() == before);
        QVERIFY(showsLastBank(device.board(), cart));
    }
};

// Creates a QCoreApplication and no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(G2ScriptsTest)
#include "wirings_test.moc"
