// SPDX-License-Identifier: GPL-3.0-or-later
// The 29F040 flash model: command decoding, programming, erase status and
// timing, and the chips behind the rewritable boards.
#include "sim/chips/norflash.h"
#include "sim/registry.h"
#include "sim/testimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace zsim;
using namespace std::chrono_literals;

namespace {

// A clock the test moves by hand.
struct ManualClock {
    // Starts at the clock's epoch and moves only when a test adds to it, so no test that uses it
    // depends on real time.
    NorFlash::Clock::time_point t{};
    // The returned function keeps a pointer to this object, so the clock must be declared before
    // the chip that calls it and must not be moved or copied away.
    std::function<NorFlash::Clock::time_point()> fn() {
        return [this] { return t; };
    }
};

struct Cycle {
    uint32_t addr;
    uint8_t value;
};

void run(NorFlash& chip, std::initializer_list<Cycle> cycles) {
    for (const Cycle& c : cycles)
        chip.write(c.addr, c.value);
}

// The full four-cycle program command: two unlock writes, 0xA0, then the data at its target.
// Leaving out one of the first three makes the fourth an ordinary write that stores nothing.
void program(NorFlash& chip, uint32_t addr, uint8_t value) {
    run(chip, {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0xA0}, {addr, value}});
}

// Six cycles with two unlock pairs. It returns with the chip still busy, so the caller has to move
// the clock or wait before the array can be read.
void chipErase(NorFlash& chip) {
    run(chip,
        {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x80}, {0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x10}});
}

TEST(NorFlash, ProgrammingOnlyClearsBits) {
    NorFlash chip;
    program(chip, 0x1234, 0x0F);
    EXPECT_EQ(chip.read(0x1234), 0x0F);
    EXPECT_EQ(chip.programConflicts(), 0u);
    // 0x0F AND 0xF3 is 0x03. The upper four bits are already 0 and 0xF3 asks for 1 there, which
    // counts as one conflict for the byte, not one for each bit.
    program(chip, 0x1234, 0xF3);
    EXPECT_EQ(chip.read(0x1234), 0x03) << "a 1 cannot be programmed over a 0";
    EXPECT_EQ(chip.programConflicts(), 1u);
    EXPECT_EQ(chip.read(0x1235), 0xFF);
}

