// SPDX-License-Identifier: GPL-3.0-or-later
// The Blowfish block cipher (Schneier, 1993): key schedule and encipherment of
// one 64-bit block held as two 32-bit halves.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kBlowfishRounds = 16;
constexpr int kBlowfishSBoxes = 4;
constexpr int kBlowfishSBoxSize = 256;

extern const uint32_t kBlowfishInitialP[kBlowfishRounds + 2];
extern const uint32_t kBlowfishInitialS[kBlowfishSBoxes][kBlowfishSBoxSize];

struct BlowfishState {
    uint32_t p[kBlowfishRounds + 2];
    uint32_t s[kBlowfishSBoxes][kBlowfishSBoxSize];
};

// Key bytes are taken most significant first and repeat cyclically over the
// 18 words of the P-array; keyLength must be at least 1.
void blowfishSetKey(BlowfishState& state, const uint8_t* key, size_t keyLength);
void blowfishEncipher(const BlowfishState& state, uint32_t& left, uint32_t& right);
