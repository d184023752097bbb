// SPDX-License-Identifier: GPL-3.0-or-later
// The search's last phase, the boards with registers at $6000-$7FFF, with the
// save guarded: on every battery board the virtual device models, with a
// random save, the cartridge catalogued or not and the search stopped at
// every trial, the save reads back byte for byte afterwards.
#include "cartdb/lookup.h"
#include "cartdb/mapperindex.h"
#include "forcecrc.h"
#include "inprocess/devicesystem.h"
#include "jobs/deviceaccess.h"
#include "jobs/savearea.h"
#include "jobs/search.h"
#include "jobs/verification.h"
#include "records/crc32.h"
#include "script/driver.h"
#include "script/scripthost.h"
#include "sim/device.h"
#include "sim/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <random>
#include <set>
#include <sqstdio.h>

namespace {

constexpr uint32_t KiB = 1024;

struct Cart {
    Cart(const zsim::BoardInfo& info, const zsim::CartImage& image)
        : device(zsim::createBoard(info, image).board), system(device), installed(system) {}
    zsim::Device device;
    inprocess::DeviceSystem system;
    inprocess::Installed installed;
};

std::vector<uint8_t> randomBytes(uint32_t size, std::mt19937& random) {
    std::vector<uint8_t> data(size);
    for (uint8_t& b : data)
        b = static_cast<uint8_t>(random());
    return data;
}

bool leftOut(uint32_t mapper) {
    const auto& mappers = mappersLeftOutOfSearch();
    return std::find(mappers.begin(), mappers.end(), mapper) != mappers.end();
}

// A small catalogue that keeps the search short: one licensed row of each
// save-area mapper and of a few others, and `extra` when given.
std::vector<RomRow> fixtureRows(const RomRow* extra) {
    std::vector<RomRow> rows;
    std::set<uint32_t> seen;
    if (extra) {
        rows.push_back(*extra);
        seen.insert(extra->mapper);
    }
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& row = kRomTable[i];
        if (!licensedRow(row) || row.lastBankCrc != kUnknownLastBankCrc) continue;
        if ((leftOut(row.mapper) || row.mapper <= 4) && seen.insert(row.mapper).second)
            rows.push_back(row);
    }
    return rows;
}

// Stops the search (the tool's Ctrl-C) when it reports the trial `stopAt`.
class StopAt : public JobEvents {
  public:
    StopAt(JobRecord& job, int stopAt) : job(job), stopAt(stopAt) {}
    void logLine(const std::string& utf8) override { lines.push_back(utf8); }
    void progress(int done, int) override {
        if (done == stopAt) job.controls.abortRequested = true;
        job.progressShown = -1; // every trial reported
        ++reports;
    }
    JobRecord& job;
    int stopAt;
    int reports = 0;
    std::vector<std::string> lines;
};

// The sizes a board takes that its image is built with: its largest PRG up
// to 256 KiB and CHR RAM where it takes it.
zsim::CartImage imageFor(const zsim::BoardInfo& info, std::mt19937& random) {
    zsim::CartImage image;
    image.mapper = info.mappers.empty() ? 0 : info.mappers.front();
    uint32_t prg = std::min<uint32_t>(info.prgMax, 256 * KiB);
    uint32_t chr = info.chrRam ? 0 : std::min<uint32_t>(info.chrMax, 128 * KiB);
    image.prg = randomBytes(prg, random);
    image.chr = randomBytes(chr, random);
    image.battery = true;
    return image;
}

struct Outcome {
    SearchEnd search;
    int row;
    int trials;
    std::vector<std::string> lines;
};

