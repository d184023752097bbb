// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads back the command blocks a folder device received, independently of
// the device link's own code.
#include <cstddef>
#include <cstdint>
#include <vector>

struct DecodedBlock {
    int group;
    int opcode;
    uint32_t address;
    uint32_t length;
    std::vector<uint8_t> payload;
};

inline std::vector<DecodedBlock> decodeBatch(const std::vector<uint8_t>& batch) {
    std::vector<DecodedBlock> blocks;
    for (size_t at = 0; at + 512 <= batch.size(); at += 512) {
        const uint8_t* b = batch.data() + at;
        auto le32 = [b](int o) {
            return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 |
                   uint32_t(b[o + 3]) << 24;
        };
        blocks.push_back({b[1], b[2], le32(4), le32(8), std::vector<uint8_t>(b + 12, b + 492)});
    }
    return blocks;
}

constexpr int kOpOpen = 0x01;
constexpr int kOpCpuWrite = 0x05;
constexpr int kOpFlashConfig = 0x0B;
