// SPDX-License-Identifier: GPL-3.0-or-later
// Every mapper script against the virtual device: each script loads, each
// catalogue mapper with a script has a board model, and every PRG/CHR size
// combination the licensed catalogue lists for a mapper dumps bit-exact from
// a generated image (each 1 KiB chunk marked with its offset, so a wrong bank
// names itself). Battery boards round-trip their save RAM.
#include "coverage.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "sim/registry.h"
#include "sim/testimage.h"
#include "simmount.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// The catalogue's PRG size in bytes, before rounding. It can be 8 KiB, which no image can hold, so
// the tests pass it through imagePrgSize before they build an image, check a board or fill the
// settings.
struct Case {
    int mapper;
    SizeCombination sizes;
};

std::vector<Case> catalogueCases() {
    std::vector<Case> cases;
    for (const auto& [mapper, coverage] : licensedCoverage()) {
        // A mapper without a script gives no case at all, so its absence shows up neither as a
        // failure nor as a skip.
        if (!QFileInfo::exists(QString(NORVO_MAPPER_DIR "/%1.nut").arg(mapper))) continue;
        for (const SizeCombination& c : coverage.combinations)
            cases.push_back({mapper, c});
    }
    return cases;
}

// GoogleTest needs unique names made of letters, digits and underscores. The suffix keeps a
// battery row apart from a plain row of equal sizes: mapper 4 with 512 KiB PRG, 256 KiB CHR and a
// battery becomes mapper_4_prg512_chr256_battery.
std::string caseName(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return "mapper_" + std::to_string(c.mapper) + "_prg" + std::to_string(c.sizes.prgSize / 1024) +
           "_chr" + std::to_string(c.sizes.chrSize / 1024) + (c.sizes.battery ? "_battery" : "");
}

std::vector<uint8_t> slice(const std::vector<uint8_t>& v, size_t at, size_t n) {
    // A range past the end gives an empty vector, not a shortened one. Two such ranges would
    // compare equal, so callers check the file size first.
    if (at + n > v.size()) return {};
    return std::vector<uint8_t>(v.begin() + at, v.begin() + at + n);
}

// Names the first 1 KiB chunk that differs by the offset its marker carries.
std::string firstWrongChunk(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
    for (size_t at = 0; at < want.size(); at += zsim::kMarkerChunk) {
        const size_t n = std::min<size_t>(zsim::kMarkerChunk, want.size() - at);
        // std::equal reads n bytes of got without a bounds check, so got must be at least as long
        // as want.
        if (!std::equal(want.begin() + at, want.begin() + at + n, got.begin() + at)) {
            char text[128];
            // If the bank at 0x2000 shows the first bank again, the text reads "chunk at 0x2000
            // holds the data of 0x0". Fewer than four bytes left in got also print as 0x0.
            std::snprintf(text, sizeof text, "chunk at 0x%zx holds the data of 0x%x", at,
                          got.size() >= at + 4 ? zsim::chunkMarker(got.data() + at) : 0u);
            return text;
        }
    }
    return {};
}

// Both tests below share this fixture, so each catalogue row runs once as a dump and once as a
// save RAM round trip.
class Combination : public testing::TestWithParam<Case> {};

// A few catalogue rows list sizes that the mapper's boards cannot carry
// (mislabelled unlicensed boards); the coverage report counts them apart.
bool boardTakes(const Case& c) {
    // A mapper without a board model counts as not taking the sizes, so its rows skip. The last
    // Scripts test is what turns a missing model into a failure.
    const zsim::BoardInfo* board = zsim::boardForMapper(c.mapper);
    return board && zsim::acceptsSizes(*board, imagePrgSize(c.sizes.prgSize), c.sizes.chrSize);
}

// The cartridge as an image: an 8 KiB PRG ROM is seen twice in a 16 KiB image.
std::vector<uint8_t> cartridgeImage(const Case& c, const zsim::TestImageOptions& options) {
    const uint32_t prg = imagePrgSize(c.sizes.prgSize);
    std::vector<uint8_t> image = zsim::makeTestImage(c.mapper, prg, c.sizes.chrSize, options);
    // Data starts after the 16-byte header. With 8 KiB in a 16 KiB image, byte 16 + 0x2000 becomes
    // a copy of byte 16, markers included. When both sizes are equal the loop does not run.
    for (uint32_t at = c.sizes.prgSize; at < prg; ++at)
        image[16 + at] = image[16 + at % c.sizes.prgSize];
    return image;
}

