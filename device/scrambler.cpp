// SPDX-License-Identifier: GPL-3.0-or-later
// The flash payload scrambler: one Blowfish state for the process, keyed per
// flash job with the device's session key.
#include "device/blowfish.h"
#include "device/device.h"
#include "device/protocol.h"

namespace {

BlowfishState state;

constexpr uint32_t kCipherBlock = 8;

// The device takes each half of a cipher block little-endian.
uint32_t loadLittleEndian(const uint8_t* at) {
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

void storeLittleEndian(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

void setScrambleKey(const uint8_t key[8]) {
    blowfishSetKey(state, key, protocol::kScrambleKeySize);
}

void scramble(uint8_t* data, uint32_t length) {
    if (data == nullptr) return;
    for (uint64_t at = 0; at < length; at += kCipherBlock) {
        uint32_t left = loadLittleEndian(data + at);
        uint32_t right = loadLittleEndian(data + at + 4);
        blowfishEncipher(state, left, right);
        storeLittleEndian(data + at, left);
        storeLittleEndian(data + at + 4, right);
    }
}
