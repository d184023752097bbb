// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogued.h"

#include "records/crc32.h"

#include <array>

namespace {

constexpr uint32_t kNromPrg = 32768;
constexpr uint32_t kNromChr = 8192;
constexpr uint32_t kLastBank = 8192;
constexpr uint32_t kReflectedPolynomial = 0xEDB88320;
constexpr uint32_t kCrcInvert = 0xFFFFFFFF;
constexpr size_t kForcedBytes = 4;

std::array<uint32_t, 256> crcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? kReflectedPolynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

} // namespace

void forceCrc32(uint8_t* data, size_t length, uint32_t target) {
    static const std::array<uint32_t, 256> table = crcTable();
    // In the reflected CRC every table entry has a different top byte, so the
    // wanted final register names, step by step backwards, the table index
    // each of the last four bytes must produce.
    std::array<uint8_t, 256> byTopByte{};
    for (uint32_t n = 0; n < 256; ++n)
        byTopByte[table[n] >> 24] = uint8_t(n);
    std::array<uint8_t, kForcedBytes> index{};
    uint32_t state = target ^ kCrcInvert;
    for (size_t k = kForcedBytes; k-- > 0;) {
        index[k] = byTopByte[state >> 24];
        state = (state ^ table[index[k]]) << 8;
    }
    uint32_t forward = kCrcInvert;
    for (size_t i = 0; i + kForcedBytes < length; ++i)
        forward = table[(forward ^ data[i]) & 0xFF] ^ (forward >> 8);
    for (size_t k = 0; k < kForcedBytes; ++k) {
        data[length - kForcedBytes + k] = uint8_t((forward ^ index[k]) & 0xFF);
        forward = table[index[k]] ^ (forward >> 8);
    }
}

CataloguedCart makeCataloguedNrom() {
    CataloguedCart cart;
    for (unsigned i = 0; i < kRomTableSize && !cart.found; ++i) {
        const RomRow& row = kRomTable[i];
        if (row.lastBankCrc == 0 || row.prgSize != kNromPrg || row.chrSize != kNromChr) continue;
        CartridgeInfo info{};
        // The first row with this checksum answers, with its release's settings.
        if (lookupCartridge(row.lastBankCrc, &info) == 0 || info.mapper != 0 ||
            info.prgSize != kNromPrg || info.chrSize != kNromChr || info.name == nullptr)
            continue;
        cart.found = true;
        cart.info = info;
        cart.lastBankCrc = row.lastBankCrc;
    }
    if (!cart.found) return cart;

    cart.image.assign(16 + kNromPrg + kNromChr, 0);
    const uint8_t header[] = {'N', 'E', 'S', 0x1A, kNromPrg / 16384, kNromChr / 8192};
    std::copy(std::begin(header), std::end(header), cart.image.begin());
    uint32_t seed = 12345;
    for (size_t i = 16; i < cart.image.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        cart.image[i] = uint8_t(seed >> 16);
    }
    uint8_t* lastBank = cart.image.data() + 16 + kNromPrg - kLastBank;
    forceCrc32(lastBank, kLastBank, cart.lastBankCrc);
    if (crc32(lastBank, kLastBank) != cart.lastBankCrc) cart.found = false;
    return cart;
}
