// SPDX-License-Identifier: GPL-3.0-or-later
// Command blocks as the device receives them: the CMD.CMD that a stand-in
// device directory holds after each call.
#include "support.h"

#include "device/device.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testing_support;

namespace {

constexpr size_t kGroup = 1;
constexpr size_t kOpcode = 2;
constexpr size_t kFlag = 3;
// Address and length are four bytes each, least significant first, at offsets 4 to 7 and 8 to 11.
constexpr size_t kAddress = 4;
constexpr size_t kLength = 8;
// A full 480-byte chunk ends at offset 491, which leaves 492 to 509 zero before the check.
constexpr size_t kPayload = 12;
// The check is stored high byte first, the opposite of the address and length fields.
constexpr size_t kCheckHigh = 510;
constexpr size_t kCheckLow = 511;

class CommandTest : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse: the device directory needs the
    // scratch folder, and the override needs the device's root.
    ScratchDir scratch;
    FakeDeviceDir device{scratch.sub("dev")};
    RootsOverride roots{{device.root().string()}};
    const uint8_t key[8] = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE};

    // Besides preparing the device this leaves an open block in the command file, so a test does
    // not start from an empty one. The ASSERTs keep the test body from running when no device was
    // found.
    void SetUp() override {
        ASSERT_TRUE(findDevice());
        ASSERT_NE(openDevice(0), 0u);
        setScrambleKey(key);
    }

    // The received batch, every block checked for its mark and check.
    std::vector<std::vector<uint8_t>> received() {
        const std::vector<uint8_t> batch = device.commandFile();
        EXPECT_EQ(batch.size() % kBlockSize, 0u);
        const auto blocks = splitBlocks(batch);
        for (const auto& block : blocks) {
            EXPECT_EQ(block[0], 'Z');
            // The check covers bytes 0 to 509, mark included, so the mark has to be stamped before
            // the check is computed.
            const uint16_t check = crc16(block.data(), 510);
            EXPECT_EQ(block[kCheckHigh], check >> 8);
            EXPECT_EQ(block[kCheckLow], check & 0xFF);
        }
        return blocks;
    }

    // Catches stray bytes in fields a command does not use. It skips the mark and the check, which
    // received() has verified, and does not look at the values at the used offsets; the caller
    // compares those. A failed ASSERT returns from this helper only, and the test goes on.
    static void expectZeroExcept(const std::vector<uint8_t>& block,
                                 std::initializer_list<size_t> used) {
        for (size_t i = 1; i < kCheckHigh; ++i) {
            if (std::find(used.begin(), used.end(), i) != used.end()) continue;
            ASSERT_EQ(block[i], 0) << "offset " << i;
        }
    }
};

TEST_F(CommandTest, OpenBlock) {
    // The check bytes are literals because received() computes its expectation with the program's
    // own crc16; an error there could agree with itself, but not with these.
    struct {
        uint8_t flag;
        uint8_t checkHigh;
        uint8_t checkLow;
    } const cases[] = {{0, 0xEE, 0x21}, {1, 0x64, 0x31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.flag));
        EXPECT_EQ(openDevice(c.flag), kBlockSize);
        const auto blocks = received();
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0][kGroup], 0x0E);
        EXPECT_EQ(blocks[0][kOpcode], 0x01);
        EXPECT_EQ(blocks[0][kFlag], c.flag);
        // The flag is sent twice, at offset 3 and again as the first payload byte.
        EXPECT_EQ(blocks[0][kPayload], c.flag);
        EXPECT_EQ(blocks[0][kCheckHigh], c.checkHigh);
        EXPECT_EQ(blocks[0][kCheckLow], c.checkLow);
        expectZeroExcept(blocks[0], {kGroup, kOpcode, kFlag, kPayload});
    }
}

