// SPDX-License-Identifier: GPL-3.0-or-later
// The TxROM wiring of an MMC3: PRG A13-A18 and CHR A10-A17 straight from its
// bank outputs, its mirroring, its save RAM enables. Shared by the ROM board
// and the rewritable one.
#pragma once

#include "sim/board.h"
#include "sim/chips/mmc3.h"

namespace zsim::boards {

template <class Base> class TxromWiring : public Base {
  public:
    template <class... Args>
    explicit TxromWiring(const CartImage& image, Args... args) : Base(image, args...) {
        mmc3_.setHorizontalMirroring(!image.vertical);
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        mmc3_.write(addr, value);
        apply();
    }

  private:
    void apply() {
        this->mapChipBanks(mmc3_);
        this->setMirroring(mmc3_.horizontalMirroring() ? Mirroring::Horizontal
                                                       : Mirroring::Vertical);
        this->saveRamEnabled_ = mmc3_.ramEnabled();
        this->saveRamWritable_ = mmc3_.ramWritable();
    }

    Mmc3 mmc3_;
};

} // namespace zsim::boards
