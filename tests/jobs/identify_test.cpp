// SPDX-License-Identifier: GPL-3.0-or-later
// The Info operation against a folder that acts as the device, the mounted
// virtual device, and small catalogues; and the line logged after a dump.
#include "cartdb/lookup.h"
#include "device/protocol.h"
#include "forcecrc.h"
#include "jobrunner.h"
#include "jobs/identify.h"
#include "jobs/manifest.h"
#include "jobs/verification.h"
#include "simmount.h"

#include "records/crc32.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Checks how a cartridge is recognised from the CRC-32 of the last 8 KiB of its bus, and how a
// finished dump is judged against the catalogue. Most tests build a bus whose last bank has a
// chosen CRC, put it behind a StaticDevice, call the identify function, and compare what reached
// the two recording classes: the log lines and the settings calls, both in order. Small tables
// made here cover the save-RAM choice, while the other lookups use the built-in catalogue. The
// last tests need no device and pass checksums and sizes directly to the verdict functions.
const QString kSeparator = QStringLiteral("<separator>");

// Puts separators in the same list as the text lines, as a marker string, so that one list
// comparison also checks where a separator was drawn.
class RecordingLog : public JobLog {
  public:
    QStringList lines;
    void line(const QString& text) override { lines << text; }
    void separator() override { lines << kSeparator; }
};

// Turns each call into a short text, so one list comparison checks the values, the order and the
// absence of further calls. The CRC is kept in hexadecimal without padding: 0x0794F2A5 becomes
// "crc 794f2a5".
class RecordingSelector : public SettingsSelector {
  public:
    QStringList calls;
    void selectMmcType(int mapper) override { calls << QString("mmc %1").arg(mapper); }
    void selectPrgSize(int bytes) override { calls << QString("prg %1").arg(bytes); }
    void selectChrSize(int bytes) override { calls << QString("chr %1").arg(bytes); }
    void selectMirType(int code) override { calls << QString("mir %1").arg(code); }
    void selectRamSize(int bytes) override { calls << QString("ram %1").arg(bytes); }
    void setPrgCrc(uint32_t crc) override { calls << QString("crc %1").arg(crc, 0, 16); }
};

// The line break at the start belongs to the logged text and is part of the comparison.
const QString kHeading = QStringLiteral("\r\n--Cartridge information--");

