// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// One row of a settings value list; index equals the row's position.
struct ListEntry {
    int32_t index;
    int32_t value;
    char name[16];
};

struct ValueList {
    const ListEntry* rows;
    size_t count;
    // First row whose value equals the argument, or nullptr.
    const ListEntry* findValue(int32_t value) const;
};

extern const ValueList kPrgSizeList;
extern const ValueList kChrSizeList;
extern const ValueList kRamSizeList;
extern const ValueList kMirroringList;
