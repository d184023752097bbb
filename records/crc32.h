// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// Standard CRC-32 (IEEE 802.3, as zlib computes it); a length of 0 gives 0.
uint32_t crc32(const uint8_t* data, size_t length);