// One row per save note, each with its own key, for the save-RAM choice.
const RomRow kNoteRoms[] = {
    {u"Board without save", 1, 0, 0x10, 131072, 0, 0, 0x1001, 1},
    {u"2 KiB", 1, 1, 0x11, 131072, 0, 0, 0x1002, 1},
    {u"8 KiB", 1, 1, 0x12, 131072, 0, 0, 0x1003, 1},
    {u"16 KiB", 1, 1, 0x13, 131072, 0, 0, 0x1004, 1},
    {u"32 KiB", 1, 1, 0x14, 131072, 0, 0, 0x1005, 5},
    {u"24C01", 1, 0, 0x15, 131072, 0, 0, 0x1006, 159},
    {u"24C02", 1, 0, 0x16, 131072, 0, 0, 0x1007, 16},
    {u"Unlisted size", 1, 1, 0x17, 131072, 0, 0, 0x1008, 80},
    {u"Uncertain", 1, 1, 0x18, 131072, 0, 0, 0x1009, 4},
    {u"No release row", 1, 1, 0x19, 131072, 0, 0, 0x100A, 1},
    {u"Odd size", 0, 0, 0x1A, 147456, 0x2A, 8192, 0x100B, 0},
    {u"No release row, 32 KiB battery RAM", 1, 1, 0x1C, 131072, 0, 0, 0x100C, 5, 32768},
    {u"No release row, 16 KiB battery RAM", 1, 1, 0x1D, 131072, 0, 0, 0x100D, 1, 16384},
    {u"No release row, 2 KiB battery RAM", 1, 1, 0x1E, 131072, 0, 0, 0x100E, 1, 2048},
    {u"No release row, no battery", 1, 0, 0x1F, 131072, 0, 0, 0x100F, 1},
    // A release note wins over the row's own size.
    {u"Note and row size", 1, 1, 0x14, 131072, 0, 0, 0x1010, 5, 8192},
};
// Each release belongs to the ROM rows with the same PRG checksum, 0x10 to 0x18 here. The ROM rows
// with 0x19, 0x1A and 0x1C to 0x1F have no partner, and the last ROM row repeats 0x14 so that it
// shares the 32 KiB note. The releases carry mirroring 3 where their ROM rows carry 1, which shows
// in the expected calls which table supplied the value.
const ReleaseRow kNoteReleases[] = {
    {u"A ", u"1990/1/1", u"P", u"N", 3, 0x10, 128, 0, 0, 1, u"-"},
    {u"B ", u"1990/1/1", u"P", u"N", 3, 0x11, 128, 0, 0, 1, u"SRAM 2KB"},
    {u"C ", u"1990/1/1", u"P", u"N", 3, 0x12, 128, 0, 0, 1, u"SRAM 8KB"},
    {u"D ", u"1990/1/1", u"P", u"N", 3, 0x13, 128, 0, 0, 1, u"SRAM 16KB"},
    {u"E ", u"1990/1/1", u"P", u"N", 3, 0x14, 128, 0, 0, 5, u"SRAM 32KB"},
    {u"F ", u"1990/1/1", u"P", u"N", 3, 0x15, 128, 0, 0, 159, u"EEP 1Kb"},
    {u"G ", u"1990/1/1", u"P", u"N", 3, 0x16, 128, 0, 0, 16, u"EEP 2Kb"},
    {u"H ", u"1990/1/1", u"P", u"N", 3, 0x17, 128, 0, 0, 80, u"?KB"},
    {u"I ", u"1990/1/1", u"P", u"N", 3, 0x18, 128, 0, 0, 4, u"??"},
};
// The row counts are computed from the arrays, so a row added to either table is included without
// a change here.
const CatalogueView kNoteCatalogue = {kNoteRoms, sizeof kNoteRoms / sizeof kNoteRoms[0],
                                      kNoteReleases,
                                      sizeof kNoteReleases / sizeof kNoteReleases[0]};

// An NROM image: 32 KiB PRG whose last 8 KiB has the CRC-32 `lastBankCrc`, 8 KiB CHR.
std::vector<uint8_t> nromImage(uint32_t lastBankCrc) {
    // The PRG is the upper half of the bus, from 0x8000 on, which keeps the bank with the forced
    // checksum at the end of the PRG. The CHR keeps the fill value 0x55. With a 64 KiB bus the
    // image has 16 + 32768 + 8192 = 40976 bytes.
    const std::vector<uint8_t> bus = busWithLastBank(lastBankCrc);
    // Two 16 KiB PRG banks and one 8 KiB CHR bank; the ten bytes not listed are zero, which makes
    // it mapper 0.
    const uint8_t header[16] = {'N', 'E', 'S', 0x1A, 2, 1};
    // Sized once and filled in place: growing a 16-byte vector by insert makes
    // GCC 12 warn about its reallocation copy.
    std::vector<uint8_t> image(sizeof header + (bus.size() - 0x8000) + 8192, 0x55);
    std::copy(std::begin(header), std::end(header), image.begin());
    std::copy(bus.begin() + 0x8000, bus.end(), image.begin() + sizeof header);
    return image;
}

} // namespace

class IdentifyTest : public QObject {
    Q_OBJECT

  private slots:
    void forcedCrc();
    void identifies_data();
    void identifies();
    void saveRamAndSizes_data();
    void saveRamAndSizes();
    void deviceFailures_data();
    void deviceFailures();
    void oldAdapterFlagReachesTheOpenCommand();
    void virtualDevice_data();
    void virtualDevice();
    void dumpVerification_data();
    void dumpVerification();
    void verdictAgainstInfosRow_data();
    void verdictAgainstInfosRow();
};

