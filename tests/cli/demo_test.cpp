// SPDX-License-Identifier: GPL-3.0-or-later
// The demo cartridge that the build assembles is in the built-in catalogue:
// its row states the image as built, so a change to the demo that forgets
// the catalogue fails here; Info in the window and in the tool names it, and
// a dump with the settings Info found is the demo file byte for byte.
#include "uitest.h"

#include "cartdb/cartdb.h"
#include "cartdb/lookup.h"
#include "clirun.h"
#include "records/crc32.h"
#include "records/settingsrecord.h"
#include "simmount.h"
#include "ui/maintab.h"
#include "ui/settings.h"

#include <QFile>

#include <string_view>

namespace {

// Runs three Qt tests on one cartridge image, working from the raw file outwards to the window and
// the command-line tool. The first derives mapper, mirroring, battery flag, sizes and checksums
// from the image's bytes and compares them with the catalogue row and the lookup result. The other
// two put the same file into a simulated device and check what MainTab and the tool report about
// it. The tests share only constants and small helpers, and each builds its own simulated device
// where it needs one.
constexpr int KiB = 1024;
constexpr int kHeaderSize = 16;
constexpr int kPrgUnit = 16 * KiB;
constexpr int kChrUnit = 8 * KiB;
constexpr int kLastBankSize = 8 * KiB;
constexpr uint8_t kFlagVertical = 0x01;
constexpr uint8_t kFlagBattery = 0x02;
constexpr int kSaveRamBytes = 8 * KiB;
constexpr std::u16string_view kDemoName = u"Norvo Demo Cartridge (World)";

// QSKIP returns from the enclosing function, so this must stand directly in a test slot; inside a
// helper it would leave only the helper. The same holds for REQUIRE_SIM.
#define REQUIRE_DEMO()                                                                             \
    do {                                                                                           \
        if (!QFile::exists(kDemoPath)) QSKIP("cc65 did not build the demo cartridge");             \
    } while (0)

// The order matters: a machine that cannot offer the virtual device skips the test, while a mount
// that fails on a capable machine is a test failure.
#define REQUIRE_SIM(mount)                                                                         \
    do {                                                                                           \
        if (!SimMount::unavailableReason().empty())                                                \
            QSKIP(qPrintable("virtual device unavailable: " +                                      \
                             QString::fromStdString(SimMount::unavailableReason())));              \
        QVERIFY2((mount).ok(), (mount).error().c_str());                                           \
    } while (0)

const QString kDemoPath = QStringLiteral(DEMO_NES);

// A file that cannot be opened gives an empty array, just like an empty file, so callers must
// check the size before indexing.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Does no range check: offset and length must lie within the array.
uint32_t crcOf(const QByteArray& bytes, int offset, int length) {
    return crc32(reinterpret_cast<const uint8_t*>(bytes.constData()) + offset,
                 static_cast<uint32_t>(length));
}

// Returns the first row whose whole name matches, or null when there is none.
const RomRow* demoRow() {
    for (unsigned i = 0; i < kRomTableSize; ++i)
        if (kDemoName == kRomTable[i].name) return &kRomTable[i];
    return nullptr;
}

// Pads to eight upper-case digits, so 0x1a2b becomes 00001A2B.
QString hex(uint32_t value) {
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

QString title() {
    return QString::fromUtf16(kDemoName.data(), int(kDemoName.size()));
}

} // namespace

class DemoTest : public QObject {
    Q_OBJECT
  private slots:
    // Works from the header outwards: sizes first, then checksums over the ranges they give, then
    // the row, and last the lookup by key.
    void imageMatchesItsCatalogueRow() {
        REQUIRE_DEMO();
        const QByteArray demo = readAll(kDemoPath);
        QVERIFY(demo.size() > kHeaderSize);
        const auto* header = reinterpret_cast<const uint8_t*>(demo.constData());
        // The header counts PRG in 16 KiB units and CHR in 8 KiB units: 2 and 1 give 32768 and
        // 8192 bytes.
        const int prgSize = header[4] * kPrgUnit;
        const int chrSize = header[5] * kChrUnit;
        // Also guards the checksums below, whose ranges come from these sizes. With 2 and 1 units
        // the file must be 16 + 32768 + 8192 = 40976 bytes.
        QCOMPARE(demo.size(), kHeaderSize + prgSize + chrSize);
        // Byte 6 holds the mapper's low four bits in its upper half, byte 7 the high four. With
        // 0x13 and 0x00 the mapper is 1, and the low bits of 0x13 mean vertical mirroring and a
        // battery.
        const uint32_t mapper = (header[7] & 0xF0) | (header[6] >> 4);
        const uint32_t mirroring =
            (header[6] & kFlagVertical) ? kMirrorVertical : kMirrorHorizontal;
        const uint32_t battery = (header[6] & kFlagBattery) ? 1 : 0;
        const uint32_t prgCrc = crcOf(demo, kHeaderSize, prgSize);
        const uint32_t chrCrc = crcOf(demo, kHeaderSize + prgSize, chrSize);
        // Every board shows its last 8 KiB of PRG at $E000 at power-on.
        const uint32_t key = crcOf(demo, kHeaderSize + prgSize - kLastBankSize, kLastBankSize);

        // What the catalogue's row must say, in the order of its source file.
        const QString wanted = QStringLiteral("mapper %1, mirroring %2, battery %3, PRG %4 %5, "
                                              "CHR %6 %7, key %8")
                                   .arg(mapper)
                                   .arg(mirroring)
                                   .arg(battery)
                                   .arg(hex(prgCrc))
                                   .arg(prgSize)
                                   .arg(hex(chrCrc))
                                   .arg(chrSize)
                                   .arg(hex(key));
        // Found by name, not by key, so a changed image still reaches its old row and the failure
        // can show both sets of values.
        const RomRow* row = demoRow();
        QVERIFY2(row, "no catalogue row for the demo cartridge");
        // Must keep the same format as the wanted text, since the two strings are compared whole.
        const QString catalogued = QStringLiteral("mapper %1, mirroring %2, battery %3, PRG %4 %5, "
                                                  "CHR %6 %7, key %8")
                                       .arg(row->mapper)
                                       .arg(row->mirroring)
                                       .arg(row->battery)
                                       .arg(hex(row->prgCrc))
                                       .arg(row->prgSize)
                                       .arg(hex(row->chrCrc))
                                       .arg(row->chrSize)
                                       .arg(hex(row->lastBankCrc));
        QVERIFY2(catalogued == wanted, qPrintable("the demo cartridge changed: put " + wanted +
                                                  " into tools/cartdb/own-cartridges.csv and run "
                                                  "tools/cartdb/generate.py (catalogue: " +
                                                  catalogued + ")"));

        // The key answers the demo, with its release row's save note.
        CartridgeInfo info{};
        QCOMPARE(lookupCartridge(key, &info), uint32_t(prgSize));
        QCOMPARE(QString::fromUtf16(info.name), title());
        QCOMPARE(QString::fromUtf16(info.notes), QStringLiteral("SRAM 8KB"));
        QCOMPARE(info.mapper, mapper);
        QCOMPARE(info.mirroring, mirroring);
    }

