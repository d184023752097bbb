// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 10: MMC4 on FxROM (HVC-FJROM, HVC-FKROM), latched CHR banks, 8 KiB save RAM.
#include "sim/boards/boards.h"
#include "sim/chips/mmc2.h"

namespace zsim::boards {

namespace {
// Models a board whose CHR banks can change while the PPU is reading. The Mmc2 object holds the
// registers and latches, and apply copies its state into the PRG, CHR and mirroring maps after a
// register write or a PPU read that watch reports.
constexpr uint32_t kSaveRamBytes = 8 * 1024; // always enabled: the MMC4 has no RAM control
constexpr uint16_t kFixedWindow = 0xC000;
constexpr uint16_t kUpperPatternTable = 0x1000;

class Fxrom : public Board {
  public:
    explicit Fxrom(const CartImage& image)
        : Board(image, kSaveRamBytes), mmc4_(Mmc2::Variant::Mmc4) {
        // Mapped once here, since apply never touches $C000.
        mapPrg(kFixedWindow, kBank16k, -1);
        // Must precede apply, which takes the mirroring from the chip.
        mmc4_.setHorizontalMirroring(!image.vertical);
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        mmc4_.write(addr, value);
        apply();
    }

    uint8_t ppuRead(uint16_t addr) override {
        const uint8_t value = Board::ppuRead(addr);
        // Watched after the read, so the fetch that trips a latch still returns its byte from the
        // old bank.
        if (mmc4_.watch(addr)) apply();
        return value;
    }

  private:
    void apply() {
        mapPrg(kPrgStart, kBank16k, mmc4_.prgBank());
        mapChr(0x0000, kBank4k, mmc4_.chrBank(0));
        mapChr(kUpperPatternTable, kBank4k, mmc4_.chrBank(1));
        setMirroring(mmc4_.horizontalMirroring() ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    Mmc2 mmc4_;
};
} // namespace

std::unique_ptr<Board> makeFxrom(const CartImage& image) {
    return std::make_unique<Fxrom>(image);
}

} // namespace zsim::boards