// Checks the helper that the other tests rely on: the 8192 bytes from 0xE000 must have exactly the
// requested CRC. The targets include both extremes, 0 and all ones, and two keys used further
// down.
void IdentifyTest::forcedCrc() {
    for (uint32_t target : {0u, 0xFFFFFFFFu, 0xD79B6C3Du, 0x0ABCDEF1u}) {
        const std::vector<uint8_t> bus = busWithLastBank(target);
        QCOMPARE(crc32(bus.data() + 0xE000, 8192), target);
    }
}

void IdentifyTest::identifies_data() {
    QTest::addColumn<uint32_t>("key");
    QTest::addColumn<bool>("identified");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("calls");

    // The title comes from the ROM row; description, publisher and year come from the release row
    // and are logged only if there is one. The save RAM is chosen last, after the PRG checksum is
    // handed over.
    QTest::newRow("release row switches mirroring")
        << 0x689842E4u << true
        << QStringList{kHeading,
                       "Title: Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev 1)",
                       "Description: ドラゴンクエストIV 導かれし者たち [V1.1]",
                       "Publisher: エニックス",
                       "Year: 1990/2/11",
                       "PRG Size: 512KB",
                       "CHR Size: 0KB",
                       kSeparator}
        << QStringList{"mmc 1", "prg 524288", "chr 0", "mir 3", "crc 794f2a5", "ram 8192"};
    // Without a release row the three lines it would supply are left out rather than logged empty,
    // and the settings are still selected.
    QTest::newRow("no release row")
        << 0x7410338Eu << true
        << QStringList{kHeading, "Title: Rad Racer II (USA)", "PRG Size: 64KB", "CHR Size: 64KB",
                       kSeparator}
        << QStringList{"mmc 4", "prg 65536", "chr 65536", "mir 4", "crc ab90e397", "ram 0"};
    // The key is logged in hexadecimal without leading zeros, so 0x0ABCDEF1 appears as abcdef1. No
    // setting may be touched.
    QTest::newRow("key no row holds")
        << 0x0ABCDEF1u << false
        << QStringList{"Cartridge information is not in built-in database.",
                       "Try manual-setting and dump.", "Debug information: abcdef1", kSeparator}
        << QStringList{};
    // A last bank whose CRC really is 0 must count as not identified, the same as a key that no
    // row holds.
    QTest::newRow("unknown-key marker")
        << 0u << false
        << QStringList{"Cartridge information is not in built-in database.",
                       "Try manual-setting and dump.", "Debug information: 0", kSeparator}
        << QStringList{};
}

void IdentifyTest::identifies() {
    QFETCH(uint32_t, key);
    QFETCH(bool, identified);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, calls);
    StaticDevice device(busWithLastBank(key));
    RecordingLog log;
    RecordingSelector select;
    // The return value, the log and the settings calls are checked together, because an
    // unidentified cartridge must return false, log its lines and leave the settings alone.
    QCOMPARE(identifyCartridge(SettingsRecord{}, log, select), identified);
    QCOMPARE(log.lines, lines);
    QCOMPARE(select.calls, calls);
}

