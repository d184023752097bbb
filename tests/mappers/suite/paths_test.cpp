// SPDX-License-Identifier: GPL-3.0-or-later
// The scripts of the Nintendo and Namco 108 boards through the mounted
// virtual device, for what the catalogue suite does not check: every dump
// leaves the board showing its power-on view (the next Info reads it), the
// size-dependent paths of the scripts (NINA-001 beside BNROM, the ExROM save
// RAM layouts), and the boards whose data cannot be read, which must fail
// with a reason and write nothing.
#include "device/device.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "sim/testimage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "requiresim.h"

namespace {

constexpr int KiB = 1024;
constexpr uint32_t kLastBank = 8 * KiB;
constexpr uint32_t kLastBankAt = 0xE000;

std::vector<uint8_t> slice(const std::vector<uint8_t>& v, size_t at, size_t n) {
    if (at + n > v.size()) return {};
    return std::vector<uint8_t>(v.begin() + at, v.begin() + at + n);
}

std::vector<uint8_t> deviceBytes(const SimMount& sim, uint32_t offset, uint32_t count) {
    std::vector<uint8_t> out(count);
    // The device link reads only from the device its last search found.
    if (!findDevice()) return {};
    const std::string path = sim.root() + "/DUMP.ROM";
    if (readDeviceFile(path.c_str(), out.data(), count, offset) != count) return {};
    return out;
}

struct DumpCase {
    const char* what;
    int mapper;
    int prg, chr; // KiB
};

class Dump : public testing::TestWithParam<DumpCase> {};

TEST_P(Dump, IsBitExactAndEndsOnThePowerOnView) {
    const DumpCase& c = GetParam();
    const uint32_t prg = c.prg * KiB, chr = c.chr * KiB;
    const std::string dir = SimMount::scratchDir();
    const std::vector<uint8_t> image = zsim::makeTestImage(c.mapper, prg, chr);
    writeBinaryFile(dir + "/cart.nes", image);
    SimMount sim({"--cart", dir + "/cart.nes"});
    REQUIRE_SIM(sim);
    const std::vector<uint8_t> powerOn = deviceBytes(sim, kLastBankAt, kLastBank);

    SettingsRecord settings;
    settings.mmcType = c.mapper;
    settings.prgSize = int(prg);
    settings.chrSize = int(chr);
    const JobReport report = prepareAndRun(kJobDump, settings, dir + "/dump.nes");
    ASSERT_EQ(report.outcome, 1) << report.joinedLog().toStdString();
    const std::vector<uint8_t> dump = readBinaryFile(dir + "/dump.nes");
    EXPECT_TRUE(slice(dump, 16, prg + chr) == slice(image, 16, prg + chr));
    EXPECT_TRUE(deviceBytes(sim, kLastBankAt, kLastBank) == powerOn)
        << "the dump left another bank at $E000";
}

// One row per script, and the second board of mapper 34.
const DumpCase kDumps[] = {
    {"ExROM", 5, 512, 256},        {"PNROM", 9, 128, 128},         {"FKROM", 10, 256, 128},
    {"CPROM", 13, 32, 0},          {"BNROM", 34, 128, 0},          {"BNROM 64K", 34, 64, 0},
    {"NINA_001", 34, 64, 64},      {"NAMCOT_3446", 76, 128, 128},  {"NAMCOT_3443", 88, 128, 128},
    {"UN1ROM", 94, 128, 0},        {"NAMCOT_3425", 95, 128, 32},   {"TKSROM", 118, 256, 128},
    {"TQROM", 119, 128, 64},       {"NAMCOT_3453", 154, 128, 128}, {"MMC1A", 155, 128, 32},
    {"UNROM_74HC08", 180, 128, 0}, {"DEROM", 206, 64, 64},         {"NAMCOT_3401", 206, 32, 32},
};

INSTANTIATE_TEST_SUITE_P(Paths, Dump, testing::ValuesIn(kDumps),
                         [](const testing::TestParamInfo<DumpCase>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

// EKROM keeps 8 KiB in page 0, ETROM two 8 KiB chips in pages 0 and 4,
// EWROM 32 KiB in pages 0-3; the model holds all eight pages.
TEST(ExromSaveRam, EachSizeUsesItsBoardsPages) {
    const std::string dir = SimMount::scratchDir();
    zsim::TestImageOptions options;
    options.battery = true;
    writeBinaryFile(dir + "/cart.nes", zsim::makeTestImage(5, 256 * KiB, 128 * KiB, options));
    std::vector<uint8_t> battery(64 * KiB);
    for (size_t i = 0; i < battery.size(); ++i)
        battery[i] = uint8_t(i * 7 + (i >> 13));
    writeBinaryFile(dir + "/battery.sav", battery);
    SimMount sim({"--cart", dir + "/cart.nes", "--sav", dir + "/battery.sav"});
    REQUIRE_SIM(sim);

    const auto pages = [&](std::initializer_list<int> list) {
        std::vector<uint8_t> out;
        for (int p : list) {
            const auto page = slice(battery, size_t(p) * 8 * KiB, 8 * KiB);
            out.insert(out.end(), page.begin(), page.end());
        }
        return out;
    };
    const struct {
        int size;
        std::vector<uint8_t> expected;
    } reads[] = {{8 * KiB, pages({0})}, {16 * KiB, pages({0, 4})}, {32 * KiB, pages({0, 1, 2, 3})}};
    SettingsRecord settings;
    settings.mmcType = 5;
    for (const auto& r : reads) {
        SCOPED_TRACE(r.size);
        settings.ramSize = r.size;
        const JobReport read = prepareAndRun(kJobReadRam, settings, dir + "/read.sav");
        ASSERT_EQ(read.outcome, 1) << read.joinedLog().toStdString();
        EXPECT_TRUE(readBinaryFile(dir + "/read.sav") == r.expected);
    }

    std::vector<uint8_t> save(16 * KiB, 0x5A);
    writeBinaryFile(dir + "/etrom.sav", save);
    settings.ramSize = 16 * KiB;
    const JobReport write = prepareAndRun(kJobWriteRam, settings, dir + "/etrom.sav");
    ASSERT_EQ(write.outcome, 1) << write.joinedLog().toStdString();
    ASSERT_TRUE(sim.stop());
    std::vector<uint8_t> expected = battery;
    std::fill(expected.begin(), expected.begin() + 8 * KiB, 0x5A);
    std::fill(expected.begin() + 32 * KiB, expected.begin() + 40 * KiB, 0x5A);
    EXPECT_TRUE(readBinaryFile(dir + "/battery.sav") == expected) << "pages 0 and 4 only";
}

struct RefusedCase {
    const char* what;
    int mapper;
    int prg, chr; // KiB: the cartridge
    int askedChr; // KiB: the CHR size the user set
    const char* reason;
};

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, FailsWithItsReasonAndWritesNothing) {
    const RefusedCase& c = GetParam();
    const std::string dir = SimMount::scratchDir();
    writeBinaryFile(dir + "/cart.nes", zsim::makeTestImage(c.mapper, c.prg * KiB, c.chr * KiB));
    SimMount sim({"--cart", dir + "/cart.nes"});
    REQUIRE_SIM(sim);
    SettingsRecord settings;
    settings.mmcType = c.mapper;
    settings.prgSize = c.prg * KiB;
    settings.chrSize = c.askedChr * KiB;
    const JobReport report = prepareAndRun(kJobDump, settings, dir + "/dump.nes");
    EXPECT_EQ(report.outcome, 0);
    EXPECT_TRUE(report.joinedLog().contains(c.reason)) << report.joinedLog().toStdString();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir + "/dump.nes")));
}

const RefusedCase kRefused[] = {
    {"protected_CNROM", 185, 32, 8, 8, "cannot be dumped"},
    {"CPROM_asked_for_CHR", 13, 32, 0, 8, "CHR RAM only"},
    {"UN1ROM_asked_for_CHR", 94, 128, 0, 8, "CHR RAM only"},
    {"TQROM_past_its_CHR_ROM", 119, 128, 64, 128, "at most 64 KiB"},
};

INSTANTIATE_TEST_SUITE_P(Paths, Refused, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.what);
                         });

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
