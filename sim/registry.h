// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of boards the device can carry. A board is chosen by name
// (--board) or, by default, by the image's iNES mapper number.
#pragma once

#include "sim/board.h"
#include "sim/cartimage.h"

#include <memory>
#include <string>
#include <vector>

namespace zsim {

using BoardFactory = std::unique_ptr<Board> (*)(const CartImage& image);

struct BoardInfo {
    const char* name;         // the --board name, also the file sim/boards/<name>.cpp
    std::vector<int> mappers; // iNES numbers it is the default for; empty: only by name
    BoardFactory create;
    uint32_t prgMin, prgMax; // accepted PRG ROM sizes, multiples of 16 KiB
    uint32_t chrMin, chrMax; // accepted CHR ROM sizes, multiples of 8 KiB; 0/0: none
    bool chrRam;             // accepts images without CHR ROM (8 KiB CHR RAM)
    uint32_t saveRamBytes;   // save RAM at $6000-$7FFF, 0 when the board has none
    bool battery;            // save RAM is battery-backed even if the header does not say so
    bool rewritable;         // flash board: may start blank, without an image
    const char* pcbs;        // the boards it stands for
    // The board's own logic fixes what the CPU sees at power-on, and it is not
    // the last PRG bank (NES-EVENT starts in its first 32 KiB).
    bool powerOnNotLastBank = false;
};

const std::vector<BoardInfo>& boardTable();
const BoardInfo* findBoard(const std::string& name);
const BoardInfo* boardForMapper(int mapper);

// Whether the board takes an image of these sizes (chrBytes 0: CHR RAM). A
// rewritable board also takes prgBytes 0: a blank board.
bool acceptsSizes(const BoardInfo& info, uint32_t prgBytes, uint32_t chrBytes);

struct BoardResult {
    std::unique_ptr<Board> board;
    std::string message; // why there is no board
};

// Builds the board for the image after checking its sizes. The image's
// battery flag is combined with the board's default.
BoardResult createBoard(const BoardInfo& info, const CartImage& image);

} // namespace zsim
