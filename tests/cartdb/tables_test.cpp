// SPDX-License-Identifier: GPL-3.0-or-later
// A self-check over every row of the compiled-in catalogue.
#include "cartdb/cartdb.h"
#include "cartdb/lookup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>

namespace {

// Walks the compiled-in ROM, release and header-facts tables and checks the value ranges,
// uniqueness and row order they must keep. The ROM table is the base: a release row must match one
// of its images by checksums and sizes, and a header-facts row belongs to the ROM row with the
// same index. The tests only read the tables and share no state, so they can run in any order. Row
// checks use EXPECT so that one run reports every bad row, while ASSERT guards the sizes and
// pointers that later lines depend on.
constexpr uint32_t kBank = 8192;
constexpr uint32_t kMaxPrg = 64u << 20;
constexpr uint32_t kMaxChr = 4u << 20;

// Null turns into an empty string, so a missing text shows up as a mismatch instead of a crash.
std::u16string text(const char16_t* s) {
    return s ? std::u16string(s) : std::u16string();
}

// Serves the failure messages and the date pattern. Each UTF-16 unit from 0x80 up becomes one '?',
// so a surrogate pair prints as two.
std::string ascii(const char16_t* s) {
    std::string out;
    for (; s && *s; ++s)
        out += *s < 0x80 ? static_cast<char>(*s) : '?';
    return out;
}

// Non-empty, no control characters, every surrogate in a pair.
bool validText(const char16_t* s) {
    if (s == nullptr || *s == 0) return false;
    for (; *s; ++s) {
        const char16_t c = *s;
        if (c < 0x20 || c == 0x7F) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // At the end of the string s[1] is the terminating 0, which is below 0xDC00, so a
            // cut-off pair fails without reading past the end.
            if (s[1] < 0xDC00 || s[1] > 0xDFFF) return false;
            // Steps over the low half, which the next turn would otherwise reject as unpaired.
            ++s;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

// Zero passes, since 0 % 8192 is 0: that is how a row without CHR ROM is listed. 8192 passes too,
// 4096 does not.
bool validChrSize(uint32_t size) {
    return size % kBank == 0 && size <= kMaxChr;
}

// Notes are compared with this set exactly, so a row with a new spelling needs its entry here.
const std::set<std::u16string> kNotes = {u"-",         u"SRAM 2KB",  u"SRAM 4KB", u"SRAM 8KB",
                                         u"SRAM 16KB", u"SRAM 32KB", u"EEP 1Kb",  u"EEP 2Kb",
                                         u"?KB",       u"??"};

} // namespace

TEST(CatalogueTables, EveryRomRowIsWellFormed) {
    // Without a floor, an empty or cut-off table would pass, because the loop would have little or
    // nothing to check.
    ASSERT_GT(kRomTableSize, 1000u);
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& r = kRomTable[i];
        SCOPED_TRACE("ROM row " + std::to_string(i) + ": " + ascii(r.name));
        EXPECT_TRUE(validText(r.name));
        EXPECT_TRUE(r.mirroring == 0 || r.mirroring == 1 || r.mirroring == 4) << r.mirroring;
        EXPECT_LE(r.battery, 1u);
        // Zero needs its own test because it is a multiple of 8192 as well; unlike CHR, PRG may
        // not be absent.
        EXPECT_TRUE(r.prgSize > 0 && r.prgSize % kBank == 0 && r.prgSize <= kMaxPrg) << r.prgSize;
        EXPECT_TRUE(validChrSize(r.chrSize)) << r.chrSize;
        if (r.chrSize == 0) {
            // The CRC-32 of no bytes is 0.
            EXPECT_EQ(r.chrCrc, 0u);
        }
        EXPECT_LE(r.mapper, 255u);
        // An 8 KiB PRG shows whole at $E000-$FFFF.
        if (r.prgSize == kBank) {
            EXPECT_EQ(r.lastBankCrc, r.prgCrc);
        }
    }
}

// Rows may share a PRG and differ in CHR, but then they must also share the last-bank checksum.
TEST(CatalogueTables, EveryImageOnceAndOneKeyPerPrg) {
    std::set<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> images;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> keyOfPrg;
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& r = kRomTable[i];
        EXPECT_TRUE(images.insert({r.prgCrc, r.prgSize, r.chrCrc, r.chrSize}).second)
            << "image listed twice: " << ascii(r.name);
        // The key is a function of the PRG alone.
        const auto [it, fresh] = keyOfPrg.insert({{r.prgCrc, r.prgSize}, r.lastBankCrc});
        // The first row with a PRG stores its key in the map; each later row with that PRG is
        // compared with the stored one.
        if (!fresh) {
            EXPECT_EQ(it->second, r.lastBankCrc) << ascii(r.name);
        }
    }
}