void IdentifyTest::saveRamAndSizes_data() {
    QTest::addColumn<uint32_t>("key");
    QTest::addColumn<QString>("prgLine");
    QTest::addColumn<QStringList>("calls");
    // The empty text at index 4 marks the place of the checksum call, which saveRamAndSizes()
    // checks only by its prefix. Mirroring is 3 because the rows using this list directly have a
    // release row.
    const auto callsFor = [](int mapper, int ram) {
        return QStringList{QString("mmc %1").arg(mapper), "prg 131072", "chr 0", "mir 3", "",
                           QString("ram %1").arg(ram)};
    };
    QTest::newRow("-") << 0x1001u << "PRG Size: 128KB" << callsFor(1, 0);
    // 2 KiB is raised to 8192, the smallest size other than 0 that these rows select.
    QTest::newRow("SRAM 2KB") << 0x1002u << "PRG Size: 128KB" << callsFor(1, 8192);
    QTest::newRow("SRAM 8KB") << 0x1003u << "PRG Size: 128KB" << callsFor(1, 8192);
    QTest::newRow("SRAM 16KB") << 0x1004u << "PRG Size: 128KB" << callsFor(1, 16384);
    QTest::newRow("SRAM 32KB") << 0x1005u << "PRG Size: 128KB" << callsFor(5, 32768);
    // The EEPROM notes give sizes in kilobits, far below 8 KiB, and lead to 8192 as well.
    QTest::newRow("EEP 1Kb") << 0x1006u << "PRG Size: 128KB" << callsFor(159, 8192);
    QTest::newRow("EEP 2Kb") << 0x1007u << "PRG Size: 128KB" << callsFor(16, 8192);
    // A note that names no usable size still says that something is saved, so 8192 is selected and
    // not 0. The same holds for the next row.
    QTest::newRow("?KB") << 0x1008u << "PRG Size: 128KB" << callsFor(80, 8192);
    QTest::newRow("??") << 0x1009u << "PRG Size: 128KB" << callsFor(4, 8192);
    // Without a release row the ROM row's battery decides: its size, or
    // 8 KiB where the data gives none.
    const auto noReleaseCalls = [&](int mapper, int ram) {
        // Starts from the list for a release row and changes only the mirroring, which now comes
        // from the ROM row.
        QStringList calls = callsFor(mapper, ram);
        calls[3] = "mir 1";
        return calls;
    };
    QTest::newRow("no release row, battery without a size")
        << 0x100Au << "PRG Size: 128KB" << noReleaseCalls(1, 8192);
    QTest::newRow("no release row, 32 KiB")
        << 0x100Cu << "PRG Size: 128KB" << noReleaseCalls(5, 32768);
    QTest::newRow("no release row, 16 KiB")
        << 0x100Du << "PRG Size: 128KB" << noReleaseCalls(1, 16384);
    // The row's own 2048 bytes are raised to 8192, just as a 2 KiB release note is.
    QTest::newRow("no release row, 2 KiB")
        << 0x100Eu << "PRG Size: 128KB" << noReleaseCalls(1, 8192);
    QTest::newRow("no release row, no battery")
        << 0x100Fu << "PRG Size: 128KB" << noReleaseCalls(1, 0);
    // The ROM row gives 8192 bytes and the release note 32 KiB; the expected call is 32768.
    QTest::newRow("the note wins over the row's size")
        << 0x1010u << "PRG Size: 128KB" << callsFor(5, 32768);
    // 147456 / 1024 = 144, a size that is not a power of two and must pass through unrounded. The
    // row has neither battery nor release, so the mirroring is its own 0 and the RAM size is 0.
    QTest::newRow("147456-byte PRG")
        << 0x100Bu << "PRG Size: 144KB"
        << QStringList{"mmc 0", "prg 147456", "chr 8192", "mir 0", "", "ram 0"};
}

void IdentifyTest::saveRamAndSizes() {
    QFETCH(uint32_t, key);
    QFETCH(QString, prgLine);
    QFETCH(QStringList, calls);
    StaticDevice device(busWithLastBank(key));
    RecordingLog log;
    RecordingSelector select;
    // Takes the small catalogue as an argument, so the result does not depend on the rows of the
    // built-in one.
    QVERIFY(identifyCartridgeIn(kNoteCatalogue, SettingsRecord{}, log, select));
    QVERIFY2(log.lines.contains(prgLine), qPrintable(log.lines.join('|')));
    QCOMPARE(log.lines.last(), kSeparator);
    // The sizes must agree before the loop, since it uses the indexes of one list to read the
    // other.
    QCOMPARE(select.calls.size(), calls.size());
    for (int i = 0; i < calls.size(); ++i)
        if (!calls[i].isEmpty()) QCOMPARE(select.calls[i], calls[i]);
    // Confirms that the entry skipped in the loop really is the checksum call, in its place
    // between mirroring and RAM size.
    QVERIFY(select.calls[4].startsWith("crc "));
}