TEST_F(CommandTest, SessionKeyBlockThenSessionData) {
    const std::vector<uint8_t> session = {0xC3, 0x01, 0x77, 0x20, 0x9A, 0x45, 0xE8, 0x0F,
                                          0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    device.setSession(session);
    uint8_t buffer[16] = {};
    // One call does both steps: it sends the command block, then reads the 16 bytes from the
    // device.
    ASSERT_TRUE(readSessionKey(buffer, 16));
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 16), session);
    const auto blocks = received();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0][kGroup], 0xF0);
    EXPECT_EQ(blocks[0][kOpcode], 0x04);
    EXPECT_EQ(blocks[0][kCheckHigh], 0x54);
    EXPECT_EQ(blocks[0][kCheckLow], 0x36);
    expectZeroExcept(blocks[0], {kGroup, kOpcode});
}

TEST_F(CommandTest, SessionKeyNotSentMeansNoRead) {
    ScriptedSystem system;
    // With the command file refused, the data file must not even be opened: what it holds would be
    // no answer to this request, yet could be taken for a key.
    system.rejectCreate = true;
    uint8_t buffer[16] = {};
    EXPECT_FALSE(readSessionKey(buffer, 16));
    EXPECT_EQ(system.readOpens, 0);
}

TEST_F(CommandTest, FlashConfigSendsLow16BitsOfEachValue) {
    // 0x10004 has a bit above the low 16. Were it sent whole, offset 26 would hold 1 and the zero
    // check below would fail.
    EXPECT_EQ(sendFlashConfig(1, 2, 3, 0x10004), kBlockSize);
    const auto blocks = received();
    ASSERT_EQ(blocks.size(), 1u);
    const auto& b = blocks[0];
    EXPECT_EQ(b[kGroup], 0x0E);
    EXPECT_EQ(b[kOpcode], 0x0B);
    EXPECT_EQ(b[12], 0x01);
    EXPECT_EQ(b[16], 0x02);
    EXPECT_EQ(b[20], 0x03);
    EXPECT_EQ(b[24], 0x04);
    expectZeroExcept(b, {kGroup, kOpcode, 12, 16, 20, 24});

    // The values sit in slots four bytes apart from offset 12. -1 gives FF FF at 20 and 21 with a
    // zero at 22, so the sign is not extended into the upper half of the slot.
    EXPECT_EQ(sendFlashConfig(0x8555, 0x82AA, -1, 0x0555), kBlockSize);
    const auto again = received();
    EXPECT_EQ(again[0][12], 0x55);
    EXPECT_EQ(again[0][13], 0x85);
    EXPECT_EQ(again[0][20], 0xFF);
    EXPECT_EQ(again[0][21], 0xFF);
    EXPECT_EQ(again[0][22], 0x00);
    EXPECT_EQ(again[0][25], 0x05);
}

struct PairWriter {
    const char* name;
    // Points to a member of DeviceOperations that itself holds a function, so one loop can run the
    // same checks on all the writers through the table the program uses.
    PairWriteFn DeviceOperations::*entry;
    uint8_t opcode;
};

const PairWriter kPairWriters[] = {
    {"writePpuPairs", &DeviceOperations::writePpuPairs, 0x08},
    {"writeCpuPairs", &DeviceOperations::writeCpuPairs, 0x05},
    {"writeCpuFlashPairs", &DeviceOperations::writeCpuFlashPairs, 0x06},
};