Outcome search(const std::vector<RomRow>& rows, int stopAt) {
    const CatalogueView view{rows.data(), static_cast<unsigned>(rows.size()), kReleaseTable,
                             kReleaseTableSize};
    JobRecord job;
    StopAt events(job, stopAt);
    job.events = &events;
    job.controls.backUpSave = [&job](const uint8_t* data, int count, std::string& where) {
        const QString path = saveBackupPath(job.cursor.lastBankCrc);
        const QString unsaved = writeSaveBackup(path, data, count);
        where = (unsaved.isEmpty() ? path : unsaved).toStdString();
        return unsaved.isEmpty();
    };
    const QString scripts = QCoreApplication::applicationDirPath() + "/mapper";
    searchCatalogue(view, job, scripts.toStdString());
    return {job.outcome.search, job.outcome.searchRow, events.reports, events.lines};
}

bool mentions(const std::vector<std::string>& lines, const char* text) {
    return std::any_of(lines.begin(), lines.end(), [text](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

} // namespace

class SaveAreaTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    void openBusIsNothingToKeep() {
        QVERIFY(looksLikeOpenBus(std::vector<uint8_t>(8 * KiB, 0xFF)));
        std::vector<uint8_t> high(8 * KiB);
        for (size_t i = 0; i < high.size(); ++i)
            high[i] = static_cast<uint8_t>((0x6000 + i) >> 8);
        QVERIFY(looksLikeOpenBus(high));
        high[100] ^= 1;
        QVERIFY(!looksLikeOpenBus(high));
        QVERIFY(!looksLikeOpenBus(std::vector<uint8_t>(8 * KiB, 0x00)));
    }

    // A save-area trial's writes at $6000-$7FFF go out through the guard;
    // flash unlock cycles and commands never do.
    void saveAreaTrialStillRefusesFlashCommands_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("refused");
        QTest::newRow("register at $6000") << "cpu_write(job, 0x6000, 0x01)" << false;
        QTest::newRow("register at $7EF0") << "cpu_write(job, 0x8000, 1, 0x7EF0, 2)" << false;
        QTest::newRow("flash unlock AA") << "cpu_write(job, 0x8555, 0xAA)" << true;
        QTest::newRow("flash unlock 55") << "cpu_write(job, 0x6000, 1, 0xC2AA, 0x55)" << true;
        // A trial runs with the dump natives: no flash native is there to call.
        QTest::newRow("flash native") << "cpu_write_flash(job, 0x8000, 0x90)" << true;
    }
    void saveAreaTrialStillRefusesFlashCommands() {
        QFETCH(QString, write);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.nut");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString("function cpu_dump(job, size, key) { %1; }\n").arg(write).toUtf8());
        file.close();
        std::mt19937 random(5);
        const zsim::CartImage image = imageFor(*zsim::boardForMapper(1), random);
        Cart cart(*zsim::boardForMapper(1), image);
        QVERIFY(openDeviceFailure(false).isEmpty());
        std::vector<uint8_t> buffer(8);
        JobRecord job;
        job.controls.trial = true;
        job.controls.trialSaveArea = true;
        job.cursor.buffer = buffer.data();
        job.cursor.length = 8;
        int guarded = 0;
        job.controls.saveAreaPairs = [&guarded](const int32_t*, const int32_t*, uint32_t) {
            ++guarded;
            return true;
        };
        HSQUIRRELVM vm = createScriptVm(&job);
        registerJobNatives(vm, JobNatives::Dump);
        QVERIFY(SQ_SUCCEEDED(sqstd_dofile(vm, path.toUtf8().constData(), SQFalse, SQTrue)));
        const bool ok = SQ_SUCCEEDED(callEntryPoint(vm, "cpu_dump", &job, {8, 0}));
        closeScriptVm(vm);
        QCOMPARE(ok, !refused);
        QCOMPARE(guarded, refused ? 0 : 1);
    }

    // Every battery board, a cartridge in no catalogue: all trials run, the
    // save-area ones last; then the same search stopped at each trial.
    void everyBatteryBoardKeepsItsSave() {
        const std::vector<RomRow> rows = fixtureRows(nullptr);
        int boards = 0;
        for (const zsim::BoardInfo& info : zsim::boardTable()) {
            if (info.saveRamBytes == 0 || info.rewritable || info.mappers.empty()) continue;
            std::mt19937 random(static_cast<unsigned>(info.mappers.front()) * 7 + 1);
            const zsim::CartImage image = imageFor(info, random);
            if (!zsim::acceptsSizes(info, uint32_t(image.prg.size()), uint32_t(image.chr.size())))
                continue;
            Cart cart(info, image);
            std::vector<uint8_t>& save = cart.device.board()->saveRam();
            if (save.empty()) continue;
            ++boards;
            save = randomBytes(static_cast<uint32_t>(save.size()), random);
            const std::vector<uint8_t> kept = save;
            QVERIFY(openDeviceFailure(false).isEmpty());
            const Outcome whole = search(rows, -1);
            QVERIFY2(save == kept, info.name);
            QVERIFY2(!mentions(whole.lines, "Warning"), info.name);
            // The last phase ran, and its outcome is one line.
            const auto outcomes =
                std::count_if(whole.lines.begin(), whole.lines.end(), [](const std::string& line) {
                    return line.rfind("The save area at $6000-$7FFF", 0) == 0;
                });
            // A board the earlier trials left elsewhere than its power-on
            // view (a latch board on random data) never gets that far.
            QVERIFY2(outcomes == (whole.search == SearchEnd::Failed ? 0 : 1),
                     qPrintable(QString("%1: %2 lines").arg(info.name).arg(outcomes)));
            for (int stop = 0; stop < whole.trials; ++stop) {
                const Outcome stopped = search(rows, stop);
                QVERIFY2(save == kept,
                         qPrintable(QString("%1 stopped at trial %2").arg(info.name).arg(stop)));
                QCOMPARE(stopped.search, SearchEnd::Cancelled);
            }
        }
        QVERIFY(boards >= 20);
    }

    // A catalogued cartridge of a save-area board with battery RAM of its
    // own: found in the last phase, its save kept, the backup named.
    void catalogueRowOfASaveAreaBoardIsFound() {
        int found = 0;
        for (uint32_t mapper : mappersLeftOutOfSearch()) {
            const zsim::BoardInfo* info = zsim::boardForMapper(static_cast<int>(mapper));
            if (!info) continue;
            const RomRow* row = nullptr;
            for (unsigned i = 0; i < kRomTableSize && !row; ++i) {
                const RomRow& r = kRomTable[i];
                if (r.mapper == mapper && licensedRow(r) && r.lastBankCrc == 0 &&
                    zsim::acceptsSizes(*info, r.prgSize, r.chrSize))
                    row = &r;
            }
            if (!row) continue;
            std::mt19937 random(mapper);
            zsim::CartImage image;
            image.mapper = static_cast<int>(mapper);
            image.prg = randomBytes(row->prgSize, random);
            forceCrc32(image.prg, 16, row->prgCrc);
            if (row->chrSize) {
                image.chr = randomBytes(row->chrSize, random);
                forceCrc32(image.chr, 16, row->chrCrc);
            }
            image.battery = true;
            Cart cart(*info, image);
            std::vector<uint8_t>& save = cart.device.board()->saveRam();
            save = randomBytes(static_cast<uint32_t>(save.size()), random);
            const std::vector<uint8_t> kept = save;
            QVERIFY(openDeviceFailure(false).isEmpty());
            const Outcome outcome = search(fixtureRows(row), -1);
            QVERIFY2(save == kept, qPrintable(QString("mapper %1").arg(mapper)));
            QVERIFY(!mentions(outcome.lines, "Warning"));
            // Found, or (BNROM's random image) not brought back to its
            // power-on view; never another row.
            const bool atRow = outcome.search == SearchEnd::Found && outcome.row == 0;
            QVERIFY2(atRow || outcome.search == SearchEnd::Failed ||
                         outcome.search == SearchEnd::Cancelled,
                     qPrintable(QString("mapper %1: row %2").arg(mapper).arg(outcome.row)));
            if (atRow) ++found;
        }
        QVERIFY(found >= 8);
    }
};

QTEST_GUILESS_MAIN(SaveAreaTest)
#include "savearea_test.moc"
