// SPDX-License-Identifier: GPL-3.0-or-later
// The search by reading and the remembered keys, against the virtual device
// in this process: forged catalogue rows found, save RAM kept through every
// trial script, the natives' trial refusals, the key file.
#include "cartdb/lookup.h"
#include "cartdb/mapperindex.h"
#include "forcecrc.h"
#include "inprocess/devicesystem.h"
#include "jobs/deviceaccess.h"
#include "jobs/identify.h"
#include "jobs/keystore.h"
#include "jobs/search.h"
#include "records/crc32.h"
#include "script/driver.h"
#include "script/scripthost.h"
#include "sim/device.h"
#include "sim/registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <random>
#include <sqstdio.h>
#include <thread>

namespace {

constexpr uint32_t KiB = 1024;
// The key of a cartridge is the CRC-32 of its last 8 KiB of PRG, so tests that build an image take
// the key from the final kLastBank bytes of image.prg.
constexpr uint32_t kLastBank = 8 * KiB;
constexpr uint32_t kLastBankAddress = 0xE000;

// Counts the transactions that cross the cable.
class CountingSystem : public inprocess::DeviceSystem {
  public:
    using DeviceSystem::DeviceSystem;
    // The read is counted first and the stop is raised after the device has answered, so the
    // caller still receives complete data and meets the stop only at its next check.
    bool readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                uint32_t& delivered) override {
        ++reads;
        const bool ok = DeviceSystem::readAt(file, position, buffer, count, delivered);
        stopNow();
        return ok;
    }
    bool writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                  uint32_t& written) override {
        ++writes;
        return DeviceSystem::writeAll(file, data, count, written);
    }
    int reads = 0;
    int writes = 0;
    // Stops `job` as a Ctrl-C would, once this read has been answered.
    JobRecord* stopJob = nullptr;
    // An absolute value of `reads`, not a distance: with 500 reads made, a stop after 11 more
    // needs 511. The comparison is for equality, so a value already passed does not fire.
    int stopAtRead = 0;
    bool abort = false;
    // Does nothing until a test sets stopJob. An abort sets abortRequested as well as cancel; a
    // plain Cancel sets cancel alone.
    void stopNow() {
        if (!stopJob || reads != stopAtRead) return;
        if (abort) stopJob->controls.abortRequested = true;
        stopJob->controls.cancel = 1;
    }
};

// One cartridge in the virtual device, installed as the only drive.
struct Cart {
    // The mapper must have a board in the simulator, because the result of boardForMapper is
    // dereferenced unchecked.
    explicit Cart(const zsim::CartImage& image)
        : device(zsim::createBoard(*zsim::boardForMapper(image.mapper), image).board),
          system(device), installed(system) {}
    // The order of these three members matters: system is built on device and installed on system.
    // C++ constructs members in declaration order and destroys them in reverse, so the installed
    // drive goes first at the end.
    zsim::Device device;
    CountingSystem system;
    inprocess::Installed installed;
};

// The generator is passed by reference, so successive calls continue one stream: PRG and CHR get
// different bytes, yet a fixed seed gives the same cartridge on every run. Each byte is the low
// eight bits of one draw.
std::vector<uint8_t> randomBytes(uint32_t size, std::mt19937& random) {
    std::vector<uint8_t> data(size);
    for (uint8_t& b : data)
        b = static_cast<uint8_t>(random());
    return data;
}

// The first licensed row without a built-in key of this mapper and sizes.
const RomRow* keylessRow(uint32_t mapper, uint32_t prg, uint32_t chr) {
    // Sizes are in bytes and must match exactly; a chr of 0 asks for a row without CHR ROM.
    // Callers must handle the null returned when no row fits, by skipping or failing the test.
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& row = kRomTable[i];
        if (row.mapper == mapper && row.prgSize == prg && row.chrSize == chr &&
            row.lastBankCrc == kUnknownLastBankCrc && licensedRow(row))
            return &row;
    }
    return nullptr;
}

