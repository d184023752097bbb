// SPDX-License-Identifier: GPL-3.0-or-later
// A payload enciphered as the host does it, for the tests that play the host.
#pragma once

#include <nettle/blowfish.h>

#include <algorithm>
#include <cstdint>

namespace simtest {

// Blowfish with each 4-byte half little-endian.
inline void scramble(const uint8_t key[8], uint8_t block[8]) {
    blowfish_ctx ctx;
    blowfish_set_key(&ctx, 8, key);
    std::reverse(block, block + 4);
    std::reverse(block + 4, block + 8);
    blowfish_encrypt(&ctx, 8, block, block);
    std::reverse(block, block + 4);
    std::reverse(block + 4, block + 8);
}

} // namespace simtest