TEST_F(CommandTest, PairWritersSendOneBlockPerPair) {
    // The second address and the last two values do not fit their fields: 0x1A001 is cut to
    // 0xA001, 0x1FF to 0xFF, and -2 becomes 0xFE.
    const int32_t addresses[] = {0x8000, 0x1A001, 0x5555};
    const int32_t values[] = {0x12, 0x1FF, -2};
    for (const PairWriter& writer : kPairWriters) {
        SCOPED_TRACE(writer.name);
        EXPECT_EQ((deviceOperations().*writer.entry)(addresses, values, 3), 3 * kBlockSize);
        const auto blocks = received();
        ASSERT_EQ(blocks.size(), 3u);
        const uint32_t wantAddress[] = {0x8000, 0xA001, 0x5555};
        const uint8_t wantValue[] = {0x12, 0xFF, 0xFE};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(blocks[i][kGroup], 0x0E);
            EXPECT_EQ(blocks[i][kOpcode], writer.opcode);
            EXPECT_EQ(littleEndian32(&blocks[i][kAddress]), wantAddress[i]);
            EXPECT_EQ(littleEndian32(&blocks[i][kLength]), 1u);
            EXPECT_EQ(blocks[i][kPayload], wantValue[i]);
            // The addresses fill two bytes, so kAddress + 1 is allowed and the upper two bytes of
            // the field must be zero.
            expectZeroExcept(blocks[i],
                             {kGroup, kOpcode, kAddress, kAddress + 1, kLength, kPayload});
        }

        // A count of 0 still opens the command file and so empties it, although no block is sent
        // and the result is 0.
        EXPECT_EQ((deviceOperations().*writer.entry)(addresses, values, 0), 0u);
        EXPECT_TRUE(device.commandFile().empty()) << "an empty batch truncates the command file";
    }
}

TEST_F(CommandTest, CpuBytesCountTheAddressUpAndWrap) {
    uint8_t data[] = {0xAB, 0xCD};
    // Starting at the top of the 16-bit bus, the second byte goes to address 0 and not to 0x10000.
    // The opcode is the one writeCpuPairs uses.
    EXPECT_EQ(deviceOperations().writeCpuBytes(0xFFFF, data, 2), 2 * kBlockSize);
    const auto blocks = received();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(littleEndian32(&blocks[0][kAddress]), 0xFFFFu);
    EXPECT_EQ(littleEndian32(&blocks[1][kAddress]), 0u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(blocks[i][kOpcode], 0x05);
        EXPECT_EQ(littleEndian32(&blocks[i][kLength]), 1u);
        EXPECT_EQ(blocks[i][kPayload], data[i]);
    }
}

struct FlashWriter {
    const char* name;
    // Same arrangement as PairWriter, for the functions that take a start address and a buffer
    // they may modify.
    BlockWriteFn DeviceOperations::*entry;
    uint8_t opcode;
};

const FlashWriter kFlashWriters[] = {
    {"flashPrg", &DeviceOperations::flashPrg, 0x09},
    {"flashChr", &DeviceOperations::flashChr, 0x0A},
};

// Uses the key set last, here the fixture's, and reads exactly eight bytes from its argument,
// which stays unchanged.
std::vector<uint8_t> scrambledCopy(const uint8_t* eight) {
    std::vector<uint8_t> copy(eight, eight + 8);
    scramble(copy.data(), 8);
    return copy;
}

TEST_F(CommandTest, FlashDataInChunksOf480) {
    for (const FlashWriter& writer : kFlashWriters) {
        SCOPED_TRACE(writer.name);
        // 481 is the smallest size that gives both a full chunk and a one-byte one. The untouched
        // original is kept because the call changes source.
        const std::vector<uint8_t> original = patternBytes(481);
        std::vector<uint8_t> source = original;
        EXPECT_EQ((deviceOperations().*writer.entry)(0x8000, source.data(), 481), 2 * kBlockSize);
        const auto blocks = received();
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(blocks[0][kOpcode], writer.opcode);
        EXPECT_EQ(blocks[1][kOpcode], writer.opcode);
        EXPECT_EQ(littleEndian32(&blocks[0][kAddress]), 0x8000u);
        EXPECT_EQ(littleEndian32(&blocks[0][kLength]), 480u);
        // 480 is 0x1E0, so the second chunk starts at 0x8000 + 0x1E0 = 0x81E0.
        EXPECT_EQ(littleEndian32(&blocks[1][kAddress]), 0x81E0u);
        // The length field tells the true count of 1, although eight scrambled bytes follow in the
        // payload.
        EXPECT_EQ(littleEndian32(&blocks[1][kLength]), 1u);

        // Full chunk: its first 8 bytes scrambled, in the caller's buffer too.
        const std::vector<uint8_t> head = scrambledCopy(original.data());
        EXPECT_EQ(std::vector<uint8_t>(source.begin(), source.begin() + 8), head);
        EXPECT_TRUE(std::equal(head.begin(), head.end(), &blocks[0][kPayload]));
        EXPECT_TRUE(
            std::equal(original.begin() + 8, original.begin() + 480, &blocks[0][kPayload + 8]));

        // The one-byte chunk is scrambled padded with zeros, in a copy.
        const uint8_t padded[8] = {original[480]};
        const std::vector<uint8_t> tail = scrambledCopy(padded);
        EXPECT_EQ(source[480], original[480]);
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), &blocks[1][kPayload]));
        for (size_t i = kPayload + 8; i < kCheckHigh; ++i)
            ASSERT_EQ(blocks[1][i], 0);
    }
}

