// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 188: Bandai Karaoke Studio (BANDAI-KARAOKE): 16 KiB banks of the internal ROM or the
// expansion slot.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kFixedWindow = 0xC000;
constexpr uint8_t kBankBits = 0x0F;
constexpr uint8_t kInternalRom = 0x10; // clear: the expansion cartridge, absent here
constexpr uint8_t kHorizontal = 0x20;
// $6000-$7FFF reads the microphone: bit 0 button A, bit 1 button B (0 when
// pressed), bit 2 the 1-bit ADC; the other bits are open bus.
constexpr uint8_t kMicrophoneIdle = 0x03;
constexpr uint8_t kMicrophoneBits = 0x07;

class Karaoke : public Board {
  public:
    explicit Karaoke(const CartImage& image) : Board(image, 0) {
        mapPrg(kFixedWindow, kBank16k, -1);
        // The register powers on undefined; the last internal bank shows
        // the vectors at $8000 too.
        select(kInternalRom | kBankBits);
    }

    uint8_t cpuRead(uint16_t addr) override {
        if (addr >= kPrgStart) {
            if (addr < kFixedWindow && !internal_) return kOpenBus;
            return Board::cpuRead(addr);
        }
        if (addr >= kSaveRamStart)
            return static_cast<uint8_t>((kOpenBus & ~kMicrophoneBits) | kMicrophoneIdle);
        return kOpenBus;
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr >= kPrgStart) select(latchedValue(addr, value));
    }

  private:
    void select(uint8_t value) {
        internal_ = value & kInternalRom;
        mapPrg(kPrgStart, kBank16k, value & kBankBits);
        setMirroring((value & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    bool internal_ = true;
};
} // namespace

std::unique_ptr<Board> makeKaraoke(const CartImage& image) {
    return std::make_unique<Karaoke>(image);
}

} // namespace zsim::boards
