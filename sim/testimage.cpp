// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/testimage.h"

namespace zsim {

namespace {
// xorshift32: cheap, deterministic, never zero for a nonzero seed.
uint32_t next(uint32_t& s) {
    // Each step can be undone, so only 0 maps to 0. State 1 becomes 270369.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Uses the top byte of each number. The state is shared by reference, so CHR continues PRG's
// sequence instead of repeating it. A last chunk under four bytes gets no marker.
void fill(std::vector<uint8_t>& mem, uint32_t romBase, uint32_t& state) {
    for (size_t i = 0; i < mem.size(); ++i)
        mem[i] = static_cast<uint8_t>(next(state) >> 24);
    for (size_t c = 0; c + 4 <= mem.size(); c += kMarkerChunk) {
        const auto marker = static_cast<uint32_t>(romBase + c);
        for (int b = 0; b < 4; ++b)
            mem[c + b] = static_cast<uint8_t>(marker >> (8 * b));
    }
}
} // namespace

CartImage makeTestCart(int mapper, uint32_t prgBytes, uint32_t chrBytes,
                       const TestImageOptions& options) {
    CartImage img;
    img.mapper = mapper;
    img.battery = options.battery;
    img.vertical = options.vertical;
    img.prg.resize(prgBytes);
    img.chr.resize(chrBytes);
    // The multiplier is odd, so different seeds give different states; the one seed that lands on
    // 0 is moved to 1.
    uint32_t state = options.seed * 2654435761u + 0x9E3779B9u;
    if (state == 0) state = 1;
    fill(img.prg, 0, state);
    // After 32 KiB of PRG, the first CHR marker is 0x8000, stored as 00 80 00 00.
    fill(img.chr, prgBytes, state);
    return img;
}

std::vector<uint8_t> makeTestImage(int mapper, uint32_t prgBytes, uint32_t chrBytes,
                                   const TestImageOptions& options) {
    return encodeNes(makeTestCart(mapper, prgBytes, chrBytes, options));
}

uint32_t chunkMarker(const uint8_t* chunk) {
    // Widening before the shift keeps the top byte out of a signed int's sign bit.
    return uint32_t{chunk[0]} | uint32_t{chunk[1]} << 8 | uint32_t{chunk[2]} << 16 |
           uint32_t{chunk[3]} << 24;
}

} // namespace zsim
