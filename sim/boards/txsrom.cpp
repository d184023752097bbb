// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 118: MMC3 on TxSROM (TKSROM, TLSROM): CHR A17 picks the nametable.
#include "sim/boards/boards.h"
#include "sim/chips/mmc3.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
// The MMC3's CHR A17 output drives CIRAM A10 instead of the CHR ROM, so CHR
// stops at 128 KiB and the mirroring register has no effect.
constexpr int kNametableBit = 0x80;
constexpr int kChrBankMask = 0x7F;
constexpr int kQuadrants = 4;

class Txsrom : public ChipBoard<Mmc3> {
  public:
    explicit Txsrom(const CartImage& image) : ChipBoard(image, kSaveRamBytes) { apply(); }

  private:
    int chrBank(int slot) const override { return chip_.chrBank(slot) & kChrBankMask; }

    void applyWiring() override {
        // Nametable $2000 + n * $400 is fetched with the CHR bank of slot n.
        bool upper[kQuadrants];
        for (int q = 0; q < kQuadrants; ++q)
            upper[q] = chip_.chrBank(q) & kNametableBit;
        if (upper[0] == upper[1] && upper[1] == upper[2] && upper[2] == upper[3])
            setMirroring(upper[0] ? Mirroring::SingleUpper : Mirroring::SingleLower);
        else if (upper[0] == upper[1] && upper[2] == upper[3])
            setMirroring(Mirroring::Horizontal);
        else if (upper[0] == upper[2] && upper[1] == upper[3])
            setMirroring(Mirroring::Vertical);
        saveRamEnabled_ = chip_.ramEnabled();
        saveRamWritable_ = chip_.ramWritable();
    }
};
} // namespace

std::unique_ptr<Board> makeTxsrom(const CartImage& image) {
    return std::make_unique<Txsrom>(image);
}

} // namespace zsim::boards
