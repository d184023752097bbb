// SPDX-License-Identifier: GPL-3.0-or-later
// What both Tengen RAMBO-1 boards share: PRG A13-A17 straight from the
// chip, its registers on every write to $8000-$FFFF, no save RAM. The boards
// differ in what the top CHR line drives.
#pragma once

#include "sim/board.h"
#include "sim/chips/rambo1.h"

namespace zsim::boards {

class Rambo1Board : public ChipBoard<Rambo1> {
  public:
    using ChipBoard::ChipBoard;

  protected:
    // The chip's mirroring bit, on the plain board.
    void applyWiring() override {
        setMirroring(chip_.horizontalMirroring() ? Mirroring::Horizontal : Mirroring::Vertical);
    }
};

} // namespace zsim::boards
