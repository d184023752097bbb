// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/crc32.h"

#include <array>

namespace {

// IEEE 802.3 polynomial, bit-reversed for the least-significant-bit-first form.
constexpr uint32_t kCrc32Polynomial = 0xEDB88320;
constexpr uint32_t kCrc32Initial = 0xFFFFFFFF;
constexpr uint32_t kCrc32FinalXor = 0xFFFFFFFF;

constexpr std::array<uint32_t, 256> makeCrc32Table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? (crc >> 1) ^ kCrc32Polynomial : crc >> 1;
        table[i] = crc;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrc32Table = makeCrc32Table();

} // namespace

uint32_t crc32(const uint8_t* data, size_t length) {
    uint32_t crc = kCrc32Initial;
    for (size_t i = 0; i < length; ++i)
        crc = (crc >> 8) ^ kCrc32Table[(crc ^ data[i]) & 0xFF];
    return crc ^ kCrc32FinalXor;
}
