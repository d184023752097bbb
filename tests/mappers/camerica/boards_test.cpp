// SPDX-License-Identifier: GPL-3.0-or-later
// Camerica BF9093/BF9097 (71) and BF9096 (232).
#include "tests/support/boardcases.h"

using namespace simtest;

namespace {

TEST(Camerica, Bf909xSwitchesOnlyFromC000) {
    const uint32_t prg = 256 * KiB;
    runCases("bf909x", prg, 0,
             {
                 {"bank at $8000, last fixed",
                  {{0xC000, 9}},
                  {cpu(0x8000, 9 * 16 * KiB), cpu(0xC000, prg - 16 * KiB)}},
                 {"$8000-$BFFF is no bank register",
                  {{0xC000, 2}, {0x8000, 5}, {0xA000, 6}},
                  {cpu(0x8000, 2 * 16 * KiB)}},
             });
    auto board = build("bf909x", zsim::makeTestCart(71, 128 * KiB, 0));
    board->cpuWrite(0x9000, 0x10);
    EXPECT_EQ(board->mirroring(), zsim::Mirroring::SingleUpper) << "BF9097 page select";
}

TEST(Camerica, Bf9096BlocksOfFourBanks) {
    runCases("bf9096", 256 * KiB, 0,
             {
                 {"block 2, bank 1",
                  {{0x8000, 2 << 3}, {0xC000, 1}},
                  {cpu(0x8000, (2 * 4 + 1) * 16 * KiB), cpu(0xC000, (2 * 4 + 3) * 16 * KiB)}},
                 {"only bits 3-4 select the block",
                  {{0xBFFF, 0xE7}, {0xFFFF, 0xFC}},
                  {cpu(0x8000, 0), cpu(0xC000, 3 * 16 * KiB)}},
             });
}

} // namespace
