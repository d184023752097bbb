// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged read lines on the virtual device: what each fault makes the host
// read, that a seed repeats it, and that writes never pass through it.
#include "blocks.h"
#include "sim/device.h"
#include "sim/faults.h"
#include "sim/options.h"
#include "sim/registry.h"
#include "sim/testimage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zsim;
using namespace simtest;

namespace {

constexpr uint32_t KiB = 1024;
// Positions in the DumpRom file at which the host finds each chip. Byte o read from kPrgAt is
// compared with image.prg[o], byte o from kChrAt with image.chr[o], and kRamAt shows the first
// byte of the save RAM.
constexpr uint64_t kPrgAt = 0x8000;
constexpr uint64_t kChrAt = 0x0000;
constexpr uint64_t kRamAt = 0x6000;

// A failed parse is recorded but does not end the test, since gtest's ASSERT macros cannot be used
// in a function that returns a value. The caller then goes on with whatever f holds.
Fault parsed(const std::string& text) {
    Fault f;
    std::string why;
    EXPECT_TRUE(parseFault(text, f, why)) << text << ": " << why;
    return f;
}

// The whole range must arrive from a single read call. On a short read the failure is recorded and
// the vector still has n bytes, zero where nothing was written, so callers can index all of it.
std::vector<uint8_t> readFile(Device& d, uint64_t at, size_t n) {
    std::vector<uint8_t> out(n);
    EXPECT_EQ(d.read(DeviceFile::DumpRom, at, out.data(), n), int64_t(n));
    return out;
}

// Builds a new board on each call, because the Device it is handed to takes over the pointer.
std::unique_ptr<Board> nromBoard(const CartImage& image) {
    return createBoard(*boardForMapper(0), image).board;
}

} // namespace