TEST_F(CommandTest, FlashLastChunkUnderEightBytes) {
    const std::vector<uint8_t> original = patternBytes(480 + 5);
    std::vector<uint8_t> source = original;
    EXPECT_EQ(deviceOperations().flashPrg(0xC000, source.data(), 485), 2 * kBlockSize);
    // Scrambling works on whole 8-byte blocks; done in place here it would run three bytes past
    // the end of the 485-byte buffer.
    EXPECT_TRUE(std::equal(original.begin() + 480, original.end(), source.begin() + 480))
        << "the caller's buffer is left unchanged for a chunk under 8 bytes";
    uint8_t padded[8] = {};
    std::memcpy(padded, &original[480], 5);
    const auto blocks = received();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(littleEndian32(&blocks[1][kLength]), 5u);
    const std::vector<uint8_t> tail = scrambledCopy(padded);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), &blocks[1][kPayload]));
}

TEST_F(CommandTest, FlashChunkAddressWrapsAt16Bits) {
    // The second chunk would start at 0xFF00 + 0x1E0 = 0x100E0, which wraps to 0x00E0.
    std::vector<uint8_t> source = patternBytes(960);
    EXPECT_EQ(deviceOperations().flashChr(0xFF00, source.data(), 960), 2 * kBlockSize);
    const auto blocks = received();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(littleEndian32(&blocks[0][kAddress]), 0xFF00u);
    EXPECT_EQ(littleEndian32(&blocks[1][kAddress]), (0xFF00u + 480) & 0xFFFF);
}

TEST_F(CommandTest, FlashCountZeroSendsAnEmptyBatch) {
    std::vector<uint8_t> source = patternBytes(16);
    // The open block from SetUp is still there, so the empty file below is the work of the
    // zero-count call.
    ASSERT_FALSE(device.commandFile().empty());
    EXPECT_EQ(deviceOperations().flashPrg(0x8000, source.data(), 0), 0u);
    EXPECT_TRUE(device.commandFile().empty());
    EXPECT_EQ(source, patternBytes(16));
}

TEST_F(CommandTest, SameRangeFlashedTwiceIsScrambledTwice) {
    const std::vector<uint8_t> original = patternBytes(480);
    std::vector<uint8_t> source = original;
    deviceOperations().flashPrg(0x8000, source.data(), 480);
    deviceOperations().flashPrg(0x8000, source.data(), 480);
    // The first call leaves its scrambled head in source and the second scrambles that again. A
    // caller that wants the same payload twice has to pass a fresh copy of the data.
    const std::vector<uint8_t> twice = scrambledCopy(scrambledCopy(original.data()).data());
    EXPECT_TRUE(std::equal(twice.begin(), twice.end(), &received()[0][kPayload]));
}

TEST_F(CommandTest, EachBatchReplacesTheLast) {
    const int32_t addresses[8] = {0x8000, 0x8001, 0x8002, 0x8003, 0x8004, 0x8005, 0x8006, 0x8007};
    const int32_t values[8] = {};
    // The longer batch comes first: if the file were overwritten without being truncated, it would
    // still be eight blocks long after the single open block.
    EXPECT_EQ(deviceOperations().writeCpuPairs(addresses, values, 8), 8 * kBlockSize);
    EXPECT_EQ(device.commandFile().size(), 8 * kBlockSize);
    EXPECT_EQ(openDevice(1), kBlockSize);
    EXPECT_EQ(device.commandFile().size(), kBlockSize);
}