TEST(NorFlash, CommandAddressesDecodeOnA10ToA0) {
    struct Row {
        const char* what;
        uint32_t unlock1, unlock2;
        bool programs;
    };
    // Only the low 11 bits are compared: 0x7DD55 & 0x7FF is 0x555 and 0x42AA & 0x7FF is 0x2AA.
    // 0x155 lacks just bit 10, which is still decoded, so that row must fail.
    const std::vector<Row> rows = {
        {"0x555/0x2AA", 0x555, 0x2AA, true},
        {"A11 and up ignored", 0x7DD55, 0x42AA, true},
        {"0x5555/0x2AAA as wider chips use", 0x5555, 0x2AAA, true},
        {"A10 differs", 0x155, 0x2AA, false},
        {"second address wrong", 0x555, 0x2AB, false},
        {"addresses swapped", 0x2AA, 0x555, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        NorFlash chip;
        run(chip, {{r.unlock1, 0xAA}, {r.unlock2, 0x55}, {r.unlock1, 0xA0}, {0x40000, 0x12}});
        EXPECT_EQ(chip.read(0x40000), r.programs ? 0x12 : 0xFF);
    }
}

TEST(NorFlash, BrokenSequencesProgramNothing) {
    struct Row {
        const char* what;
        std::vector<Cycle> cycles;
    };
    // Each row spoils one step of a program of 0x00 to 0x100. In the reset row 0xF0 drops the
    // unlock already given, so the 0xA0 after it counts for nothing.
    const std::vector<Row> rows = {
        {"wrong first data", {{0x555, 0xAB}, {0x2AA, 0x55}, {0x555, 0xA0}, {0x100, 0x00}}},
        {"reset in the middle",
         {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0xF0}, {0x555, 0xA0}, {0x100, 0x00}}},
        {"no unlock at all", {{0x555, 0xA0}, {0x100, 0x00}}},
        {"program command at 0x2AA", {{0x555, 0xAA}, {0x2AA, 0x55}, {0x2AA, 0xA0}, {0x100, 0x00}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        NorFlash chip;
        for (const Cycle& c : r.cycles)
            chip.write(c.addr, c.value);
        EXPECT_EQ(chip.read(0x100), 0xFF);
        // A rejected sequence must leave no half-finished state behind. A complete command
        // straight afterwards has to work without a reset first.
        program(chip, 0x101, 0x00);
        EXPECT_EQ(chip.read(0x101), 0x00) << "the chip is back in read mode";
    }
}

TEST(NorFlash, EraseStatusWhileBusyThenErased) {
    ManualClock clock;
    NorFlash chip(clock.fn());
    chip.setChipEraseTime(8s);
    program(chip, 0x7FFFF, 0x00);
    chipErase(chip);
    ASSERT_TRUE(chip.busy());
    // This first status read is only the baseline. DQ6 flips from one read to the next, so a
    // single value says nothing and the loop compares neighbours.
    uint8_t previous = chip.read(0x7FFFF);
    for (int i = 0; i < 16; ++i) {
        const uint8_t s = chip.read(0x7FFFF);
        EXPECT_NE(s, 0xFF);
        EXPECT_EQ(s & 0x80, 0) << "DQ7 reads 0 during an erase";
        EXPECT_NE(s & 0x40, previous & 0x40) << "DQ6 toggles on every read";
        previous = s;
    }
    // Sent while the erase runs. It must neither end the erase early nor be kept and carried out
    // later, which the last read of 0x10 checks.
    program(chip, 0x10, 0x00);
    clock.t += 7900ms;
    EXPECT_TRUE(chip.busy());
    // 7.9 s + 0.1 s is exactly the 8 s set above, so the erase counts as finished at the due
    // moment itself, not just after it.
    clock.t += 100ms;
    EXPECT_FALSE(chip.busy());
    EXPECT_EQ(chip.read(0x7FFFF), 0xFF);
    EXPECT_EQ(chip.read(0x10), 0xFF) << "a program sent during the erase is ignored";
}

TEST(NorFlash, SectorEraseClearsOneSectorInAnEighthOfTheTime) {
    ManualClock clock;
    NorFlash chip(clock.fn());
    chip.setChipEraseTime(8s);
    program(chip, 0x20000, 0x00); // sector 2
    program(chip, 0x30000, 0x00); // sector 3
    // The address of the sixth cycle picks the sector, and any address inside will do: 0x2FFFF is
    // the last byte of sector 2, 0x20000-0x2FFFF.
    run(chip, {{0x555, 0xAA},
               {0x2AA, 0x55},
               {0x555, 0x80},
               {0x555, 0xAA},
               {0x2AA, 0x55},
               {0x2FFFF, 0x30}});
    EXPECT_TRUE(chip.busy());
    EXPECT_EQ(chip.read(0x20000) & 0x04, 0x04) << "DQ2 toggles in the erasing sector";
    EXPECT_EQ(chip.read(0x30000) & 0x04, 0x00) << "and not outside it";
    // The chip has eight 64 KiB sectors, so one takes 8 s / 8 = 1 s.
    clock.t += 1s;
    EXPECT_FALSE(chip.busy());
    EXPECT_EQ(chip.read(0x20000), 0xFF);
    EXPECT_EQ(chip.read(0x30000), 0x00);
}

// A host that cancels while the chip erases stops reading it; the erase still
// ends when its time is up, and what is saved afterwards must show that.
TEST(NorFlash, AnEraseThatIsDueShowsInTheContentsWithoutARead) {
    struct Row {
        const char* what;
        Cycle last; // the sixth cycle of the erase command
        uint32_t first, end;
        NorFlash::Clock::duration takes;
    };
    const std::vector<Row> rows = {
        {"chip erase", {0x555, 0x10}, 0, kAm29f040.bytes, 8s},
        {"sector erase", {0x4ABCD, 0x30}, 0x40000, 0x50000, 1s},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ManualClock clock;
        NorFlash chip(clock.fn());
        chip.setChipEraseTime(8s);
        chip.load(std::vector<uint8_t>(kAm29f040.bytes, 0x00));
        run(chip, {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x80}, {0x555, 0xAA}, {0x2AA, 0x55}});
        chip.write(r.last.addr, r.last.value);
        clock.t += r.takes - 1ms;
        EXPECT_EQ(chip.contents()[r.first], 0x00) << "not finished yet";
        clock.t += 1ms;
        const std::vector<uint8_t> now = chip.contents();
        for (uint32_t at : {r.first, r.end - 1})
            EXPECT_EQ(now[at], 0xFF) << at;
        if (r.first > 0) {
            EXPECT_EQ(now[r.first - 1], 0x00);
        }
        if (r.end < kAm29f040.bytes) {
            EXPECT_EQ(now[r.end], 0x00);
        }
        EXPECT_EQ(std::count(now.begin(), now.end(), 0xFF), r.end - r.first);
    }
}

TEST(NorFlash, AutoselectShowsTheIds) {
    NorFlash chip;
    program(chip, 0x0, 0x00);
    run(chip, {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x90}});
    EXPECT_EQ(chip.read(0x0), kAm29f040.manufacturerId);
    EXPECT_EQ(chip.read(0x1), kAm29f040.deviceId);
    chip.write(0x0, 0xF0);
    EXPECT_EQ(chip.read(0x0), 0x00);
}