TEST(FaultText, EveryKindParsesWithItsFields) {
    struct Row {
        const char* text;
        FaultKind kind;
        FaultChip chip;
        int line, value;
        double share;
        uint64_t after;
    };
    // Fields a kind does not use are expected to be zero. The last number of a flaky line is its
    // share, not a level: "chr-data-flaky:6:1" gives share 1 and value 0, and "5%" means the same
    // as 0.05.
    const Row rows[] = {
        {"prg-data-stuck:3:0", FaultKind::DataStuck, FaultChip::Prg, 3, 0, 0, 0},
        {"chr-data-stuck:7:1", FaultKind::DataStuck, FaultChip::Chr, 7, 1, 0, 0},
        {"ram-data-stuck:4:1", FaultKind::DataStuck, FaultChip::Ram, 4, 1, 0, 0},
        {"chr-data-flaky:6:1", FaultKind::DataFlaky, FaultChip::Chr, 6, 0, 1, 0},
        {"prg-data-flaky:2:0.25", FaultKind::DataFlaky, FaultChip::Prg, 2, 0, 0.25, 0},
        {"ram-data-flaky:0:5%", FaultKind::DataFlaky, FaultChip::Ram, 0, 0, 0.05, 0},
        {"chr-addr-stuck:12:1", FaultKind::AddressStuck, FaultChip::Chr, 12, 1, 0, 0},
        {"prg-addr-stuck:20:0:after=4096", FaultKind::AddressStuck, FaultChip::Prg, 20, 0, 0, 4096},
        {"prg-dead", FaultKind::Dead, FaultChip::Prg, 0, 0, 0, 0},
        {"chr-dead:after=1", FaultKind::Dead, FaultChip::Chr, 0, 0, 0, 1},
        {"ram-dead", FaultKind::Dead, FaultChip::Ram, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        const Fault f = parsed(r.text);
        EXPECT_EQ(f.kind, r.kind) << r.text;
        EXPECT_EQ(f.chip, r.chip) << r.text;
        EXPECT_EQ(f.line, r.line) << r.text;
        EXPECT_EQ(f.value, r.value) << r.text;
        EXPECT_DOUBLE_EQ(f.share, r.share) << r.text;
        EXPECT_EQ(f.after, r.after) << r.text;
    }
}

TEST(FaultText, MistakesAreRefusedWithAReason) {
    for (const char* text :
         {"", "prg", "prg-data-stuck", "prg-data-stuck:8:0", "prg-data-stuck:3:2",
          "prg-data-flaky:3:0", "prg-data-flaky:3:1.5", "prg-addr-stuck:21:0", "prg-dead:3",
          "prg-dead:after=x", "ram-addr-stuck:1:0", "vrc-dead"}) {
        Fault f;
        std::string why;
        EXPECT_FALSE(parseFault(text, f, why)) << text;
        EXPECT_NE(why.find("--fault"), std::string::npos) << text;
    }
}

// What the host reads of NROM's chips through each fault, against the
// image's own bytes.
TEST(FaultReads, EachFaultChangesOnlyItsChipAsItsLineWould) {
    const CartImage image = makeTestCart(0, 32 * KiB, 8 * KiB);
    const auto& prg = image.prg;
    const auto& chr = image.chr;
    struct Row {
        const char* fault;
        std::function<uint8_t(uint32_t)> prgByte, chrByte;
    };
    const auto truePrg = [&prg](uint32_t o) { return prg[o]; };
    const auto trueChr = [&chr](uint32_t o) { return chr[o]; };
    const Row rows[] = {
        {"prg-data-stuck:3:0", [&prg](uint32_t o) { return uint8_t(prg[o] & ~0x08); }, trueChr},
        {"chr-data-stuck:6:1", truePrg, [&chr](uint32_t o) { return uint8_t(chr[o] | 0x40); }},
        {"prg-addr-stuck:14:1", [&prg](uint32_t o) { return prg[o | 0x4000]; }, trueChr},
        {"chr-addr-stuck:0:0", truePrg, [&chr](uint32_t o) { return chr[o & ~1u]; }},
        {"prg-dead", [](uint32_t) { return uint8_t(0xFF); }, trueChr},
        {"chr-dead", truePrg, [](uint32_t) { return uint8_t(0xFF); }},
        {"prg-data-stuck:0:1:after=100",
         [&prg](uint32_t o) { return o < 100 ? prg[o] : uint8_t(prg[o] | 1); }, trueChr},
    };
    for (const Row& r : rows) {
        DeviceOptions options;
        options.faults = {parsed(r.fault)};
        // A device per row, so that no read count or fault carries over from the row before.
        Device device(nromBoard(image), options);
        const std::vector<uint8_t> readPrg = readFile(device, kPrgAt, 32 * KiB);
        const std::vector<uint8_t> readChr = readFile(device, kChrAt, 8 * KiB);
        // Mismatches are summed so that a broken fault gives one failure, not thousands.
        int wrong = 0;
        for (uint32_t o = 0; o < 32 * KiB; ++o)
            wrong += readPrg[o] != r.prgByte(o);
        for (uint32_t o = 0; o < 8 * KiB; ++o)
            wrong += readChr[o] != r.chrByte(o);
        EXPECT_EQ(wrong, 0) << r.fault;
    }
}

// A flaky line flips only its bit, on about its share of reads, and a seed
// gives the same flips again.
TEST(FaultReads, FlakyLineFollowsItsShareAndTheSeed) {
    const CartImage image = makeTestCart(0, 32 * KiB, 8 * KiB);
    // Seed and fault are set before the device is built, and each run reads the same range once,
    // so two runs can differ only through the seed.
    auto run = [&image](uint32_t seed) {
        DeviceOptions options;
        options.seed = seed;
        options.faults = {parsed("prg-data-flaky:5:0.1")};
        Device device(nromBoard(image), options);
        return readFile(device, kPrgAt, 32 * KiB);
    };
    const std::vector<uint8_t> first = run(9);
    EXPECT_EQ(first, run(9));
    EXPECT_NE(first, run(10));
    int flipped = 0;
    for (uint32_t o = 0; o < 32 * KiB; ++o) {
        EXPECT_EQ((first[o] ^ image.prg[o]) & ~0x20, 0) << o;
        flipped += first[o] != image.prg[o];
    }
    // 10 % of 32768 is 3277; the binomial spread is about 54.
    EXPECT_GT(flipped, 3000);
    // Both bounds lie about five spreads from the mean (277 below, 273 above), and the fixed seed
    // makes the count the same on every run.
    EXPECT_LT(flipped, 3550);
}

// A stuck RAM line changes what the host reads, never what it writes.
TEST(FaultReads, WritesPassUntouched) {
    CartImage image = makeTestCart(4, 128 * KiB, 128 * KiB);
    // Set before createBoard, which builds the board from this image.
    image.battery = true;
    DeviceOptions options;
    options.faults = {parsed("ram-data-stuck:0:0")};
    Device device(createBoard(*boardForMapper(4), image).board, options);
    // On the MMC3, $A001 with bit 7 set and bit 6 clear enables the RAM at $6000 for writing, so
    // this block has to run before the write.
    const RawBlock enable = cartWrite(kOpCpuWrite, 0xA001, 0x80);
    const RawBlock write = cartWrite(kOpCpuWrite, 0x6000, 0xFF);
    device.executeBlock(enable.data());
    device.executeBlock(write.data());
    // Looks at the board's RAM directly, past the faulty read path: 0xFF was stored whole. The
    // host's read below loses bit 0 and gets 0xFE.
    EXPECT_EQ(device.board()->saveRam()[0], 0xFF);
    EXPECT_EQ(readFile(device, kRamAt, 1)[0], 0xFE);
}

// The server's command line takes --fault more than once, in order.
TEST(FaultText, TheCommandLineTakesSeveral) {
    const ParseResult ok = parseOptions(
        {"mnt", "--fault", "prg-dead", "--fault", "chr-data-stuck:1:1", "--seed", "3"});
    ASSERT_TRUE(ok.ok) << ok.error;
    // Fatal on purpose, as the lines below index both entries.
    ASSERT_EQ(ok.options.faults.size(), 2u);
    EXPECT_EQ(ok.options.faults[0].kind, FaultKind::Dead);
    EXPECT_EQ(ok.options.faults[1].chip, FaultChip::Chr);
    const ParseResult bad = parseOptions({"mnt", "--fault", "prg-data-stuck:9:0"});
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.error.find("from 0 to 7"), std::string::npos) << bad.error;
    // A --fault at the end of the line, with no text after it, is refused too.
    EXPECT_FALSE(parseOptions({"mnt", "--fault"}).ok);
}