// Random chips whose CRC-32 are the row's; the last bank stays random, so no
// built-in key names it.
zsim::CartImage forgedImage(const RomRow& row, std::mt19937& random) {
    zsim::CartImage image;
    image.mapper = static_cast<int>(row.mapper);
    image.prg = randomBytes(row.prgSize, random);
    // The CRC is forced after the random fill, since changing a byte afterwards would give another
    // checksum.
    forceCrc32(image.prg, 16, row.prgCrc);
    // A row without CHR ROM leaves image.chr empty, which is how a CHR RAM cartridge is described
    // here.
    if (row.chrSize) {
        image.chr = randomBytes(row.chrSize, random);
        forceCrc32(image.chr, 16, row.chrCrc);
    }
    image.battery = true;
    image.vertical = row.mirroring == 0;
    return image;
}

// An empty failure text means the read succeeded. A failed read gives 0, so a board that answered
// before a search and no longer answers after it shows up as a changed key.
uint32_t keyNow() {
    uint32_t key = 0;
    return readLastBankFailure(&key).isEmpty() ? key : 0;
}

// The mapper scripts are expected in a "mapper" directory beside the test binary.
QString scripts() {
    return QCoreApplication::applicationDirPath() + "/mapper";
}

// Separators are kept as a marker line, so a test that compares the whole list also notices an
// unexpected one.
class Lines : public JobLog {
  public:
    QStringList lines;
    void line(const QString& text) override { lines << text; }
    void separator() override { lines << "<separator>"; }
};

class Selection : public SettingsSelector {
  public:
    // -1 means the lookup never made that selection, which tells it apart from a real mapper 0 or
    // a CHR size of 0.
    int mapper = -1, prg = -1, chr = -1;
    void selectMmcType(int v) override { mapper = v; }
    void selectPrgSize(int v) override { prg = v; }
    void selectChrSize(int v) override { chr = v; }
    void selectMirType(int) override {}
    void selectRamSize(int) override {}
    void setPrgCrc(uint32_t) override {}
};

class Recorder : public JobEvents {
  public:
    std::vector<std::string> lines;
    void logLine(const std::string& utf8) override { lines.push_back(utf8); }
    void progress(int, int) override {}
};

// Runs one dump entry point of a script as a trial, to its end.
bool runWholeTrial(const std::string& script, const char* entry, uint32_t size,
                   Recorder& recorder) {
    std::vector<uint8_t> buffer(size);
    JobRecord job;
    job.events = &recorder;
    // Must be set before the script runs: the natives refuse dangerous writes only for a job
    // marked as a trial.
    job.controls.trial = true;
    job.settings.kind = kJobDump;
    // The job only borrows this memory, so the vector has to outlive the VM, which is closed
    // before the function returns.
    job.cursor.buffer = buffer.data();
    job.cursor.length = static_cast<int>(size);
    HSQUIRRELVM vm = createScriptVm(&job);
    registerJobNatives(vm, JobNatives::Dump);
    // Running the file only defines its functions; the entry point is then called by name with the
    // job, the size and a key of 0. If loading fails the call is skipped, but the VM is still
    // closed.
    bool ok = SQ_SUCCEEDED(sqstd_dofile(vm, script.c_str(), SQFalse, SQTrue));
    ok = ok && SQ_SUCCEEDED(callEntryPoint(vm, entry, &job, {static_cast<SQInteger>(size), 0}));
    closeScriptVm(vm);
    return ok;
}

} // namespace

