// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/flashboard.h"

#include <algorithm>

namespace zsim {

namespace {
void loadRepeated(NorFlash& chip, const std::vector<uint8_t>& data, uint32_t base,
                  uint32_t window) {
    if (data.empty()) return;
    for (uint32_t off = 0; off < window; off += static_cast<uint32_t>(data.size()))
        chip.load(data, base + off);
}
} // namespace

FlashBoard::FlashBoard(const CartImage& image, uint32_t saveRamBytes, uint32_t prgWindow,
                       uint32_t chrWindow, int mapperLayout, uint32_t chrBase)
    : Board(image, saveRamBytes), prgWindow_(prgWindow), chrWindow_(chrWindow), chrBase_(chrBase),
      mapperLayout_(mapperLayout) {
    loadChips();
    chrIsRam_ = false;
    setPrgSize(prgWindow);
    setChrSize(chrWindow);
    mapPrg(kPrgStart, kBank32k, -1);
    mapChr(0x0000, kBank8k, 0);
}

void FlashBoard::loadChips() {
    // A chip smaller than the board's window shows again in its upper part;
    // --save-flash keeps one copy.
    const uint32_t prgReach = std::min(prgWindow_, prgChip_.bytes());
    const uint32_t chrReach = std::min(chrWindow_, chrChip_.bytes() - chrBase_);
    savedPrg_ = image_.prg.empty() ? prgReach
                                   : std::min(prgReach, static_cast<uint32_t>(image_.prg.size()));
    savedChr_ = image_.prg.empty() ? chrReach
                                   : std::min(chrReach, static_cast<uint32_t>(image_.chr.size()));
    loadRepeated(prgChip_, image_.prg, 0, prgReach);
    loadRepeated(chrChip_, image_.chr, chrBase_, chrReach);
}

bool FlashBoard::setFlashChip(const NorFlashVariant& variant) {
    for (NorFlash* chip : {&prgChip_, &chrChip_}) {
        const auto erase = chip->chipEraseTime();
        chip->setVariant(variant);
        chip->setChipEraseTime(erase);
    }
    loadChips();
    return true;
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
    return chrChip_.read(chrBase_ + chrReadOffset(addr));
}

void FlashBoard::ppuWrite(uint16_t addr, uint8_t value) {
    if (addr < kPpuPatternEnd) chrChip_.write(chrBase_ + chrOffset(addr), value);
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
    out.chr.assign(chr.begin() + chrBase_, chr.begin() + chrBase_ + savedChr_);
    return true;
}

} // namespace zsim
