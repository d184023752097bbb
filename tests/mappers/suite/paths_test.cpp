// SPDX-License-Identifier: GPL-3.0-or-later
// The scripts of the Nintendo and Namco 108 boards through the mounted
// virtual device, for what the catalogue suite does not check: every dump
// leaves the board showing its power-on view (the next Info reads it), the
// size-dependent paths of the scripts (NINA-001 beside BNROM, the ExROM save
// RAM layouts), the boards whose data cannot be read, which must fail with a
// reason and write nothing, and the device traffic of a dump against the
// least its board needs.
#include "device/device.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "sim/testimage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <fstream>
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
    // The device link reads only from the device it found last.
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

// On a USB reader every command batch and every read is a round trip and
// every command block 512 bytes on the link, so a dump that sends more than
// its board needs is slower for nothing. Counted from the device's log, a
// count and never a time: the dump stages' own traffic, without the Open
// batches and the preparation's reads (the identity probe, the last bank at
// $E000 before any stage), which a process sends once.
struct Traffic {
    int batches = 0;
    int blocks = 0;
    int reads = 0;
};

Traffic countStages(const std::string& path) {
    Traffic t;
    std::ifstream in(path);
    std::string line;
    bool batchOpened = false;
    bool preparationRead = false;
    const auto starts = [&](const char* text) { return line.rfind(text, 0) == 0; };
    while (std::getline(in, line)) {
        if (starts("{\"t\":\"batch\"")) batchOpened = true;
        if (starts("{\"t\":\"block\"")) {
            const bool open = line.find("\"name\":\"Open\"") != std::string::npos;
            if (batchOpened && !open) ++t.batches;
            batchOpened = false;
            if (!open) ++t.blocks;
        }
        if (starts("{\"t\":\"read\",\"file\":\"DUMP.ROM\"")) {
            if (preparationRead) ++t.reads;
            preparationRead = true;
        }
    }
    return t;
}

struct TrafficCase {
    const char* what;
    int mapper;
    int prg, chr; // KiB
    Traffic least;
};

class DumpTraffic : public testing::TestWithParam<TrafficCase> {};

TEST_P(DumpTraffic, StaysWithinTheLeastItsBoardNeeds) {
    const TrafficCase& c = GetParam();
    const uint32_t prg = c.prg * KiB, chr = c.chr * KiB;
    const std::string dir = SimMount::scratchDir();
    const std::vector<uint8_t> image = zsim::makeTestImage(c.mapper, prg, chr);
    writeBinaryFile(dir + "/cart.nes", image);
    SimMount sim({"--cart", dir + "/cart.nes", "--log", dir + "/device.jsonl"});
    REQUIRE_SIM(sim);

    SettingsRecord settings;
    settings.mmcType = c.mapper;
    settings.prgSize = int(prg);
    settings.chrSize = int(chr);
    const JobReport report = prepareAndRun(kJobDump, settings, dir + "/dump.nes");
    ASSERT_EQ(report.outcome, 1) << report.joinedLog().toStdString();
    ASSERT_TRUE(slice(readBinaryFile(dir + "/dump.nes"), 16, prg + chr) ==
                slice(image, 16, prg + chr));
    ASSERT_TRUE(sim.stop());
    const Traffic t = countStages(dir + "/device.jsonl");
    EXPECT_LE(t.batches, c.least.batches);
    EXPECT_LE(t.blocks, c.least.blocks);
    EXPECT_LE(t.reads, c.least.reads);
}

// Each stage starts from an unknown register state.
const TrafficCase kTraffic[] = {
    // R6/R7 show 16 KiB for four pairs, the fixed last 16 KiB come with the
    // last read: 31 setups. R0-R3 show 6 KiB of CHR for eight pairs, one
    // batch: 42 of them and 4 KiB through R0/R1.
    {"TxROM_512K_256K", 4, 512, 256, {31 + 43, 31 * 4 + 42 * 8 + 4, 31 + 43}},
    // One bank of each: no register write at all.
    {"COLORDREAMS_32K_8K", 11, 32, 8, {0, 0, 2}},
    // A shift register reset sets the mode whose switched and fixed banks show
    // 32 KiB, then one PRG load; CHR mode 0 takes the control register (reset
    // and five writes) beside the five of CHR0: eleven pairs, two batches.
    {"SxROM_32K_8K", 1, 32, 8, {1 + 2, 6 + 11, 2}},
    // The PRG mode with the four 8 KiB registers, the CHR mode and upper bits
    // with the two 8 KiB registers: one batch each.
    {"ExROM_16K_8K", 5, 16, 8, {1 + 1, 5 + 4, 2}},
    // Four CHR banks of one write each; the register moves no PRG, so
    // nothing after the last read.
    {"CNROM_32K_32K", 3, 32, 32, {4, 4, 1 + 4}},
};

INSTANTIATE_TEST_SUITE_P(Paths, DumpTraffic, testing::ValuesIn(kTraffic),
                         [](const testing::TestParamInfo<TrafficCase>& info) {
                             return std::string(info.param.what);
                         });

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