class SearchTest : public QObject {
    Q_OBJECT
  private slots:
    void findsForgedRows_data() {
        QTest::addColumn<uint>("mapper");
        QTest::addColumn<uint>("prg");
        QTest::addColumn<uint>("chr");
        QTest::addColumn<bool>("trials"); // false: the power-on view answers alone
        QTest::newRow("NROM-256, power-on view") << 0u << 32u << 8u << false;
        QTest::newRow("NROM-128 shown twice") << 0u << 16u << 8u << false;
        // 32 KiB of PRG fill $8000-$FFFF and can be read without switching banks, but the PPU sees
        // only 8 KiB of the 32 KiB of CHR at a time, so a script has to select the other banks.
        QTest::newRow("CNROM: PRG at power-on, CHR by trial") << 3u << 32u << 32u << true;
        QTest::newRow("SxROM with CHR RAM") << 1u << 128u << 0u << true;
        QTest::newRow("SxROM with CHR ROM") << 1u << 128u << 128u << true;
        QTest::newRow("UxROM") << 2u << 128u << 0u << true;
        QTest::newRow("TxROM") << 4u << 256u << 256u << true;
        QTest::newRow("AxROM") << 7u << 256u << 0u << true;
        QTest::newRow("GxROM") << 66u << 64u << 16u << true;
    }
    void findsForgedRows() {
        QFETCH(uint, mapper);
        QFETCH(uint, prg);
        QFETCH(uint, chr);
        QFETCH(bool, trials);
        const RomRow* row = keylessRow(mapper, prg * KiB, chr * KiB);
        if (!row) QSKIP("the catalogue has no such row without a key");
        // The seed differs for each data row, for example 4 * 1000 + 256 + 256 = 4512 for TxROM,
        // so a failing row can be rerun alone with the same cartridge.
        std::mt19937 random(mapper * 1000 + prg + chr);
        Cart cart(forgedImage(*row, random));
        QVERIFY(openDeviceFailure(false).isEmpty());
        // Taken before the search touches a register: this is the power-on key that both the job's
        // result and the board must show afterwards.
        const uint32_t before = keyNow();

        JobRecord job;
        std::vector<SearchStep> steps;
        QVERIFY(searchCatalogue(builtInCatalogue(), job, scripts().toStdString(), &steps));
        // Checked before the next line uses it as an index into kRomTable; a negative value would
        // read outside the table.
        QVERIFY(job.outcome.searchRow >= 0);
        const RomRow& found = kRomTable[job.outcome.searchRow];
        // Rows with the same chips are one cartridge: the first of them answers.
        QCOMPARE(found.prgCrc, row->prgCrc);
        QCOMPARE(found.chrCrc, row->chrCrc);
        QCOMPARE(found.chrSize, row->chrSize);
        QCOMPARE(job.cursor.lastBankCrc, before);
        // The steps list the trials made. It must stay empty when the power-on view alone settles
        // the row, and hold something when banks had to be switched.
        QCOMPARE(!steps.empty(), trials);
        // The next job must find the bank Info found.
        QCOMPARE(keyNow(), before);
    }

    // A board larger than a row whose first part is the row's PRG fixes
    // another bank at $E000: whatever script reads it, that row is not the
    // cartridge. The same PRG on a board of its own size is.
    void startBankRule_data() {
        QTest::addColumn<uint>("mapper");
        QTest::addColumn<uint>("rowPrg");
        QTest::addColumn<uint>("boardPrg");
        QTest::newRow("MMC1 256 KiB holding a 128 KiB row") << 1u << 128u << 256u;
        QTest::newRow("UxROM 256 KiB holding a 128 KiB row") << 2u << 128u << 256u;
        QTest::newRow("MMC1 board of the row's size") << 1u << 128u << 128u;
        QTest::newRow("UxROM board of the row's size") << 2u << 128u << 128u;
    }
    void startBankRule() {
        QFETCH(uint, mapper);
        QFETCH(uint, rowPrg);
        QFETCH(uint, boardPrg);
        const RomRow* row = keylessRow(mapper, rowPrg * KiB, 0);
        QVERIFY(row);
        std::mt19937 random(mapper + boardPrg);
        zsim::CartImage image = forgedImage(*row, random);
        // For a 256 KiB board this adds 128 KiB of random bytes behind the row's PRG, so the bank
        // fixed at $E000 comes from the filler and not from the row. When the sizes are equal it
        // adds nothing and the image stays the row's own.
        const std::vector<uint8_t> rest = randomBytes((boardPrg - rowPrg) * KiB, random);
        image.prg.insert(image.prg.end(), rest.begin(), rest.end());
        Cart cart(image);
        QVERIFY(openDeviceFailure(false).isEmpty());
        const uint32_t before = keyNow();
        JobRecord job;
        const bool found = searchCatalogue(builtInCatalogue(), job, scripts().toStdString());
        const bool own = boardPrg == rowPrg;
        // Found only when the board has the row's size. On the larger board the first 128 KiB
        // still have the row's CRC, so a search that compared that part alone would wrongly
        // succeed.
        QCOMPARE(found, own);
        if (own)
            QCOMPARE(kRomTable[job.outcome.searchRow].prgCrc, row->prgCrc);
        else
            QCOMPARE(job.outcome.search, SearchEnd::NotFound);
        QCOMPARE(keyNow(), before);
    }

