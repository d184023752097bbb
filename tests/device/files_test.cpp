// SPDX-License-Identifier: GPL-3.0-or-later
// Unbuffered reads of device files, on real files of the build tree's disk.
#include "support.h"

#include "device/device.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace testing_support;

namespace {

struct ReadCase {
    const char* name;
    uint32_t count;
    uint32_t offset;
    uint32_t expectedResult;
    // The one transfer the device is asked for: whole 1024-byte units
    // covering the request, at least the 2048-byte bounce buffer.
    uint32_t expectedReadPosition;
    uint32_t expectedReadCount;
};

// The data file holds 64 KiB; reads past its end deliver fewer bytes.
const ReadCase kReadCases[] = {
    {"IdentityProbe", 16, 0x8000, 16, 0x8000, 2048},
    {"OneByteAtUnitStart", 1, 0xE000, 1, 0xE000, 2048},
    {"OneByteAtUnitEnd", 1, 0xE3FF, 1, 0xE000, 2048},
    {"LastBank", 8192, 0xE000, 8192, 0xE000, 8192},
    {"LargeUnaligned", 1024, 0x0100, 1024, 0x0000, 2048},
    {"LargeOddSizeUnaligned", 1500, 0x3F10, 1500, 0x3C00, 3072},
    {"SmallCrossingUnit", 1023, 0x13FF, 1023, 0x1000, 2048},
    {"LargeShortAtEnd", 4096, 0xF800, 2048, 0xF800, 4096},
    {"SmallShortAtEnd", 16, 0xFFF8, 8, 0xFC00, 2048},
    {"SmallPastEnd", 16, 0x12000, 0, 0x12000, 2048},
    {"CountZero", 0, 0x4000, 0, 0x4000, 2048},
};

class ReadDeviceFileTest : public ::testing::TestWithParam<ReadCase> {
  protected:
    ScratchDir scratch;
    FakeDeviceDir device{scratch.sub("dev")};
    std::string dataPath = (device.root() / "DUMP.ROM").string();
};

// Each request into page-aligned memory and into memory one byte off a page:
// the device is asked for the same transfer either way, and a request of whole
// units from a unit boundary lands in aligned memory in place, with no copy.
TEST_P(ReadDeviceFileTest, DeliversTheRequestedBytes) {
    const ReadCase& c = GetParam();
    const uint8_t kUntouched = 0xA5;
    const size_t kSlack = 16;
    platform::AlignedBuffer memory(c.count + kSlack + 1);
    ASSERT_TRUE(memory.valid());
    for (const size_t misalign : {size_t{0}, size_t{1}}) {
        SCOPED_TRACE(misalign ? "memory off a page" : "page-aligned memory");
        ScriptedSystem system;
        uint8_t* const buffer = memory.data() + misalign;
        std::fill(memory.data(), memory.data() + memory.size(), kUntouched);

        EXPECT_EQ(readDeviceFile(dataPath.c_str(), buffer, c.count, c.offset), c.expectedResult);

        ASSERT_EQ(system.reads, 1) << "one device transaction per read";
        EXPECT_EQ(system.readPositions[0], c.expectedReadPosition);
        EXPECT_EQ(system.readCounts[0], c.expectedReadCount);
        const bool wholeUnits =
            c.count != 0 && c.expectedReadPosition == c.offset && c.expectedReadCount == c.count;
        EXPECT_EQ(system.readBuffers[0] == buffer, wholeUnits && misalign == 0);
        EXPECT_EQ(system.closes, 1);
        for (uint32_t i = 0; i < c.expectedResult; ++i)
            ASSERT_EQ(buffer[i], patternByte(c.offset + i)) << "byte " << i;
        // Requested bytes the device did not deliver read as zero; nothing past
        // the request is written.
        for (uint32_t i = c.expectedResult; i < c.count; ++i)
            ASSERT_EQ(buffer[i], 0) << "byte " << i;
        for (uint32_t i = c.count; i < c.count + kSlack; ++i)
            ASSERT_EQ(buffer[i], kUntouched);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadDeviceFileTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadDeviceFile, NullBufferOpensNothing) {
    ScratchDir scratch;
    FakeDeviceDir device(scratch.sub("dev"));
    ScriptedSystem system;
    EXPECT_EQ(readDeviceFile((device.root() / "DUMP.ROM").string().c_str(), nullptr, 16, 0), 0u);
    EXPECT_EQ(system.readOpens, 0);
}

TEST(ReadDeviceFile, MissingFileGivesZero) {
    ScratchDir scratch;
    uint8_t buffer[16];
    EXPECT_EQ(readDeviceFile((scratch.path() / "DUMP.ROM").string().c_str(), buffer, 16, 0), 0u);
}

TEST(ReadDeviceFile, RepeatedReadsSeeTheFileChange) {
    ScratchDir scratch;
    FakeDeviceDir device(scratch.sub("dev"));
    const auto path = device.root() / "DUMP.ROM";
    uint8_t first[8192];
    uint8_t second[8192];
    ASSERT_EQ(readDeviceFile(path.string().c_str(), first, 8192, 0xE000), 8192u);
    writeFile(path, std::vector<uint8_t>(kDeviceFileSize, 0x5C));
    ASSERT_EQ(readDeviceFile(path.string().c_str(), second, 8192, 0xE000), 8192u);
    EXPECT_EQ(first[0], patternByte(0xE000));
    EXPECT_EQ(second[0], 0x5C);
    EXPECT_EQ(second[8191], 0x5C);
}

// ---- failures scripted below the system calls -------------------------------

class ScriptedReadTest : public ::testing::Test {
  protected:
    ScratchDir scratch;
    FakeDeviceDir device{scratch.sub("dev")};
    std::string dataPath = (device.root() / "DUMP.ROM").string();
    ScriptedSystem system;
    uint8_t buffer[8192] = {};
};

TEST_F(ScriptedReadTest, RejectedOpenGivesZeroAndNoRead) {
    system.rejectOpenForRead = true;
    EXPECT_EQ(readDeviceFile(dataPath.c_str(), buffer, 16, 0x8000), 0u);
    EXPECT_EQ(readDeviceFile(dataPath.c_str(), buffer, 8192, 0xE000), 0u);
    EXPECT_EQ(system.reads, 0);
    EXPECT_EQ(system.closes, 0);
}

TEST_F(ScriptedReadTest, FailedReadGivesZeroAndCloses) {
    system.rejectRead = true;
    EXPECT_EQ(readDeviceFile(dataPath.c_str(), buffer, 16, 0x8000), 0u);
    EXPECT_EQ(readDeviceFile(dataPath.c_str(), buffer, 8192, 0xE000), 0u);
    EXPECT_EQ(system.readOpens, 2);
    EXPECT_EQ(system.closes, 2);
}

// What a short read leaves past its count is the reader's business: the
// caller sees zeros there, whether the read went through a copy or in place.
TEST_F(ScriptedReadTest, BytesPastAShortReadAreZeroWhateverTheReadLeft) {
    system.readLimit = 3000;
    system.scribblePastLimit = true;
    platform::AlignedBuffer memory(8192 + 1);
    ASSERT_TRUE(memory.valid());
    struct Case {
        size_t misalign;
        uint32_t count, offset, delivered;
    };
    const Case kCases[] = {
        {0, 8192, 0xE000, 3000},       // in place
        {1, 8192, 0xE000, 3000},       // through a copy
        {0, 4096, 0xE200, 3000 - 512}, // through a copy: not on a unit boundary
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.misalign << " " << c.offset);
        uint8_t* const at = memory.data() + c.misalign;
        std::fill(memory.data(), memory.data() + memory.size(), uint8_t{0x5A});
        EXPECT_EQ(readDeviceFile(dataPath.c_str(), at, c.count, c.offset), c.delivered);
        EXPECT_EQ(at[c.delivered - 1], patternByte(c.offset + c.delivered - 1));
        for (uint32_t i = c.delivered; i < c.count; ++i)
            ASSERT_EQ(at[i], 0) << "byte " << i;
    }
}

TEST_F(ScriptedReadTest, ShortReadReportsTheBytesDelivered) {
    // The device delivers 100 bytes of the 2048 asked for: of a request at
    // unit offset 0x20, 0x44 bytes arrive.
    system.readLimit = 100;
    EXPECT_EQ(readDeviceFile(dataPath.c_str(), buffer, 200, 0xE020), 100u - 0x20);
    EXPECT_EQ(buffer[0], patternByte(0xE020));
    EXPECT_EQ(buffer[100 - 0x20], 0);
    system.readLimit = 4000;
    EXPECT_EQ(readDeviceFile(dataPath.c_str(), buffer, 8192, 0xE000), 4000u);
    EXPECT_EQ(buffer[3999], patternByte(0xE000 + 3999));
    EXPECT_EQ(buffer[4000], 0);
    system.readLimit = 0;
    EXPECT_EQ(readDeviceFile(dataPath.c_str(), buffer, 16, 0x8000), 0u);
    EXPECT_EQ(system.closes, system.readOpens);
}

} // namespace
