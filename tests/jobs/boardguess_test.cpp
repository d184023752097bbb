// SPDX-License-Identifier: GPL-3.0-or-later
// The board guess for a cartridge in no catalogue: which trial readings fit a
// PRG and a CHR size, and the guess the search makes on the virtual device.
#include "cartdb/lookup.h"
#include "inprocess/devicesystem.h"
#include "jobs/boardguess.h"
#include "jobs/deviceaccess.h"
#include "jobs/search.h"
#include "records/crc32.h"
#include "sim/device.h"
#include "sim/registry.h"

#include <QCoreApplication>
#include <QtTest>

#include <random>

namespace {

constexpr uint32_t KiB = 1024;
constexpr uint32_t kBank = 8 * KiB;

std::vector<uint8_t> randomBytes(uint32_t size, std::mt19937& random) {
    std::vector<uint8_t> data(size);
    for (uint8_t& b : data)
        b = static_cast<uint8_t>(random());
    return data;
}

// A reading made of the chip's 8 KiB banks in the order given ('-' a blank bank).
std::vector<uint8_t> reading(const std::vector<std::vector<uint8_t>>& banks, const char* order) {
    std::vector<uint8_t> out;
    for (const char* c = order; *c; ++c) {
        if (*c == '-')
            out.insert(out.end(), kBank, 0xFF);
        else
            out.insert(out.end(), banks[static_cast<size_t>(*c - 'A')].begin(),
                       banks[static_cast<size_t>(*c - 'A')].end());
    }
    return out;
}

} // namespace

class BoardGuessTest : public QObject {
    Q_OBJECT
  private slots:
    void prgAndChrSizesOfAReading() {
        std::mt19937 random(3);
        std::vector<std::vector<uint8_t>> banks;
        for (int i = 0; i < 8; ++i)
            banks.push_back(randomBytes(kBank, random));
        const uint32_t keyD = crc32(banks[3].data(), kBank);
        struct Case {
            const char* order;
            uint32_t key;
            uint32_t prg; // fittingPrgSize
            int64_t chr;  // repeatingChrSize
        };
        const Case cases[] = {
            {"ABCDABCD", keyD, 32 * KiB, 32 * KiB}, // a 32 KiB chip mirrored
            {"ABCD", keyD, 32 * KiB, 32 * KiB},     // read to its end
            {"AB-DAB-D", keyD, 32 * KiB, -1},       // blank: no PRG repeat, two equal CHR blocks
            {"ABAD", keyD, 0, -1},                  // a repeat before the end
            {"ABCE", keyD, 0, 32 * KiB},            // not ending in the power-on bank
            {"ABD", keyD, 0, -1},                   // 24 KiB is no chip size
            {"DDDD", keyD, 8 * KiB, 8 * KiB},       // 8 KiB, no banking
        };
        for (const Case& c : cases) {
            const std::vector<uint8_t> r = reading(banks, c.order);
            const uint32_t bytes = static_cast<uint32_t>(r.size());
            QVERIFY2(fittingPrgSize(r.data(), bytes, c.key) == c.prg, c.order);
            QVERIFY2(repeatingChrSize(r.data(), bytes) == c.chr, c.order);
        }
        // CHR RAM shows one byte value throughout.
        const std::vector<uint8_t> blank(32 * KiB, 0);
        QCOMPARE(repeatingChrSize(blank.data(), 32 * KiB), int64_t{0});
    }

    // Random chips on a board no row holds with them: the search finds no
    // row and guesses the sizes; a dump with them reads the chips.
    void searchGuessesTheBoard_data() {
        QTest::addColumn<int>("mapper");
        QTest::addColumn<uint>("prg");
        QTest::addColumn<uint>("chr");
        QTest::newRow("SxROM 256 KiB, CHR RAM") << 1 << 256u << 0u;
        QTest::newRow("UxROM 128 KiB") << 2 << 128u << 0u;
        QTest::newRow("TxROM 256 KiB, 128 KiB CHR") << 4 << 256u << 128u;
    }
    void searchGuessesTheBoard() {
        QFETCH(int, mapper);
        QFETCH(uint, prg);
        QFETCH(uint, chr);
        std::mt19937 random(static_cast<unsigned>(mapper) + prg);
        zsim::CartImage image;
        image.mapper = mapper;
        image.prg = randomBytes(prg * KiB, random);
        image.chr = randomBytes(chr * KiB, random);
        zsim::Device device(zsim::createBoard(*zsim::boardForMapper(mapper), image).board);
        inprocess::DeviceSystem system(device);
        inprocess::Installed installed(system);
        QVERIFY(openDeviceFailure(false).isEmpty());
        JobRecord job;
        const QString scripts = QCoreApplication::applicationDirPath() + "/mapper";
        QVERIFY(!searchCatalogue(builtInCatalogue(), job, scripts.toStdString()));
        QCOMPARE(job.outcome.search, SearchEnd::NotFound);
        QVERIFY(job.outcome.boardGuess.mapper >= 0);
        QCOMPARE(job.outcome.boardGuess.prgSize, static_cast<int>(prg * KiB));
        QCOMPARE(job.outcome.boardGuess.chrSize, static_cast<int>(chr * KiB));
        QVERIFY(job.outcome.boardGuess.trialsAgreeing >= 1);
    }
};

QTEST_GUILESS_MAIN(BoardGuessTest)
#include "boardguess_test.moc"
