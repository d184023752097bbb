// Mapper 32: Irem G-101 boards (IREM-G101, IREM-G101-B), 8 KiB RAM on Image Fight.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kWramBytes = 8 * 1024;
constexpr uint16_t kRegisterGroup = 0xF000; // A15-A12 pick the register group
constexpr uint16_t kPrg0 = 0x8000;
constexpr uint16_t kControl = 0x9000;
constexpr uint16_t kPrg1 = 0xA000;
constexpr uint16_t kChr = 0xB000; // $B000-$B007 by A2-A0
constexpr uint8_t kPrgBankMask = 0x1F;
constexpr uint8_t kHorizontal = 0x01;
constexpr uint8_t kPrgSwap = 0x02; // register 0 at $C000, second-last bank at $8000

class G101 : public Board {
  public:
    explicit G101(const CartImage& image) : Board(image, kWramBytes) { apply(); }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        switch (addr & kRegisterGroup) {
        case kPrg0:
            prg_[0] = value & kPrgBankMask;
            break;
        case kControl:
            control_ = value;
            break;
        case kPrg1:
            prg_[1] = value & kPrgBankMask;
            break;
        case kChr:
            chr_[addr & 7] = value;
            break;
        default:
            return;
        }
        apply();
    }

  private:
    void apply() {
        mapPrgSwappable(control_ & kPrgSwap, prg_[0], prg_[1]);
        mapChrSlots(kBank1k, [this](int slot) { return chr_[slot]; });
        setMirroring((control_ & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    // Power-on contents are undefined; these give each window a distinct bank.
    uint8_t prg_[2] = {0, 1};
    uint8_t chr_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    uint8_t control_ = 0;
};
} // namespace

std::unique_ptr<Board> makeG101(const CartImage& image) {
    return std::make_unique<G101>(image);
}

} // namespace zsim::boards
