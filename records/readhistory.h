// SPDX-License-Identifier: GPL-3.0-or-later
// What the reads of a dump saw when every window was read until two reads in
// a row agreed: which windows needed more reads, which never settled, and
// which data lines changed between reads.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

enum class ChipKind : int { Prg = 0, Chr = 1, Ram = 2 };
constexpr int kChipKinds = 3;
constexpr int kDataLines = 8;

// Two reads in a row that agree end a window's reading; a window that has
// not settled after this many reads is given up.
constexpr int kMaxWindowReads = 8;

struct WindowReads {
    ChipKind chip = ChipKind::Prg;
    int offset = 0; // in the chip's part of the image
    int bytes = 0;
    int reads = 0;
    bool settled = false;
};

struct ReadHistory {
    std::vector<WindowReads> windows;
    // Per chip and data line: bytes in which that line changed between two
    // reads of their window.
    std::array<std::array<int64_t, kDataLines>, kChipKinds> changedBytes{};
    // Per chip: bytes read, counted once per window.
    std::array<int64_t, kChipKinds> bytesRead{};

    bool anyReread() const {
        for (const WindowReads& w : windows)
            if (w.reads > 2) return true;
        return false;
    }
};
