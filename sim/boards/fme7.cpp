// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 69: Sunsoft FME-7, 5A and 5B (NES-JLROM, NES-JSROM, NES-BTR, SUNSOFT-FME-7, SUNSOFT-5B).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
constexpr uint16_t kPortMask = 0xE000;
constexpr uint16_t kCommandPort = 0x8000;   // $8000-$9FFF
constexpr uint16_t kParameterPort = 0xA000; // $A000-$BFFF; $C000-$FFFF is the 5B's audio
constexpr uint8_t kCommandBits = 0x0F;
constexpr uint8_t kLastChrCommand = 7;  // commands 0-7: 1 KiB CHR banks
constexpr uint8_t kLowWindow = 8;       // the 8 KiB at $6000
constexpr uint8_t kFirstPrgCommand = 9; // 9, A, B: 8 KiB at $8000, $A000, $C000
constexpr uint8_t kLastPrgCommand = 0x0B;
constexpr uint8_t kMirroringCommand = 0x0C; // D-F: IRQ
constexpr uint8_t kPrgBankMask = 0x3F;
constexpr uint8_t kLowWindowRam = 0x40; // $6000 shows RAM instead of a ROM bank
constexpr uint8_t kRamEnable = 0x80;
constexpr uint8_t kMirroringBits = 0x03;

class Fme7 : public Board {
  public:
    explicit Fme7(const CartImage& image) : Board(image, kSaveRamBytes) { apply(); }

    uint8_t cpuRead(uint16_t addr) override {
        if (addr >= kSaveRamStart && addr < kPrgStart && !(low_ & kLowWindowRam)) {
            const uint32_t off = prgBankOffset(low_ & kPrgBankMask) + (addr - kSaveRamStart);
            return image_.prg[off];
        }
        return Board::cpuRead(addr);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        switch (addr & kPortMask) {
        case kCommandPort:
            command_ = value & kCommandBits;
            break;
        case kParameterPort:
            parameter(value);
            break;
        default:
            break; // 5B audio
        }
    }

  private:
    uint32_t prgBankOffset(int bank) const {
        const auto banks = static_cast<uint32_t>(image_.prg.size() / kBank8k);
        return (static_cast<uint32_t>(bank) % banks) * kBank8k;
    }

    void parameter(uint8_t value) {
        if (command_ <= kLastChrCommand) {
            chr_[command_] = value;
        } else if (command_ == kLowWindow) {
            low_ = value;
        } else if (command_ <= kLastPrgCommand) {
            prg_[command_ - kFirstPrgCommand] = value & kPrgBankMask;
        } else if (command_ == kMirroringCommand) {
            static constexpr Mirroring kModes[4] = {Mirroring::Vertical, Mirroring::Horizontal,
                                                    Mirroring::SingleLower, Mirroring::SingleUpper};
            setMirroring(kModes[value & kMirroringBits]);
        }
        // Commands D-F load the IRQ: accepted, no interrupt line on the reader.
        apply();
    }

    void apply() {
        mapPrgFixedLast([this](int slot) { return prg_[slot]; });
        mapChrSlots(kBank1k, [this](int slot) { return chr_[slot]; });
        saveRamEnabled_ = (low_ & kLowWindowRam) && (low_ & kRamEnable);
    }

    uint8_t command_ = 0;
    // Power-on contents are undefined; distinct banks in every window, and
    // the $6000 window on the RAM with the RAM disabled.
    uint8_t low_ = kLowWindowRam;
    uint8_t prg_[3] = {0, 1, 2};
    uint8_t chr_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
};
} // namespace

std::unique_ptr<Board> makeFme7(const CartImage& image) {
    return std::make_unique<Fme7>(image);
}

} // namespace zsim::boards
