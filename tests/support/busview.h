// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for reading what a board shows on its buses in 1 KiB windows and
// naming the ROM chunk each window holds.
#pragma once

#include "sim/board.h"
#include "sim/cartimage.h"
#include "sim/testimage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace simtest {

enum class Bus { Cpu, Ppu };

inline std::vector<uint8_t> readWindow(zsim::Board& b, Bus bus, uint16_t addr,
                                       uint32_t size = zsim::kMarkerChunk) {
    std::vector<uint8_t> out(size);
    for (uint32_t i = 0; i < size; ++i) {
        const auto a = static_cast<uint16_t>(addr + i);
        out[i] = bus == Bus::Cpu ? b.cpuRead(a) : b.ppuRead(a);
    }
    return out;
}

// The PRG offset (or CHR offset, counted from the start of CHR) whose chunk
// the window shows, checked byte for byte; a description of the mismatch
// otherwise.
inline std::string windowSource(zsim::Board& b, const zsim::CartImage& img, Bus bus,
                                uint16_t addr) {
    const std::vector<uint8_t> w = readWindow(b, bus, addr);
    const uint32_t marker = zsim::chunkMarker(w.data());
    const auto prgBytes = static_cast<uint32_t>(img.prg.size());
    const std::vector<uint8_t>& mem = bus == Bus::Cpu ? img.prg : img.chr;
    const uint32_t base = bus == Bus::Cpu ? 0 : prgBytes;
    if (marker < base || marker - base + w.size() > mem.size())
        return "no chunk of this memory (marker " + std::to_string(marker) + ")";
    const uint32_t off = marker - base;
    if (!std::equal(w.begin(), w.end(), mem.begin() + off))
        return "chunk " + std::to_string(off) + " with wrong contents";
    return "chunk " + std::to_string(off);
}

inline std::string chunk(uint32_t offset) {
    return "chunk " + std::to_string(offset);
}

} // namespace simtest