TEST(CatalogueTables, RowsWithAKeyComeFirst) {
    // Unknown keys never answer, so they must not sit between rows that do.
    bool unknownSeen = false;
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const bool unknown = kRomTable[i].lastBankCrc == kUnknownLastBankCrc;
        if (!unknown) {
            EXPECT_FALSE(unknownSeen) << "row " << i << " " << ascii(kRomTable[i].name);
        }
        // Updated after the check and never reset, so every known key behind the first unknown one
        // is reported.
        unknownSeen = unknownSeen || unknown;
    }
}

TEST(CatalogueTables, EveryReleaseRowIsWellFormedAndDescribesACataloguedImage) {
    ASSERT_GT(kReleaseTableSize, 500u);
    std::set<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> images;
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& r = kRomTable[i];
        images.insert({r.prgCrc, r.prgSize, r.chrCrc, r.chrSize});
    }
    const std::regex date(R"((\d{4}|\?\?)/([1-9]|1[0-2]|\?\?)/([1-9]|[12]\d|3[01]|\?\?))");
    for (unsigned i = 0; i < kReleaseTableSize; ++i) {
        const ReleaseRow& r = kReleaseTable[i];
        SCOPED_TRACE("release row " + std::to_string(i) + ": " + ascii(r.title));
        EXPECT_TRUE(validText(r.title));
        EXPECT_TRUE(validText(r.date));
        EXPECT_TRUE(validText(r.publisher));
        EXPECT_TRUE(validText(r.nativeTitle));
        EXPECT_TRUE(validText(r.notes));
        EXPECT_TRUE(std::regex_match(ascii(r.date), date)) << ascii(r.date);
        EXPECT_EQ(kNotes.count(text(r.notes)), 1u) << ascii(r.notes);
        // Release rows may also hold 3, which ROM rows may not: Dragon Quest IV has 3 here and 1
        // in its ROM row, as the samples below show.
        EXPECT_TRUE(r.mirroring == 0 || r.mirroring == 1 || r.mirroring == 3 || r.mirroring == 4)
            << r.mirroring;
        EXPECT_LE(r.mapper, 255u);
        // Release rows count in KiB and ROM rows in bytes, so 512 becomes 524288 before the
        // lookup.
        EXPECT_EQ(images.count({r.prgCrc, r.prgKiB * 1024, r.chrCrc, r.chrKiB * 1024}), 1u)
            << "no ROM row holds this image";
    }
}

