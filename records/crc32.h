// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// Standard CRC-32 (IEEE 802.3, as zlib computes it); a length of 0 gives 0.
uint32_t crc32(const uint8_t* data, size_t length);

// The CRC-32 of the bytes before `data`, `previous`, carried on over `data`:
// the checksum of a whole is that of its parts in order, starting from 0.
uint32_t crc32Extend(uint32_t previous, const uint8_t* data, size_t length);
