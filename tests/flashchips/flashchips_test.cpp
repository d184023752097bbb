// SPDX-License-Identifier: GPL-3.0-or-later
// The flash chip table checked row by row: a typo in an ID or a size would
// let a chip be erased with the wrong bound, or refuse a chip it names.
#include "script/flashchips.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

bool powerOfTwo(uint32_t n) {
    return n != 0 && (n & (n - 1)) == 0;
}

// JEDEC manufacturer codes carry odd parity in DQ7.
bool oddParity(uint8_t byte) {
    int bits = 0;
    for (; byte != 0; byte &= byte - 1)
        ++bits;
    return bits % 2 == 1;
}

constexpr int kLongestWaitMs = 120 * 1000;

} // namespace

TEST(FlashChips, EveryRowIsWhole) {
    ASSERT_GT(flashChipCount(), 0);
    for (int i = 0; i < flashChipCount(); ++i) {
        const FlashChip& chip = flashChips()[i];
        SCOPED_TRACE(chip.name ? chip.name : "(no name)");
        ASSERT_NE(chip.name, nullptr);
        ASSERT_NE(chip.dataSheet, nullptr);
        EXPECT_NE(chip.dataSheet[0], '\0');
        EXPECT_TRUE(oddParity(chip.manufacturer)) << int(chip.manufacturer);
        EXPECT_TRUE(powerOfTwo(chip.bytes));
        EXPECT_GE(chip.bytes, 128u * 1024);
        EXPECT_LE(chip.bytes, 512u * 1024);
        // The sector runs cover the chip exactly, and none follows the end mark.
        uint32_t covered = 0;
        bool ended = false;
        for (const SectorRun& run : chip.sectors) {
            if (run.count == 0) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "a sector run after the end of the list";
            EXPECT_TRUE(powerOfTwo(run.bytes));
            covered += run.count * run.bytes;
        }
        EXPECT_EQ(covered, chip.bytes);
        // A bound the wait can keep: above nothing, below the fallback.
        EXPECT_GT(chip.eraseBoundMs, 0);
        EXPECT_LE(chip.eraseBoundMs, kLongestWaitMs);
        EXPECT_EQ(findFlashChip(chip.manufacturer, chip.device), &chip);
    }
}

TEST(FlashChips, IdsAreUnique) {
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < flashChipCount(); ++i) {
        const FlashChip& chip = flashChips()[i];
        EXPECT_TRUE(seen.insert({chip.manufacturer, chip.device}).second) << chip.name;
    }
}

TEST(FlashChips, KnowsTheChipsRewritableBoardsCarry) {
    const struct {
        uint8_t manufacturer, device;
        uint32_t bytes;
        CommandDecode decode;
    } expected[] = {
        {0x01, 0x20, 128 * 1024, CommandDecode::A10ToA0}, // Am29F010B
        {0x01, 0xB0, 256 * 1024, CommandDecode::A10ToA0}, // Am29F002B top boot
        {0x01, 0xA4, 512 * 1024, CommandDecode::A10ToA0}, // Am29F040B
        {0xC2, 0xA4, 512 * 1024, CommandDecode::A10ToA0}, // MX29F040
        {0xBF, 0xB5, 128 * 1024, CommandDecode::A14ToA0}, // SST39SF010A
        {0xBF, 0xB6, 256 * 1024, CommandDecode::A14ToA0}, // SST39SF020A
        {0xBF, 0xB7, 512 * 1024, CommandDecode::A14ToA0}, // SST39SF040
    };
    for (const auto& e : expected) {
        const FlashChip* chip = findFlashChip(e.manufacturer, e.device);
        ASSERT_NE(chip, nullptr) << int(e.manufacturer) << " " << int(e.device);
        EXPECT_EQ(chip->bytes, e.bytes) << chip->name;
        EXPECT_EQ(chip->decode, e.decode) << chip->name;
    }
}

TEST(FlashChips, AnAnswerNoChipGivesIsUnknown) {
    // A blank or absent chip, a mask ROM's zeros, and a real chip not in the table.
    for (const auto& id : {std::pair<int, int>{0xFF, 0xFF}, {0x00, 0x00}, {0xDA, 0x45}})
        EXPECT_EQ(findFlashChip(uint8_t(id.first), uint8_t(id.second)), nullptr);
}
