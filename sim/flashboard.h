// SPDX-License-Identifier: GPL-3.0-or-later
// What the rewritable boards share: a PRG and a CHR flash chip behind the
// board's banking, loaded from an image or left blank.
#pragma once

#include "sim/board.h"
#include "sim/chips/norflash.h"

namespace zsim {

class FlashBoard : public Board {
  public:
    // prgWindow and chrWindow: how much of each chip the board's address
    // lines reach. An image smaller than the window is repeated across it, as
    // a ROM of that size would appear. mapperLayout: the iNES mapper whose
    // banking the board has, written into the header of the saved image so
    // that the image dumps and runs as that mapper.
    // chrBase: the chip address where the board's CHR window begins.
    FlashBoard(const CartImage& image, uint32_t saveRamBytes, uint32_t prgWindow,
               uint32_t chrWindow, int mapperLayout, uint32_t chrBase = 0);

    // Fits both sockets with chips of `variant`, holding the image again.
    bool setFlashChip(const NorFlashVariant& variant) override;

    uint8_t cpuRead(uint16_t addr) override;
    void cpuFlashWrite(uint16_t addr, uint8_t value) override;
    uint8_t ppuRead(uint16_t addr) override;
    void ppuWrite(uint16_t addr, uint8_t value) override;

    NorFlash* prgFlash() override { return &prgChip_; }
    NorFlash* chrFlash() override { return &chrChip_; }
    bool flashImage(CartImage& out) const override;

  protected:
    NorFlash& chrChip() { return chrChip_; }

  private:
    void loadChips();

    NorFlash prgChip_;
    NorFlash chrChip_;
    uint32_t prgWindow_, chrWindow_, chrBase_;
    uint32_t savedPrg_, savedChr_; // sizes --save-flash writes
    int mapperLayout_;
};

} // namespace zsim
