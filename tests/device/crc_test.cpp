// SPDX-License-Identifier: GPL-3.0-or-later
// The two checksums: CRC-16/XMODEM of command blocks and the CRC-32 of
// cartridge data.
#include "device/device.h"
#include "records/crc32.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#ifdef NORVO_HAVE_ZLIB
#include <zlib.h>
#endif

namespace {

// Pins both checksums to known answers: the nine ASCII digits give the check value of each
// algorithm, and single bytes and empty input cover the edges. Where the build has zlib, its
// CRC-32 is a second reference over pseudo-random data of several lengths.
const uint8_t kCheckInput[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};

TEST(Crc16, XmodemCheckValue) {
    EXPECT_EQ(crc16(kCheckInput, sizeof kCheckInput), 0x31C3);
}

TEST(Crc16, SingleBytesGiveTheTableEntries) {
    // From a zero starting value the CRC of one byte is its table entry, so byte 1 gives the
    // polynomial 0x1021, which is 4129.
    const uint16_t firstEntries[] = {0, 4129, 8258, 12387};
    for (uint8_t b = 0; b < 4; ++b)
        EXPECT_EQ(crc16(&b, 1), firstEntries[b]);
    const uint8_t last = 0xFF;
    EXPECT_EQ(crc16(&last, 1), 0x1EF0);
}

TEST(Crc16, EmptyIsZero) {
    EXPECT_EQ(crc16(kCheckInput, 0), 0);
}

TEST(Crc32, CheckValueAndEmpty) {
    EXPECT_EQ(crc32(kCheckInput, sizeof kCheckInput), 0xCBF43926u);
    EXPECT_EQ(crc32(kCheckInput, 0), 0u);
    EXPECT_EQ(crc32(nullptr, 0), 0u);
}

#ifdef NORVO_HAVE_ZLIB
TEST(Crc32, MatchesZlib) {
    // The fixed seed makes a mismatch repeatable.
    std::mt19937 random(20240601);
    std::vector<uint8_t> data(70000);
    for (uint8_t& b : data)
        b = static_cast<uint8_t>(random());
    for (size_t length : {size_t{1}, size_t{7}, size_t{8192}, size_t{16384 + 3}, data.size()}) {
        SCOPED_TRACE(length);
        // The three-argument overload is zlib's.
        EXPECT_EQ(crc32(data.data(), length), ::crc32(0L, data.data(), static_cast<uInt>(length)));
    }
}
#else
TEST(Crc32, MatchesZlib) {
    GTEST_SKIP() << "zlib reference not available in this build";
}
#endif

} // namespace
