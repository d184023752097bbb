// SPDX-License-Identifier: GPL-3.0-or-later
#include "cartdb/cartdb.h"
#include "cartdb/lookup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks the catalogue search at two levels. Hand-made rows in kFixture go through lookupIn, so a
// rule such as first row wins is tested on data that does not change with the real catalogue;
// lookupCartridge is then asked for known keys of the compiled-in tables. Both return a PRG size,
// or 0 for not identified, and fill a record that the tests zero beforehand, so a field left alone
// reads as null or 0. The last test gives compareDump rows of its own, since it matches chip
// checksums and sizes instead of keys.
std::u16string text(const char16_t* s) {
    // A null pointer gets a text of its own, so that an expected null does not compare equal to an
    // empty string.
    return s ? std::u16string(s) : std::u16string(u"<null>");
}

// Compares the record byte by byte with a fresh one, so a write to a field that no test names
// still shows.
bool allZero(const CartridgeInfo& info) {
    const CartridgeInfo zero{};
    return std::memcmp(&info, &zero, sizeof info) == 0;
}

// A small catalogue that shows the rules: first row wins, a row of size 0
// answers "not identified", key 0 means "not known", the first release row
// with the PRG wins and overrides mirroring and mapper.
const RomRow kRoms[] = {
    {u"Unknown key", 1, 0, 0x100, 32768, 0, 0, kUnknownLastBankCrc, 2},
    {u"First", 0, 0, 0x200, 32768, 0x201, 8192, 0xAAAA, 0},
    {u"Second, same key", 1, 0, 0x300, 65536, 0x301, 8192, 0xAAAA, 3},
    {u"No PRG", 0, 0, 0, 0, 0, 0, 0xBBBB, 0},
    {u"No PRG either", 0, 0, 0, 0, 0, 0, 0xBBBB, 0},
    {u"Sized after an empty one", 0, 0, 0x400, 16384, 0, 0, 0xCCCC, 0},
    {u"Released", 1, 1, 0x500, 131072, 0, 0, 0xDDDD, 1},
    {u"Released twice", 0, 0, 0x600, 262144, 0, 0, 0xEEEE, 4},
};
// Sizes are in KiB here but in bytes in the ROM rows: 128 stands for the 131072 of the row with
// PRG 0x500. Two rows hold PRG 0x600, and the first must answer.
const ReleaseRow kReleases[] = {
    {u"Released ", u"1986/4/21", u"P1", u"N1", 3, 0x500, 128, 0, 0, 155, u"SRAM 8KB"},
    {u"Twice ", u"1990/1/1", u"P2", u"N2", 3, 0x600, 256, 0, 0, 118, u"-"},
    {u"Twice again ", u"1991/1/1", u"P3", u"N3", 1, 0x600, 256, 0, 0, 4, u"SRAM 2KB"},
};
const CatalogueView kFixture = {kRoms, sizeof kRoms / sizeof kRoms[0], kReleases,
                                sizeof kReleases / sizeof kReleases[0]};

} // namespace

