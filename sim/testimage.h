// SPDX-License-Identifier: GPL-3.0-or-later
// Generated cartridge images for tests: pseudo-random contents in which every
// 1 KiB chunk starts with its own offset, so a wrong bank names itself.
#pragma once

#include "sim/cartimage.h"

#include <cstdint>
#include <vector>

namespace zsim {

constexpr uint32_t kMarkerChunk = 1024;

struct TestImageOptions {
    uint32_t seed = 1;
    bool battery = false;
    bool vertical = false;
};

// The chunk at ROM offset o (PRG from 0, CHR from prgBytes on, header not
// counted) begins with o as a 32-bit little-endian value; the other bytes
// are pseudo-random. chrBytes 0 gives a CHR RAM image.
CartImage makeTestCart(int mapper, uint32_t prgBytes, uint32_t chrBytes,
                       const TestImageOptions& options = {});
// The same as a complete .nes file.
std::vector<uint8_t> makeTestImage(int mapper, uint32_t prgBytes, uint32_t chrBytes,
                                   const TestImageOptions& options = {});

// The marker at the start of a chunk as read back from the bus.
uint32_t chunkMarker(const uint8_t* chunk);

} // namespace zsim
