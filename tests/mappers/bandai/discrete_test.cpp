// SPDX-License-Identifier: GPL-3.0-or-later
// Bandai's Oeka Kids (96) and Karaoke Studio (188) boards.
#include "tests/support/boardcases.h"

using namespace simtest;
using zsim::kOpenBus;

namespace {

TEST(OekaKids, NametableFetchesPickTheChrBank) {
    auto board = build("oekakids", zsim::makeTestCart(96, 128 * KiB, 0));
    ASSERT_TRUE(board);
    // Mark each 4 KiB bank: bank b holds b + 1 at offset 0 of PPU $0000 once selected.
    for (int outer = 0; outer < 2; ++outer) {
        board->cpuWrite(0x8000, uint8_t(outer << 2));
        for (int inner = 0; inner < 4; ++inner) {
            board->ppuRead(0x1000);
            board->ppuRead(uint16_t(0x2000 | (inner << 8)));
            board->ppuWrite(0x0000, uint8_t(outer * 4 + inner + 1));
        }
    }
    struct Row {
        uint8_t outer;
        std::vector<uint16_t> fetches;
        uint8_t expected;
    };
    const std::vector<Row> rows = {
        {0x00, {0x1000, 0x2200}, 3},
        {0x04, {0x1000, 0x2100}, 6},
        {0x00, {0x1000, 0x2300, 0x2000}, 4},         // no new latch while A13-A12 stay 10
        {0x00, {0x1000, 0x2300, 0x3000, 0x2100}, 2}, // from 11 to 10 is an edge too
        {0x00, {0x1000, 0x2300, 0x0000, 0x2100}, 2},
    };
    for (const Row& r : rows) {
        board->cpuWrite(0x8000, r.outer);
        for (uint16_t a : r.fetches)
            board->ppuRead(a);
        EXPECT_EQ(board->ppuRead(0x0000), r.expected)
            << "after fetch $" << std::hex << r.fetches.back();
    }
    board->cpuWrite(0x8000, 0x04);
    board->ppuWrite(0x1FFF, 0x77);
    board->cpuWrite(0x8000, 0x00);
    EXPECT_NE(board->ppuRead(0x1FFF), 0x77) << "$1000 follows the outer half (bank 3 or 7)";
}

TEST(Karaoke, InternalRomAndTheEmptySlot) {
    const uint32_t prg = 128 * KiB;
    runCases("karaoke", prg, 0,
             {{"bit 4 set: internal bank",
               {{0x8000, 0x10 | 0x02}},
               {cpu(0x8000, 2 * 16 * KiB), cpu(0xC000, prg - 16 * KiB)}}});
    auto board = build("karaoke", zsim::makeTestCart(188, prg, 0));
    board->cpuWrite(0xC123, 0x02);
    EXPECT_EQ(board->cpuRead(0x8000), kOpenBus) << "no expansion cartridge";
    EXPECT_EQ(board->cpuRead(0x6000) & 0x07, 0x03) << "microphone idle, buttons up";
}

} // namespace
