// SPDX-License-Identifier: GPL-3.0-or-later
// What both Taito X1-005 boards share: the chip's registers at $7EF0-$7EFF,
// its 128 bytes of RAM at $7F00 behind the enable, and its bank outputs. The
// boards differ in where the nametable page comes from.
#pragma once

#include "sim/board.h"
#include "sim/chips/x1005.h"

namespace zsim::boards {

class X1005Board : public Board {
  public:
    explicit X1005Board(const CartImage& image) : Board(image, X1005::kRamBytes) { apply(); }

    uint8_t cpuRead(uint16_t addr) override {
        if (addr >= kPrgStart) return Board::cpuRead(addr);
        if (addr >= X1005::kRamStart && x1005_.ramEnabled())
            return saveRam()[(addr - X1005::kRamStart) % X1005::kRamBytes];
        return kOpenBus;
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr >= X1005::kRamStart && addr < kRamEnd) {
            if (x1005_.ramEnabled())
                saveRam()[(addr - X1005::kRamStart) % X1005::kRamBytes] = value;
        } else if (addr >= X1005::kRegistersStart && addr < X1005::kRamStart) {
            x1005_.write(addr, value);
            apply();
        }
    }

  protected:
    static constexpr uint16_t kRamEnd = 0x8000;

    // The CHR bank a 1 KiB slot shows, and the nametable arrangement: from
    // the mirroring register on the plain board.
    virtual int chrBank(int slot) const { return x1005_.chrBank(slot); }
    virtual void setNametables() {
        setMirroring(x1005_.verticalMirroring() ? Mirroring::Vertical : Mirroring::Horizontal);
    }

    void apply() {
        mapPrgSlots(kBank8k, [this](int slot) { return x1005_.prgBank(slot); });
        mapChrSlots(kBank1k, [this](int slot) { return chrBank(slot); });
        setNametables();
        saveRamEnabled_ = x1005_.ramEnabled();
    }

    X1005 x1005_;
};

} // namespace zsim::boards
