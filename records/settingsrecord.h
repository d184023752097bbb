// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/mirroring.h"

#include <cstdint>

// The state of the settings panel, copied into every job.
struct SettingsRecord {
    int32_t mmcType = 0;
    int32_t mirType = kMirrorAuto;
    int32_t prgSize = 16384;
    int32_t chrSize = 0;
    int32_t ramSize = 0;
    bool oldAdapter = false;
    uint32_t prgCrc = 0;
    bool readTwice = false; // dumps read every window twice
};
