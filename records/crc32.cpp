// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/crc32.h"

#include <array>

namespace {

// IEEE 802.3 polynomial, bit-reversed for the least-significant-bit-first form.
constexpr uint32_t kCrc32Polynomial = 0xEDB88320;
constexpr uint32_t kCrc32Initial = 0xFFFFFFFF;
constexpr uint32_t kCrc32FinalXor = 0xFFFFFFFF;
constexpr int kBitsPerByte = 8;
constexpr uint32_t kByteMask = 0xFF;
constexpr size_t kTableEntries = 256;

// Eight bytes are folded in per step: table k gives the effect of a byte
// that still has k bytes after it in the step.
constexpr size_t kSliceBytes = 8;

using Crc32Tables = std::array<std::array<uint32_t, kTableEntries>, kSliceBytes>;

constexpr Crc32Tables makeCrc32Tables() {
    Crc32Tables tables{};
    for (uint32_t i = 0; i < kTableEntries; ++i) {
        uint32_t crc = i;
        for (int bit = 0; bit < kBitsPerByte; ++bit)
            crc = (crc & 1) != 0 ? (crc >> 1) ^ kCrc32Polynomial : crc >> 1;
        tables[0][i] = crc;
    }
    for (size_t k = 1; k < kSliceBytes; ++k)
        for (size_t i = 0; i < kTableEntries; ++i) {
            const uint32_t before = tables[k - 1][i];
            tables[k][i] = (before >> kBitsPerByte) ^ tables[0][before & kByteMask];
        }
    return tables;
}

constexpr Crc32Tables kCrc32Tables = makeCrc32Tables();

constexpr uint32_t stepByte(uint32_t crc, uint8_t byte) {
    return (crc >> kBitsPerByte) ^ kCrc32Tables[0][(crc ^ byte) & kByteMask];
}

// The register after `length` bytes of `text`, a byte at a time: the
// reference the tables are checked against while compiling.
constexpr uint32_t bytewiseRegister(const char* text, size_t length) {
    uint32_t crc = kCrc32Initial;
    for (size_t i = 0; i < length; ++i)
        crc = stepByte(crc, static_cast<uint8_t>(text[i]));
    return crc;
}

// The same eight bytes folded in one step through the sliced tables.
constexpr uint32_t slicedRegister(const char* text) {
    uint32_t low = kCrc32Initial;
    uint32_t high = 0;
    for (size_t i = 0; i < 4; ++i) {
        low ^= static_cast<uint32_t>(static_cast<uint8_t>(text[i])) << (kBitsPerByte * i);
        high |= static_cast<uint32_t>(static_cast<uint8_t>(text[4 + i])) << (kBitsPerByte * i);
    }
    return kCrc32Tables[7][low & kByteMask] ^ kCrc32Tables[6][(low >> 8) & kByteMask] ^
           kCrc32Tables[5][(low >> 16) & kByteMask] ^ kCrc32Tables[4][low >> 24] ^
           kCrc32Tables[3][high & kByteMask] ^ kCrc32Tables[2][(high >> 8) & kByteMask] ^
           kCrc32Tables[1][(high >> 16) & kByteMask] ^ kCrc32Tables[0][high >> 24];
}

// The standard check value, and one sliced step equal to eight single ones.
static_assert((bytewiseRegister("123456789", 9) ^ kCrc32FinalXor) == 0xCBF43926, "CRC-32 table");
static_assert(slicedRegister("\x01\x23\x45\x67\x89\xAB\xCD\xEF") ==
                  bytewiseRegister("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8),
              "CRC-32 sliced tables");

inline uint32_t littleEndian32(const uint8_t* at) {
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

uint32_t updateRegister(uint32_t crc, const uint8_t* data, size_t length) {
    const auto& t = kCrc32Tables;
    while (length >= kSliceBytes) {
        const uint32_t low = crc ^ littleEndian32(data);
        const uint32_t high = littleEndian32(data + 4);
        crc = t[7][low & kByteMask] ^ t[6][(low >> 8) & kByteMask] ^ t[5][(low >> 16) & kByteMask] ^
              t[4][low >> 24] ^ t[3][high & kByteMask] ^ t[2][(high >> 8) & kByteMask] ^
              t[1][(high >> 16) & kByteMask] ^ t[0][high >> 24];
        data += kSliceBytes;
        length -= kSliceBytes;
    }
    for (size_t i = 0; i < length; ++i)
        crc = stepByte(crc, data[i]);
    return crc;
}

} // namespace

uint32_t crc32(const uint8_t* data, size_t length) {
    return crc32Extend(0, data, length);
}

uint32_t crc32Extend(uint32_t previous, const uint8_t* data, size_t length) {
    if (length == 0) return previous;
    return updateRegister(previous ^ kCrc32FinalXor, data, length) ^ kCrc32FinalXor;
}
