// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/decipher.h"

#include <nettle/blowfish.h>

#include <algorithm>

namespace zsim {

struct PayloadDecipher::State {
    blowfish_ctx ctx;
};

PayloadDecipher::PayloadDecipher() : state_(std::make_unique<State>()) {
    const uint8_t zero[kSessionKeyBytes] = {};
    setKey(zero);
}

PayloadDecipher::~PayloadDecipher() = default;

void PayloadDecipher::setKey(const uint8_t key[kSessionKeyBytes]) {
    // A weak key only matters for the cipher's strength; the schedule is
    // complete either way and the host does not avoid such keys.
    (void)blowfish_set_key(&state_->ctx, kSessionKeyBytes, key);
}

void PayloadDecipher::decipher(uint8_t block[8]) const {
    // The library reads each half most significant byte first; the host
    // sends them little-endian.
    std::reverse(block, block + 4);
    std::reverse(block + 4, block + 8);
    blowfish_decrypt(&state_->ctx, 8, block, block);
    std::reverse(block, block + 4);
    std::reverse(block + 4, block + 8);
}

} // namespace zsim
