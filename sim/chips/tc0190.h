// SPDX-License-Identifier: GPL-3.0-or-later
// The Taito TC0190 bank registers, also the core of the TC0690: two 8 KiB
// PRG banks and two 2 KiB plus four 1 KiB CHR banks. The board decodes the
// register addresses and wires the mirroring bit.
#pragma once

#include "sim/board.h"

#include <cstdint>

namespace zsim {

class Tc0190 {
  public:
    static constexpr int kRegisters = 8; // $8000-$8003, then $A000-$A003

    // Register 0-1: PRG banks at $8000/$A000; 2-3: 2 KiB CHR banks at
    // $0000/$0800; 4-7: 1 KiB CHR banks at $1000-$1C00.
    void write(int reg, uint8_t value);

    // 8 KiB PRG bank for the CPU window slot 0-3; $C000 and $E000 hold the
    // second-last and last banks.
    int prgBank(int slot) const;
    // 1 KiB CHR bank for the PPU window slot 0-7.
    int chrBank(int slot) const;

  private:
    static constexpr uint8_t kPrgBankMask = 0x3F; // PRG A13-A18

    // Power-on contents are undefined; these give each window a distinct bank.
    uint8_t prg_[2] = {0, 1};
    uint8_t chr2k_[2] = {0, 1};
    uint8_t chr1k_[4] = {4, 5, 6, 7};
};

// A board around the registers: PRG and CHR lines straight from the bank
// outputs, no save RAM. Boards decode the rest of the CPU bus themselves and
// call apply() once built.
class Tc0190Board : public Board {
  public:
    explicit Tc0190Board(const CartImage& image) : Board(image, 0) {}

  protected:
    // A CPU write at $8000-$BFFF that the board decodes as a register: A13
    // picks the group ($8000 or $A000), A1-A0 the register in it.
    void writeRegister(uint16_t addr, uint8_t value) {
        tc0190_.write(((addr & kSecondGroup) ? kGroupSize : 0) + (addr & kInGroup), value);
        apply();
    }
    void apply() { mapChipBanks(tc0190_); }

    Tc0190 tc0190_;

  private:
    static constexpr uint16_t kSecondGroup = 0x2000; // A13: $A000-$BFFF
    static constexpr uint16_t kInGroup = 0x0003;
    static constexpr int kGroupSize = 4;
};

} // namespace zsim
