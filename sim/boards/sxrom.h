// SPDX-License-Identifier: GPL-3.0-or-later
// What the MMC1 boards share: the chip's serial port on every CPU write at
// $8000-$FFFF, its CHR banks straight to the CHR memory, its mirroring, and
// its three PRG modes. The boards differ in where the PRG banks land and
// what gates the save RAM.
#pragma once

#include "sim/board.h"
#include "sim/chips/mmc1.h"

namespace zsim::boards {

class Mmc1Board : public Board {
  public:
    Mmc1Board(const CartImage& image, uint32_t saveRamBytes, const Mmc1& chip)
        : Board(image, saveRamBytes), mmc1_(chip) {}

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        if (mmc1_.write(addr, value)) apply();
    }

  protected:
    // The control register as the boards power on: PRG mode 3, and the
    // mirroring the image's header names.
    static uint8_t powerOnControl(const CartImage& image) {
        return static_cast<uint8_t>(Mmc1::kControlPrgMode |
                                    (image.vertical ? kVerticalMirroring : kHorizontalMirroring));
    }

    // The registers onto the board's lines; each board calls it once built.
    virtual void apply() = 0;

    // The 16 KiB banks of the PRG modes counted from `first`, of the bank
    // bits that reach the ROM; the mode that fixes the last bank shows
    // `last`.
    void mapPrgModes(int first, int last, int bankBits = Mmc1::kPrgBankMask) {
        const int bank = mmc1_.prg() & bankBits;
        switch (mmc1_.prgMode()) {
        case Mmc1::Prg32k0:
        case Mmc1::Prg32k1:
            mapPrg(kPrgStart, kBank16k, first + (bank & ~1));
            mapPrg(kSecondHalf, kBank16k, first + (bank | 1));
            break;
        case Mmc1::FixFirst:
            mapPrg(kPrgStart, kBank16k, first);
            mapPrg(kSecondHalf, kBank16k, first + bank);
            break;
        case Mmc1::FixLast:
            mapPrg(kPrgStart, kBank16k, first + bank);
            mapPrg(kSecondHalf, kBank16k, last);
            break;
        }
    }

    // CHR in 4 KiB or 8 KiB banks, and the nametable arrangement.
    void mapChrAndMirroring() {
        if (mmc1_.chr4k()) {
            mapChr(0x0000, kBank4k, mmc1_.chr0());
            mapChr(kUpperPatternTable, kBank4k, mmc1_.chr1());
        } else {
            mapChr(0x0000, kBank8k, mmc1_.chr0() >> 1);
        }
        setChipMirroring();
    }
    void setChipMirroring() {
        static constexpr Mirroring kMirroring[4] = {Mirroring::SingleLower, Mirroring::SingleUpper,
                                                    Mirroring::Vertical, Mirroring::Horizontal};
        setMirroring(kMirroring[mmc1_.control() & Mmc1::kControlMirroring]);
    }

    static constexpr uint16_t kUpperPatternTable = 0x1000;
    static constexpr uint16_t kSecondHalf = 0xC000;

    Mmc1 mmc1_;

  private:
    static constexpr uint8_t kVerticalMirroring = 2;
    static constexpr uint8_t kHorizontalMirroring = 3;
};

} // namespace zsim::boards
