// What both Tengen RAMBO-1 boards share: PRG A13-A17 straight from the
// chip, its registers on every write to $8000-$FFFF, no save RAM. The boards
// differ in what the top CHR line drives.
#pragma once

#include "sim/board.h"
#include "sim/chips/rambo1.h"

namespace zsim::boards {

class Rambo1Board : public Board {
  public:
    explicit Rambo1Board(const CartImage& image) : Board(image, 0) {}

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        rambo1_.write(addr, value);
        apply();
    }

  protected:
    // The 1 KiB CHR bank PPU slot 0-7 shows, and the nametable arrangement:
    // the chip's mirroring bit on the plain board. Each board calls apply()
    // once built.
    virtual int chrBank(int slot) const { return rambo1_.chrBank(slot); }
    virtual void setNametables() {
        setMirroring(rambo1_.horizontalMirroring() ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    void apply() {
        mapPrgSlots(kBank8k, [this](int slot) { return rambo1_.prgBank(slot); });
        mapChrSlots(kBank1k, [this](int slot) { return chrBank(slot); });
        setNametables();
    }

    Rambo1 rambo1_;
};

} // namespace zsim::boards
