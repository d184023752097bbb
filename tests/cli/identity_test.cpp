// SPDX-License-Identifier: GPL-3.0-or-later
// The name a dump gets is the name of its own bytes: rows that share a PRG,
// two revisions that share a last bank, and battery rows the release table
// does not list, dumped and read with --auto as a collector does it.
#include "cartdb/lookup.h"
#include "cartdb/mapperindex.h"
#include "clirun.h"
#include "forcecrc.h"
#include "jobrunner.h"
#include "jobs/naming.h"
#include "jobs/search.h"
#include "records/crc32.h"
#include "sim/cartimage.h"
#include "sim/registry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "requiresim.h"

#include <map>
#include <random>

namespace {

constexpr uint32_t KiB = 1024;
constexpr uint32_t kLastBank = 8 * KiB;
constexpr size_t kPatchAt = 16; // inside the first bank: the last bank stays as chosen
constexpr int kHeaderSize = 16;
constexpr uint8_t kBatteryFlag = 0x02;

// A row the virtual device can carry and the search by reading tries.
bool modelled(const RomRow& row) {
    const zsim::BoardInfo* board = zsim::boardForMapper(static_cast<int>(row.mapper));
    const std::vector<uint32_t>& leftOut = mappersLeftOutOfSearch();
    return board && zsim::acceptsSizes(*board, row.prgSize, row.chrSize) &&
           std::find(leftOut.begin(), leftOut.end(), row.mapper) == leftOut.end();
}

std::vector<uint8_t> randomChip(uint32_t size, std::mt19937& random) {
    std::vector<uint8_t> data(size);
    for (uint8_t& b : data)
        b = static_cast<uint8_t>(random());
    return data;
}

// A cartridge of the row: random chips with the row's CRC-32s, and the last
// PRG bank given (random when empty), so no built-in key names it.
std::vector<uint8_t> forgedNes(const RomRow& row, std::mt19937& random,
                               const std::vector<uint8_t>& lastBank = {}) {
    zsim::CartImage image;
    image.mapper = static_cast<int>(row.mapper);
    image.prg = randomChip(row.prgSize, random);
    if (!lastBank.empty()) std::copy(lastBank.begin(), lastBank.end(), image.prg.end() - kLastBank);
    forceCrc32(image.prg, kPatchAt, row.prgCrc);
    if (row.chrSize) {
        image.chr = randomChip(row.chrSize, random);
        forceCrc32(image.chr, kPatchAt, row.chrCrc);
    }
    image.battery = row.battery != 0;
    image.vertical = row.mirroring == 0;
    image.fourScreen = row.mirroring == 4;
    return zsim::encodeNes(image);
}

// Remembered keys of one test alone.
struct KeyFolder {
    QTemporaryDir data;
    QProcessEnvironment environment(const SimMount& sim) const {
        QProcessEnvironment e = cliEnvironment(q(sim.root()));
        e.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        return e;
    }
};

QString rowName(const RomRow& row) {
    return QString::fromUtf16(row.name);
}

// The last field of the manifest's last row and its name field.
QStringList lastManifestRow(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QStringList() : lines.last().split(',');
}

} // namespace

class IdentityTest : public QObject {
    Q_OBJECT
  private slots:
    // Every row of a group that shares its PRG, after the first: Info finds
    // it by reading, and its folder dump is named after it and verified.
    void sharedPrgRowsAreNamedByTheirBytes() {
        const std::string scratch = SimMount::scratchDir();
        const QString folder = q(scratch) + "/shared-prg";
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString manifest = folder + "/box.csv";
        std::map<std::pair<uint32_t, uint32_t>, int> seen; // PRG -> rows so far
        std::mt19937 random(24);
        int dumped = 0;
        for (unsigned i = 0; i < kRomTableSize; ++i) {
            const RomRow& row = kRomTable[i];
            if (row.prgSize == 0 || seen[{row.prgCrc, row.prgSize}]++ == 0) continue;
            // The later rows of a group, each the first row with its own chips.
            if (rowWithChips(builtInCatalogue(), row.prgCrc, row.prgSize, row.chrCrc,
                             row.chrSize) != static_cast<int>(i) ||
                !modelled(row) || !licensedRow(row))
                continue;
            const std::string image = scratch + "/shared.nes";
            QVERIFY(writeBinaryFile(image, forgedNes(row, random)));
            SimMount sim({"--cart", image});
            REQUIRE_SIM(sim);
            KeyFolder keys;
            const CliResult r = runCli({"dump", folder + "/", "--auto", "--strict", "--manifest",
                                        manifest, "--device", q(sim.root())},
                                       keys.environment(sim));
            const QString file = folder + "/" + safeFileName(rowName(row), "nes");
            QVERIFY2(r.exitCode == 0, qPrintable(rowName(row) + "\n" + details(r)));
            QVERIFY2(r.lines().contains("Verified: PRG and CHR match the catalogue entry \"" +
                                        rowName(row) + "\"."),
                     qPrintable(details(r)));
            QVERIFY2(QFile::exists(file), qPrintable(details(r)));
            const QStringList last = lastManifestRow(manifest);
            QVERIFY2(last.size() >= 12 && last.last() == "verified", qPrintable(last.join(',')));
            ++dumped;
        }
        QVERIFY2(dumped >= 20, qPrintable(QString::number(dumped)));
    }

