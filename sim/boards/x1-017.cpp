// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 82: Taito X1-017 boards, 5 KiB of battery RAM in the chip behind three keys.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kRamBytes = 5 * 1024;
constexpr uint16_t kChr2k0 = 0x7EF0;
constexpr uint16_t kChr1k0 = 0x7EF2;
constexpr uint16_t kControl = 0x7EF6;
constexpr uint16_t kRamKey0 = 0x7EF7; // $7EF7-$7EF9 unlock $6000, $6800 and $7000
constexpr uint16_t kPrg0 = 0x7EFA;    // $7EFA-$7EFC
constexpr uint16_t kIrqStart = 0x7EFD;
constexpr uint16_t kRegistersEnd = 0x7F00;
constexpr uint8_t kVertical = 0x01;
constexpr uint8_t kChrInvert = 0x02; // 2 KiB banks at $1000, 1 KiB banks at $0000
constexpr uint8_t kChr2kMask = 0xFE;
constexpr int kPrgShift = 2; // the PRG registers hold the bank number in bits 2-7

struct RamRegion {
    uint16_t start, end;
    uint8_t key;
};
constexpr RamRegion kRegions[3] = {
    {0x6000, 0x6800, 0xCA}, {0x6800, 0x7000, 0x69}, {0x7000, 0x7400, 0x84}};

class X1017 : public Board {
  public:
    explicit X1017(const CartImage& image) : Board(image, kRamBytes) { apply(); }

    // Pull-downs in the chip: whatever it does not drive in $6000-$7FFF,
    // including locked RAM, reads 0.
    uint8_t cpuRead(uint16_t addr) override {
        if (addr >= kPrgStart) return Board::cpuRead(addr);
        if (addr < kSaveRamStart) return kOpenBus;
        const int region = unlockedRegion(addr);
        return region < 0 ? 0 : saveRam()[addr - kSaveRamStart];
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kSaveRamStart || addr >= kRegistersEnd) return;
        if (addr < kChr2k0) {
            if (unlockedRegion(addr) >= 0) saveRam()[addr - kSaveRamStart] = value;
            return;
        }
        if (addr < kChr1k0) {
            chr2k_[addr - kChr2k0] = value;
        } else if (addr < kControl) {
            chr1k_[addr - kChr1k0] = value;
        } else if (addr == kControl) {
            control_ = value;
        } else if (addr < kPrg0) {
            keys_[addr - kRamKey0] = value;
        } else if (addr < kIrqStart) {
            prg_[addr - kPrg0] = value;
        }
        apply();
    }

  private:
    int unlockedRegion(uint16_t addr) const {
        for (int i = 0; i < 3; ++i)
            if (addr >= kRegions[i].start && addr < kRegions[i].end)
                return keys_[i] == kRegions[i].key ? i : -1;
        return -1;
    }

    void apply() {
        mapPrgFixedLast([this](int slot) { return prg_[slot] >> kPrgShift; });
        const uint16_t base2k = (control_ & kChrInvert) ? 0x1000 : 0x0000;
        const uint16_t base1k = base2k ^ 0x1000;
        for (int i = 0; i < 2; ++i)
            mapChr(static_cast<uint16_t>(base2k + i * kBank2k), kBank2k,
                   (chr2k_[i] & kChr2kMask) / 2);
        for (int i = 0; i < 4; ++i)
            mapChr(static_cast<uint16_t>(base1k + i * kBank1k), kBank1k, chr1k_[i]);
        setMirroring((control_ & kVertical) ? Mirroring::Vertical : Mirroring::Horizontal);
        saveRamEnabled_ = unlockedRegion(kSaveRamStart) >= 0;
    }

    // Power-on contents are undefined; these give each window a distinct bank.
    uint8_t chr2k_[2] = {0, 2};
    uint8_t chr1k_[4] = {4, 5, 6, 7};
    uint8_t prg_[3] = {0 << kPrgShift, 1 << kPrgShift, 2 << kPrgShift};
    uint8_t control_ = 0;
    uint8_t keys_[3] = {};
};
} // namespace

std::unique_ptr<Board> makeX1017(const CartImage& image) {
    return std::make_unique<X1017>(image);
}

} // namespace zsim::boards
