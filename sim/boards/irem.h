// SPDX-License-Identifier: GPL-3.0-or-later
// What the Irem G-101 and H-3001 share: two switchable 8 KiB PRG banks
// written at $8000 and $A000 with the first one swappable against the
// second-last bank, and eight 1 KiB CHR banks at $B000-$B007. The chips
// differ in their control registers at $9000.
#pragma once

#include "sim/board.h"

namespace zsim::boards {

class IremBankBoard : public Board {
  public:
    using Board::Board;

  protected:
    static constexpr uint16_t kRegisterGroup = 0xF000; // A15-A12 pick the register group

    // A write to one of the bank registers; false for any other address.
    bool writeBanks(uint16_t addr, uint8_t value, uint8_t prgBankMask) {
        switch (addr & kRegisterGroup) {
        case kPrg0:
            prg_[0] = value & prgBankMask;
            return true;
        case kPrg1:
            prg_[1] = value & prgBankMask;
            return true;
        case kChr:
            chr_[addr & kChrRegisterBits] = value;
            return true;
        default:
            return false;
        }
    }

    void mapBanks(bool swapped) {
        mapPrgSwappable(swapped, prg_[0], prg_[1]);
        mapChrSlots(kBank1k, [this](int slot) { return chr_[slot]; });
    }

  private:
    static constexpr uint16_t kPrg0 = 0x8000;
    static constexpr uint16_t kPrg1 = 0xA000;
    static constexpr uint16_t kChr = 0xB000;
    static constexpr uint16_t kChrRegisterBits = 0x0007; // A2-A0

    // H-3001 powers on with 0 and 1 in the PRG registers; the CHR registers
    // (and the G-101's PRG ones) are undefined, and these give each window a
    // distinct bank.
    uint8_t prg_[2] = {0, 1};
    uint8_t chr_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
};

} // namespace zsim::boards
