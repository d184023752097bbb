// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Mirroring codes shared by the settings, the catalogue and the iNES writer;
// 2 names no arrangement.
enum MirroringCode : int32_t {
    kMirrorVertical = 0,
    kMirrorHorizontal = 1,
    kMirrorAuto = 3, // the board switches mirroring itself
    kMirrorFourScreen = 4,
};
