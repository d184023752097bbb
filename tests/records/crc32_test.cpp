// SPDX-License-Identifier: GPL-3.0-or-later
// The CRC-32 of cartridge data against known values and a plain bitwise
// reference: the catalogue's checksums are fixed data, so every length,
// start and split must give the same value.
#include "records/crc32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The definition itself, one bit at a time, with no tables.
uint32_t bitwiseCrc32(const uint8_t* data, size_t length) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return length == 0 ? 0 : crc ^ 0xFFFFFFFF;
}

std::vector<uint8_t> randomBytes(size_t n, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(n);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

struct KnownValue {
    std::string input;
    uint32_t crc;
};

TEST(Crc32, KnownValues) {
    const KnownValue kKnown[] = {
        {"", 0},
        {"a", 0xE8B7BE43},
        {"abc", 0x352441C2},
        {"123456789", 0xCBF43926},
        {"message digest", 0x20159D7F},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339},
        {std::string(32, '\0'), 0x190A55AD},
        {std::string(32, '\xFF'), 0xFF6CAB0B},
    };
    for (const KnownValue& k : kKnown) {
        SCOPED_TRACE(k.input.size());
        EXPECT_EQ(crc32(reinterpret_cast<const uint8_t*>(k.input.data()), k.input.size()), k.crc);
    }
    EXPECT_EQ(crc32(nullptr, 0), 0u);
}

// Every length around the eight-byte steps, from every start within a step:
// the head and tail a sliced loop handles apart are where it goes wrong.
TEST(Crc32, EveryShortLengthAndStartMatchesTheBitwiseReference) {
    const std::vector<uint8_t> data = randomBytes(96, 7);
    for (size_t start = 0; start < 16; ++start)
        for (size_t length = 0; start + length <= 86; ++length)
            ASSERT_EQ(crc32(data.data() + start, length), bitwiseCrc32(data.data() + start, length))
                << "start " << start << ", length " << length;
}

// A whole dump's worth, where every byte value meets every table position.
TEST(Crc32, LargeBufferMatchesTheBitwiseReference) {
    const std::vector<uint8_t> data = randomBytes(768 * 1024 + 5, 11);
    EXPECT_EQ(crc32(data.data(), data.size()), bitwiseCrc32(data.data(), data.size()));
    EXPECT_EQ(crc32(data.data() + 3, 8192), bitwiseCrc32(data.data() + 3, 8192));
}

TEST(Crc32, PartsCarriedOnEqualOneCall) {
    const std::vector<uint8_t> data = randomBytes(5000, 13);
    const uint32_t whole = crc32(data.data(), data.size());
    std::mt19937 random(17);
    for (int trial = 0; trial < 50; ++trial) {
        uint32_t crc = 0;
        size_t at = 0;
        while (at < data.size()) {
            // Empty parts, single bytes and parts longer than a step.
            const size_t part = std::min<size_t>(random() % 40, data.size() - at);
            crc = crc32Extend(crc, data.data() + at, part);
            at += part;
        }
        ASSERT_EQ(crc, whole) << "trial " << trial;
    }
    EXPECT_EQ(crc32Extend(whole, data.data(), 0), whole);
    EXPECT_EQ(crc32Extend(0, nullptr, 0), 0u);
}

} // namespace