void IdentifyTest::deviceFailures_data() {
    // The text selects a branch in deviceFailures(); a value that matches none of the named cases
    // falls into the last branch, the empty slot.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("line");
    QTest::newRow("no device") << "none"
                               << "Can not open DE Zuvuzu.";
    QTest::newRow("open command fails") << "command file unwritable"
                                        << "Initialize device error.";
    QTest::newRow("short read") << "short data file"
                                << "Read cartridge error.";
    QTest::newRow("empty slot") << "all 0xFF"
                                << "Find black Cartridge.";
}

void IdentifyTest::deviceFailures() {
    QFETCH(QString, setup);
    QFETCH(QString, line);
    // Lives until the end of the test because its path is needed twice, for the environment
    // variable and for the expected message.
    QTemporaryDir emptyFolder;
    // Held by pointer so that the row without a device builds none, while in the other rows the
    // device outlives the identify call and the checks after it.
    std::unique_ptr<StaticDevice> device;
    if (setup == "none") {
        ::setenv("ZUVUZU_ROOTS", emptyFolder.path().toLocal8Bit().constData(), 1);
    } else if (setup == "command file unwritable") {
        device = std::make_unique<StaticDevice>(busWithLastBank(0x689842E4));
        const std::string command = device->root() + "/CMD.CMD";
        QFile::remove(QString::fromStdString(command));
        // A directory takes the place of the command file, so opening that name for writing fails.
        // Unlike removed permissions, this also works when the tests run as root.
        QVERIFY(QDir().mkdir(QString::fromStdString(command)));
    } else if (setup == "short data file") {
        std::vector<uint8_t> bus = busWithLastBank(0x689842E4);
        // The bus ends at 0xE000 + 4096 = 0xF000, in the middle of the last bank, so only half of
        // the 8192 bytes can be read.
        bus.resize(0xE000 + 4096);
        device = std::make_unique<StaticDevice>(bus);
    } else {
        device = std::make_unique<StaticDevice>();
    }

    RecordingLog log;
    RecordingSelector select;
    QVERIFY(!identifyCartridge(SettingsRecord{}, log, select));
    // The empty slot is the one failure here that adds a hint and a separator; the others leave
    // exactly one log entry.
    if (setup == "all 0xFF") {
        QCOMPARE(log.lines, (QStringList{line, "Also maybe it's broken or not insert a cartrigde.",
                                         kSeparator}));
    } else if (setup == "none") {
        // One log entry with a line break inside it: the general message, then the folder that was
        // searched and why it does not qualify.
        QCOMPARE(log.lines,
                 QStringList{line + "\n" + emptyFolder.path() +
                             ", given by ZUVUZU_ROOTS, holds no N-DRIVER.DMP: that folder is not "
                             "a reader's drive; give the folder where the DE Zuvuzu is mounted."});
    } else {
        QCOMPARE(log.lines, QStringList{line});
    }
    // No failure may change a setting, whatever step it happens at.
    QVERIFY(select.calls.isEmpty());
    // Takes away the directory put in place of the command file while the device object still
    // exists.
    if (setup == "command file unwritable")
        QDir().rmdir(QString::fromStdString(device->root() + "/CMD.CMD"));
}

void IdentifyTest::oldAdapterFlagReachesTheOpenCommand() {
    // Both values are tried, because a flag byte that is constant would pass one of the two
    // rounds.
    for (bool oldAdapter : {false, true}) {
        StaticDevice device(busWithLastBank(0x7410338E));
        SettingsRecord settings;
        settings.oldAdapter = oldAdapter;
        RecordingLog log;
        RecordingSelector select;
        QVERIFY(identifyCartridge(settings, log, select));
        // The last batch the device received must still be the open command, 512 bytes long, with
        // the flag stored as 0 or 1.
        const std::vector<uint8_t> batch = device.lastBatch();
        QCOMPARE(batch.size(), size_t{512});
        QCOMPARE(batch[protocol::kOpcodeOffset], protocol::kOpen);
        QCOMPARE(batch[protocol::kFlagOffset], uint8_t{oldAdapter});
    }
}

