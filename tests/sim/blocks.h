// SPDX-License-Identifier: GPL-3.0-or-later
// Building command blocks the way a host does, for feeding the device.
#pragma once

#include "sim/protocol.h"

#include <array>
#include <cstdint>
#include <vector>

namespace simtest {

using RawBlock = std::array<uint8_t, zsim::kBlockBytes>;

// The length field is written as given and never derived from the payload, so a test can claim 481
// bytes while passing three. Whatever is not passed stays zero.
inline RawBlock makeBlock(uint8_t group, uint8_t op, uint32_t addr = 0, uint32_t len = 0,
                          std::vector<uint8_t> payload = {}, uint8_t flag = 0) {
    RawBlock b{};
    b[zsim::kMarkAt] = zsim::kBlockMark;
    b[zsim::kGroupAt] = group;
    b[zsim::kOpcodeAt] = op;
    b[zsim::kFlagAt] = flag;
    for (int i = 0; i < 4; ++i) {
        b[zsim::kAddressAt + i] = static_cast<uint8_t>(addr >> (8 * i));
        b[zsim::kLengthAt + i] = static_cast<uint8_t>(len >> (8 * i));
    }
    // A payload longer than kPayloadBytes is cut off without an error.
    for (size_t i = 0; i < payload.size() && i < zsim::kPayloadBytes; ++i)
        b[zsim::kPayloadAt + i] = payload[i];
    // The check goes in last because it covers the bytes filled in above; a byte changed later
    // leaves it stale.
    const uint16_t crc = zsim::crc16(b.data(), zsim::kCheckedBytes);
    // High byte first, unlike the address and length: 0xEE21 is stored as EE, 21.
    b[zsim::kCheckAt] = static_cast<uint8_t>(crc >> 8);
    b[zsim::kCheckAt + 1] = static_cast<uint8_t>(crc);
    return b;
}

inline RawBlock cartWrite(uint8_t op, uint16_t addr, uint8_t value) {
    return makeBlock(zsim::kGroupCartridge, op, addr, 1, {value});
}

inline std::vector<uint8_t> batch(std::initializer_list<RawBlock> blocks) {
    std::vector<uint8_t> out;
    for (const RawBlock& b : blocks)
        out.insert(out.end(), b.begin(), b.end());
    return out;
}

} // namespace simtest