TEST_F(CommandTest, WriterStampsMarkAndCheckInPlace) {
    std::vector<uint8_t> blocks(2 * kBlockSize, 0);
    // Different bytes in the two blocks give them different contents to check, so a check computed
    // once for the batch would not pass for both.
    blocks[1] = 0x0E;
    blocks[kBlockSize + 2] = 0x77;
    EXPECT_EQ(writeCommandBlocks(blocks.data(), 2 * kBlockSize), 2 * kBlockSize);
    // Comparing the file with the caller's own buffer shows that the mark and check were written
    // into that buffer, not into a copy.
    EXPECT_EQ(device.commandFile(), blocks);
    EXPECT_EQ(received().size(), 2u);
    EXPECT_EQ(blocks[kBlockSize], 'Z');

    EXPECT_EQ(writeCommandBlocks(blocks.data(), 0), 0u);
    EXPECT_TRUE(device.commandFile().empty());
}

// ---- failures scripted below the system calls -------------------------------

TEST_F(CommandTest, RejectedOpenSendsNoBlock) {
    ScriptedSystem system;
    system.rejectCreate = true;
    const int32_t addresses[] = {0x8000};
    const int32_t values[] = {1};
    uint8_t data[480] = {};
    EXPECT_EQ(openDevice(0), 0u);
    EXPECT_EQ(sendFlashConfig(1, 2, 3, 4), 0u);
    EXPECT_EQ(deviceOperations().writeCpuPairs(addresses, values, 1), 0u);
    EXPECT_EQ(deviceOperations().flashPrg(0x8000, data, 480), 0u);
    EXPECT_EQ(system.writes, 0);
    // Nothing was opened, so there is no handle to close.
    EXPECT_EQ(system.closes, 0);
}

TEST_F(CommandTest, FailedWriteGivesZeroAndCloses) {
    ScriptedSystem system;
    system.rejectWrite = true;
    EXPECT_EQ(openDevice(0), 0u);
    EXPECT_EQ(sendFlashConfig(1, 2, 3, 4), 0u);
    EXPECT_EQ(system.writes, 2);
    // Two calls, two failed writes, two closes: the handle is released on the failure path too.
    EXPECT_EQ(system.closes, 2);
}

// A batch the device took only in part lost commands: a bank switch or a
// flash chunk missing while the job goes on would make a wrong dump or flash.
TEST_F(CommandTest, BatchTakenOnlyInPartGivesZero) {
    ScriptedSystem system;
    // One block fits the limit and two do not: the 1024-byte batches must give 0, not the 512
    // bytes taken, while the single block below gives its full 512.
    system.writeLimit = 512;
    const int32_t addresses[] = {0x8000, 0xA000};
    const int32_t values[] = {1, 2};
    uint8_t data[960] = {};
    EXPECT_EQ(deviceOperations().writeCpuPairs(addresses, values, 2), 0u);
    EXPECT_EQ(deviceOperations().flashPrg(0x8000, data, 960), 0u);
    EXPECT_EQ(deviceOperations().writeCpuPairs(addresses, values, 1), 512u);
    EXPECT_EQ(system.closes, system.writes);
}

TEST_F(CommandTest, ReadersReadTheDataFileAtTheBusAddress) {
    uint8_t cpu[8192];
    uint8_t ppu[1];
    // The bus address serves as the offset in the data file: 8192 bytes from 0xE000 end exactly at
    // 0xFFFF. The PPU read below starts at an odd address and takes one byte, so neither alignment
    // nor a minimum size is needed.
    EXPECT_EQ(deviceOperations().readCpu(0xE000, cpu, 8192), 8192u);
    EXPECT_EQ(cpu[0], patternByte(0xE000));
    EXPECT_EQ(cpu[8191], patternByte(0xFFFF));
    EXPECT_EQ(deviceOperations().readPpu(0x1FF3, ppu, 1), 1u);
    EXPECT_EQ(ppu[0], patternByte(0x1FF3));
}

} // namespace
