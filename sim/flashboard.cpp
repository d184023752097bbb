// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/flashboard.h"

namespace zsim {

namespace {
void loadRepeated(NorFlash& chip, const std::vector<uint8_t>& data, uint32_t window) {
    if (data.empty()) return;
    for (uint32_t off = 0; off < window; off += static_cast<uint32_t>(data.size()))
        chip.load(data, off);
}
} // namespace

FlashBoard::FlashBoard(const CartImage& image, uint32_t saveRamBytes, uint32_t prgWindow,
                       uint32_t chrWindow, int mapperLayout)
    : Board(image, saveRamBytes),
      savedPrg_(image.prg.empty() ? prgWindow : static_cast<uint32_t>(image.prg.size())),
      savedChr_(image.prg.empty() ? chrWindow : static_cast<uint32_t>(image.chr.size())),
      mapperLayout_(mapperLayout) {
    loadRepeated(prgChip_, image.prg, prgWindow);
    loadRepeated(chrChip_, image.chr, chrWindow);
    chrIsRam_ = false;
    setPrgSize(prgWindow);
    setChrSize(chrWindow);
    mapPrg(kPrgStart, kBank32k, -1);
    mapChr(0x0000, kBank8k, 0);
}

uint8_t FlashBoard::cpuRead(uint16_t addr) {
    if (addr >= kPrgStart) return prgChip_.read(prgReadOffset(addr));
    return Board::cpuRead(addr);
}

void FlashBoard::cpuFlashWrite(uint16_t addr, uint8_t value) {
    if (addr >= kPrgStart) return prgChip_.write(prgOffset(addr), value);
    Board::cpuWrite(addr, value);
}

uint8_t FlashBoard::ppuRead(uint16_t addr) {
    if (addr >= kPpuPatternEnd) return kOpenBus;
    return chrChip_.read(chrReadOffset(addr));
}

void FlashBoard::ppuWrite(uint16_t addr, uint8_t value) {
    if (addr < kPpuPatternEnd) chrChip_.write(chrOffset(addr), value);
}

bool FlashBoard::flashImage(CartImage& out) const {
    out = image_;
    // A blank board has no image header to keep, and a loaded image may have
    // named another mapper; the chips sit behind this board's banking.
    out.mapper = mapperLayout_;
    out.battery = battery();
    const std::vector<uint8_t> prg = prgChip_.contents();
    const std::vector<uint8_t> chr = chrChip_.contents();
    out.prg.assign(prg.begin(), prg.begin() + savedPrg_);
    out.chr.assign(chr.begin(), chr.begin() + savedChr_);
    return true;
}

} // namespace zsim
