// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 18: Jaleco SS88006 (JALECO-JF-23, JF-24, JF-25, JF-27, JF-29, JF-33, JF-37, JF-40 ...).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
// Registers at $8000-$F003, chosen by A15-A12 and A1-A0. Banks are written
// a nibble at a time: the even address takes the low nibble, the odd one the high.
constexpr uint16_t kRegisterMask = 0xF003;
constexpr uint16_t kGroupMask = 0xF000;
constexpr uint16_t kPrgGroup0 = 0x8000; // $8000/1: PRG $8000, $8002/3: PRG $A000
constexpr uint16_t kPrgGroup1 = 0x9000; // $9000/1: PRG $C000
constexpr uint16_t kRamControl = 0x9002;
constexpr uint16_t kChrFirst = 0xA000; // $A000-$D003: two CHR banks per group
constexpr uint16_t kChrLast = 0xD000;
constexpr uint16_t kMirroring = 0xF002;
constexpr uint8_t kNibble = 0x0F;
constexpr uint8_t kPrgHighBits = 0x03; // PRG A17-A18
constexpr uint8_t kRamEnable = 0x01;
constexpr uint8_t kRamWritable = 0x02;
constexpr uint8_t kMirroringBits = 0x03;

class Ss88006 : public Board {
  public:
    explicit Ss88006(const CartImage& image) : Board(image, kSaveRamBytes) { apply(); }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        const uint16_t reg = addr & kRegisterMask;
        const uint16_t group = reg & kGroupMask;
        const int low = reg & 3;
        if (group == kPrgGroup0 || (group == kPrgGroup1 && low < 2)) {
            const int window = group == kPrgGroup0 ? low >> 1 : 2;
            setNibble(prg_[window], low & 1, value & ((low & 1) ? kPrgHighBits : kNibble));
        } else if (reg == kRamControl) {
            ram_ = value;
        } else if (group >= kChrFirst && group <= kChrLast) {
            const int bank = ((group - kChrFirst) >> 12) * 2 + (low >> 1);
            setNibble(chr_[bank], low & 1, value & kNibble);
        } else if (reg == kMirroring) {
            static constexpr Mirroring kModes[4] = {Mirroring::Horizontal, Mirroring::Vertical,
                                                    Mirroring::SingleLower, Mirroring::SingleUpper};
            setMirroring(kModes[value & kMirroringBits]);
        }
        // $E000-$F001 hold the IRQ, $F003 the speech chip: no effect on the buses.
        apply();
    }

  private:
    static void setNibble(uint8_t& reg, int high, uint8_t nibble) {
        reg = high ? static_cast<uint8_t>((reg & kNibble) | (nibble << 4))
                   : static_cast<uint8_t>((reg & ~kNibble) | nibble);
    }

    void apply() {
        mapPrgFixedLast([this](int slot) { return prg_[slot]; });
        mapChrSlots(kBank1k, [this](int slot) { return chr_[slot]; });
        saveRamEnabled_ = ram_ & kRamEnable;
        saveRamWritable_ = ram_ & kRamWritable;
    }

    // Power-on contents are undefined; distinct banks in every window, RAM off.
    uint8_t prg_[3] = {0, 1, 2};
    uint8_t chr_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    uint8_t ram_ = 0;
};
} // namespace

std::unique_ptr<Board> makeSs88006(const CartImage& image) {
    return std::make_unique<Ss88006>(image);
}

} // namespace zsim::boards
