// SPDX-License-Identifier: GPL-3.0-or-later
// Tables of board cases for the board models: a freshly powered board per
// case, the case's register writes, then the ROM chunk that each named
// window shows (busview.h tells how a chunk names itself). Boards
// come from the registry by name, or from their factory for the wirings no
// registry row selects.
#pragma once

#include "sim/registry.h"
#include "busview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace simtest {

constexpr uint32_t KiB = 1024;
// Bank sizes, for naming the chunk a window shows.
constexpr uint32_t k1k = 1 * KiB, k2k = 2 * KiB, k4k = 4 * KiB, k8k = 8 * KiB;
constexpr uint32_t k16k = 16 * KiB, k32k = 32 * KiB, k64k = 64 * KiB;
constexpr int64_t kOpen = -1; // the window reads open bus

using Maker = std::unique_ptr<zsim::Board> (*)(const zsim::CartImage&);

struct Write {
    uint16_t addr;
    uint8_t value;
};

struct Shows {
    Bus bus;
    uint16_t addr;
    int64_t offset; // into PRG, or into CHR for the PPU; kOpen
};

struct Case {
    const char* what;
    std::vector<Write> writes;
    std::vector<Shows> shows;
};

inline Shows cpu(uint16_t addr, int64_t offset) {
    return {Bus::Cpu, addr, offset};
}
inline Shows ppu(uint16_t addr, int64_t offset) {
    return {Bus::Ppu, addr, offset};
}

// The named board model on the image, as the registry builds it.
inline std::unique_ptr<zsim::Board> build(const char* name, const zsim::CartImage& img) {
    const zsim::BoardInfo* info = zsim::findBoard(name);
    EXPECT_NE(info, nullptr) << name;
    if (!info) return nullptr;
    zsim::BoardResult r = zsim::createBoard(*info, img);
    EXPECT_TRUE(r.board) << r.message;
    return std::move(r.board);
}

inline void writeAll(zsim::Board& board, const std::vector<Write>& writes) {
    for (const Write& w : writes)
        board.cpuWrite(w.addr, w.value);
}

inline void expectShows(zsim::Board& board, const zsim::CartImage& img,
                        const std::vector<Shows>& shows) {
    for (const Shows& s : shows) {
        std::ostringstream where;
        where << (s.bus == Bus::Cpu ? "CPU $" : "PPU $") << std::hex << s.addr;
        if (s.offset == kOpen) {
            const std::vector<uint8_t> w = readWindow(board, s.bus, s.addr);
            EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](uint8_t b) {
                return b == zsim::kOpenBus;
            })) << where.str();
        } else {
            EXPECT_EQ(windowSource(board, img, s.bus, s.addr),
                      chunk(static_cast<uint32_t>(s.offset)))
                << where.str();
        }
    }
}

// Every case on a freshly powered board of the named model, with bus
// conflicts off so that the table states register behaviour alone.
inline void runCases(const char* name, uint32_t prg, uint32_t chr, const std::vector<Case>& cases) {
    const zsim::CartImage img = zsim::makeTestCart(0, prg, chr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name) + ": " + c.what);
        auto board = build(name, img);
        ASSERT_TRUE(board);
        board->setBusConflicts(false);
        writeAll(*board, c.writes);
        expectShows(*board, img, c.shows);
    }
}

// A case on a board its factory builds, on an image of its own sizes.
struct MadeCase {
    const char* what;
    Maker make;
    uint32_t prgKiB, chrKiB;
    std::vector<Write> writes;
    std::vector<Shows> shows;
};

inline void runMadeCases(const std::vector<MadeCase>& cases) {
    for (const MadeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const zsim::CartImage img = zsim::makeTestCart(0, c.prgKiB * KiB, c.chrKiB * KiB);
        std::unique_ptr<zsim::Board> board = c.make(img);
        writeAll(*board, c.writes);
        expectShows(*board, img, c.shows);
    }
}

// Which writes reach the 8 KiB save RAM: the register writes, then a CPU
// write at `probe`, and whether the byte reads back.
struct RamCase {
    const char* what;
    Maker make;
    bool battery;
    std::vector<Write> writes;
    uint16_t probe;
    bool sticks;
    bool chrRam = false; // the board takes no CHR ROM
};

inline void runRamCases(const std::vector<RamCase>& cases) {
    constexpr uint32_t kRamBytes = 8 * KiB;
    constexpr uint8_t kProbe = 0xA5;
    for (const RamCase& c : cases) {
        SCOPED_TRACE(c.what);
        zsim::TestImageOptions options;
        options.battery = c.battery;
        const zsim::CartImage img =
            zsim::makeTestCart(0, 256 * KiB, c.chrRam ? 0 : 128 * KiB, options);
        std::unique_ptr<zsim::Board> board = c.make(img);
        ASSERT_EQ(board->saveRam().size(), kRamBytes);
        writeAll(*board, c.writes);
        board->cpuWrite(c.probe, kProbe);
        EXPECT_EQ(board->saveRam()[c.probe - zsim::kSaveRamStart] == kProbe, c.sticks);
    }
}

inline std::vector<Write> join(std::initializer_list<std::vector<Write>> parts) {
    std::vector<Write> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// MMC1 registers take five serial writes of bit 0, least significant first.
inline std::vector<Write> mmc1(std::initializer_list<Write> regs) {
    std::vector<Write> out;
    for (const Write& r : regs)
        for (int bit = 0; bit < 5; ++bit)
            out.push_back({r.addr, static_cast<uint8_t>((r.value >> bit) & 1)});
    return out;
}

// Select/data pairs of the MMC3 and Namco 108: {register, value} each.
inline std::vector<Write> banks(std::initializer_list<std::pair<uint8_t, uint8_t>> regs,
                                uint8_t selectBits = 0) {
    std::vector<Write> out;
    for (auto [r, v] : regs) {
        out.push_back({0x8000, static_cast<uint8_t>(r | selectBits)});
        out.push_back({0x8001, v});
    }
    return out;
}

} // namespace simtest
