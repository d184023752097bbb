// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 1: MMC1 on SxROM boards (SAROM, SKROM, SLROM, SNROM, SOROM, SUROM, SXROM, ...):
// 8 KiB save RAM, 16 KiB on SOROM and 32 KiB on SXROM.
#include "sim/boards/sxrom.h"
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
constexpr uint32_t kSoromRamBytes = 16 * 1024; // two 8 KiB pages, CHR bank bit 3
constexpr uint32_t kSxromRamBytes = 32 * 1024; // four 8 KiB pages, CHR bank bits 2-3
constexpr uint32_t kOuterPrgBytes = 256 * 1024;
constexpr int kBanksPerOuter = 16;     // 16 KiB banks in 256 KiB
constexpr uint8_t kChrHighLine = 0x10; // CHR bank bit 4: CHR A16, or PRG A18 / RAM disable

class Sxrom : public Mmc1Board {
  public:
    // On SUROM the fixed bank only shows the last 8 KiB of the ROM when the
    // outer 256 KiB bank points at the upper half, so that is the power-on state.
    explicit Sxrom(const CartImage& image)
        : Mmc1Board(
              image, kSaveRamBytes,
              Mmc1(powerOnControl(image), image.prg.size() > kOuterPrgBytes ? kChrHighLine : 0)) {
        apply();
    }

    uint8_t ppuRead(uint16_t addr) override {
        watchA12(addr);
        return Board::ppuRead(addr);
    }

    void ppuWrite(uint16_t addr, uint8_t value) override {
        watchA12(addr);
        Board::ppuWrite(addr, value);
    }

    // The save RAM size is not in the image: a --sav file of 16 or 32 KiB
    // makes the board a SOROM or an SXROM.
    bool takesSaveRamSize(size_t bytes) const override {
        return bytes == kSaveRamBytes || bytes == kSoromRamBytes || bytes == kSxromRamBytes;
    }

  protected:
    uint32_t saveRamPage() const override {
        const uint8_t chr = activeChrRegister();
        if (saveRam().size() == kSoromRamBytes) return (chr >> 3) & 1;
        if (saveRam().size() == kSxromRamBytes) return (chr >> 2) & 3;
        return 0;
    }

  private:
    // In 4 KiB CHR mode the MMC1 drives its high CHR line from whichever CHR
    // register the PPU address selects, so the PRG half on SUROM and the RAM
    // disable on SNROM follow PPU A12.
    uint8_t activeChrRegister() const {
        return (mmc1_.chr4k() && a12_) ? mmc1_.chr1() : mmc1_.chr0();
    }

    void watchA12(uint16_t addr) {
        const bool a12 = addr & kUpperPatternTable;
        if (a12 == a12_) return;
        a12_ = a12;
        if (mmc1_.chr4k() && usesHighLine()) apply();
    }

    bool largePrg() const { return image_.prg.size() > kOuterPrgBytes; }
    // With CHR RAM the high CHR line is free for the board's own use.
    bool usesHighLine() const { return chrIsRam_; }

    void apply() override {
        const int outer = (largePrg() && (activeChrRegister() & kChrHighLine)) ? kBanksPerOuter : 0;
        mapPrgModes(outer, outer + kBanksPerOuter - 1);
        mapChrAndMirroring();
        // SNROM-style boards (CHR RAM, up to 256 KiB PRG) also gate the RAM
        // with the high CHR line.
        const bool chrLineDisables =
            usesHighLine() && !largePrg() && (activeChrRegister() & kChrHighLine);
        saveRamEnabled_ = !(mmc1_.prg() & Mmc1::kPrgRamDisable) && !chrLineDisables;
    }

    bool a12_ = false;
};
} // namespace

std::unique_ptr<Board> makeSxrom(const CartImage& image) {
    return std::make_unique<Sxrom>(image);
}

} // namespace zsim::boards