    // Two revisions whose last 8 KiB are the same: the key learnt from the
    // first names the second at Info, but the dump is named and verified by
    // its bytes and makes the key ambiguous; from then on Info reads both.
    void twinsOfOneLastBank() {
        std::vector<const RomRow*> rows;
        for (unsigned i = 0; i < kRomTableSize && rows.size() < 2; ++i) {
            const RomRow& row = kRomTable[i];
            if (row.mapper == 1 && row.prgSize == 128 * KiB && row.chrSize == 0 &&
                row.lastBankCrc == kUnknownLastBankCrc && licensedRow(row) && modelled(row) &&
                (rows.empty() || rows[0]->prgCrc != row.prgCrc))
                rows.push_back(&row);
        }
        QCOMPARE(rows.size(), size_t(2));
        std::mt19937 random(240);
        const std::vector<uint8_t> lastBank = randomChip(kLastBank, random);
        const QString key =
            QString("%1").arg(crc32(lastBank.data(), kLastBank), 8, 16, QLatin1Char('0')).toUpper();
        const std::string scratch = SimMount::scratchDir();
        const QString folder = q(scratch) + "/twins";
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        std::string images[2];
        for (int t = 0; t < 2; ++t) {
            images[t] = scratch + "/twin" + std::to_string(t) + ".nes";
            QVERIFY(writeBinaryFile(images[t], forgedNes(*rows[t], random, lastBank)));
        }
        KeyFolder keys;
        const QString found = "Found by reading the cartridge: PRG CRC-32 %1 and CHR CRC-32 - "
                              "(CHR RAM) match the catalogue.";
        auto prgText = [](const RomRow* row) {
            return QString("%1").arg(row->prgCrc, 8, 16, QLatin1Char('0')).toUpper();
        };
        // Each step: the twin inserted, the command, whether Info reads it.
        struct Step {
            int twin;
            QStringList args;
            bool searches;
        };
        const QString dumpInto = folder + "/";
        const Step steps[] = {
            {0, {"dump", dumpInto, "--auto", "--strict"}, true},
            {1, {"dump", dumpInto, "--auto", "--strict"}, false}, // the learnt key answers
            {1, {"info"}, true},
            {0, {"info"}, true},
        };
        for (const Step& step : steps) {
            SimMount sim({"--cart", images[step.twin]});
            REQUIRE_SIM(sim);
            const CliResult r =
                runCli(step.args + QStringList{"--device", q(sim.root())}, keys.environment(sim));
            const RomRow* row = rows[step.twin];
            QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
            QVERIFY2(r.lines().contains("Title: " + rowName(*row)) || step.args[0] == "dump",
                     qPrintable(details(r)));
            QCOMPARE(r.lines().contains(found.arg(prgText(row))), step.searches);
            if (step.args[0] == "dump") {
                QVERIFY(QFile::exists(folder + "/" + safeFileName(rowName(*row), "nes")));
                QVERIFY2(r.lines().contains("Verified: PRG and CHR match the catalogue entry \"" +
                                            rowName(*row) + "\"."),
                         qPrintable(details(r)));
            }
        }
        // The key is kept, marked, and listed as such.
        SimMount sim({"--cart", images[0]});
        REQUIRE_SIM(sim);
        const CliResult listed = runCli({"keys", "list"}, keys.environment(sim));
        QVERIFY2(listed.out.contains(key) && listed.out.contains("(ambiguous: another cartridge "
                                                                 "has this key; Info reads the "
                                                                 "cartridge instead)"),
                 qPrintable(details(listed)));
    }