    // Whenever the search is stopped, and however (Cancel or Ctrl-C, the
    // tool's second Ctrl-C), the board is back at its power-on view, and a
    // search left to its end on an unknown cartridge restores it too.
    void stopAtEveryEventRestoresThePowerOnView_data() {
        QTest::addColumn<int>("mapper");
        QTest::addColumn<uint>("prg");
        QTest::addColumn<uint>("chr");
        QTest::addColumn<bool>("abort");
        QTest::newRow("MMC1, Cancel") << 1 << 128u << 64u << false;
        QTest::newRow("MMC1, abort") << 1 << 128u << 64u << true;
        QTest::newRow("AxROM, Cancel") << 7 << 128u << 0u << false;
        QTest::newRow("AxROM, abort") << 7 << 128u << 0u << true;
        QTest::newRow("GxROM, Cancel") << 66 << 128u << 32u << false;
        QTest::newRow("UxROM, Cancel") << 2 << 128u << 0u << false;
        QTest::newRow("MMC3, Cancel") << 4 << 128u << 128u << false;
    }
    void stopAtEveryEventRestoresThePowerOnView() {
        QFETCH(int, mapper);
        QFETCH(uint, prg);
        QFETCH(uint, chr);
        QFETCH(bool, abort);
        std::mt19937 random(300 + mapper);
        zsim::CartImage image;
        image.mapper = mapper;
        image.prg = randomBytes(prg * KiB, random);
        image.chr = randomBytes(chr * KiB, random);
        Cart cart(image);
        QVERIFY(openDeviceFailure(false).isEmpty());
        const uint32_t before = keyNow();
        // The whole search first: how many reads it makes.
        const int start = cart.system.reads;
        JobRecord whole;
        QVERIFY(!searchCatalogue(builtInCatalogue(), whole, scripts().toStdString()));
        QCOMPARE(whole.outcome.search, SearchEnd::NotFound);
        QCOMPARE(keyNow(), before);
        const int total = cart.system.reads - start;
        // Guards the loop below: with hardly any reads there would be almost no moments to stop
        // at, and the test would prove little.
        QVERIFY(total > 10);
        // Then a stop after each of a spread of reads, the first and the last among them.
        const int stride = std::max(1, total / 40);
        // The same cartridge serves all rounds, so each search starts from the view the previous
        // stopped one left behind; the key check at the end of a round also protects the next.
        for (int at = 1; at <= total; at += stride) {
            JobRecord job;
            cart.system.stopJob = &job;
            cart.system.abort = abort;
            cart.system.stopAtRead = cart.system.reads + at;
            searchCatalogue(builtInCatalogue(), job, scripts().toStdString());
            // Cleared before keyNow so that its reads cannot trigger the stop, and because job is
            // destroyed at the end of this round while the system lives on.
            cart.system.stopJob = nullptr;
            // NotFound is accepted too, since a stop can arrive when the search has already
            // reached its verdict. A failure or a row found for this random cartridge is an error.
            QVERIFY2(
                job.outcome.search == SearchEnd::Cancelled ||
                    job.outcome.search == SearchEnd::NotFound,
                qPrintable(QString("stopped at read %1: %2").arg(at).arg(job.outcome.searchRow)));
            QVERIFY2(keyNow() == before, qPrintable(QString("stopped at read %1").arg(at)));
        }
    }

