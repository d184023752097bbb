// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/bandaifcg.h"

namespace zsim {

namespace {
constexpr uint16_t kRegisterBits = 0x000F;
constexpr uint16_t kLastChr = 0x7;     // $x000-$x007: 1 KiB at PPU $0000-$1C00
constexpr uint16_t kPrgSelect = 0x8;   // 16 KiB at $8000
constexpr uint16_t kMirroring = 0x9;   // $xA-$xC: IRQ
constexpr uint16_t kPortControl = 0xD; // EEPROM lines; save RAM enable on the Jump2 board
// Jump2: bit 0 of the CHR register that PPU A10-A11 select ($8000-$8003; the
// chip's PA12 and PA13 are grounded) drives PRG A18.
constexpr int kOuterRegisters = 4;
constexpr uint8_t kPrgBankMask = 0x0F;
constexpr uint8_t kOuterBit = 0x01;
constexpr uint8_t kJump2RamEnable = 0x20;
constexpr uint8_t kMirroringBits = 0x03;
constexpr int kBanksPerOuter = 16; // 16 KiB banks in 256 KiB
constexpr uint16_t kFixedWindow = 0xC000;
constexpr uint32_t kOuterBytes = 256 * 1024;

class BandaiFcg : public Board {
  public:
    // On the Jump2 board the fixed bank is the last of the outer 256 KiB;
    // the power-on state points A18 at the upper half so that it is the last
    // bank of the ROM.
    BandaiFcg(const CartImage& image, BandaiBoard kind, uint32_t saveRamBytes)
        : Board(image, saveRamBytes), kind_(kind) {
        if (kind == BandaiBoard::Jump2 && image.prg.size() > kOuterBytes)
            for (int r = 0; r < kOuterRegisters; ++r)
                chr_[r] |= kOuterBit;
        saveRamEnabled_ = false;
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        const bool lowRange = addr >= kSaveRamStart && addr < kPrgStart;
        const bool chipRange = kind_ == BandaiBoard::Fcg ? lowRange : addr >= kPrgStart;
        if (!chipRange) return Board::cpuWrite(addr, value);
        const uint16_t reg = addr & kRegisterBits;
        if (reg <= kLastChr) {
            chr_[reg] = value;
        } else if (reg == kPrgSelect) {
            prg_ = value & kPrgBankMask;
        } else if (reg == kMirroring) {
            static constexpr Mirroring kModes[4] = {Mirroring::Vertical, Mirroring::Horizontal,
                                                    Mirroring::SingleLower, Mirroring::SingleUpper};
            setMirroring(kModes[value & kMirroringBits]);
        } else if (reg == kPortControl && kind_ == BandaiBoard::Jump2) {
            saveRamEnabled_ = value & kJump2RamEnable;
        }
        apply();
    }

    uint8_t ppuRead(uint16_t addr) override {
        watchPpu(addr);
        return Board::ppuRead(addr);
    }

    void ppuWrite(uint16_t addr, uint8_t value) override {
        watchPpu(addr);
        Board::ppuWrite(addr, value);
    }

  private:
    void watchPpu(uint16_t addr) {
        const int line = (addr >> 10) % kOuterRegisters;
        if (kind_ != BandaiBoard::Jump2 || line == ppuLine_) return;
        ppuLine_ = line;
        apply();
    }

    void apply() {
        const int outer = kind_ == BandaiBoard::Jump2 ? chr_[ppuLine_] & kOuterBit : 0;
        const int base = outer * kBanksPerOuter;
        mapPrg(kPrgStart, kBank16k, base + prg_);
        mapPrg(kFixedWindow, kBank16k,
               kind_ == BandaiBoard::Jump2 ? base + kBanksPerOuter - 1 : -1);
        // The CHR RAM boards leave the chip's CHR lines unconnected.
        if (chrIsRam_) return;
        for (int slot = 0; slot < 8; ++slot)
            mapChr(static_cast<uint16_t>(slot * kBank1k), kBank1k, chr_[slot]);
    }

    BandaiBoard kind_;
    int ppuLine_ = 0; // PPU A10-A11 of the last PPU access
    // Power-on contents are undefined; distinct banks in every window.
    uint8_t prg_ = 0;
    uint8_t chr_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
};
} // namespace

std::unique_ptr<Board> makeBandaiBoard(const CartImage& image, BandaiBoard kind,
                                       uint32_t saveRamBytes) {
    return std::make_unique<BandaiFcg>(image, kind, saveRamBytes);
}

} // namespace zsim
