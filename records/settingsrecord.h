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
    // The cartridge Info identified: its row's PRG and CHR checksums and the
    // last-bank key Info read from it (all 0 for none). The identity holds
    // only while the reader shows that key.
    uint32_t prgCrc = 0;
    uint32_t chrCrc = 0;
    uint32_t identifiedKey = 0;
    bool readTwice = false; // dumps read every window twice
};
