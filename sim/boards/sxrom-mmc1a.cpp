// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 155: MMC1A on SxROM boards with CHR ROM: no PRG RAM disable bit.
#include "sim/boards/boards.h"
#include "sim/boards/sxrom.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;

class SxromMmc1a : public Mmc1Board {
  public:
    explicit SxromMmc1a(const CartImage& image)
        : Mmc1Board(image, kSaveRamBytes, Mmc1(powerOnControl(image))) {
        apply();
    }

  private:
    // Bit 4 of the PRG register is ignored: the save RAM stays enabled.
    void apply() override {
        mapPrgModes(0, -1);
        mapChrAndMirroring();
    }
};
} // namespace

std::unique_ptr<Board> makeSxromMmc1a(const CartImage& image) {
    return std::make_unique<SxromMmc1a>(image);
}

} // namespace zsim::boards