    void windowInfoNamesTheDemoAndSetsItsSettings() {
        REQUIRE_DEMO();
        SimMount sim({"--cart", kDemoPath.toStdString()});
        REQUIRE_SIM(sim);
        // Set before MainTab is constructed, and it stays set for the rest of the process.
        qputenv("ZUVUZU_ROOTS", QByteArray::fromStdString(sim.root()));
        MainTab tab;
        // Only entries logged after this count are examined, so start-up messages cannot satisfy
        // the checks.
        const int before = logEntries(tab.console()).size();
        tab.push_info();
        const QStringList lines = logEntriesAfter(tab.console(), before);
        QVERIFY2(lines.contains("Title: " + title()), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains("Publisher: Norvo Project"));
        const SettingsRecord& s = tab.settingsPanel()->record();
        // These are literal expectations, not values read from the header, so a demo with another
        // board or other sizes needs them changed too. Sizes are in bytes.
        QCOMPARE(s.mmcType, 1);
        QCOMPARE(s.prgSize, 32 * KiB);
        QCOMPARE(s.chrSize, 8 * KiB);
        QCOMPARE(s.mirType, static_cast<int>(kMirrorVertical));
        QCOMPARE(s.ramSize, kSaveRamBytes);
    }

    void toolInfoNamesTheDemoAndItsAutoDumpIsTheDemoFile() {
        REQUIRE_DEMO();
        SimMount sim({"--cart", kDemoPath.toStdString()});
        REQUIRE_SIM(sim);
        const QString root = QString::fromStdString(sim.root());
        const CliResult info = runCli({"info", "--device", root});
        QVERIFY2(info.exitCode == 0, qPrintable(info.out + info.err));
        QVERIFY2(info.lines().contains("Title: " + title()), qPrintable(info.out));

        const QString out = QString::fromStdString(SimMount::scratchDir()) + "/demo-dump.nes";
        // No sizes or mapper are given on the command line; the tool has to work them out from the
        // device.
        const CliResult dump = runCli({"dump", out, "--auto", "--device", root});
        QVERIFY2(dump.exitCode == 0, qPrintable(dump.out + dump.err));
        // Compares the whole file, so the 16 header bytes the tool writes must match as well as
        // the PRG and CHR data.
        QVERIFY(readAll(out) == readAll(kDemoPath));
    }
};

// The environment is set before QApplication is constructed, because that is when Qt picks its
// platform plugin. Offscreen is only a default, so a caller can still choose another platform. The
// exit code is the result of qExec, which is zero when no test fails.
int main(int argc, char** argv) {
    qputenv("LC_ALL", "C");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("fusion"));
    DemoTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "demo_test.moc"