void IdentifyTest::virtualDevice_data() {
    QTest::addColumn<bool>("unstable");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("stable") << false
                            << QStringList{kHeading,
                                           "Title: Super Mario Bros. (World)",
                                           "Description: スーパーマリオブラザーズ",
                                           "Publisher: 任天堂",
                                           "Year: 1985/9/13",
                                           "PRG Size: 32KB",
                                           "CHR Size: 8KB",
                                           kSeparator};
    // An unstable cartridge gives this one line, with no heading and no separator.
    QTest::newRow("unstable") << true << QStringList{"The cassette is unstable, try to re-plug."};
}

void IdentifyTest::virtualDevice() {
    QFETCH(bool, unstable);
    QFETCH(QStringList, lines);
    const std::string why = SimMount::unavailableReason();
    // The mount may be impossible on the machine running the tests; the test is then skipped with
    // the reason instead of failing.
    if (!why.empty()) QSKIP(why.c_str());
    // Declared before the mount, so it is destroyed after it and the image file stays in place as
    // long as the mount may use it.
    QTemporaryDir folder;
    const std::string cart = folder.filePath("smb.nes").toStdString();
    // The forced checksum of the last bank is what finds the catalogue row; the remaining bytes of
    // the image need not be those of the game.
    QVERIFY(writeBinaryFile(cart, nromImage(0xD79B6C3D)));
    std::vector<std::string> options = {"--cart", cart, "--seed", "7"};
    if (unstable) options.push_back("--unstable");
    SimMount sim(options);
    QVERIFY2(sim.ok(), sim.error().c_str());

    RecordingLog log;
    RecordingSelector select;
    QCOMPARE(identifyCartridge(SettingsRecord{}, log, select), !unstable);
    QCOMPARE(log.lines, lines);
    // Settings are selected exactly when the cartridge is stable: the list is empty for the
    // unstable row and filled for the other.
    QCOMPARE(select.calls.isEmpty(), unstable);
    // Stopped explicitly so that a failure to shut down fails the test.
    QVERIFY(sim.stop());
}

void IdentifyTest::dumpVerification_data() {
    QTest::addColumn<uint32_t>("prgCrc");
    QTest::addColumn<uint32_t>("prgSize");
    QTest::addColumn<uint32_t>("chrCrc");
    QTest::addColumn<uint32_t>("chrSize");
    QTest::addColumn<QString>("line");
    QTest::newRow("both match")
        << 0x5CF548D3u << 32768u << 0x867B51ADu << 8192u
        << "Verified: PRG and CHR match the catalogue entry \"Super Mario Bros. (World)\".";
    // The PRG alone decides which entry is named, and the advice concerns the half that differs.
    QTest::newRow("PRG only")
        << 0x5CF548D3u << 32768u << 0x12345678u << 8192u
        << "Warning: only the PRG matches the catalogue entry \"Super Mario Bros. (World)\"; "
           "the CHR differs. Check the CHR size and the cartridge contacts, then dump again.";
    // The mirrored case: the PRG checksum is unknown, and the entry is found through its 64 KiB
    // CHR.
    QTest::newRow("CHR only")
        << 0x12345678u << 65536u << 0x07DF55D8u << 65536u
        << "Warning: only the CHR matches the catalogue entry \"Rad Racer II (USA)\"; "
           "the PRG differs. Check the PRG size and the cartridge contacts, then dump again.";
    // The checksum belongs to an entry of 32768 bytes, but the dump has 16384. Checksum and size
    // must both agree, so this does not count even as a PRG match.
    QTest::newRow("PRG CRC with another size") << 0x5CF548D3u << 16384u << 0x12345678u << 8192u
                                               << "This dump is not in the built-in catalogue.";
    // A dump without CHR has checksum 0 and size 0. Catalogue rows without CHR exist too, so this
    // pair must not be taken for a CHR match.
    QTest::newRow("unknown, no CHR")
        << 0x12345678u << 131072u << 0u << 0u << "This dump is not in the built-in catalogue.";
}

