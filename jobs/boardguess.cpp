// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/boardguess.h"

#include "records/crc32.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {
constexpr uint32_t kBank = 8192;
constexpr uint32_t kChrBlock = 1024;
// The PRG sizes an iNES header and the settings take: 8 KiB to 4 MiB.
constexpr uint32_t kSmallestPrg = 8192;
constexpr uint32_t kLargestPrg = 4u << 20;

bool oneValue(const uint8_t* bank) {
    return std::all_of(bank, bank + kBank, [bank](uint8_t b) { return b == bank[0]; });
}

bool powerOfTwo(uint32_t size) {
    return size != 0 && (size & (size - 1)) == 0;
}
} // namespace

uint32_t fittingPrgSize(const uint8_t* reading, uint32_t bytes, uint32_t lastBankCrc) {
    std::set<uint32_t> seen;
    uint32_t fitting = 0;
    for (uint32_t at = 0; at + kBank <= bytes && at + kBank <= kLargestPrg; at += kBank) {
        const uint8_t* bank = reading + at;
        const uint32_t crc = crc32(bank, kBank);
        const uint32_t size = at + kBank;
        if (!oneValue(bank) && !seen.insert(crc).second) break;
        if (crc == lastBankCrc && powerOfTwo(size) && size >= kSmallestPrg) fitting = size;
    }
    return fitting;
}

int64_t repeatingChrSize(const uint8_t* reading, uint32_t bytes) {
    // CHR banks are as small as 1 KiB: a script that banks another board
    // shows some of them twice, out of order.
    // CHR RAM as it powers on: one byte value throughout.
    if (bytes >= kBank &&
        std::all_of(reading, reading + bytes, [reading](uint8_t b) { return b == reading[0]; }))
        return 0;
    std::set<uint32_t> seen;
    for (uint32_t size = kChrBlock; size <= bytes; size += kChrBlock) {
        const uint8_t* block = reading + size - kChrBlock;
        if (!seen.insert(crc32(block, kChrBlock)).second) return -1;
        if (size % kBank != 0 || !powerOfTwo(size)) continue;
        bool repeats = true;
        for (uint32_t at = size; at < bytes && repeats; at += size)
            repeats = std::memcmp(reading, reading + at, std::min(size, bytes - at)) == 0;
        if (repeats) return size;
    }
    return -1;
}

bool oneByteValue(const uint8_t* bank) {
    return oneValue(bank);
}

void BoardGuesser::note(uint32_t mapper, const uint8_t* reading, uint32_t bytes,
                        uint32_t lastBankCrc, bool saveArea) {
    const uint32_t size = fittingPrgSize(reading, bytes, lastBankCrc);
    if (size == 0) return;
    const Candidate candidate{mapper, size, crc32(reading, size), saveArea};
    // Stable order: a later trial goes after every earlier one of its size.
    const auto at = std::find_if(ranked.begin(), ranked.end(),
                                 [size](const Candidate& c) { return c.prgSize < size; });
    ranked.insert(at, candidate);
}
