// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 9: MMC2 on PxROM (NES-PNROM, NES-PEEOROM): 8 KiB PRG bank and two latched 4 KiB CHR banks.
#include "sim/boards/boards.h"
#include "sim/chips/mmc2.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kFixedWindows = 0xA000; // the last three 8 KiB banks follow
constexpr uint16_t kUpperPatternTable = 0x1000;
constexpr int kFixedBanks = 3;

class Pxrom : public Board {
  public:
    explicit Pxrom(const CartImage& image) : Board(image, 0), mmc2_(Mmc2::Variant::Mmc2) {
        // Banks -3, -2 and -1 count from the end of the PRG ROM and land at $A000, $C000 and
        // $E000; apply() leaves these windows alone.
        for (int i = 0; i < kFixedBanks; ++i)
            mapPrg(static_cast<uint16_t>(kFixedWindows + i * kBank8k), kBank8k, i - kFixedBanks);
        // Must come before apply(), which copies the chip's mirroring to the board.
        mmc2_.setHorizontalMirroring(!image.vertical);
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        mmc2_.write(addr, value);
        apply();
    }

    uint8_t ppuRead(uint16_t addr) override {
        // The byte is read before the chip sees the address, so a fetch that flips a CHR latch
        // still comes from the old bank and the new one shows from the next fetch.
        const uint8_t value = Board::ppuRead(addr);
        if (mmc2_.watch(addr)) apply();
        return value;
    }

  private:
    // Rebuilds the switchable windows from the chip's state, so it can follow any change there.
    void apply() {
        mapPrg(kPrgStart, kBank8k, mmc2_.prgBank());
        mapChr(0x0000, kBank4k, mmc2_.chrBank(0));
        mapChr(kUpperPatternTable, kBank4k, mmc2_.chrBank(1));
        setMirroring(mmc2_.horizontalMirroring() ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    Mmc2 mmc2_;
};
} // namespace

std::unique_ptr<Board> makePxrom(const CartImage& image) {
    return std::make_unique<Pxrom>(image);
}

} // namespace zsim::boards
