// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/blowfish.h"

#include <cstring>
#include <utility>

namespace {

uint32_t feistel(const BlowfishState& state, uint32_t x) {
    const uint32_t a = (x >> 24) & 0xFF;
    const uint32_t b = (x >> 16) & 0xFF;
    const uint32_t c = (x >> 8) & 0xFF;
    const uint32_t d = x & 0xFF;
    return ((state.s[0][a] + state.s[1][b]) ^ state.s[2][c]) + state.s[3][d];
}

} // namespace

void blowfishEncipher(const BlowfishState& state, uint32_t& left, uint32_t& right) {
    uint32_t l = left;
    uint32_t r = right;
    for (int i = 0; i < kBlowfishRounds; ++i) {
        l ^= state.p[i];
        r ^= feistel(state, l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= state.p[kBlowfishRounds];
    l ^= state.p[kBlowfishRounds + 1];
    left = l;
    right = r;
}

void blowfishSetKey(BlowfishState& state, const uint8_t* key, size_t keyLength) {
    std::memcpy(state.s, kBlowfishInitialS, sizeof state.s);
    size_t position = 0;
    for (int i = 0; i < kBlowfishRounds + 2; ++i) {
        uint32_t word = 0;
        for (int byte = 0; byte < 4; ++byte) {
            word = (word << 8) | key[position];
            position = (position + 1) % keyLength;
        }
        state.p[i] = kBlowfishInitialP[i] ^ word;
    }
    uint32_t l = 0;
    uint32_t r = 0;
    for (int i = 0; i < kBlowfishRounds + 2; i += 2) {
        blowfishEncipher(state, l, r);
        state.p[i] = l;
        state.p[i + 1] = r;
    }
    for (int box = 0; box < kBlowfishSBoxes; ++box) {
        for (int k = 0; k < kBlowfishSBoxSize; k += 2) {
            blowfishEncipher(state, l, r);
            state.s[box][k] = l;
            state.s[box][k + 1] = r;
        }
    }
}
