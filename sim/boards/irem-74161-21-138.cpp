// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 77: Irem 74*161/161/21/138 (Napoleon Senki): 32 KiB PRG, 2 KiB CHR ROM bank, 8 KiB RAM for
// the rest.
#include "sim/boards/boards.h"
#include "sim/boards/latch.h"

#include <vector>

namespace zsim::boards {

namespace {
constexpr uint8_t kPrgBankMask = 0x0F;
constexpr int kChrBankShift = 4;
// The 8 KiB RAM fills PPU $0800-$1FFF and, with the console's own 2 KiB,
// gives four nametables.
constexpr uint16_t kChrRamStart = 0x0800;
constexpr uint32_t kChrRamBytes = 8 * 1024;

class Irem74161 : public LatchBoard {
  public:
    explicit Irem74161(const CartImage& image) : LatchBoard(image, 0), ram_(kChrRamBytes, 0) {
        setMirroring(Mirroring::FourScreen);
        // The latch powers on undefined; the last 32 KiB holds the vectors.
        select(0xFF);
    }

    uint8_t ppuRead(uint16_t addr) override {
        if (addr >= kChrRamStart && addr < kPpuPatternEnd) return ram_[addr - kChrRamStart];
        return Board::ppuRead(addr);
    }

    void ppuWrite(uint16_t addr, uint8_t value) override {
        if (addr >= kChrRamStart && addr < kPpuPatternEnd) ram_[addr - kChrRamStart] = value;
    }

  private:
    void select(uint8_t value) override {
        mapPrg(kPrgStart, kBank32k, value & kPrgBankMask);
        mapChr(0x0000, kBank2k, value >> kChrBankShift);
    }

    std::vector<uint8_t> ram_;
};
} // namespace

std::unique_ptr<Board> makeIrem74161(const CartImage& image) {
    return std::make_unique<Irem74161>(image);
}

} // namespace zsim::boards