void IdentifyTest::dumpVerification() {
    QFETCH(uint32_t, prgCrc);
    QFETCH(uint32_t, prgSize);
    QFETCH(uint32_t, chrCrc);
    QFETCH(uint32_t, chrSize);
    QFETCH(QString, line);
    QCOMPARE(dumpVerificationLine(prgCrc, prgSize, chrCrc, chrSize), line);
}

// Two rows of the catalogue with one PRG and another CHR: the first and a
// later one.
std::pair<const RomRow*, const RomRow*> sharedPrgPair() {
    // The inner index stays below the outer one, so the first pointer returned is the earlier row.
    // Sizes of 0 are excluded, which makes the pair differ in real CHR data and not in its
    // absence.
    for (unsigned i = 0; i < kRomTableSize; ++i)
        for (unsigned j = 0; j < i; ++j)
            if (kRomTable[i].prgSize != 0 && kRomTable[i].chrSize != 0 &&
                kRomTable[j].prgCrc == kRomTable[i].prgCrc &&
                kRomTable[j].prgSize == kRomTable[i].prgSize &&
                kRomTable[j].chrSize == kRomTable[i].chrSize &&
                kRomTable[j].chrCrc != kRomTable[i].chrCrc)
                return {&kRomTable[j], &kRomTable[i]};
    // Reached if the catalogue has no such pair; the caller tests both pointers before it uses
    // them.
    return {nullptr, nullptr};
}

// The dump's own chips name it; Info's row is what it is checked against.
void IdentifyTest::verdictAgainstInfosRow_data() {
    QTest::addColumn<int>("identified"); // 0 none, 1 the first row, 2 the later row
    QTest::addColumn<bool>("chrIntact");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("opening"); // the verdict's first words
    QTest::newRow("later row, Info named it")
        << 2 << true << true << kStatusVerified << "Verified: PRG and CHR match";
    QTest::newRow("later row, no Info")
        << 0 << true << true << kStatusVerified << "Verified: PRG and CHR match";
    // Info named the row with the same PRG but another CHR. The dump still counts as verified,
    // since its own checksums identify the later row, and the text about Info's choice comes
    // first.
    QTest::newRow("later row, Info named its twin")
        << 1 << true << true << kStatusVerified << "Info named \"";
    // The CHR checksum is wrong, so the dump can no longer name a row through both chips, and it
    // is measured against the row Info chose.
    QTest::newRow("bad CHR, Info named the row")
        << 2 << false << false << kStatusMismatch << "Warning: this dump does not match";
}

void IdentifyTest::verdictAgainstInfosRow() {
    QFETCH(int, identified);
    QFETCH(bool, chrIntact);
    QFETCH(bool, verified);
    QFETCH(QString, status);
    QFETCH(QString, opening);
    const auto [first, later] = sharedPrgPair();
    QVERIFY(first && later);
    const RomRow* info = identified == 1 ? first : identified == 2 ? later : nullptr;
    // Inverting the CHR checksum guarantees a value different from the row's own. Two zeros at the
    // end tell the function that Info named nothing.
    const DumpVerdict verdict =
        dumpVerdict(later->prgCrc, later->prgSize, chrIntact ? later->chrCrc : ~later->chrCrc,
                    later->chrSize, info ? info->prgCrc : 0, info ? info->chrCrc : 0);
    QCOMPARE(verdict.verified, verified);
    QCOMPARE(QString(verdict.status), status);
    QVERIFY2(verdict.line.startsWith(opening), qPrintable(verdict.line));
    const QString later_ = QString::fromUtf16(later->name);
    // Only the end of a verified line is compared, because in the twin case a remark about Info's
    // choice stands before it. A mismatch must at least name the later row.
    if (verified)
        QVERIFY2(verdict.line.endsWith("Verified: PRG and CHR match the catalogue entry \"" +
                                       later_ + "\"."),
                 qPrintable(verdict.line));
    else
        QVERIFY2(verdict.line.contains(later_), qPrintable(verdict.line));
}

QTEST_GUILESS_MAIN(IdentifyTest)
#include "identify_test.moc"
