// Mapper 65: Irem H-3001 boards (CPU-cycle IRQ, 8 KiB PRG and 1 KiB CHR banks).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kRegisterGroup = 0xF000;
constexpr uint16_t kPrg0 = 0x8000;
constexpr uint16_t kControlGroup = 0x9000; // $9000 PRG layout, $9001 mirroring, $9003-$9006 IRQ
constexpr uint16_t kPrg1 = 0xA000;
constexpr uint16_t kChr = 0xB000; // $B000-$B007 by A2-A0
constexpr int kLayoutRegister = 0;
constexpr int kMirroringRegister = 1;
constexpr uint8_t kPrgSwap = 0x80;       // register 0 at $C000, bank $3E at $8000
constexpr uint8_t kMirroringMask = 0xC0; // 00 vertical, 10 horizontal, x1 one-screen
constexpr uint8_t kHorizontal = 0x80;

class H3001 : public Board {
  public:
    explicit H3001(const CartImage& image) : Board(image, 0) { apply(); }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        switch (addr & kRegisterGroup) {
        case kPrg0:
            prg_[0] = value;
            break;
        case kPrg1:
            prg_[1] = value;
            break;
        case kChr:
            chr_[addr & 7] = value;
            break;
        case kControlGroup:
            if ((addr & 7) == kLayoutRegister) layout_ = value;
            if ((addr & 7) == kMirroringRegister) mirroring_ = value;
            break;
        default:
            return;
        }
        apply();
    }

  private:
    void apply() {
        // The chip's two fixed banks are $3E and $3F: the last two of a full
        // 512 KiB ROM, the last two of a smaller one too once the unused
        // address lines drop.
        mapPrgSwappable(layout_ & kPrgSwap, prg_[0], prg_[1]);
        mapChrSlots(kBank1k, [this](int slot) { return chr_[slot]; });
        const uint8_t m = mirroring_ & kMirroringMask;
        setMirroring(m == 0 ? Mirroring::Vertical
                            : (m == kHorizontal ? Mirroring::Horizontal : Mirroring::SingleLower));
    }

    // The chip powers on with 0 and 1 in the PRG registers; the CHR
    // registers are undefined.
    uint8_t prg_[2] = {0, 1};
    uint8_t chr_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    uint8_t layout_ = 0;
    uint8_t mirroring_ = 0;
};
} // namespace

std::unique_ptr<Board> makeH3001(const CartImage& image) {
    return std::make_unique<H3001>(image);
}

} // namespace zsim::boards