    // A built-in key that names one row, on a cartridge of another row with
    // the same PRG: the dump is named by its bytes and the key is marked in
    // the key file, after which Info reads every cartridge with that key.
    void builtInKeyContradictedByADump() {
        const RomRow* keyed = nullptr;
        const RomRow* other = nullptr;
        for (unsigned i = 0; i < kRomTableSize && !other; ++i) {
            const RomRow& row = kRomTable[i];
            CartridgeInfo info{};
            if (row.lastBankCrc == kUnknownLastBankCrc || !modelled(row) ||
                lookupCartridge(row.lastBankCrc, &info) == 0)
                continue;
            const int answer = rowWithChips(builtInCatalogue(), info.prgCrc, info.prgSize,
                                            info.chrCrc, info.chrSize);
            if (answer < 0 || answer == static_cast<int>(i)) continue;
            const RomRow& named = kRomTable[answer];
            if (named.prgCrc == row.prgCrc && named.mapper == row.mapper && modelled(named)) {
                keyed = &named;
                other = &row;
            }
        }
        QVERIFY(keyed && other);
        std::mt19937 random(25);
        // The other row's chips behind the built-in key's last bank.
        std::vector<uint8_t> lastBank = randomChip(kLastBank, random);
        forceCrc32(lastBank, kPatchAt, keyed->lastBankCrc);
        const std::string scratch = SimMount::scratchDir();
        const std::string images[] = {scratch + "/keyed.nes", scratch + "/other.nes"};
        QVERIFY(writeBinaryFile(images[0], forgedNes(*keyed, random, lastBank)));
        QVERIFY(writeBinaryFile(images[1], forgedNes(*other, random, lastBank)));
        const QString folder = q(scratch) + "/contradicted";
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        KeyFolder keys;
        auto run = [&](int cart, const QStringList& args) {
            SimMount sim({"--cart", images[cart]});
            if (!sim.ok()) return CliResult();
            return runCli(args + QStringList{"--device", q(sim.root())}, keys.environment(sim));
        };
        if (!SimMount::unavailableReason().empty()) QSKIP("virtual device unavailable");
        const QString searching = "Searching the catalogue by reading the cartridge...";
        CliResult r = run(1, {"info"});
        QVERIFY2(r.lines().contains("Title: " + rowName(*keyed)), qPrintable(details(r)));
        QVERIFY(!r.lines().contains(searching));
        r = run(1, {"dump", folder + "/", "--auto", "--strict"});
        QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
        QVERIFY(QFile::exists(folder + "/" + safeFileName(rowName(*other), "nes")));
        QVERIFY2(r.lines().contains("Info named \"" + rowName(*keyed) +
                                    "\" from the last-bank key, which another cartridge shares; "
                                    "the dump's own PRG and CHR name it."),
                 qPrintable(details(r)));
        // Both cartridges are now read, and each is named by its own CHR.
        for (int cart : {1, 0}) {
            r = run(cart, {"info"});
            QVERIFY2(r.exitCode == 0 && r.lines().contains(searching) &&
                         r.lines().contains("Title: " + rowName(cart ? *other : *keyed)),
                     qPrintable(details(r)));
        }
    }

    // A battery row that no release row describes: --auto takes the save
    // RAM from the row, a save read works and a dump's header says battery.
    void batteryRowsWithoutAReleaseRow_data() {
        QTest::addColumn<uint>("mapper");
        QTest::newRow("MMC1") << 1u;
        QTest::newRow("MMC3") << 4u;
        QTest::newRow("MMC5") << 5u;
    }
    void batteryRowsWithoutAReleaseRow() {
        QFETCH(uint, mapper);
        const CatalogueView catalogue = builtInCatalogue();
        const RomRow* row = nullptr;
        for (unsigned i = 0; i < kRomTableSize && !row; ++i) {
            const RomRow& candidate = kRomTable[i];
            CartridgeInfo info{};
            describeRow(catalogue, candidate, &info);
            if (candidate.mapper == mapper && candidate.battery && info.notes == nullptr &&
                licensedRow(candidate) && modelled(candidate) &&
                rowWithChips(catalogue, candidate.prgCrc, candidate.prgSize, candidate.chrCrc,
                             candidate.chrSize) == static_cast<int>(i))
                row = &candidate;
        }
        if (!row) QSKIP("no battery row of this mapper without a release row");
        const uint32_t ram = row->saveRam <= 8 * KiB    ? 8 * KiB
                             : row->saveRam <= 16 * KiB ? 16 * KiB
                                                        : 32 * KiB;
        std::mt19937 random(mapper);
        const std::string scratch = SimMount::scratchDir();
        const std::string image = scratch + "/battery.nes";
        QVERIFY(writeBinaryFile(image, forgedNes(*row, random)));
        SimMount sim({"--cart", image});
        REQUIRE_SIM(sim);
        KeyFolder keys;
        const QString save = q(scratch) + "/battery.sav";
        QFile::remove(save);
        const CliResult read =
            runCli({"read-ram", save, "--auto", "--device", q(sim.root())}, keys.environment(sim));
        QVERIFY2(read.exitCode == 0, qPrintable(rowName(*row) + "\n" + details(read)));
        QCOMPARE(QFileInfo(save).size(), qint64(ram));
        const QString dump = q(scratch) + "/battery-dump.nes";
        QFile::remove(dump);
        const CliResult dumped = runCli(
            {"dump", dump, "--auto", "--strict", "--device", q(sim.root())}, keys.environment(sim));
        QVERIFY2(dumped.exitCode == 0, qPrintable(details(dumped)));
        const std::vector<uint8_t> bytes = readBinaryFile(dump.toStdString());
        QVERIFY(bytes.size() > size_t(kHeaderSize));
        QVERIFY2(bytes[6] & kBatteryFlag, qPrintable(rowName(*row)));
    }
};

QTEST_GUILESS_MAIN(IdentityTest)
#include "identity_test.moc"