    // An unknown cartridge on every board the virtual device carries: the
    // search tries every script, then leaves the board as it found it.
    void everyBoardReturnsToItsPowerOnView() {
        QStringList failures;
        int boards = 0;
        for (const zsim::BoardInfo& info : zsim::boardTable()) {
            // An image needs a mapper number, so boards without one are passed over, as are
            // rewritable boards.
            if (info.mappers.empty() || info.rewritable) continue;
            std::mt19937 random(static_cast<uint32_t>(info.mappers.front()));
            zsim::CartImage image;
            image.mapper = info.mappers.front();
            image.prg = randomBytes(info.prgMin, random);
            image.chr = randomBytes(info.chrMin, random);
            zsim::BoardResult made = zsim::createBoard(info, image);
            // Some boards may not accept an image of their minimum sizes; these are skipped and
            // not counted in `boards`.
            if (!made.board) continue;
            zsim::Device device(std::move(made.board));
            inprocess::DeviceSystem system(device);
            inprocess::Installed installed(system);
            if (!openDeviceFailure(false).isEmpty()) {
                failures << QString("%1: the device did not open").arg(info.name);
                continue;
            }
            ++boards;
            const uint32_t before = keyNow();
            JobRecord job;
            searchCatalogue(builtInCatalogue(), job, scripts().toStdString());
            // Names are collected instead of failing at once, so one run reports every board that
            // misbehaves. The key is compared even when the search ended normally.
            if (job.outcome.search == SearchEnd::Failed || keyNow() != before)
                failures << QString::fromLatin1(info.name);
        }
        // Keeps the test from passing because nearly all boards were skipped above.
        QVERIFY(boards > 30);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(", ")));
    }

    // A key remembered for one row and then shown in front of another is
    // kept, marked ambiguous, never pointed at the second: Info then reads
    // the cartridge instead of naming either.
    void keyShownInFrontOfTwoRowsBecomesAmbiguous() {
        QTemporaryDir dir;
        const QString path = dir.filePath("keys.txt");
        KeyStore store(path);
        QString error;
        const uint32_t key = 0x5A5A1234;
        // remember returns how many entries it changed: 1 for a new key, 0 for the same key with
        // the same chips, and 1 again below when different chips turn the entry ambiguous.
        QCOMPARE(store.remember({{key, 0x100, 131072, 0x200, 8192}}, &error), 1);
        QCOMPARE(store.remember({{key, 0x100, 131072, 0x200, 8192}}, &error), 0);
        QVERIFY(!store.isAmbiguous(key));
        QCOMPARE(store.remember({{key, 0x300, 131072, 0x400, 8192}}, &error), 1);
        QVERIFY(store.isAmbiguous(key));
        QVector<RememberedKey> keys = store.load();
        QCOMPARE(keys.size(), 1);
        QCOMPARE(keys[0].prgCrc, 0x100u); // not re-pointed
        QVERIFY(keys[0].ambiguous);
        // Once ambiguous, always: learning either row again changes nothing.
        QCOMPARE(store.remember({{key, 0x100, 131072, 0x200, 8192}}, &error), 0);
        // The sixth field is the ambiguous mark, so a key can also be stored as ambiguous from the
        // start, without a second row.
        QCOMPARE(store.remember({{0x77, 1, 8192, 0, 0, true}}, &error), 1);
        QVERIFY(store.isAmbiguous(0x77));

        // The file keeps the mark; a sixth field that is not the mark is damage.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        QVERIFY2(text.contains("5A5A1234 00000100 131072 00000200 8192 ambiguous"),
                 qPrintable(text));
        QVERIFY(file.open(QIODevice::Append));
        file.write("12121212 1 16384 2 0 maybe\n");
        file.close();
        QStringList warnings;
        // The two good keys, 5A5A1234 and 77, still load; the line ending in "maybe" is dropped
        // and gives the one warning.
        QCOMPARE(store.load(&warnings).size(), 2);
        QCOMPARE(warnings.size(), 1);

        // Info on a cartridge with that key: no answer, a search by reading.
        const RomRow* row = keylessRow(1, 128 * KiB, 0);
        QVERIFY(row);
        std::mt19937 random(41);
        const zsim::CartImage image = forgedImage(*row, random);
        // The image's last 8 KiB are what the board shows at $E000 after power-on, so this is the
        // key lookupStep will read from the cartridge.
        const uint32_t shown = crc32(image.prg.data() + image.prg.size() - kLastBank, kLastBank);
        QCOMPARE(
            store.remember({{shown, row->prgCrc, row->prgSize, row->chrCrc, row->chrSize}}, &error),
            1);
        Cart cart(image);
        Lines log;
        Selection selection;
        QCOMPARE(lookupStep(builtInCatalogue(), &store, {}, log, selection, nullptr),
                 InfoOutcome::Identified);
        // Only the PRG CRC differs from the entry stored before. That is enough to make the key
        // ambiguous, so the lookup that identified the cartridge a moment ago must now ask for a
        // search.
        QCOMPARE(store.remember({{shown, 0x999, row->prgSize, row->chrCrc, row->chrSize}}, &error),
                 1);
        Lines again;
        QCOMPARE(lookupStep(builtInCatalogue(), &store, {}, again, selection, nullptr),
                 InfoOutcome::SearchNeeded);
        // The whole log is compared, so any line naming either candidate would fail here.
        QCOMPARE(again.lines, QStringList{"Searching the catalogue by reading the cartridge..."});
    }

    void unknownCartridgeIsNotFoundAndKeepsItsSave() {
        // A cartridge in no row: every trial script runs on a battery board.
        for (int mapper : {1, 4}) {
            std::mt19937 random(77 + mapper);
            zsim::CartImage image;
            image.mapper = mapper;
            image.prg = randomBytes(128 * KiB, random);
            image.chr = randomBytes(128 * KiB, random);
            image.battery = true;
            Cart cart(image);
            // A reference into the board's own RAM: assigning to it plants the save in the
            // cartridge, and comparing it later sees whatever the scripts did. `kept` is the
            // separate copy to compare with.
            std::vector<uint8_t>& save = cart.device.board()->saveRam();
            // An empty save would make the later comparison pass without testing anything.
            QVERIFY(!save.empty());
            save = randomBytes(static_cast<uint32_t>(save.size()), random);
            const std::vector<uint8_t> kept = save;
            QVERIFY(openDeviceFailure(false).isEmpty());
            const uint32_t before = keyNow();
            JobRecord job;
            std::vector<SearchStep> steps;
            QVERIFY(!searchCatalogue(builtInCatalogue(), job, scripts().toStdString(), &steps));
            QCOMPARE(job.outcome.search, SearchEnd::NotFound);
            // Shows that many scripts really ran; an untouched save means nothing if the search
            // gave up early.
            QVERIFY(steps.size() > 20);
            QVERIFY2(save == kept, qPrintable(QString("mapper %1 board").arg(mapper)));
            QCOMPARE(keyNow(), before);
        }
    }

    void everyTrialScriptKeepsBatteryRam() {
        // Each script of the search, run whole at its largest sizes, on
        // battery boards of both common save-RAM chips.
        std::vector<MapperCandidates> order = searchOrder(builtInCatalogue());
        const auto& leftOut = mappersLeftOutOfSearch();
        for (int board : {1, 4}) {
            std::mt19937 random(board);
            zsim::CartImage image;
            image.mapper = board;
            image.prg = randomBytes(256 * KiB, random);
            image.chr = randomBytes(128 * KiB, random);
            image.battery = true;
            Cart cart(image);
            std::vector<uint8_t>& save = cart.device.board()->saveRam();
            save = randomBytes(static_cast<uint32_t>(save.size()), random);
            const std::vector<uint8_t> kept = save;
            QVERIFY(openDeviceFailure(false).isEmpty());
            int tried = 0;
            for (const MapperCandidates& c : order) {
                // Mappers the search itself leaves out are skipped, and so are those with no
                // script file, as neither can run as a trial.
                if (std::find(leftOut.begin(), leftOut.end(), c.mapper) != leftOut.end()) continue;
                const std::string script =
                    scripts().toStdString() + "/" + std::to_string(c.mapper) + ".nut";
                if (!QFile::exists(QString::fromStdString(script))) continue;
                ++tried;
                Recorder recorder;
                // The results are ignored on purpose: many scripts do not suit this board and may
                // fail. What counts is that none logs a refused write and that the save is
                // unchanged after both dumps.
                runWholeTrial(script, "cpu_dump", c.prgSizes.back(), recorder);
                runWholeTrial(script, "ppu_dump", 256 * KiB, recorder);
                for (const std::string& line : recorder.lines)
                    QVERIFY2(line.find("a trial read never") == std::string::npos,
                             qPrintable(QString("mapper %1: %2")
                                            .arg(c.mapper)
                                            .arg(QString::fromStdString(line))));
                QVERIFY2(save == kept,
                         qPrintable(QString("mapper %1 on board %2").arg(c.mapper).arg(board)));
            }
            QVERIFY(tried > 30);
        }
    }

    void trialRefusesWhatCouldHarmTheCartridge_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("refused");
        QTest::newRow("save RAM start") << "cpu_write(job, 0x6000, 0x01)" << true;
        QTest::newRow("save RAM end") << "cpu_write(job, 0x7FFF, 0x00)" << true;
        // The first pair is a harmless bank write and the second hits save RAM. The call must be
        // refused as a whole, before the first pair is sent.
        QTest::newRow("second pair in save RAM") << "cpu_write(job, 0x8000, 1, 0x6123, 2)" << true;
        // Flash chips of the JEDEC kind are unlocked by AA at an address ending in 555 and then 55
        // at one ending in 2AA. $8555 and $C2AA end that way; $8000 does not, so 55 written there
        // below is an ordinary bank write.
        QTest::newRow("flash unlock AA") << "cpu_write(job, 0x8555, 0xAA)" << true;
        QTest::newRow("flash unlock 55") << "cpu_write(job, 0xC2AA, 0x55)" << true;
        QTest::newRow("bank register") << "cpu_write(job, 0x8000, 0x55)" << false;
        // $5FFF is the last address below save RAM, so this row fixes the lower edge of the
        // refused range, as $7FFF above fixes its upper edge.
        QTest::newRow("expansion register") << "cpu_write(job, 0x5FFF, 0x03)" << false;
    }
    void trialRefusesWhatCouldHarmTheCartridge() {
        QFETCH(QString, write);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.nut");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString("function cpu_dump(job, size, key) { %1; }\n").arg(write).toUtf8());
        // Closed here so that the text is on disk before the VM loads the file.
        file.close();
        std::mt19937 random(5);
        zsim::CartImage image;
        image.mapper = 0;
        image.prg = randomBytes(32 * KiB, random);
        image.chr = randomBytes(8 * KiB, random);
        Cart cart(image);
        QVERIFY(openDeviceFailure(false).isEmpty());
        for (bool trial : {true, false}) {
            // Counted anew for each pass, so opening the device and the earlier pass do not enter
            // the difference checked below.
            const int writes = cart.system.writes;
            Recorder recorder;
            std::vector<uint8_t> buffer(8);
            JobRecord job;
            job.events = &recorder;
            job.controls.trial = trial;
            job.cursor.buffer = buffer.data();
            job.cursor.length = 8;
            HSQUIRRELVM vm = createScriptVm(&job);
            registerJobNatives(vm, JobNatives::Dump);
            QVERIFY(SQ_SUCCEEDED(sqstd_dofile(vm, path.toUtf8().constData(), SQFalse, SQTrue)));
            const bool ok = SQ_SUCCEEDED(callEntryPoint(vm, "cpu_dump", &job, {8, 0}));
            closeScriptVm(vm);
            // Refused before anything is sent; outside a trial the same write goes out.
            const bool blocked = trial && refused;
            QCOMPARE(ok, !blocked);
            // Exactly one write transaction is expected when the call goes through, also for the
            // row with two address and value pairs: they travel together.
            QCOMPARE(cart.system.writes - writes, blocked ? 0 : 1);
        }
    }

    void rememberedKeyAnswersWithTheReadsOfABuiltInKey() {
        QTemporaryDir dir;
        KeyStore store(dir.filePath("keys.txt"));
        std::mt19937 random(9);
        const RomRow* row = keylessRow(1, 128 * KiB, 0);
        QVERIFY(row);
        const zsim::CartImage image = forgedImage(*row, random);
        const uint32_t key = crc32(image.prg.data() + image.prg.size() - kLastBank, kLastBank);
        QString error;
        QCOMPARE(
            store.remember({{key, row->prgCrc, row->prgSize, row->chrCrc, row->chrSize}}, &error),
            1);

        auto identify = [&store](const zsim::CartImage& cart, Selection& selection,
                                 int* transactions) {
            // Each lookup gets a freshly powered cartridge, so both start from the same state. The
            // count begins after construction, leaving only the transactions of lookupStep.
            Cart inserted(cart);
            Lines log;
            const int before = inserted.system.reads + inserted.system.writes;
            const InfoOutcome outcome =
                lookupStep(builtInCatalogue(), &store, {}, log, selection, nullptr);
            *transactions = inserted.system.reads + inserted.system.writes - before;
            return outcome;
        };
        Selection remembered;
        int rememberedTransactions = 0;
        QCOMPARE(identify(image, remembered, &rememberedTransactions), InfoOutcome::Identified);
        QCOMPARE(remembered.mapper, 1);
        QCOMPARE(remembered.prg, static_cast<int>(128 * KiB));

        // A cartridge whose last bank is a built-in key.
        const RomRow* keyed = nullptr;
        // Takes the first 32 KiB mapper 0 row that has a built-in key; `!keyed` ends the loop
        // there.
        for (unsigned i = 0; i < kRomTableSize && !keyed; ++i)
            if (kRomTable[i].lastBankCrc != 0 && kRomTable[i].mapper == 0 &&
                kRomTable[i].prgSize == 32 * KiB)
                keyed = &kRomTable[i];
        QVERIFY(keyed);
        zsim::CartImage builtIn;
        builtIn.prg = randomBytes(32 * KiB, random);
        builtIn.chr = randomBytes(8 * KiB, random);
        // The checksum has to be forced on the last 8 KiB alone and copied back, since the key
        // covers only that bank. The rest of the image stays random, so nothing but the key can
        // identify it.
        std::vector<uint8_t> last(builtIn.prg.end() - kLastBank, builtIn.prg.end());
        forceCrc32(last, 16, keyed->lastBankCrc);
        std::copy(last.begin(), last.end(), builtIn.prg.end() - kLastBank);
        Selection selection;
        int builtInTransactions = 0;
        QCOMPARE(identify(builtIn, selection, &builtInTransactions), InfoOutcome::Identified);
        // A remembered key must cost no more traffic than a built-in one: the same number of reads
        // and writes for both cartridges.
        QCOMPARE(rememberedTransactions, builtInTransactions);
    }

    void keyFileSkipsDamagedLinesAndLosesNoConcurrentKey() {
        QTemporaryDir dir;
        // The "sub" directory does not exist yet, so the first remember also has to create it.
        const QString path = dir.filePath("sub/keys.txt");
        KeyStore store(path);
        QString error;
        QCOMPARE(store.remember({{0x11111111, 1, 32768, 2, 8192}}, &error), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        // Three cases in a row: no fields at all, a CRC that is not hexadecimal, and a valid key
        // added by hand. Only the last one loads, giving two keys and two warnings.
        file.write("garbage line\n12345678 ZZ 1 2 3\n22222222 3 16384 4 0\n");
        file.close();
        QStringList warnings;
        const QVector<RememberedKey> keys = store.load(&warnings);
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys[1].key, 0x22222222u);
        QCOMPARE(warnings.size(), 2);
        QVERIFY2(warnings[0].contains("line 3"), qPrintable(warnings[0]));

        // Writers at once, each with a store of its own: every key arrives.
        constexpr int kWriters = 4, kKeysEach = 20;
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w)
            writers.emplace_back([&path, w] {
                KeyStore own(path);
                for (int k = 0; k < kKeysEach; ++k) {
                    QString failure;
                    // The ranges do not overlap: writer 0 stores 0x1000 to 0x1013 and writer 3
                    // stores 0x4000 to 0x4013. A missing key is therefore a lost update, not a
                    // duplicate.
                    own.remember({{static_cast<uint32_t>(0x1000 * (w + 1) + k), 5, 8192, 6, 0}},
                                 &failure);
                }
            });
        for (std::thread& t : writers)
            t.join();
        // 2 + 4 * 20 = 82. If one writer replaced the file from a stale copy, another writer's
        // keys would vanish and the count would fall short.
        QCOMPARE(store.load().size(), 2 + kWriters * kKeysEach);
        // Every rewrite kept the lines it could not read, as they were.
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray text = kept.readAll();
        // The leading line break ensures that the garbage starts its own line, and the single
        // string that all three lines stayed together in order.
        QVERIFY(text.contains("\ngarbage line\n12345678 ZZ 1 2 3\n22222222 3 16384 4 0\n"));
        kept.close();

        QCOMPARE(store.forget(0x22222222, false, &error), 1);
        QCOMPARE(store.forget(0x22222222, false, &error), 0);
        // With true every key is forgotten, not just one: 0x11111111 and the 80 keys of the
        // writers, 81 in all, as 0x22222222 is already gone.
        QCOMPARE(store.forget(0, true, &error), 1 + kWriters * kKeysEach);
        QVERIFY(store.load().isEmpty());
    }
};

// Creates a QCoreApplication without a GUI, which scripts() needs for the directory of the binary.
QTEST_GUILESS_MAIN(SearchTest)
#include "search_test.moc"
