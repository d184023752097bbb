// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 158: Tengen 800037 (RAMBO-1 whose CHR A17 line pages the nametables instead).
#include "sim/boards/boards.h"
#include "sim/boards/tengen-rambo1.h"

namespace zsim::boards {

namespace {
// Seven CHR lines reach the ROM; the eighth drives CIRAM A10 for the
// nametable whose address, taken as a pattern address, the bank covers.
constexpr uint8_t kChrBankMask = 0x7F;
constexpr int kNametablePage = 0x80;

class Tengen800037 : public Rambo1Board {
  public:
    explicit Tengen800037(const CartImage& image) : Rambo1Board(image) { apply(); }

  private:
    int chrBank(int slot) const override { return chip_.chrBank(slot) & kChrBankMask; }

    void applyWiring() override {
        bool page[4];
        for (int nt = 0; nt < 4; ++nt)
            page[nt] = chip_.chrBank(nt) & kNametablePage;
        // Only the arrangements the mirroring model can name.
        if (page[0] == page[1] && page[2] == page[3] && page[0] != page[2])
            setMirroring(Mirroring::Horizontal);
        else if (page[0] == page[2] && page[1] == page[3] && page[0] != page[1])
            setMirroring(Mirroring::Vertical);
        else
            setMirroring(page[0] ? Mirroring::SingleUpper : Mirroring::SingleLower);
    }
};
} // namespace

std::unique_ptr<Board> makeTengen800037(const CartImage& image) {
    return std::make_unique<Tengen800037>(image);
}

} // namespace zsim::boards
