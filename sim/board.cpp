// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/board.h"

namespace zsim {

namespace {
uint32_t wrapBank(int bank, uint32_t bankBytes, uint32_t memBytes) {
    const int count = static_cast<int>(memBytes >= bankBytes ? memBytes / bankBytes : 1);
    const int b = ((bank % count) + count) % count;
    return static_cast<uint32_t>(b) * bankBytes;
}
// A bank larger than the memory repeats it, as the unused address lines do.
uint32_t wrapOffset(uint32_t offset, uint32_t memBytes) {
    return memBytes ? offset % memBytes : 0;
}
} // namespace

Board::Board(const CartImage& image, uint32_t saveRamBytes)
    : image_(image), chr_(image.chr), chrIsRam_(image.chr.empty()),
      prgSize_(static_cast<uint32_t>(image.prg.size())), chrSize_(0), saveRam_(saveRamBytes, 0),
      battery_(image.battery),
      mirroring_(image.fourScreen
                     ? Mirroring::FourScreen
                     : (image.vertical ? Mirroring::Vertical : Mirroring::Horizontal)) {
    if (chrIsRam_) chr_.assign(kChrRamBytes, 0);
    chrSize_ = static_cast<uint32_t>(chr_.size());
    mapPrg(0x8000, kBank32k, -1);
    mapChr(0x0000, kBank8k, 0);
}

Board::~Board() = default;

bool Board::flashImage(CartImage&) const {
    return false;
}

void Board::mapPrg(uint16_t cpuAddr, uint32_t bankBytes, int bank) {
    const uint32_t base = wrapBank(bank, bankBytes, prgSize_);
    const int first = (cpuAddr >> 13) & 3;
    const int slots = static_cast<int>(bankBytes >= kBank8k ? bankBytes / kBank8k : 1);
    for (int i = 0; i < slots && first + i < 4; ++i)
        prgOff_[first + i] = wrapOffset(base + static_cast<uint32_t>(i) * kBank8k, prgSize_);
}

void Board::mapChr(uint16_t ppuAddr, uint32_t bankBytes, int bank) {
    const uint32_t base = wrapBank(bank, bankBytes, chrSize_);
    const int first = (ppuAddr >> 10) & 7;
    const int slots = static_cast<int>(bankBytes / kBank1k);
    for (int i = 0; i < slots && first + i < 8; ++i)
        chrOff_[first + i] = wrapOffset(base + static_cast<uint32_t>(i) * kBank1k, chrSize_);
}

uint8_t Board::cpuRead(uint16_t addr) {
    if (addr >= kPrgStart) {
        const uint32_t off = prgReadOffset(addr);
        return off < image_.prg.size() ? image_.prg[off] : kOpenBus;
    }
    if (addr >= kSaveRamStart) return readSaveRam(addr);
    return kOpenBus;
}

void Board::cpuWrite(uint16_t addr, uint8_t value) {
    if (addr >= kSaveRamStart && addr < kPrgStart) writeSaveRam(addr, value);
}

uint8_t Board::ppuRead(uint16_t addr) {
    if (addr >= kPpuPatternEnd) return kOpenBus;
    const uint32_t off = chrReadOffset(addr);
    return off < chr_.size() ? chr_[off] : kOpenBus;
}

void Board::ppuWrite(uint16_t addr, uint8_t value) {
    if (!chrIsRam_ || addr >= kPpuPatternEnd) return;
    const uint32_t off = chrOffset(addr);
    if (off < chr_.size()) chr_[off] = value;
}

uint8_t Board::latchedValue(uint16_t addr, uint8_t value) const {
    if (!busConflicts_ || addr < kPrgStart) return value;
    const uint32_t off = prgOffset(addr);
    return off < image_.prg.size() ? value & image_.prg[off] : value;
}

uint8_t Board::readSaveRam(uint16_t addr) const {
    if (saveRam_.empty() || !saveRamEnabled_) return kOpenBus;
    return saveRam_[(saveRamPage() * kSaveRamWindow + (addr - kSaveRamStart)) % saveRam_.size()];
}

void Board::writeSaveRam(uint16_t addr, uint8_t value) {
    if (saveRam_.empty() || !saveRamEnabled_ || !saveRamWritable_) return;
    saveRam_[(saveRamPage() * kSaveRamWindow + (addr - kSaveRamStart)) % saveRam_.size()] = value;
}

} // namespace zsim
