// SPDX-License-Identifier: GPL-3.0-or-later
// A self-check over the whole board table: every row must describe a board
// that builds at its size limits, powers on showing the last PRG bank at
// $E000 and offers what the row says.
#include "tests/support/busview.h"
#include "sim/registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace zsim;
using simtest::Bus;

namespace {

std::vector<std::pair<uint32_t, uint32_t>> sizeCorners(const BoardInfo& b) {
    std::vector<uint32_t> chr;
    if (b.chrRam) chr.push_back(0);
    if (b.chrMax) {
        chr.push_back(b.chrMin);
        chr.push_back(b.chrMax);
    }
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (uint32_t p : {b.prgMin, b.prgMax})
        for (uint32_t c : chr)
            out.emplace_back(p, c);
    return out;
}

TEST(BoardTable, RowsAreWellFormed) {
    std::set<std::string> names;
    std::set<int> mappers;
    for (const BoardInfo& b : boardTable()) {
        SCOPED_TRACE(b.name);
        EXPECT_TRUE(names.insert(b.name).second) << "duplicate name";
        EXPECT_TRUE(std::ifstream(std::string(ZSIM_BOARDS_DIR "/") + b.name + ".cpp").good())
            << "a board lives in sim/boards/<name>.cpp";
        EXPECT_NE(b.create, nullptr);
        EXPECT_STRNE(b.pcbs, "");
        EXPECT_GT(b.prgMin, 0u);
        EXPECT_LE(b.prgMin, b.prgMax);
        EXPECT_EQ(b.prgMin % kPrgUnitBytes, 0u);
        EXPECT_EQ(b.prgMax % kPrgUnitBytes, 0u);
        EXPECT_LE(b.prgMax / kPrgUnitBytes, 255u) << "an iNES header cannot say so";
        EXPECT_LE(b.chrMax / kChrUnitBytes, 255u) << "an iNES header cannot say so";
        EXPECT_LE(b.chrMin, b.chrMax);
        EXPECT_EQ(b.chrMin % kChrUnitBytes, 0u);
        EXPECT_EQ(b.chrMax % kChrUnitBytes, 0u);
        EXPECT_TRUE(b.chrRam || b.chrMax > 0) << "takes no CHR at all";
        EXPECT_TRUE(!b.battery || b.saveRamBytes > 0) << "battery without save RAM";
        EXPECT_TRUE(!b.mappers.empty() || b.rewritable) << "unreachable without --board";
        for (int m : b.mappers) {
            EXPECT_TRUE(mappers.insert(m).second) << "mapper " << m << " has two default boards";
            EXPECT_EQ(boardForMapper(m), &b);
        }
        EXPECT_EQ(findBoard(b.name), &b);
    }
    EXPECT_EQ(findBoard("no-such-board"), nullptr);
}

TEST(BoardTable, EveryBoardPowersOnShowingItsLastPrgBank) {
    for (const BoardInfo& b : boardTable()) {
        for (auto [prg, chr] : sizeCorners(b)) {
            SCOPED_TRACE(std::string(b.name) + " PRG " + std::to_string(prg / 1024) + " KiB CHR " +
                         std::to_string(chr / 1024) + " KiB");
            const CartImage img = makeTestCart(b.mappers.empty() ? 0 : b.mappers[0], prg, chr);
            BoardResult r = createBoard(b, img);
            ASSERT_TRUE(r.board) << r.message;
            Board& board = *r.board;
            for (uint16_t a = 0xE000; a != 0 && !b.powerOnNotLastBank;
                 a = static_cast<uint16_t>(a + kMarkerChunk))
                EXPECT_EQ(simtest::windowSource(board, img, Bus::Cpu, a),
                          simtest::chunk(prg - 0x10000u + a))
                    << "at $" << std::hex << a;
            for (uint16_t a = 0x8000; a < 0xE000; a = static_cast<uint16_t>(a + kMarkerChunk))
                EXPECT_EQ(simtest::windowSource(board, img, Bus::Cpu, a).rfind("chunk ", 0), 0u)
                    << "PRG window $" << std::hex << a << " shows no PRG";
            if (chr) {
                for (uint16_t a = 0; a < 0x2000; a = static_cast<uint16_t>(a + kMarkerChunk))
                    EXPECT_EQ(simtest::windowSource(board, img, Bus::Ppu, a).find("wrong"),
                              std::string::npos);
            } else if (!board.chrFlash()) {
                board.ppuWrite(0x1234, 0x5A);
                EXPECT_EQ(board.ppuRead(0x1234), 0x5A) << "CHR RAM";
            }
            for (uint16_t a : {0x4000, 0x4800, 0x5FFF})
                EXPECT_EQ(board.cpuRead(a), kOpenBus);
            EXPECT_EQ(board.saveRam().size(), b.saveRamBytes);
            EXPECT_EQ(board.battery(), b.battery);
            EXPECT_EQ(board.prgFlash() != nullptr, b.rewritable);
        }
    }
}

TEST(BoardTable, SizesOutsideTheRowAreRefused) {
    for (const BoardInfo& b : boardTable()) {
        SCOPED_TRACE(b.name);
        const uint32_t chr = b.chrRam ? 0 : b.chrMin;
        EXPECT_TRUE(acceptsSizes(b, b.prgMin, chr));
        EXPECT_FALSE(acceptsSizes(b, b.prgMax * 2, chr));
        EXPECT_FALSE(acceptsSizes(b, b.prgMin + 1024, chr)) << "not a whole PRG unit";
        if (b.prgMin > kPrgUnitBytes) {
            EXPECT_FALSE(acceptsSizes(b, b.prgMin / 2, chr));
        }
        if (b.chrMax) {
            EXPECT_FALSE(acceptsSizes(b, b.prgMin, b.chrMax * 2));
        }
        if (!b.chrRam) {
            EXPECT_FALSE(acceptsSizes(b, b.prgMin, 0));
        }
        EXPECT_EQ(acceptsSizes(b, 0, 0), b.rewritable) << "blank board";
        BoardResult r = createBoard(b, makeTestCart(0, b.prgMax * 2, chr));
        EXPECT_FALSE(r.board);
        EXPECT_NE(r.message.find(b.name), std::string::npos) << r.message;
    }
}

TEST(BoardTable, BlankRewritableBoardsReadErased) {
    for (const BoardInfo& b : boardTable()) {
        if (!b.rewritable) continue;
        SCOPED_TRACE(b.name);
        BoardResult r = createBoard(b, CartImage{});
        ASSERT_TRUE(r.board) << r.message;
        for (uint16_t a : {0x8000, 0xC000, 0xE000, 0xFFFF})
            EXPECT_EQ(r.board->cpuRead(a), 0xFF);
        for (uint16_t a : {0x0000, 0x1FFF})
            EXPECT_EQ(r.board->ppuRead(a), 0xFF);
    }
}

} // namespace
