// SPDX-License-Identifier: GPL-3.0-or-later
// Multicarts: GA23C (45), GK (57), the address-latch multicarts (58, 225/255,
// 226, 227/242), Caltron 6-in-1 (41), K-1029 (15), and the two MMC3 multicarts
// PAL-ZZ (37) and NES-QJ (47).
#include "tests/support/boardcases.h"

using namespace simtest;
using zsim::kOpenBus;

namespace {

TEST(Caltron6in1, OuterBankInTheAddress) {
    runCases(
        "caltron-6in1", 256 * KiB, 128 * KiB,
        {
            {"A0-A2 PRG, A3-A4 CHR block",
             {{0x6000 | 0x18 | 0x05, 0xFF}},
             {cpu(0x8000, 5 * 32 * KiB), ppu(0x0000, 3 * 32 * KiB)}},
            {"inner CHR bank with the PRG bank at 4-7",
             {{0x6000 | 0x08 | 0x06, 0}, {0x8000, 2}},
             {ppu(0x0000, (4 + 2) * 8 * KiB)}},
            {"inner register closed below PRG bank 4",
             {{0x6000 | 0x08 | 0x04, 0}, {0x8000, 1}, {0x6000 | 0x08 | 0x03, 0}, {0x8000, 3}},
             {cpu(0x8000, 3 * 32 * KiB), ppu(0x0000, (4 + 1) * 8 * KiB)}},
            {"$6800 and above is no register", {{0x6000, 0}, {0x6800 | 0x05, 0}}, {cpu(0x8000, 0)}},
        });
}

TEST(K1029, FourBankingModes) {
    const uint32_t prg = 1024 * KiB;
    runCases(
        "k-1029", prg, 0,
        {
            {"mode 0: NROM-256, bank bit 0 from CPU A14",
             {{0x8000, 0x0B}},
             {cpu(0x8000, 10 * 16 * KiB), cpu(0xC000, 11 * 16 * KiB)}},
            {"mode 1: UNROM, A16-A14 forced high at $C000",
             {{0x8001, 0x0A}},
             {cpu(0x8000, 10 * 16 * KiB), cpu(0xC000, 15 * 16 * KiB)}},
            {"mode 2: one 8 KiB half in all four windows",
             {{0x8002, 0x80 | 0x0A}},
             {cpu(0x8000, 21 * 8 * KiB), cpu(0xA000, 21 * 8 * KiB), cpu(0xE000, 21 * 8 * KiB)}},
            {"mode 3: NROM-128",
             {{0xFFFF, 0x3F}},
             {cpu(0x8000, prg - 16 * KiB), cpu(0xC000, prg - 16 * KiB)}},
        });
    struct Row {
        uint16_t addr;
        bool writable;
    };
    for (const Row& r :
         {Row{0x8000, false}, Row{0x8001, true}, Row{0x8002, true}, Row{0x8003, false}}) {
        auto board = build("k-1029", zsim::makeTestCart(15, 128 * KiB, 0));
        board->cpuWrite(r.addr, 0);
        board->ppuWrite(0x0123, 0x77);
        EXPECT_EQ(board->ppuRead(0x0123) == 0x77, r.writable) << "CHR RAM in mode " << (r.addr & 3);
    }
}

TEST(Mmc3Multicarts, PalZzOuterValues) {
    // MMC3 R6 = 1, R7 = 2; the fixed windows show MMC3 banks $3E and $3F.
    const std::vector<Write> inner = {{0x8000, 6}, {0x8001, 0x09}, {0x8000, 7}, {0x8001, 0x02}};
    auto withOuter = [&](uint8_t value) {
        std::vector<Write> w = {{0xA001, 0x80}, {0x6000, value}, {0xA001, 0x00}};
        w.insert(w.end(), inner.begin(), inner.end());
        return w;
    };
    const uint32_t bank = 8 * KiB;
    runCases("pal-zz", 256 * KiB, 256 * KiB,
             {
                 {"0: first 64 KiB, MMC3 A16 held low",
                  withOuter(0),
                  {cpu(0x8000, 1 * bank), cpu(0xA000, 2 * bank), cpu(0xC000, 6 * bank),
                   cpu(0xE000, 7 * bank)}},
                 {"3: second 64 KiB",
                  withOuter(3),
                  {cpu(0x8000, (8 + 1) * bank), cpu(0xE000, (8 + 7) * bank)}},
                 {"4: second 128 KiB, MMC3 A16 passes",
                  withOuter(4),
                  {cpu(0x8000, (16 + 9) * bank), cpu(0xC000, (16 + 14) * bank),
                   cpu(0xE000, (16 + 15) * bank)}},
                 {"7: last 64 KiB",
                  withOuter(7),
                  {cpu(0x8000, (24 + 1) * bank), cpu(0xE000, (24 + 7) * bank)}},
                 {"CHR A17 from bit 2",
                  join({withOuter(5), {{0x8000, 2}, {0x8001, 0x83}}}),
                  {ppu(0x1000, (128 + 3) * KiB)}},
                 {"the register ignores writes while the MMC3 RAM is off",
                  {{0xA001, 0x80},
                   {0x6000, 0},
                   {0xA001, 0x00},
                   {0x7FFF, 7},
                   {0xA001, 0xC0},
                   {0x6000, 7}},
                  {cpu(0xE000, 7 * bank)}},
             });
    auto board = build("pal-zz", zsim::makeTestCart(37, 256 * KiB, 256 * KiB));
    board->cpuWrite(0xA001, 0x80);
    EXPECT_EQ(board->cpuRead(0x6000), kOpenBus) << "a register, not RAM";
}

TEST(Mmc3Multicarts, NesQjBlockBit) {
    const uint32_t block = 128 * KiB;
    runCases("nes-qj", 256 * KiB, 256 * KiB,
             {
                 {"block 0",
                  {{0xA001, 0x80}, {0x6000, 0xFE}, {0x8000, 6}, {0x8001, 0x13}},
                  {cpu(0x8000, 3 * 8 * KiB), cpu(0xE000, block - 8 * KiB)}},
                 {"block 1",
                  {{0xA001, 0x80},
                   {0x7000, 0x01},
                   {0x8000, 6},
                   {0x8001, 0x03},
                   {0x8000, 2},
                   {0x8001, 0x05}},
                  {cpu(0x8000, block + 3 * 8 * KiB), ppu(0x1000, block + 5 * KiB)}},
                 {"write-protected RAM keeps the block",
                  {{0xA001, 0x80}, {0x6000, 0}, {0xA001, 0xC0}, {0x6000, 1}},
                  {cpu(0xE000, block - 8 * KiB)}},
             });
}

TEST(Ga23c, OuterRegistersInTurn) {
    const uint32_t prg = 1024 * KiB, block = 512 * KiB;
    const std::vector<Write> mmc3 = {{0x8000, 6}, {0x8001, 0x05}, {0x8000, 2}, {0x8001, 0x83}};
    runCases(
        "ga23c", prg, 1024 * KiB,
        {
            {"power-on: the last 512 KiB", {}, {cpu(0xE000, prg - 8 * KiB)}},
            {"reset: first block, CHR-AND passes nothing",
             join({{{0x6001, 0}}, mmc3}),
             {cpu(0x8000, 5 * 8 * KiB), cpu(0xE000, block - 8 * KiB), ppu(0x1000, 0)}},
            {"PRG and CHR blocks",
             join({{{0x6001, 0}, {0x6000, 0x00}, {0x6000, 0x40}, {0x6000, 0x2F}, {0x6000, 0x00}},
                   mmc3}),
             {cpu(0x8000, block + 5 * 8 * KiB), cpu(0xE000, prg - 8 * KiB),
              ppu(0x1000, 2 * 256 * KiB + 0x83 * KiB)}},
            {"PRG-AND $20 keeps five MMC3 bits, the OR fills the sixth",
             join({{{0x6001, 0}, {0x6000, 0}, {0x6000, 0x20}, {0x6000, 0x0F}, {0x6000, 0x20}},
                   {{0x8000, 6}, {0x8001, 0x25}}}),
             {cpu(0x8000, 0x25 * 8 * KiB)}},
            {"the lock holds until $6001",
             join({{{0x6001, 0},
                    {0x6000, 0},
                    {0x6000, 0},
                    {0x6000, 0x0F},
                    {0x6000, 0x40},
                    {0x6000, 0xFF},
                    {0x6000, 0x40}},
                   mmc3}),
             {cpu(0x8000, 5 * 8 * KiB), ppu(0x1000, 0x83 * KiB)}},
        });
}

TEST(GkMulticart, TwoRegistersByA11) {
    runCases("gk-multicart", 128 * KiB, 128 * KiB,
             {
                 {"32 KiB mode drops the bank's low bit",
                  {{0x8800, 0x60 | 0x10}},
                  {cpu(0x8000, 2 * 16 * KiB), cpu(0xC000, 3 * 16 * KiB)}},
                 {"16 KiB mode repeats the bank",
                  {{0x8800, 0x60}},
                  {cpu(0x8000, 3 * 16 * KiB), cpu(0xC000, 3 * 16 * KiB)}},
                 {"CNROM CHR mode: bits 0-1 of $8000",
                  {{0x8800, 0x04 | 0x03}, {0x8000, 0x40 | 0x01}},
                  {ppu(0x0000, 13 * 8 * KiB)}},
                 {"NROM CHR mode: bits 0-1 of $8800",
                  {{0x8000, 0x80 | 0x01}, {0x8800, 0x02}},
                  {ppu(0x0000, 2 * 8 * KiB)}},
                 {"A11 only: $9FFF is $8800, $F7FF is $8000",
                  {{0xF7FF, 0x80}, {0x9FFF, 0x01}},
                  {ppu(0x0000, 8 * KiB), cpu(0x8000, 0)}},
             });
}

TEST(AddressLatches, BanksFromTheAddress) {
    runCases("addr-latch-225", 2048 * KiB, 1024 * KiB,
             {
                 {"32 KiB mode, H as bank bit 6",
                  {{0x8000 | 0x4000 | (5 << 6) | 3, 0}},
                  {cpu(0x8000, (64 + 4) * 16 * KiB), cpu(0xC000, (64 + 5) * 16 * KiB),
                   ppu(0x0000, (64 + 3) * 8 * KiB)}},
                 {"16 KiB mode",
                  {{0x8000 | 0x1000 | (5 << 6), 0}},
                  {cpu(0x8000, 5 * 16 * KiB), cpu(0xC000, 5 * 16 * KiB)}},
             });
    runCases("bmc-76in1", 2048 * KiB, 0,
             {
                 {"bank bits 0-4, 5 (at bit 7) and 6 (at $8001)",
                  {{0x8001, 1}, {0x8000, 0x80 | 0x20 | 0x03}},
                  {cpu(0x8000, (64 + 32 + 3) * 16 * KiB), cpu(0xC000, (64 + 32 + 3) * 16 * KiB)}},
                 {"32 KiB mode ignores bit 0",
                  {{0x8001, 0}, {0x8000, 0x03}},
                  {cpu(0x8000, 2 * 16 * KiB), cpu(0xC000, 3 * 16 * KiB)}},
             });
    const uint32_t outer = 128 * KiB;
    runCases("addr-latch-227", 1024 * KiB, 0,
             {
                 {"NROM-256: PP and QQQ",
                  {{0x8000 | 0x0100 | (1 << 5) | 0x81 | (2 << 3), 0}},
                  {cpu(0x8000, 5 * outer + 4 * 16 * KiB), cpu(0xC000, 5 * outer + 5 * 16 * KiB)}},
                 {"NROM-128: PPp at both halves",
                  {{0x8000 | 0x80 | (5 << 2), 0}},
                  {cpu(0x8000, 5 * 16 * KiB), cpu(0xC000, 5 * 16 * KiB)}},
                 {"UNROM, L set: inner bank 7 fixed",
                  {{0x8000 | 0x0200 | (1 << 5) | (3 << 2), 0}},
                  {cpu(0x8000, outer + 3 * 16 * KiB), cpu(0xC000, outer + 7 * 16 * KiB)}},
                 {"UNROM, L clear: inner bank 0 fixed",
                  {{0x8000 | (1 << 5) | (3 << 2), 0}},
                  {cpu(0xC000, outer)}},
             });
}

TEST(AddrLatch58, ModesFromTheAddress) {
    runCases("addr-latch-58", 128 * KiB, 64 * KiB,
             {
                 {"NROM-256 with CHR",
                  {{0x8000 | (5 << 3) | 3, 0}},
                  {cpu(0x8000, 2 * 16 * KiB), cpu(0xC000, 3 * 16 * KiB), ppu(0x0000, 5 * 8 * KiB)}},
                 {"NROM-128",
                  {{0x8000 | 0x40 | 5, 0}},
                  {cpu(0x8000, 5 * 16 * KiB), cpu(0xC000, 5 * 16 * KiB)}},
             });
}

} // namespace
