// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 65: Irem H-3001 boards (CPU-cycle IRQ, 8 KiB PRG and 1 KiB CHR banks).
#include "sim/boards/boards.h"
#include "sim/boards/irem.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kControlGroup = 0x9000; // $9000 PRG layout, $9001 mirroring, $9003-$9006 IRQ
constexpr uint16_t kControlRegisterBits = 0x0007;
constexpr int kLayoutRegister = 0;
constexpr int kMirroringRegister = 1;
constexpr uint8_t kAllBits = 0xFF;
constexpr uint8_t kPrgSwap = 0x80;       // register 0 at $C000, bank $3E at $8000
constexpr uint8_t kMirroringMask = 0xC0; // 00 vertical, 10 horizontal, x1 one-screen
constexpr uint8_t kHorizontal = 0x80;

class H3001 : public IremBankBoard {
  public:
    explicit H3001(const CartImage& image) : IremBankBoard(image, 0) { apply(); }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        if ((addr & kRegisterGroup) == kControlGroup) {
            if ((addr & kControlRegisterBits) == kLayoutRegister) layout_ = value;
            if ((addr & kControlRegisterBits) == kMirroringRegister) mirroring_ = value;
        } else if (!writeBanks(addr, value, kAllBits)) {
            return;
        }
        apply();
    }

  private:
    void apply() {
        // The chip's two fixed banks are $3E and $3F: the last two of a full
        // 512 KiB ROM, the last two of a smaller one too once the unused
        // address lines drop.
        mapBanks(layout_ & kPrgSwap);
        const uint8_t m = mirroring_ & kMirroringMask;
        setMirroring(m == 0 ? Mirroring::Vertical
                            : (m == kHorizontal ? Mirroring::Horizontal : Mirroring::SingleLower));
    }

    uint8_t layout_ = 0;
    uint8_t mirroring_ = 0;
};
} // namespace

std::unique_ptr<Board> makeH3001(const CartImage& image) {
    return std::make_unique<H3001>(image);
}

} // namespace zsim::boards
