// SPDX-License-Identifier: GPL-3.0-or-later
// The payload scrambler: Blowfish against the published vectors and an
// independent implementation, and the little-endian halves of the device.
#include "support.h"

#include "device/blowfish.h"
#include "device/device.h"

#include <gtest/gtest.h>

#include <random>

#ifdef NORVO_HAVE_NETTLE
#include <nettle/blowfish.h>
#endif

using namespace testing_support;

namespace {

// Checks the cipher from the inside out: first the block function on 32-bit halves, then the
// byte-level scrambler built on it, then the payload that a flash call really sends. The block
// tests hold their key in a local BlowfishState, whereas scramble takes its key from state shared
// across calls. Every test that scrambles therefore calls setScrambleKey first, and an earlier
// test's key would otherwise stay in force. The last group follows the key from the device's
// session data through readSessionKey and setScrambleKey into the command file.
struct Vector {
    uint64_t key;
    // The high 32 bits are the left half and the low 32 bits the right half; cipher is packed the
    // same way.
    uint64_t plain;
    uint64_t cipher;
};

// Published test vectors of the cipher (8-byte keys, halves most significant
// byte first).
const Vector kVectors[] = {
    {0x0000000000000000, 0x0000000000000000, 0x4EF997456198DD78},
    {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0x51866FD5B85ECB8A},
    {0x3000000000000000, 0x1000000000000001, 0x7D856F9A613063F2},
    {0x1111111111111111, 0x1111111111111111, 0x2466DD878B963C9D},
    {0x0123456789ABCDEF, 0x1111111111111111, 0x61F9C3802281B096},
    {0x1111111111111111, 0x0123456789ABCDEF, 0x7D0CC630AFDA1EC7},
    {0xFEDCBA9876543210, 0x0123456789ABCDEF, 0x0ACEAB0FC6A0A28D},
};

// The shift falls from 56 to 0, so 0x0123456789ABCDEF gives out[0] = 0x01 and out[7] = 0xEF on a
// host of either byte order.
void bigEndianKey(uint64_t key, uint8_t out[8]) {
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<uint8_t>(key >> (56 - 8 * i));
}

TEST(Blowfish, PublishedVectors) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(::testing::Message() << std::hex << v.key << " " << v.plain);
        uint8_t key[8];
        bigEndianKey(v.key, key);
        BlowfishState state;
        blowfishSetKey(state, key, 8);
        uint32_t left = static_cast<uint32_t>(v.plain >> 32);
        uint32_t right = static_cast<uint32_t>(v.plain);
        blowfishEncipher(state, left, right);
        // Encipher has replaced both halves in place. The left one is widened before the shift,
        // because shifting a 32-bit value by 32 is undefined.
        EXPECT_EQ((uint64_t{left} << 32) | right, v.cipher);
    }
}

// The P array takes the first words of pi's fraction and the S boxes carry on where it ends. These
// three words pin the start of both tables; a wrong word further on is left to the vector tests.
TEST(Blowfish, InitialTablesArePi) {
    EXPECT_EQ(kBlowfishInitialP[0], 0x243F6A88u);
    EXPECT_EQ(kBlowfishInitialP[1], 0x85A308D3u);
    EXPECT_EQ(kBlowfishInitialS[0][0], 0xD1310BA6u);
}

// The device reads each half of a block little-endian: the scrambled bytes
// are the reference ciphertext of the block with each half reversed, with
// each half of the result reversed again.
TEST(Scramble, HalvesAreLittleEndian) {
    for (const Vector& v : kVectors) {
        uint8_t key[8];
        bigEndianKey(v.key, key);
        setScrambleKey(key);
        uint8_t block[8];
        // The lowest byte of each half goes first: plain 0x0123456789ABCDEF becomes 67 45 23 01 EF
        // CD AB 89.
        for (int i = 0; i < 4; ++i) {
            block[i] = static_cast<uint8_t>(v.plain >> (32 + 8 * i));
            block[4 + i] = static_cast<uint8_t>(v.plain >> (8 * i));
        }
        scramble(block, 8);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(block[i], static_cast<uint8_t>(v.cipher >> (32 + 8 * i)));
            EXPECT_EQ(block[4 + i], static_cast<uint8_t>(v.cipher >> (8 * i)));
        }
    }
}

