// SPDX-License-Identifier: GPL-3.0-or-later
// The scripts of the Irem, Taito, Jaleco, Tengen, Camerica, multicart and
// unlicensed boards against the virtual device for what the licensed
// catalogue does not ask of them: the unlicensed boards, the other sizes the
// catalogue data lists for these mappers, and save files of the sizes the
// settings offer for the boards whose RAM is smaller.
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "records/crc32.h"
#include "sim/testimage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "requiresim.h"

namespace {

constexpr int KiB = 1024;

std::vector<uint8_t> slice(const std::vector<uint8_t>& v, size_t at, size_t n) {
    if (at + n > v.size()) return {};
    return std::vector<uint8_t>(v.begin() + at, v.begin() + at + n);
}

struct Dump {
    int mapper, prgKiB, chrKiB;
};

std::string dumpName(const testing::TestParamInfo<Dump>& info) {
    return "mapper_" + std::to_string(info.param.mapper) + "_prg" +
           std::to_string(info.param.prgKiB) + "_chr" + std::to_string(info.param.chrKiB);
}

class Dumps : public testing::TestWithParam<Dump> {};

TEST_P(Dumps, BitExact) {
    const Dump& d = GetParam();
    const int prg = d.prgKiB * KiB, chr = d.chrKiB * KiB;
    const std::string dir = SimMount::scratchDir();
    zsim::TestImageOptions options;
    options.seed = uint32_t(d.mapper * 31 + d.prgKiB + d.chrKiB);
    const std::vector<uint8_t> image = zsim::makeTestImage(d.mapper, prg, chr, options);
    writeBinaryFile(dir + "/cart.nes", image);
    SimMount sim({"--cart", dir + "/cart.nes"});
    REQUIRE_SIM(sim);

    SettingsRecord settings;
    settings.mmcType = d.mapper;
    settings.prgSize = prg;
    settings.chrSize = chr;
    const JobReport report = prepareAndRun(kJobDump, settings, dir + "/dump.nes");
    ASSERT_EQ(report.outcome, 1) << report.joinedLog().toStdString();
    const std::vector<uint8_t> dump = readBinaryFile(dir + "/dump.nes");
    ASSERT_EQ(dump.size(), size_t(16 + prg + chr));
    EXPECT_TRUE(slice(dump, 16, prg) == slice(image, 16, prg)) << "PRG";
    EXPECT_TRUE(slice(dump, 16 + prg, chr) == slice(image, 16 + prg, chr)) << "CHR";

    // The script leaves the power-on view for the next Info: the last 8 KiB
    // at $E000.
    SettingsRecord again = settings;
    FamicomThread probe;
    CollectingLog log;
    ASSERT_TRUE(prepareJob(probe, again, QString::fromStdString(dir + "/second.nes"),
                           QCoreApplication::applicationDirPath(), log));
    const std::vector<uint8_t> last = slice(image, 16 + prg - 8 * KiB, 8 * KiB);
    EXPECT_EQ(probe.settings.lastBankCrc, crc32(last.data(), uint32_t(last.size())));
}

// Sizes from the catalogue data for these mappers, unlicensed boards among
// them, and the extremes the boards take.
const Dump kDumps[] = {
    {11, 32, 16},   {11, 64, 64},   {11, 128, 128},  {11, 128, 0},    {15, 128, 0},
    {15, 1024, 0},  {38, 128, 32},  {41, 256, 128},  {64, 64, 128},   {64, 128, 64},
    {64, 128, 256}, {71, 64, 0},    {71, 256, 0},    {79, 16, 8},     {79, 64, 64},
    {101, 32, 32},  {113, 128, 64}, {113, 256, 128}, {158, 128, 128}, {232, 64, 0},
    {33, 512, 256}, {48, 256, 256}, {80, 256, 256},  {82, 256, 256},  {32, 256, 256},
    {65, 512, 256}, {72, 256, 128}, {92, 256, 128},  {97, 512, 0},    {140, 128, 32},
};

INSTANTIATE_TEST_SUITE_P(Sizes, Dumps, testing::ValuesIn(kDumps), dumpName);

// The X1-005 and X1-017 keep less RAM than any save size the settings offer.
// A save file of such a size holds the RAM from its start; the rest reads as
// the locked RAM does and is never written anywhere it could land: not into
// the RAM, not into the registers behind it.
struct SmallRam {
    int mapper;
    size_t ramBytes;
    uint8_t lockedReads;
    int saveSize;
};

std::string smallRamName(const testing::TestParamInfo<SmallRam>& info) {
    return "mapper_" + std::to_string(info.param.mapper) + "_sav" +
           std::to_string(info.param.saveSize / KiB);
}

class SmallRamSaves : public testing::TestWithParam<SmallRam> {};

TEST_P(SmallRamSaves, RamAtTheStartOfTheFile) {
    const SmallRam& s = GetParam();
    const std::string dir = SimMount::scratchDir();
    zsim::TestImageOptions options;
    options.battery = true;
    const std::vector<uint8_t> image = zsim::makeTestImage(s.mapper, 128 * KiB, 128 * KiB, options);
    writeBinaryFile(dir + "/cart.nes", image);
    const std::vector<uint8_t> battery = randomBytes(s.ramBytes, 3);
    writeBinaryFile(dir + "/battery.sav", battery);
    SimMount sim({"--cart", dir + "/cart.nes", "--sav", dir + "/battery.sav"});
    REQUIRE_SIM(sim);

    SettingsRecord settings;
    settings.mmcType = s.mapper;
    settings.ramSize = s.saveSize;
    const JobReport read = prepareAndRun(kJobReadRam, settings, dir + "/read.sav");
    ASSERT_EQ(read.outcome, 1) << read.joinedLog().toStdString();
    const std::vector<uint8_t> file = readBinaryFile(dir + "/read.sav");
    ASSERT_EQ(file.size(), size_t(s.saveSize));
    EXPECT_TRUE(slice(file, 0, s.ramBytes) == battery);
    EXPECT_TRUE(slice(file, s.ramBytes, file.size() - s.ramBytes) ==
                std::vector<uint8_t>(file.size() - s.ramBytes, s.lockedReads));

    // A tail unlike the head: any of it reaching the RAM shows.
    const std::vector<uint8_t> upload = randomBytes(size_t(s.saveSize), 11);
    writeBinaryFile(dir + "/upload.sav", upload);
    const JobReport write = prepareAndRun(kJobWriteRam, settings, dir + "/upload.sav");
    ASSERT_EQ(write.outcome, 1) << write.joinedLog().toStdString();

    // The banks still answer as before the save-RAM jobs.
    settings.prgSize = 128 * KiB;
    settings.chrSize = 128 * KiB;
    const JobReport dump = prepareAndRun(kJobDump, settings, dir + "/dump.nes");
    ASSERT_EQ(dump.outcome, 1) << dump.joinedLog().toStdString();
    EXPECT_TRUE(readBinaryFile(dir + "/dump.nes") == image) << "dump after the save-RAM write";

    ASSERT_TRUE(sim.stop());
    EXPECT_TRUE(readBinaryFile(dir + "/battery.sav") == slice(upload, 0, s.ramBytes));
}

const SmallRam kSmallRams[] = {
    {80, 128, 0xFF, 8 * KiB},     {80, 128, 0xFF, 32 * KiB},     {207, 128, 0xFF, 8 * KiB},
    {82, 5 * KiB, 0x00, 8 * KiB}, {82, 5 * KiB, 0x00, 16 * KiB},
};

INSTANTIATE_TEST_SUITE_P(Sizes, SmallRamSaves, testing::ValuesIn(kSmallRams), smallRamName);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
