// SPDX-License-Identifier: GPL-3.0-or-later
// What the MMC3 multicarts with an outer bank register share: the register
// sits where the MMC3 expects its RAM, so $6000-$7FFF reads are open bus and
// the chip's RAM enable and write protect of $A001 gate writes to it. The
// boards differ in how the outer bits combine with the chip's bank lines.
#pragma once

#include "sim/board.h"
#include "sim/chips/mmc3.h"

namespace zsim::boards {

class Mmc3OuterBoard : public Board {
  public:
    // outerBits: the register's width. Each board sets its power-on value
    // and calls apply() once built.
    Mmc3OuterBoard(const CartImage& image, uint8_t outerBits)
        : Board(image, 0), outerBits_(outerBits) {
        mmc3_.setHorizontalMirroring(!image.vertical);
    }

    uint8_t cpuRead(uint16_t addr) override {
        return addr >= kPrgStart ? Board::cpuRead(addr) : kOpenBus;
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kSaveRamStart) return;
        if (addr < kPrgStart) {
            if (mmc3_.ramEnabled() && mmc3_.ramWritable()) outer_ = value & outerBits_;
        } else {
            mmc3_.write(addr, value);
        }
        apply();
    }

  protected:
    // The board's 8 KiB PRG bank for the bank the chip's six PRG lines drive
    // (its fixed banks as $3E and $3F), and its 1 KiB CHR bank for the
    // chip's eight CHR lines.
    virtual int prgBank(int mmc3Bank) const = 0;
    virtual int chrBank(int mmc3Bank) const = 0;

    void apply() {
        mapPrgSlots(kBank8k, [this](int slot) {
            const int b = mmc3_.prgBank(slot);
            return prgBank(b < 0 ? kMmc3PrgBanks + b : b);
        });
        mapChrSlots(kBank1k, [this](int slot) { return chrBank(mmc3_.chrBank(slot)); });
        setMirroring(mmc3_.horizontalMirroring() ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    Mmc3 mmc3_;
    uint8_t outer_ = 0;

  private:
    static constexpr int kMmc3PrgBanks = 64; // six PRG bank lines

    uint8_t outerBits_;
};

} // namespace zsim::boards