TEST(LookupRules, FirstRowWithTheKeyWinsAndReleaseRowOverrides) {
    struct Case {
        uint32_t key;
        uint32_t returned;
        const char16_t* name;
        uint32_t mirroring, mapper, prgSize;
        const char16_t* nativeTitle;
        const char16_t* notes;
    };
    // Two rows hold 0xAAAA, and mapper 3 of the second must not come through. The ROM row of
    // 0xDDDD has mirroring 1 and mapper 1, which its release row turns into 3 and 155.
    const Case cases[] = {
        {0xAAAA, 32768, u"First", 0, 0, 32768, nullptr, nullptr},
        {0xDDDD, 131072, u"Released", 3, 155, 131072, u"N1", u"SRAM 8KB"},
        {0xEEEE, 262144, u"Released twice", 3, 118, 262144, u"N2", u"-"},
        // A row of size 0 answers first: not identified, its fields copied.
        {0xBBBB, 0, u"No PRG", 0, 0, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The trace shows the key in decimal: a failure for 0xAAAA is reported under 43690.
        SCOPED_TRACE(c.key);
        CartridgeInfo info{};
        EXPECT_EQ(lookupIn(kFixture, c.key, &info), c.returned);
        EXPECT_EQ(text(info.name), text(c.name));
        EXPECT_EQ(info.mirroring, c.mirroring);
        EXPECT_EQ(info.mapper, c.mapper);
        EXPECT_EQ(info.prgSize, c.prgSize);
        EXPECT_EQ(text(info.nativeTitle), text(c.nativeTitle));
        EXPECT_EQ(text(info.notes), text(c.notes));
        // Date and publisher come from the release row along with the native title, so they are
        // null exactly when it is.
        EXPECT_EQ(info.date == nullptr, c.nativeTitle == nullptr);
        EXPECT_EQ(info.publisher == nullptr, c.nativeTitle == nullptr);
    }
}

TEST(LookupRules, UnmatchedAndUnknownKeysLeaveTheRecordZero) {
    // The fixture's first row holds the unknown key and a size of 32768, so a plain search would
    // find it; the lookup has to turn the key away.
    for (uint32_t key : {0x1234u, kUnknownLastBankCrc}) {
        CartridgeInfo info{};
        EXPECT_EQ(lookupIn(kFixture, key, &info), 0u) << key;
        EXPECT_TRUE(allZero(info)) << key;
    }
    // The same key answers 32768 when there is a record to fill; without one the result is 0.
    EXPECT_EQ(lookupIn(kFixture, 0xAAAA, nullptr), 0u);
}

TEST(LookupRules, RowsShareTheTablesStrings) {
    CartridgeInfo info{};
    ASSERT_NE(lookupIn(kFixture, 0xDDDD, &info), 0u);
    // Compares addresses, not text: the record points at the table's strings instead of copying
    // them. Index 6 is the row with key 0xDDDD, so a row inserted before it moves the number.
    EXPECT_EQ(info.name, kRoms[6].name);
    EXPECT_EQ(info.notes, kReleases[0].notes);
}

TEST(BuiltInLookup, KeyWithoutAReleaseRow) {
    CartridgeInfo info{};
    EXPECT_EQ(lookupCartridge(0x7410338E, &info), 65536u);
    EXPECT_EQ(text(info.name), u"Rad Racer II (USA)");
    // Without a release row the four texts stay null, while mirroring and mapper keep the ROM
    // row's values.
    EXPECT_EQ(info.date, nullptr);
    EXPECT_EQ(info.publisher, nullptr);
    EXPECT_EQ(info.nativeTitle, nullptr);
    EXPECT_EQ(info.notes, nullptr);
    EXPECT_EQ(info.mirroring, 4u);
    EXPECT_EQ(info.mapper, 4u);
    EXPECT_EQ(info.chrSize, 65536u);
}

TEST(BuiltInLookup, FirstRowJoinsItsReleaseRow) {
    CartridgeInfo info{};
    EXPECT_EQ(lookupCartridge(0x689842E4, &info), 524288u);
    EXPECT_EQ(info.name, kRomTable[0].name);
    EXPECT_EQ(text(info.nativeTitle), u"ドラゴンクエストIV 導かれし者たち [V1.1]");
    EXPECT_EQ(info.mapper, 1u);
    EXPECT_EQ(info.mirroring, 3u); // the ROM row says 1: the board switches it
    // Pins the ROM row's own value, without which the 3 above would not prove an override.
    EXPECT_EQ(kRomTable[0].mirroring, 1u);
    EXPECT_EQ(text(info.notes), u"SRAM 8KB");
    EXPECT_EQ(info.chrSize, 0u);
}

TEST(BuiltInLookup, TiesAnswerWithTheDocumentedRow) {
    struct Case {
        uint32_t key;
        const char16_t* name;
        unsigned minHolders; // two or more make it a tie the order settles
    };
    const Case cases[] = {
        {0xD79B6C3D, u"Super Mario Bros. (World)", 2},
        {0xD8F49994, u"1991 Du Ma Racing (Taiwan) (Super Mega) (Unl)", 1},
    };
    for (const Case& c : cases) {
        unsigned holders = 0;
        for (unsigned i = 0; i < kRomTableSize; ++i)
            holders += kRomTable[i].lastBankCrc == c.key;
        // Guards the case itself: with a single holder left, the first name would come out
        // whatever the row order, and the tie would go untested.
        EXPECT_GE(holders, c.minHolders) << std::hex << c.key;
        CartridgeInfo info{};
        EXPECT_NE(lookupCartridge(c.key, &info), 0u);
        EXPECT_EQ(text(info.name), c.name);
    }
}

TEST(BuiltInLookup, EmptySlotAndUnknownKeysAreNotIdentified) {
    // 8 KiB of 0xFF (an empty slot), the unknown-key marker that most rows
    // hold, and a key no row holds.
    for (uint32_t key : {0xB4293435u, kUnknownLastBankCrc, 0x0ABCDEF1u}) {
        CartridgeInfo info{};
        EXPECT_EQ(lookupCartridge(key, &info), 0u) << std::hex << key;
        EXPECT_TRUE(allZero(info)) << std::hex << key;
    }
}

TEST(DumpComparison, FindsTheClosestRow) {
    const RomRow rows[] = {
        {u"No CHR", 1, 0, 0x10, 131072, 0, 0, 0, 1},
        {u"Game", 0, 0, 0x20, 32768, 0x21, 8192, 0, 0},
        {u"Game, other CHR", 0, 0, 0x20, 32768, 0x22, 8192, 0, 0},
        {u"Other game, same CHR", 0, 0, 0x30, 32768, 0x22, 8192, 0, 0},
    };
    // The count 4 has to follow the array above. There are no release rows, hence null with a
    // count of 0.
    const CatalogueView view = {rows, 4, nullptr, 0};
    struct Case {
        uint32_t prgCrc, prgSize, chrCrc, chrSize;
        DumpMatch match;
        const RomRow* row;
    };
    // The first case passes over rows[1], which matches by PRG alone, for the full match further
    // down. Among equal partial matches the earlier row wins: CHR 0x22 is in rows[2] and rows[3],
    // and rows[2] answers.
    const Case cases[] = {
        {0x20, 32768, 0x22, 8192, DumpMatch::Both, &rows[2]},
        {0x10, 131072, 0, 0, DumpMatch::Both, &rows[0]},
        {0x20, 32768, 0x99, 8192, DumpMatch::PrgOnly, &rows[1]},
        {0x20, 32768, 0x21, 16384, DumpMatch::PrgOnly, &rows[1]},
        {0x99, 32768, 0x22, 8192, DumpMatch::ChrOnly, &rows[2]},
        // A size that differs is no match, even with the CRC.
        {0x20, 65536, 0x99, 8192, DumpMatch::None, nullptr},
        // Every CHR-less board has the same empty CHR: that is no evidence.
        {0x99, 131072, 0, 0, DumpMatch::None, nullptr},
    };
    for (const Case& c : cases) {
        const DumpComparison got = compareDump(view, c.prgCrc, c.prgSize, c.chrCrc, c.chrSize);
        EXPECT_EQ(got.match, c.match) << c.prgCrc << " " << c.chrCrc;
        // Compares the row's address, so a similar row elsewhere in the array does not pass, and a
        // result of None must carry a null row.
        EXPECT_EQ(got.row, c.row) << c.prgCrc << " " << c.chrCrc;
    }
}