TEST(Scramble, ByteZeroIsTheLeastSignificantByteOfTheLeftHalf) {
    const uint8_t key[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    setScrambleKey(key);
    uint8_t block[8] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
    scramble(block, 8);

    BlowfishState state;
    blowfishSetKey(state, key, 8);
    // Bytes 00 01 02 03 read little-endian give 0x03020100. Written as literals, the halves do not
    // depend on the shift arithmetic of the test above. The key bytes go to both sides in the same
    // order, so only the data halves are reordered.
    uint32_t left = 0x03020100;
    uint32_t right = 0x07060504;
    blowfishEncipher(state, left, right);
    EXPECT_EQ(block[0], left & 0xFF);
    EXPECT_EQ(block[3], left >> 24);
    EXPECT_EQ(block[4], right & 0xFF);
    EXPECT_EQ(block[7], right >> 24);
}

TEST(Scramble, LengthsRoundUpToWholeBlocks) {
    const uint8_t key[8] = {9, 8, 7, 6, 5, 4, 3, 2};
    setScrambleKey(key);
    const std::vector<uint8_t> original = patternBytes(32);
    // References made with whole-block lengths, against which the odd lengths below are compared.
    std::vector<uint8_t> firstBlock(original.begin(), original.begin() + 8);
    scramble(firstBlock.data(), 8);
    std::vector<uint8_t> twoBlocks(original.begin(), original.begin() + 16);
    scramble(twoBlocks.data(), 16);

    // changed is the length rounded up to a multiple of 8: 0 stays 0, 1 to 8 give 8, and 9 gives
    // 16. A caller's buffer must have room for the rounded length, as length 9 rewrites bytes up
    // to 15.
    struct {
        uint32_t length;
        size_t changed;
    } const cases[] = {{0, 0}, {1, 8}, {2, 8}, {3, 8}, {4, 8},
                       {5, 8}, {6, 8}, {7, 8}, {8, 8}, {9, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<uint8_t> data = original;
        scramble(data.data(), c.length);
        const std::vector<uint8_t>& reference = c.changed == 16 ? twoBlocks : firstBlock;
        for (size_t i = 0; i < c.changed; ++i)
            EXPECT_EQ(data[i], reference[i]) << i;
        // The rest of the 32 bytes must be untouched, which catches a scrambler that runs one
        // block too far.
        for (size_t i = c.changed; i < data.size(); ++i)
            EXPECT_EQ(data[i], original[i]) << i;
    }
}

// No chaining and no counter: a block's result depends on the key and its own 8 bytes, not on its
// position.
TEST(Scramble, BlocksAreIndependent) {
    const uint8_t key[8] = {1, 1, 2, 3, 5, 8, 13, 21};
    setScrambleKey(key);
    uint8_t two[16] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA,
                       0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    scramble(two, 16);
    EXPECT_TRUE(std::equal(two, two + 8, two + 8)) << "equal blocks give equal ciphertext";
}

#ifdef NORVO_HAVE_NETTLE
TEST(Blowfish, MatchesNettle) {
    // The fixed seed gives the same 200 keys and 800 blocks on every run, so a failure can be
    // repeated.
    std::mt19937 random(1993);
    for (int round = 0; round < 200; ++round) {
        uint8_t key[8];
        for (uint8_t& b : key)
            b = static_cast<uint8_t>(random());
        BlowfishState ours;
        blowfishSetKey(ours, key, 8);
        blowfish_ctx theirs;
        // nettle returns 0 for a weak key, which would end the test here.
        ASSERT_EQ(blowfish_set_key(&theirs, 8, key), 1);
        for (int block = 0; block < 4; ++block) {
            uint8_t plain[8];
            for (uint8_t& b : plain)
                b = static_cast<uint8_t>(random());
            uint8_t expected[8];
            blowfish_encrypt(&theirs, 8, expected, plain);
            // nettle works on bytes with the most significant first, so the first byte goes to the
            // top of the half. Widening to uint32_t keeps the shift by 24 out of an int's sign
            // bit.
            uint32_t left = uint32_t{plain[0]} << 24 | uint32_t{plain[1]} << 16 |
                            uint32_t{plain[2]} << 8 | plain[3];
            uint32_t right = uint32_t{plain[4]} << 24 | uint32_t{plain[5]} << 16 |
                             uint32_t{plain[6]} << 8 | plain[7];
            blowfishEncipher(ours, left, right);
            const uint32_t wantLeft = uint32_t{expected[0]} << 24 | uint32_t{expected[1]} << 16 |
                                      uint32_t{expected[2]} << 8 | expected[3];
            const uint32_t wantRight = uint32_t{expected[4]} << 24 | uint32_t{expected[5]} << 16 |
                                       uint32_t{expected[6]} << 8 | expected[7];
            ASSERT_EQ(left, wantLeft);
            ASSERT_EQ(right, wantRight);
        }
    }
}
#else
// Keeps the test's name in builds without nettle, where it shows as skipped instead of vanishing
// from the list.
TEST(Blowfish, MatchesNettle) {
    GTEST_SKIP() << "nettle reference not available in this build";
}
#endif

// ---- keyed from the device's session data ------------------------------------

class SessionScrambleTest : public ::testing::Test {
  protected:
    ScratchDir scratch;

    // What the device receives for one chunk after a flash job's keying.
    std::vector<uint8_t> flashWithSession(const std::vector<uint8_t>& session) {
        FakeDeviceDir device(scratch.sub("dev"));
        device.setSession(session);
        RootsOverride roots({device.root().string()});
        EXPECT_TRUE(findDevice());
        openDevice(0);
        uint8_t buffer[16] = {};
        EXPECT_TRUE(readSessionKey(buffer, 16));
        setScrambleKey(buffer);
        // Made afresh for each call because flashing scrambles the head of the caller's buffer. At
        // 480 bytes it fills exactly one chunk, so the command file returned holds a single block.
        std::vector<uint8_t> image = patternBytes(480);
        deviceOperations().flashPrg(0x8000, image.data(), 480);
        return device.commandFile();
    }
};

TEST_F(SessionScrambleTest, OnlyTheFirstEightSessionBytesKey) {
    std::vector<uint8_t> session = patternBytes(16);
    const auto first = flashWithSession(session);
    // Inverts the second half of the session data completely; the whole command file, its check
    // included, must still be identical.
    for (size_t i = 8; i < 16; ++i)
        session[i] ^= 0xFF;
    EXPECT_EQ(flashWithSession(session), first);

    // Blowfish ignores no key bits, unlike DES with its parity bits, so flipping the lowest bit of
    // one byte is enough to change the scrambled head.
    session[0] ^= 0x01;
    const auto other = flashWithSession(session);
    constexpr size_t kPayload = 12;
    EXPECT_FALSE(std::equal(first.begin() + kPayload, first.begin() + kPayload + 8,
                            other.begin() + kPayload));
    // Past the first 8 payload bytes the chunk travels in the clear, so offsets 20 to 491 of the
    // block match under both keys.
    EXPECT_TRUE(std::equal(first.begin() + kPayload + 8, first.begin() + kPayload + 480,
                           other.begin() + kPayload + 8));
}

} // namespace
