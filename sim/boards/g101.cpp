// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 32: Irem G-101 boards (IREM-G101, IREM-G101-B), 8 KiB RAM on Image Fight.
#include "sim/boards/boards.h"
#include "sim/boards/irem.h"

namespace zsim::boards {

namespace {
// Models a board that keeps its mode bits in control_ and leaves the bank registers to
// IremBankBoard. A write goes to one or the other, and apply then rebuilds the whole mapping from
// both.
constexpr uint32_t kWramBytes = 8 * 1024;
constexpr uint16_t kControl = 0x9000;
constexpr uint8_t kPrgBankMask = 0x1F;
constexpr uint8_t kHorizontal = 0x01;
constexpr uint8_t kPrgSwap = 0x02; // register 0 at $C000, second-last bank at $8000

class G101 : public IremBankBoard {
  public:
    explicit G101(const CartImage& image) : IremBankBoard(image, kWramBytes) { apply(); }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        // Control is tested first; addresses that writeBanks rejects leave the mapping untouched.
        if ((addr & kRegisterGroup) == kControl)
            control_ = value;
        else if (!writeBanks(addr, value, kPrgBankMask))
            return;
        apply();
    }

  private:
    void apply() {
        // Writing 0x03 to $9000 swaps the PRG windows and selects horizontal mirroring.
        mapBanks(control_ & kPrgSwap);
        setMirroring((control_ & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    uint8_t control_ = 0;
};
} // namespace

std::unique_ptr<Board> makeG101(const CartImage& image) {
    return std::make_unique<G101>(image);
}

} // namespace zsim::boards
