// SPDX-License-Identifier: GPL-3.0-or-later
// A box of cartridges dumped into one folder as a collector does it: files
// named after the catalogue, one manifest row per job, nothing written twice
// and nothing written over.
#include "cartdb/lookup.h"
#include "catalogued.h"
#include "clirun.h"
#include "jobrunner.h"
#include "jobs/naming.h"
#include "records/crc32.h"
#include "sim/testimage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include "requiresim.h"

namespace {

// Runs the dump, read-ram and flash commands against a virtual cartridge and checks the files, the
// log lines and the CSV manifest they leave. Each test builds an image, writes it to the scratch
// folder, mounts a device with SimMount and gives the mount to runCli() as --device.
// manifestRows() then parses the manifest, and checkRow() computes what a row should say from the
// bytes of the file it names. Comparisons of dumps with images start after the 16-byte header,
// because the header is the tool's own and only the chip contents must be identical.
constexpr int KiB = 1024;
constexpr int kHeaderSize = 16;
// The box test counts from this: 5 carts in two passes give 1 + 10 manifest rows, and the changed
// cartridge, also dumped twice, brings them to 13.
constexpr size_t kBoxSize = 5;
const QString kRule = QString(40, QLatin1Char('-'));

QString hex8(uint32_t value) {
    // Padded to eight digits before the capitals, so 0x1A2B becomes 00001A2B, the form the
    // manifest and the log use.
    return QString("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

QString freshFolder(const std::string& scratch, const char* name) {
    const QString folder = q(scratch) + "/" + name;
    // Whatever an earlier run left in this folder is deleted, because the tests compare its whole
    // file list and count manifest rows from the start.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

QStringList filesIn(const QString& folder) {
    // Hidden and system entries are listed too, so a temporary file left behind by the tool would
    // spoil the comparison.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The manifest's rows as RFC 4180 reads them: quoted fields may hold commas,
// doubled quotes and line breaks.
QList<QStringList> manifestRows(const QString& path) {
    QFile file(path);
    // An unreadable manifest gives no rows, which the row counts in the tests then report.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A doubled quote inside quotes is one quote character, and the index skips its partner.
        // The text "a ""b"", c" is read as the field a "b", c: the pairs give quotes, and the
        // comma stays in the field because quoted is still true.
        if (quoted && c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
            field += c;
            ++i;
        } else if (c == '"') {
            // A single quote mark only switches the state and is not stored, so an empty quoted
            // field comes out as an empty string.
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            row << field;
            field.clear();
        } else if (!quoted && c == '\n') {
            // A row is kept only when its line break arrives; text after the last break is
            // dropped. A carriage return would stay in the last field and make the status differ.
            rows << (row << field);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

// What a manifest row must say of the file it names, from the file's own bytes.
void checkRow(const QStringList& row, const QString& job, const QString& file,
              const CataloguedCart& cart, const QString& name, const QString& status) {
    const uint32_t prgSize = cart.info.prgSize, chrSize = cart.info.chrSize;
    static const QRegularExpression utc("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$");
    // A failed check leaves only this helper. The test is marked failed, but the caller goes on
    // with its next row.
    QCOMPARE(row.size(), 12);
    QVERIFY2(utc.match(row.at(0)).hasMatch(), qPrintable(row.at(0)));
    const std::vector<uint8_t> bytes = readBinaryFile(file.toStdString());
    // The exact size comes first, so the pointers and lengths used below stay inside the file.
    QCOMPARE(bytes.size(), size_t(kHeaderSize + prgSize + chrSize));
    const uint8_t* rom = bytes.data() + kHeaderSize;
    // fromRawData() does not copy, so bytes has to outlive the hash call. The header is left out:
    // the manifest's rom_sha1 covers PRG and CHR only.
    const QByteArray sha1 =
        QCryptographicHash::hash(QByteArray::fromRawData(reinterpret_cast<const char*>(rom),
                                                         int(bytes.size()) - kHeaderSize),
                                 QCryptographicHash::Sha1);
    // The date was matched by pattern, as its value cannot be foretold; the other eleven columns
    // are compared as one list, so a wrong order fails as well.
    QCOMPARE(row.mid(1),
             (QStringList{job, file, name, QString::number(cart.info.mapper),
                          QString::number(prgSize), QString::number(chrSize),
                          hex8(crc32(rom, prgSize)), hex8(crc32(rom + prgSize, chrSize)),
                          hex8(crc32(rom, bytes.size() - kHeaderSize)),
                          QString(sha1.toHex().toUpper()), status}));
}

} // namespace

class CollectionTest : public QObject {
    Q_OBJECT
  private slots:
    void boxIntoOneFolder() {
        const std::string scratch = SimMount::scratchDir();
        const std::vector<CataloguedCart> box = makeCataloguedBox(kBoxSize);
        QVERIFY2(box.size() == kBoxSize, "the catalogue has too few rows to imitate");
        // A catalogue name that no file name may hold as it is.
        QVERIFY(std::any_of(box.begin(), box.end(), [](const CataloguedCart& cart) {
            // Without such a title, a tool that used titles unchanged would pass as well.
            return safeFileName(cart.title(), "nes") != cart.title() + ".nes";
        }));
        const QString folder = freshFolder(scratch, "box");
        const QString manifest = folder + "/box.csv";
        QStringList names;
        for (const CataloguedCart& cart : box)
            names << safeFileName(cart.title(), "nes");

        // The second pass finds every dump already there and writes nothing.
        for (int pass = 0; pass < 2; ++pass) {
            // Dumps a collector has made read-only are still found, not refused.
            if (pass == 1)
                QVERIFY(QFile::setPermissions(folder + "/" + names.first(), QFile::ReadOwner |
                                                                                QFile::ReadGroup |
                                                                                QFile::ReadOther));
            // Each cartridge gets its own SimMount, which ends with the loop body, so the next
            // dump meets a newly mounted device.
            for (size_t i = 0; i < box.size(); ++i) {
                const std::string image = scratch + "/cart" + std::to_string(i) + ".nes";
                QVERIFY(writeBinaryFile(image, box[i].image));
                SimMount sim({"--cart", image});
                REQUIRE_SIM(sim);
                const CliResult r = runCli({"dump", folder + "/", "--auto", "--manifest", manifest,
                                            "--device", q(sim.root())});
                QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
                const QString file = folder + "/" + names.at(int(i));
                QVERIFY2(r.lines().contains(file), qPrintable(details(r)));
                // Comparing with pass == 1 tests both ways: the line must be missing when the file
                // is new and present when it is found again.
                QCOMPARE(r.lines().contains(file + " already holds these bytes: nothing was "
                                                   "written."),
                         pass == 1);
                // The log names the checksums of the headerless ROM, as the manifest does.
                const std::vector<uint8_t> bytes = readBinaryFile(file.toStdString());
                QVERIFY(std::equal(box[i].image.begin() + kHeaderSize, box[i].image.end(),
                                   bytes.begin() + kHeaderSize));
                const uint8_t* rom = bytes.data() + kHeaderSize;
                const QByteArray sha1 = QCryptographicHash::hash(
                    QByteArray::fromRawData(reinterpret_cast<const char*>(rom),
                                            int(bytes.size()) - kHeaderSize),
                    QCryptographicHash::Sha1);
                QVERIFY2(r.lines().contains(QString("Without header (PRG+CHR): CRC-32 %1, SHA-1 %2")
                                                .arg(hex8(crc32(rom, bytes.size() - kHeaderSize)),
                                                     QString(sha1.toHex().toUpper()))),
                         qPrintable(details(r)));
            }
            // The list is the same after both passes, so the second may not add numbered copies.
            QStringList expectedFiles = names + QStringList{"box.csv"};
            expectedFiles.sort();
            QCOMPARE(filesIn(folder), expectedFiles);
        }

        const QList<QStringList> rows = manifestRows(manifest);
        // The title row, then one row for each job: the second pass adds its five although it
        // writes no dump.
        QCOMPARE(rows.size(), 1 + 2 * int(kBoxSize));
        QCOMPARE(rows.first().join(','), QString("date,job,file,name,mapper,prg_size,chr_size,"
                                                 "prg_crc32,chr_crc32,rom_crc32,rom_sha1,status"));
        for (int i = 0; i < 2 * int(kBoxSize); ++i) {
            // Rows follow job order. With i = 6, row 7 belongs to the second pass and cart 1.
            const int cart = i % int(kBoxSize);
            checkRow(rows.at(1 + i), "dump", folder + "/" + names.at(cart), box[cart],
                     box[cart].title(), "verified");
        }

        // Another cartridge of the same title: its dump goes beside the first.
        std::vector<uint8_t> changed = box[0].image;
        // One PRG byte is inverted, at file offset 116. The sizes and the mapper stay those of
        // box[0], so its entry still serves checkRow() below.
        changed[kHeaderSize + 100] ^= 0xFF;
        const std::string image = scratch + "/changed.nes";
        QVERIFY(writeBinaryFile(image, changed));
        SimMount sim({"--cart", image});
        REQUIRE_SIM(sim);
        const QString first = folder + "/" + names.first();
        // Drops the four characters of .nes before adding the number: Name.nes becomes Name
        // (2).nes.
        const QString second = first.chopped(4) + " (2).nes";
        // The first pass must step aside to the numbered name. The second must look past the first
        // file and recognise the numbered one, or a third copy would appear.
        for (int pass = 0; pass < 2; ++pass) {
            const CliResult r = runCli(
                {"dump", folder, "--auto", "--manifest", manifest, "--device", q(sim.root())});
            QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
            QVERIFY2(r.lines().contains(pass == 0 ? first + " holds other bytes: written to " +
                                                        second + " instead."
                                                  : second + " already holds these bytes: "
                                                             "nothing was written."),
                     qPrintable(details(r)));
        }
        QVERIFY(std::equal(changed.begin() + kHeaderSize, changed.end(),
                           readBinaryFile(second.toStdString()).begin() + kHeaderSize));
        QVERIFY(std::equal(box[0].image.begin() + kHeaderSize, box[0].image.end(),
                           readBinaryFile(first.toStdString()).begin() + kHeaderSize));
        const QList<QStringList> after = manifestRows(manifest);
        QCOMPARE(after.size(), rows.size() + 2);
        // Named after the row Info found, but not that row's data.
        checkRow(after.at(after.size() - 2), "dump", second, box[0], "", "mismatch");
        checkRow(after.last(), "dump", second, box[0], "", "mismatch");
        QCOMPARE(filesIn(folder).size(), int(kBoxSize) + 2);
    }

    // A folder gives no name for a cartridge the catalogue does not know: the
    // tool says so before any transfer, and makes no file.
    void folderWithoutAName() {
        const std::string scratch = SimMount::scratchDir();
        const QString folder = freshFolder(scratch, "unnamed");
        const std::string image = scratch + "/unknown.nes";
        QVERIFY(writeBinaryFile(image, zsim::makeTestImage(0, 32 * KiB, 8 * KiB)));
        SimMount sim({"--cart", image});
        REQUIRE_SIM(sim);
        const QString manifest = folder + "/box.csv";
        const CliResult unknown =
            runCli({"dump", folder, "--auto", "--manifest", manifest, "--device", q(sim.root())});
        // Exit status 1, not 2: the command line is valid, and the cartridge is what stops the
        // job.
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY2(unknown.err.contains("The catalogue does not know this cartridge, so the folder "
                                      "gives no file name: give a file name instead, with the "
                                      "settings --mapper N --prg KIB --chr KIB"),
                 qPrintable(details(unknown)));
        QVERIFY(!unknown.out.contains("Reading data from ROM to file:"));
        // Even the manifest named in the command must not have been created.
        QCOMPARE(filesIn(folder), QStringList());
    }

    // A save read and a flash get their rows too: the save in the PRG and
    // headerless columns, the flashed image with the catalogue row it is. A
    // manifest that cannot be written stops the job before the device.
    void saveAndFlashRows() {
        const std::string scratch = SimMount::scratchDir();
        const QString folder = freshFolder(scratch, "rows");
        const QString manifest = folder + "/box.csv";
        zsim::TestImageOptions battery;
        battery.battery = true;
        const std::string cart = scratch + "/tkrom.nes";
        QVERIFY(writeBinaryFile(cart, zsim::makeTestImage(4, 128 * KiB, 128 * KiB, battery)));
        const std::vector<uint8_t> save = randomBytes(8 * KiB, 19);
        const std::string sav = scratch + "/battery.sav";
        QVERIFY(writeBinaryFile(sav, save));
        {
            // The block ends this device before the flash board is mounted further down.
            SimMount sim({"--cart", cart, "--sav", sav});
            REQUIRE_SIM(sim);
            const QStringList common{"--mapper", "4", "--ram", "8", "--device", q(sim.root())};
            // The subfolder called no does not exist. One log line and nothing else shows that the
            // job stopped before a transfer.
            const CliResult refused = runCli(QStringList{"read-ram", folder + "/never.sav",
                                                         "--manifest", folder + "/no/box.csv"} +
                                             common);
            QCOMPARE(refused.exitCode, 1);
            QCOMPARE(refused.lines(), QStringList{"The folder " + folder +
                                                  "/no does not exist: create it, or choose "
                                                  "another folder."});
            const CliResult r = runCli(
                QStringList{"read-ram", folder + "/game.sav", "--manifest", manifest} + common);
            QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
        }
        const QByteArray sha1 = QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char*>(save.data()), int(save.size())),
            QCryptographicHash::Sha1);
        const QString saveCrc = hex8(crc32(save.data(), save.size()));
        QList<QStringList> rows = manifestRows(manifest);
        QCOMPARE(rows.size(), 2);
        // A save fills the PRG columns: 8 KiB gives 8192, the CHR size is 0 with an empty
        // checksum, and the PRG and headerless CRC-32 are equal because both cover the same bytes.
        QCOMPARE(rows.at(1).mid(1),
                 (QStringList{"read-ram", folder + "/game.sav", "", "4", "8192", "0", saveCrc, "",
                              saveCrc, QString(sha1.toHex().toUpper()), "not verified"}));

        const std::vector<CataloguedCart> box = makeCataloguedBox(1);
        // The board mounted below is flash-mmc3, so the one image must be of mapper 4.
        QVERIFY(!box.empty() && box[0].info.mapper == 4);
        const QString image = folder + "/flash.nes";
        QVERIFY(writeBinaryFile(image.toStdString(), box[0].image));
        SimMount sim({"--board", "flash-mmc3", "--erase-seconds", "0"});
        REQUIRE_SIM(sim);
        const CliResult flashed =
            runCli({"flash", image, "--manifest", manifest, "--device", q(sim.root())});
        QVERIFY2(flashed.exitCode == 0, qPrintable(details(flashed)));
        rows = manifestRows(manifest);
        QCOMPARE(rows.size(), 3);
        // checkRow() reads the image file that was flashed, not the chips; the verified status is
        // the tool's own verdict on those.
        checkRow(rows.at(2), "flash", image, box[0], box[0].title(), "verified");
    }

    // --header nes2 writes the format's identifier and RAM fields; the rest
    // of the file is the iNES dump's.
    void nes20Dump() {
        const std::string scratch = SimMount::scratchDir();
        const QString folder = freshFolder(scratch, "nes2");
        zsim::TestImageOptions battery;
        battery.battery = true;
        const std::string image = scratch + "/mmc1.nes";
        QVERIFY(writeBinaryFile(image, zsim::makeTestImage(1, 128 * KiB, 0, battery)));
        SimMount sim({"--cart", image});
        REQUIRE_SIM(sim);
        // Both dumps share these settings, so a difference between the files can come only from
        // --header.
        const QStringList settings{"--mapper",    "1",        "--prg",    "128",
                                   "--chr",       "0",        "--ram",    "8",
                                   "--mirroring", "vertical", "--device", q(sim.root())};
        const CliResult ines = runCli(QStringList{"dump", folder + "/ines.nes"} + settings);
        QVERIFY2(ines.exitCode == 0, qPrintable(details(ines)));
        const CliResult nes2 =
            runCli(QStringList{"dump", folder + "/nes2.nes", "--header", "nes2"} + settings);
        QVERIFY2(nes2.exitCode == 0, qPrintable(details(nes2)));
        const std::vector<uint8_t> a = readBinaryFile((folder + "/ines.nes").toStdString());
        const std::vector<uint8_t> b = readBinaryFile((folder + "/nes2.nes").toStdString());
        QCOMPARE(a.size(), b.size());
        QVERIFY(std::equal(a.begin() + kHeaderSize, a.end(), b.begin() + kHeaderSize));
        // Byte 7 gains the NES 2.0 identifier, byte 10 the 8 KiB PRG-NVRAM
        // (64 << 7), byte 11 the 8 KiB CHR RAM.
        std::vector<uint8_t> expected(a.begin(), a.begin() + kHeaderSize);
        // Only bits 2 and 3 carry the identifier; the or keeps the mapper bits in the upper half.
        expected[7] |= 0x08;
        // The upper half counts battery-backed RAM and the lower half plain work RAM, so 0x70
        // means 8 KiB kept by battery and none without.
        expected[10] = 0x70;
        expected[11] = 0x07;
        QVERIFY(std::equal(expected.begin(), expected.end(), b.begin()));
    }

    // A catalogued cartridge dumped with --header nes2 carries its row's
    // facts (here the timing its region gives), and the log names them.
    void nes20DumpTakesTheCatalogueFacts() {
        const std::string scratch = SimMount::scratchDir();
        const QString folder = freshFolder(scratch, "nes2facts");
        int checked = 0;
        for (const CataloguedCart& cart : makeCataloguedBox(8)) {
            // Finds the catalogue row from the checksums of the cartridge's chips, so the expected
            // facts come from the built-in tables and not from the tool's output.
            const DumpComparison row =
                compareDump(builtInCatalogue(), cart.info.prgCrc, cart.info.prgSize,
                            cart.info.chrCrc, cart.info.chrSize);
            const RomHeaderFacts* facts = builtInHeaderFacts(row.row);
            if (!facts || facts->timing == kFactUnknown) continue;
            const std::string image = scratch + "/facts.nes";
            QVERIFY(writeBinaryFile(image, cart.image));
            SimMount sim({"--cart", image});
            REQUIRE_SIM(sim);
            const QString out = folder + "/" + QString::number(checked) + ".nes";
            const CliResult r =
                runCli({"dump", out, "--auto", "--header", "nes2", "--device", q(sim.root())});
            QVERIFY2(r.exitCode == 0, qPrintable(details(r)));
            const std::vector<uint8_t> b = readBinaryFile(out.toStdString());
            QVERIFY(b.size() > kHeaderSize);
            QCOMPARE(uint32_t(b[12]), facts->timing);
            // value() gives an empty string for an index past the list; the check then asks only
            // for the word timing.
            const QString timing = QStringList{"NTSC", "PAL", "multiple-region"}.value(
                static_cast<int>(facts->timing));
            const QStringList lines = r.lines();
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&timing](const QString& line) {
                                     return line.startsWith(
                                                "NES 2.0 header fields from the catalogue: ") &&
                                            line.contains("timing " + timing);
                                 }),
                     qPrintable(details(r)));
            ++checked;
        }
        // Fails if all the cartridges were skipped, which would otherwise pass without a
        // comparison.
        QVERIFY(checked >= 1);
    }
};

QTEST_GUILESS_MAIN(CollectionTest)
#include "collection_test.moc"