// Rows the catalogue is known to hold, column by column.
TEST(CatalogueTables, SampleRows) {
    // This sample also pins the position, row 0; the samples below are searched for and may move.
    const RomRow first = kRomTable[0];
    EXPECT_EQ(text(first.name), u"Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev 1)");
    EXPECT_EQ(std::make_tuple(first.mirroring, first.battery, first.prgCrc, first.prgSize,
                              first.chrCrc, first.chrSize, first.lastBankCrc, first.mapper),
              std::make_tuple(1u, 1u, 0x0794F2A5u, 524288u, 0u, 0u, 0x689842E4u, 1u));

    struct Row {
        const char16_t* name;
        uint32_t mirroring, battery, prgCrc, prgSize, chrCrc, chrSize, lastBankCrc, mapper;
    };
    const Row rows[] = {
        {u"Super Mario Bros. (World)", 0, 0, 0x5CF548D3, 32768, 0x867B51AD, 8192, 0xD79B6C3D, 0},
        {u"Rad Racer II (USA)", 4, 0, 0xAB90E397, 65536, 0x07DF55D8, 65536, 0x7410338E, 4},
        {u"1991 Du Ma Racing (Taiwan) (Super Mega) (Unl)", 0, 0, 0x3458C352, 32768, 0xF5BC7286,
         32768, 0xD8F49994, 172},
    };
    for (const Row& want : rows) {
        const RomRow* found = nullptr;
        for (unsigned i = 0; i < kRomTableSize && !found; ++i)
            if (text(kRomTable[i].name) == want.name) found = &kRomTable[i];
        ASSERT_NE(found, nullptr) << ascii(want.name);
        EXPECT_EQ(std::make_tuple(found->mirroring, found->battery, found->prgCrc, found->prgSize,
                                  found->chrCrc, found->chrSize, found->lastBankCrc, found->mapper),
                  std::make_tuple(want.mirroring, want.battery, want.prgCrc, want.prgSize,
                                  want.chrCrc, want.chrSize, want.lastBankCrc, want.mapper))
            << ascii(want.name);
    }

    struct Release {
        const char16_t *title, *date, *publisher, *nativeTitle;
        uint32_t mirroring, prgCrc, prgKiB, chrCrc, chrKiB, mapper;
        const char16_t* notes;
    };
    // Titles are compared exactly, including the space at their end.
    const Release releases[] = {
        {u"Super Mario Bros. ", u"1985/9/13", u"任天堂", u"スーパーマリオブラザーズ", 0, 0x5CF548D3,
         32, 0x867B51AD, 8, 0, u"-"},
        {u"Dragon Quest IV - Michibikareshi Monotachi ", u"1990/2/11", u"エニックス",
         u"ドラゴンクエストIV 導かれし者たち [V1.1]", 3, 0x0794F2A5, 512, 0, 0, 1, u"SRAM 8KB"},
        {u"Famicom Jump II - Saikyou no 7 Nin ", u"1991/12/2", u"バンダイ",
         u"ファミコンジャンプII 最強の7人", 3, 0x3F15D20D, 512, 0, 0, 153, u"SRAM 8KB"},
    };
    for (const Release& want : releases) {
        const ReleaseRow* found = nullptr;
        // Only the PRG checksum is searched for, so the first release with that PRG is the one
        // compared; a row with the same PRG sorted ahead of it would fail the sample.
        for (unsigned i = 0; i < kReleaseTableSize && !found; ++i)
            if (kReleaseTable[i].prgCrc == want.prgCrc) found = &kReleaseTable[i];
        ASSERT_NE(found, nullptr) << ascii(want.title);
        EXPECT_EQ(text(found->title), want.title);
        EXPECT_EQ(text(found->date), want.date);
        EXPECT_EQ(text(found->publisher), want.publisher);
        EXPECT_EQ(text(found->nativeTitle), want.nativeTitle);
        EXPECT_EQ(
            std::make_tuple(found->mirroring, found->prgKiB, found->chrCrc, found->chrKiB,
                            found->mapper),
            std::make_tuple(want.mirroring, want.prgKiB, want.chrCrc, want.chrKiB, want.mapper));
        EXPECT_EQ(text(found->notes), want.notes);
    }
}

// The NES 2.0 facts: one entry per ROM row, each a value the header can hold;
// a timing stated only where the name carries a region.
TEST(CatalogueTables, EveryRowHasHeaderFactsTheFormatHolds) {
    // Both tables are read with the same index below, so a shorter facts table would be read past
    // its end.
    ASSERT_EQ(kRomHeaderTableSize, kRomTableSize);
    // Finds a group of letters and spaces in parentheses, with commas between names: "(Japan)" or
    // "(USA, Europe)". "(Rev 1)" fails on its digit.
    const std::regex region(R"(\((([A-Za-z ]+)(, )?)+\))");
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomHeaderFacts& f = kRomHeaderTable[i];
        SCOPED_TRACE("ROM row " + std::to_string(i) + ": " + ascii(kRomTable[i].name));
        EXPECT_TRUE(f.timing == kFactUnknown || f.timing <= 2) << f.timing;
        if (f.timing != kFactUnknown) {
            EXPECT_TRUE(std::regex_search(ascii(kRomTable[i].name), region));
        }
        // Zero is not accepted as a stated submapper; 15 is the most its four header bits hold.
        EXPECT_TRUE(f.submapper == kFactUnknown || (f.submapper >= 1 && f.submapper <= 15));
        // NES 2.0 stores these sizes as 64 shifted left by a count; the upper bound here, 64 <<
        // 14, is 1 MiB.
        for (const uint32_t bytes : {f.prgRam, f.prgNvram, f.chrRam})
            EXPECT_TRUE(bytes == kFactUnknown || (bytes >= 64 && bytes <= (64u << 14))) << bytes;
        // CHR RAM stated for a board without CHR ROM is what it has instead.
        if (kRomTable[i].chrSize == 0 && f.chrRam != kFactUnknown) {
            EXPECT_GT(f.chrRam, 0u);
        }
    }
}
