// SPDX-License-Identifier: GPL-3.0-or-later
// Factories of the board models, one per file in this folder. The registry
// (sim/registry.cpp) lists them with their mapper numbers and sizes.
#pragma once

#include "sim/board.h"

#include <memory>

namespace zsim::boards {

// Declares the functions that turn a CartImage into a ready board model. Each takes the image by
// const reference and returns a unique_ptr, so the caller owns the board and drives it through the
// Board interface. Concrete classes such as Fxrom and G101 sit in unnamed namespaces, which leaves
// these functions as the way to build them. Constructors such as BitCorp's already map their
// opening banks, so those boards can be read before any register write.
std::unique_ptr<Board> makeNrom(const CartImage& image);
std::unique_ptr<Board> makeSxrom(const CartImage& image);
std::unique_ptr<Board> makeUxrom(const CartImage& image);
std::unique_ptr<Board> makeCnrom(const CartImage& image);
std::unique_ptr<Board> makeTxrom(const CartImage& image);
std::unique_ptr<Board> makeAxrom(const CartImage& image);
std::unique_ptr<Board> makeGxrom(const CartImage& image);
std::unique_ptr<Board> makeDxrom(const CartImage& image);
std::unique_ptr<Board> makeNamcot3446(const CartImage& image);
std::unique_ptr<Board> makeNamcot3443(const CartImage& image);
std::unique_ptr<Board> makeNamcot3425(const CartImage& image);
std::unique_ptr<Board> makeNamcot3453(const CartImage& image);
// Switchable windows may show PRG RAM instead of ROM, so reads and writes at $8000 and up ask the
// MMC5 first. Page 5 at $7123 is RAM offset 5 * 0x2000 + 0x1123 = 0xB123.
std::unique_ptr<Board> makeExrom(const CartImage& image);
std::unique_ptr<Board> makePxrom(const CartImage& image);
std::unique_ptr<Board> makeFxrom(const CartImage& image);
std::unique_ptr<Board> makeTc0190fmc(const CartImage& image);
std::unique_ptr<Board> makeTc0690(const CartImage& image);
std::unique_ptr<Board> makeX1005(const CartImage& image);
std::unique_ptr<Board> makeX1005ChrMirror(const CartImage& image);
std::unique_ptr<Board> makeX1017(const CartImage& image);
std::unique_ptr<Board> makeG101(const CartImage& image);
std::unique_ptr<Board> makeH3001(const CartImage& image);
std::unique_ptr<Board> makeIrem74161(const CartImage& image);
std::unique_ptr<Board> makeHolyDiver(const CartImage& image);
std::unique_ptr<Board> makeTamS1(const CartImage& image);
std::unique_ptr<Board> makeJf17(const CartImage& image);
std::unique_ptr<Board> makeJf19(const CartImage& image);
std::unique_ptr<Board> makeJf13(const CartImage& image);
std::unique_ptr<Board> makeJf11(const CartImage& image);
std::unique_ptr<Board> makeJf10(const CartImage& image);
std::unique_ptr<Board> makeTengen800032(const CartImage& image);
std::unique_ptr<Board> makeTengen800037(const CartImage& image);
std::unique_ptr<Board> makeBf909x(const CartImage& image);
std::unique_ptr<Board> makeBf9096(const CartImage& image);
// One latch byte sets both banks: 0x32 selects PRG bank 2 and CHR bank 3.
std::unique_ptr<Board> makeColorDreams(const CartImage& image);
std::unique_ptr<Board> makeNina0306(const CartImage& image);
std::unique_ptr<Board> makeHesNtd8(const CartImage& image);
// The outer register takes the write's address and ignores its data. A write to $602D selects PRG
// bank 5, horizontal mirroring and CHR block 1. Bank 5 also opens the inner register, where a
// latched 2 then gives CHR bank 1 * 4 + 2 = 6.
std::unique_ptr<Board> makeCaltron6in1(const CartImage& image);
std::unique_ptr<Board> makeK1029(const CartImage& image);
// Only $7000-$7FFF reaches the latch: 0x0E there selects PRG bank 2 and CHR bank 3, while writes
// elsewhere are dropped.
std::unique_ptr<Board> makeBitCorp(const CartImage& image);
std::unique_ptr<Board> makePalZz(const CartImage& image);
std::unique_ptr<Board> makeNesQj(const CartImage& image);
std::unique_ptr<Board> makeUnrom512(const CartImage& image);
std::unique_ptr<Board> makeBxromWram(const CartImage& image);
std::unique_ptr<Board> makeGkMulticart(const CartImage& image);
// The opening block count rounds up, so a partial 512 KiB block counts. For 4 MiB, the last block
// starts at 8 KiB bank 448 (0x1C0), split as 0xC0 in register 1 and 0x40 in register 2.
std::unique_ptr<Board> makeGa23c(const CartImage& image);
std::unique_ptr<Board> makeOekaKids(const CartImage& image);
std::unique_ptr<Board> makeKaraoke(const CartImage& image);
std::unique_ptr<Board> makeAddrLatch225(const CartImage& image);
// The bank number counts 16 KiB units, so 32 KiB mode drops its low bit: 0x81 in the low register,
// with the high one clear, is bank 0x21, mapped as 32 KiB bank 0x10.
std::unique_ptr<Board> makeBmc76in1(const CartImage& image);
std::unique_ptr<Board> makeAddrLatch227(const CartImage& image);
std::unique_ptr<Board> makeSachenSa020a(const CartImage& image);
std::unique_ptr<Board> makeMmc3Prg32k(const CartImage& image);
std::unique_ptr<Board> makeAddrLatch58(const CartImage& image);
// The constructor sizes the CHR RAM before mapping pages into it; later writes move just the page
// at $1000.
std::unique_ptr<Board> makeCprom(const CartImage& image);
std::unique_ptr<Board> makeBnrom(const CartImage& image);
std::unique_ptr<Board> makeNina001(const CartImage& image);
std::unique_ptr<Board> makeUn1rom(const CartImage& image);
std::unique_ptr<Board> makeUnrom74hc08(const CartImage& image);
// Locking changes no mapping: a latched 0x11 makes PPU reads return kOpenBus, and 0x10 brings the
// same CHR back.
std::unique_ptr<Board> makeCnromProtected(const CartImage& image);
std::unique_ptr<Board> makeTxsrom(const CartImage& image);
std::unique_ptr<Board> makeTqrom(const CartImage& image);
std::unique_ptr<Board> makeSxromMmc1a(const CartImage& image);
std::unique_ptr<Board> makeNesEvent(const CartImage& image);
std::unique_ptr<Board> makeNamco163(const CartImage& image);
std::unique_ptr<Board> makeNamco175(const CartImage& image);
// Banking takes two writes in order: 0x09 to $8000 picks the command, then 5 to $A000 puts PRG
// bank 5 at $8000. The command stays latched for further parameters.
std::unique_ptr<Board> makeFme7(const CartImage& image);
std::unique_ptr<Board> makeVrc4a(const CartImage& image);
std::unique_ptr<Board> makeVrc2a(const CartImage& image);
std::unique_ptr<Board> makeVrc2b(const CartImage& image);
std::unique_ptr<Board> makeVrc4b(const CartImage& image);
std::unique_ptr<Board> makeVrc6a(const CartImage& image);
std::unique_ptr<Board> makeVrc6b(const CartImage& image);
std::unique_ptr<Board> makeVrc7(const CartImage& image);
std::unique_ptr<Board> makeVrc3(const CartImage& image);
std::unique_ptr<Board> makeVrc1(const CartImage& image);
std::unique_ptr<Board> make74x139(const CartImage& image);
std::unique_ptr<Board> makeLz93d50(const CartImage& image);
std::unique_ptr<Board> makeBandaiJump2(const CartImage& image);
// Has no class of its own; the variant passed to makeBandaiBoard sets it apart.
std::unique_ptr<Board> makeDatach(const CartImage& image);
std::unique_ptr<Board> makeBandai74161(const CartImage& image);
std::unique_ptr<Board> makeBandai74161OneScreen(const CartImage& image);
std::unique_ptr<Board> makeSunsoft1(const CartImage& image);
std::unique_ptr<Board> makeSunsoft2(const CartImage& image);
std::unique_ptr<Board> makeSunsoft3r(const CartImage& image);
std::unique_ptr<Board> makeSunsoft3(const CartImage& image);
std::unique_ptr<Board> makeSunsoft4(const CartImage& image);
std::unique_ptr<Board> makeSs88006(const CartImage& image);
std::unique_ptr<Board> makeFlashNrom(const CartImage& image);
std::unique_ptr<Board> makeFlashMmc3(const CartImage& image);

} // namespace zsim::boards
