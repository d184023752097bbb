// SPDX-License-Identifier: GPL-3.0-or-later
// Cartridge images in the iNES format, as the device loads them and as it
// writes the contents of rewritable boards back out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zsim {

constexpr uint32_t kInesHeaderBytes = 16;
constexpr uint32_t kInesTrainerBytes = 512;
constexpr uint32_t kPrgUnitBytes = 16 * 1024; // header byte 4 counts these
constexpr uint32_t kChrUnitBytes = 8 * 1024;  // header byte 5 counts these
constexpr uint32_t kChrRamBytes = 8 * 1024;   // fitted when the header lists no CHR ROM

struct CartImage {
    int mapper = 0;
    std::vector<uint8_t> prg;
    std::vector<uint8_t> chr; // empty: the board carries CHR RAM instead
    bool battery = false;
    bool vertical = false; // soldered nametable arrangement: vertical, else horizontal
    bool fourScreen = false;
};

struct ImageResult {
    bool ok = false;
    std::string message;
    CartImage image;
};

ImageResult parseNes(const std::vector<uint8_t>& file);
ImageResult loadNes(const std::string& path);
std::vector<uint8_t> encodeNes(const CartImage& image);

// Whole-file reads and writes. readWholeFile reads a regular file only (a
// FIFO or device is refused without waiting) and at most `limit` bytes.
// writeFileAtomic goes through a temporary file in the same folder and a
// rename, so a crash never leaves half a file; a symbolic link is followed,
// its target replaced and the link kept.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& data, std::string& error,
                   size_t limit = SIZE_MAX);
bool writeFileAtomic(const std::string& path, const std::vector<uint8_t>& data, std::string& error);

} // namespace zsim