// Every variant answers its own IDs through the 5555/2AAA unlock, which the
// A10-A0 chips see as 555/2AA; a 555/2AA unlock reaches only those. A
// program cycle after an unlock the chip ignored changes nothing.
TEST(NorFlash, EachVariantDecodesItsOwnCommands) {
    for (const NorFlashVariant* variant : kNorFlashVariants) {
        SCOPED_TRACE(variant->name);
        const bool a14 = variant->commandMask == kA14ToA0;
        NorFlash chip;
        chip.setVariant(*variant);
        EXPECT_EQ(chip.bytes(), variant->bytes);
        run(chip, {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x90}});
        EXPECT_EQ(chip.read(0x0), variant->manufacturerId);
        EXPECT_EQ(chip.read(0x1), variant->deviceId);
        chip.write(0x0, 0xF0);
        EXPECT_EQ(chip.read(0x0), 0xFF);

        run(chip, {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x90}});
        EXPECT_EQ(chip.read(0x1), a14 ? 0xFF : variant->deviceId);
        chip.write(0x0, 0xF0);
        run(chip, {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0xA0}, {0x100, 0x12}});
        EXPECT_EQ(chip.read(0x100), a14 ? 0xFF : 0x12);
        // A chip smaller than the bus shows again above its size.
        run(chip, {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xA0}, {0x200, 0x34}});
        EXPECT_EQ(chip.read(0x200 + variant->bytes), 0x34);
    }
}

TEST(NorFlash, EraseTakesWallTime) {
    // Busy while its erase time runs, however long the test thread sleeps
    // before it looks.
    NorFlash slow;
    slow.setChipEraseTime(std::chrono::hours(1));
    chipErase(slow);
    EXPECT_TRUE(slow.busy());
    // Done once it has run; the loop's bound is a hang guard only.
    NorFlash quick;
    quick.setChipEraseTime(20ms);
    chipErase(quick);
    for (int polls = 0; quick.busy() && polls < 6000; ++polls)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(quick.busy());
}

// Through a board: command cycles go through the banking, and only A10-A0
// of the chip address matter, whatever bank the window shows.
TEST(FlashBoards, CommandsReachTheChipThroughTheBanking) {
    auto made = createBoard(*findBoard("flash-mmc3"), CartImage{});
    ASSERT_TRUE(made.board);
    Board& b = *made.board;
    // R6 = bank 9 at $8000; R7 = bank 10 at $A000.
    b.cpuWrite(0x8000, 6);
    b.cpuWrite(0x8001, 9);
    b.cpuWrite(0x8000, 7);
    b.cpuWrite(0x8001, 10);
    // Bank 9 starts at 9 * 0x2000 = 0x12000, so $8555 reaches chip address 0x12555, whose low 11
    // bits are 0x555.
    b.cpuFlashWrite(0x8555, 0xAA);
    b.cpuFlashWrite(0x82AA, 0x55);
    b.cpuFlashWrite(0x8555, 0xA0);
    b.cpuFlashWrite(0xA001, 0x3C);
    EXPECT_EQ(b.cpuRead(0xA001), 0x3C);
    EXPECT_EQ(b.prgFlash()->contents()[10 * 0x2000 + 1], 0x3C);
    b.cpuWrite(0xA001, 0x00); // an ordinary write: the MMC3's RAM protect, not the chip
    EXPECT_EQ(b.cpuRead(0xA001), 0x3C);

    // $0000-$07FF is one 2 KiB bank on the MMC3, so A10 passes through unchanged and the unlock
    // addresses work with the power-on banks.
    b.ppuWrite(0x0555, 0xAA);
    b.ppuWrite(0x02AA, 0x55);
    b.ppuWrite(0x0555, 0xA0);
    b.ppuWrite(0x1C07, 0x5A);
    EXPECT_EQ(b.ppuRead(0x1C07), 0x5A);
    EXPECT_EQ(b.chrFlash()->contents()[7 * 0x400 + 7], 0x5A) << "R5 powers on as 1 KiB bank 7";
}

TEST(FlashBoards, LoadedImageShowsLikeRomAndSavesBack) {
    const CartImage img = makeTestCart(0, 16 * 1024, 8 * 1024);
    auto made = createBoard(*findBoard("flash-nrom"), img);
    ASSERT_TRUE(made.board);
    Board& b = *made.board;
    // $C004 is 0x4004 into the PRG window, and 0x4004 modulo 16 KiB is 4.
    EXPECT_EQ(b.cpuRead(0xC004), img.prg[4]) << "NROM-128 repeats at $C000";
    EXPECT_EQ(b.ppuRead(0x1FFF), img.chr[0x1FFF]);
    b.cpuWrite(0x8000, 0x00); // no flash write enable: nothing happens
    EXPECT_EQ(b.cpuRead(0x8000), img.prg[0]);
    CartImage saved;
    // The image is rebuilt from the chips. It must match what was loaded, with no padding up to
    // the size of the flash.
    ASSERT_TRUE(b.flashImage(saved));
    EXPECT_EQ(saved.prg, img.prg);
    EXPECT_EQ(saved.chr, img.chr);
    EXPECT_EQ(saved.mapper, 0);
}

} // namespace