TEST_P(Combination, DumpsBitExact) {
    const Case& c = GetParam();
    if (!boardTakes(c)) GTEST_SKIP() << "no board of this mapper has these sizes";
    if (!SimMount::unavailableReason().empty())
        GTEST_SKIP() << "virtual device unavailable: " << SimMount::unavailableReason();
    const std::string dir = SimMount::scratchDir();
    zsim::TestImageOptions options;
    options.battery = c.sizes.battery;
    // The seed is fixed per row, so a failure repeats with the same data: mapper 4 with 512 KiB
    // gives 4 * 7919 + 512 = 32188. Rows that differ only in CHR size share a seed.
    options.seed = uint32_t(c.mapper * 7919 + c.sizes.prgSize / 1024);
    const std::vector<uint8_t> image = cartridgeImage(c, options);
    writeBinaryFile(dir + "/cart.nes", image);
    SimMount sim({"--cart", dir + "/cart.nes"});
    ASSERT_TRUE(sim.ok()) << sim.error();

    SettingsRecord settings;
    FamicomThread job;
    settings.mmcType = c.mapper;
    settings.prgSize = int(imagePrgSize(c.sizes.prgSize));
    settings.chrSize = int(c.sizes.chrSize);
    const JobReport report = prepareAndRun(job, kJobDump, settings, dir + "/dump.nes");
    // A board this reader cannot read must refuse with its reason and write
    // nothing, never a file of noise.
    const ReaderLimit* limit = readerLimit(c.mapper);
    if (limit && limit->dump) {
        EXPECT_EQ(report.outcome, 0);
        EXPECT_TRUE(report.joinedLog().contains(limit->phrase)) << report.joinedLog().toStdString();
        EXPECT_TRUE(readBinaryFile(dir + "/dump.nes").empty());
        return;
    }
    ASSERT_EQ(report.outcome, 1) << report.joinedLog().toStdString();
    const std::vector<uint8_t> dump = readBinaryFile(dir + "/dump.nes");
    const size_t prg = imagePrgSize(c.sizes.prgSize), chr = c.sizes.chrSize;
    // This must stop the test on failure, because the slices and firstWrongChunk below rely on the
    // full length.
    ASSERT_EQ(dump.size(), 16 + prg + chr);
    // GoogleTest evaluates the streamed text only when the comparison fails, so the chunk search
    // costs nothing on a good dump.
    EXPECT_TRUE(slice(dump, 16, prg) == slice(image, 16, prg))
        << "PRG: " << firstWrongChunk(slice(dump, 16, prg), slice(image, 16, prg));
    EXPECT_TRUE(slice(dump, 16 + prg, chr) == slice(image, 16 + prg, chr))
        << "CHR: " << firstWrongChunk(slice(dump, 16 + prg, chr), slice(image, 16 + prg, chr));
}

TEST_P(Combination, BatteryRamRoundTrips) {
    const Case& c = GetParam();
    const zsim::BoardInfo* board = zsim::boardForMapper(c.mapper);
    const ScriptEntryPoints script =
        inspectScript(QString(NORVO_MAPPER_DIR "/%1.nut").arg(c.mapper));
    // The null test comes before the first use of board, and past this line the test can
    // dereference it freely.
    if (!c.sizes.battery || !board || board->saveRamBytes == 0 || !boardTakes(c))
        GTEST_SKIP() << "no battery save RAM on this combination";
    if (!script.saveRam) GTEST_SKIP() << "the script cannot back up this board's save memory";
    const ReaderLimit* limit = readerLimit(c.mapper);
    if (limit && limit->saveRam) GTEST_SKIP() << limit->reason;
    if (!SimMount::unavailableReason().empty())
        GTEST_SKIP() << "virtual device unavailable: " << SimMount::unavailableReason();
    const std::string dir = SimMount::scratchDir();
    zsim::TestImageOptions options;
    options.battery = true;
    writeBinaryFile(dir + "/cart.nes", cartridgeImage(c, options));
    const size_t ram = board->saveRamBytes;
    std::vector<uint8_t> before(ram), after(ram);
    // The shifted terms make pages differ, since i * 13 alone repeats every 256 bytes: before[0]
    // is 0 and before[256] is 1. The inverted second pattern starts with 0xFF, so old contents
    // cannot pass for new ones.
    for (size_t i = 0; i < ram; ++i) {
        before[i] = uint8_t(i * 13 + (i >> 8));
        after[i] = uint8_t(~(i * 29 + (i >> 9)));
    }
    writeBinaryFile(dir + "/battery.sav", before);
    SimMount sim({"--cart", dir + "/cart.nes", "--sav", dir + "/battery.sav"});
    ASSERT_TRUE(sim.ok()) << sim.error();

    SettingsRecord settings;
    settings.mmcType = c.mapper;
    settings.ramSize = int(ram);
    // One job object runs both the read and the write, so state left by the first is present in
    // the second.
    FamicomThread job;
    JobReport read = prepareAndRun(job, kJobReadRam, settings, dir + "/read.sav");
    ASSERT_EQ(read.outcome, 1) << read.joinedLog().toStdString();
    EXPECT_TRUE(readBinaryFile(dir + "/read.sav") == before);
    writeBinaryFile(dir + "/new.sav", after);
    JobReport write = prepareAndRun(job, kJobWriteRam, settings, dir + "/new.sav");
    ASSERT_EQ(write.outcome, 1) << write.joinedLog().toStdString();
    // The device has to stop before its battery file is compared. The check looks at that file and
    // not at a read through the script, which could hide a matching error in both directions.
    ASSERT_TRUE(sim.stop());
    EXPECT_TRUE(readBinaryFile(dir + "/battery.sav") == after);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Combination, testing::ValuesIn(catalogueCases()), caseName);

TEST(Scripts, EveryScriptLoadsAndDumps) {
    const QStringList scripts = QDir(NORVO_MAPPER_DIR).entryList({"*.nut"}, QDir::Files);
    // With an empty or wrong directory the loop below would pass without checking anything.
    ASSERT_FALSE(scripts.isEmpty());
    for (const QString& name : scripts) {
        const ScriptEntryPoints script = inspectScript(NORVO_MAPPER_DIR "/" + name);
        EXPECT_TRUE(script.loads) << name.toStdString() << ": " << script.error.toStdString();
        EXPECT_TRUE(script.dump) << name.toStdString() << " has no cpu_dump";
    }
}

TEST(Scripts, EveryCatalogueMapperWithAScriptHasABoardModel) {
    for (const auto& [mapper, coverage] : licensedCoverage()) {
        if (!QFileInfo::exists(QString(NORVO_MAPPER_DIR "/%1.nut").arg(mapper))) continue;
        EXPECT_NE(zsim::boardForMapper(mapper), nullptr)
            << "mapper " << mapper << " (" << coverage.licensedRows << " licensed rows)";
    }
}

} // namespace

// Qt code in the jobs expects an application object, so it is created before the tests and
// outlives them. InitGoogleTest then takes its own flags out of argv.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
