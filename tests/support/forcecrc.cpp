// SPDX-License-Identifier: GPL-3.0-or-later
#include "forcecrc.h"

#include "records/crc32.h"

#include <array>

namespace {
constexpr size_t kPatchBits = 32;
constexpr size_t kBusSize = 65536;
constexpr size_t kLastBankOffset = 0xE000;
constexpr size_t kLastBankSize = 8192;
constexpr size_t kPatchOffsetInBank = 16;

void writePatch(std::vector<uint8_t>& data, size_t position, uint32_t bits) {
    for (size_t i = 0; i < 4; ++i)
        data[position + i] = static_cast<uint8_t>(bits >> (8 * i));
}
} // namespace

void forceCrc32(std::vector<uint8_t>& data, size_t position, uint32_t target) {
    writePatch(data, position, 0);
    const uint32_t base = crc32(data.data(), data.size());

    // Column j: how setting patch bit j changes the CRC.
    std::array<uint32_t, kPatchBits> columns{};
    for (size_t j = 0; j < kPatchBits; ++j) {
        writePatch(data, position, uint32_t{1} << j);
        columns[j] = crc32(data.data(), data.size()) ^ base;
    }

    // Gauss-Jordan elimination over GF(2): each column carries, in `combo`,
    // the patch bits whose effects it sums.
    std::array<uint32_t, kPatchBits> combo{};
    for (size_t j = 0; j < kPatchBits; ++j)
        combo[j] = uint32_t{1} << j;
    for (size_t bit = 0; bit < kPatchBits; ++bit) {
        size_t pivot = bit;
        while (pivot < kPatchBits && !((columns[pivot] >> bit) & 1))
            ++pivot;
        if (pivot == kPatchBits) continue;
        std::swap(columns[bit], columns[pivot]);
        std::swap(combo[bit], combo[pivot]);
        for (size_t j = 0; j < kPatchBits; ++j) {
            if (j != bit && ((columns[j] >> bit) & 1)) {
                columns[j] ^= columns[bit];
                combo[j] ^= combo[bit];
            }
        }
    }
    const uint32_t wanted = target ^ base;
    uint32_t patch = 0;
    for (size_t bit = 0; bit < kPatchBits; ++bit)
        if ((wanted >> bit) & 1) patch ^= combo[bit];
    writePatch(data, position, patch);
}

std::vector<uint8_t> busWithLastBank(uint32_t lastBankCrc) {
    std::vector<uint8_t> bus(kBusSize);
    for (size_t i = 0; i < bus.size(); ++i)
        bus[i] = static_cast<uint8_t>(i * 31 + 7);
    std::vector<uint8_t> bank(bus.begin() + kLastBankOffset,
                              bus.begin() + kLastBankOffset + kLastBankSize);
    forceCrc32(bank, kPatchOffsetInBank, lastBankCrc);
    std::copy(bank.begin(), bank.end(), bus.begin() + kLastBankOffset);
    return bus;
}
