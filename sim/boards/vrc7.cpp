// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 85: KONAMI-VRC-7, VRC7a (register select on A4, CHR RAM) and VRC7b (on A3, CHR ROM).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
constexpr uint16_t kGroupMask = 0xF000;
constexpr uint16_t kSelectA4 = 0x0010; // VRC7a
constexpr uint16_t kSelectA3 = 0x0008; // VRC7b
constexpr uint16_t kPrgLow = 0x8000;   // PRG0 ($8000), PRG1 ($A000)
constexpr uint16_t kPrgHigh = 0x9000;  // PRG2 ($C000); the other select is the audio port
constexpr uint16_t kChrFirst = 0xA000; // $A000-$D0x0: two 1 KiB CHR banks per group
constexpr uint16_t kChrLast = 0xD000;
constexpr uint16_t kControl = 0xE000; // the other select is the IRQ latch
constexpr uint8_t kPrgBankMask = 0x3F;
constexpr uint8_t kMirroringBits = 0x03;
constexpr uint8_t kRamEnable = 0x80;

class Vrc7 : public Board {
  public:
    // The two boards of the number differ in memory as well as wiring: the
    // VRC7a board carries CHR RAM, the VRC7b board CHR ROM.
    explicit Vrc7(const CartImage& image)
        : Board(image, kSaveRamBytes), select_(image.chr.empty() ? kSelectA4 : kSelectA3) {
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        const int select = (addr & select_) ? 1 : 0;
        const uint16_t group = addr & kGroupMask;
        if (group == kPrgLow) {
            prg_[select] = value & kPrgBankMask;
        } else if (group == kPrgHigh) {
            if (select == 0) prg_[2] = value & kPrgBankMask;
        } else if (group >= kChrFirst && group <= kChrLast) {
            chr_[((group - kChrFirst) >> 12) * 2 + select] = value;
        } else if (group == kControl && select == 0) {
            control_ = value;
        }
        // IRQ ($E0x0 other select, $F000) and audio: no effect on the buses.
        apply();
    }

  private:
    void apply() {
        mapPrgFixedLast([this](int slot) { return prg_[slot]; });
        mapChrSlots(kBank1k, [this](int slot) { return chr_[slot]; });
        static constexpr Mirroring kMirroring[4] = {Mirroring::Vertical, Mirroring::Horizontal,
                                                    Mirroring::SingleLower, Mirroring::SingleUpper};
        setMirroring(kMirroring[control_ & kMirroringBits]);
        saveRamEnabled_ = control_ & kRamEnable;
    }

    uint16_t select_;
    // Power-on contents are undefined; distinct banks in every window, RAM off.
    uint8_t prg_[3] = {0, 1, 2};
    uint8_t chr_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    uint8_t control_ = 0;
};
} // namespace

std::unique_ptr<Board> makeVrc7(const CartImage& image) {
    return std::make_unique<Vrc7>(image);
}

} // namespace zsim::boards
