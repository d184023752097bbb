// SPDX-License-Identifier: GPL-3.0-or-later
// The fewest device transactions a dump can take on each board: one bank
// setup per window set (the banks visible at once) and one read per window
// set. Each stage starts from an unknown register state; setup writes go in
// batches of at most eight address/value pairs, the most one native call
// sends.
#pragma once

#include <cstdint>
#include <string>

namespace measure {

struct Transactions {
    int writes = 0;
    int reads = 0;
    int total() const { return writes + reads; }
};

// What every dump costs whatever the board: the preparation's device search
// (one identity read), Open (one write) and the read of the last bank at
// $E000, then the worker's own search and Open.
constexpr int kJobFixedReads = 3;
constexpr int kJobFixedWrites = 2;

// The banking of one memory (PRG or CHR) as far as a dump needs it.
struct Banking {
    uint32_t set = 0;        // new bytes per bank setup; 0: not banked, one read
    uint32_t fixed = 0;      // bytes of fixed banks, read with the last set
    int pairs = 0;           // register writes per setup
    int modePairs = 0;       // register writes once per stage (modes, enables)
    uint32_t outer = 0;      // outer bank size; 0: none
    int outerPairs = 0;      // register writes to select an outer bank
    uint32_t single = 0;     // a memory this small shows whole in every register state
    bool fixedApart = false; // fixed banks lie below the switched ones: a read of their own
    bool present = true;     // false: the board has no ROM of this kind to dump
};

struct BoardMinimum {
    int mapper;
    Banking prg;
    Banking chr;
};

// The row of a mapper, or null when none is defined for it.
const BoardMinimum* boardMinimum(int mapper);

Transactions leastFor(const Banking& banking, uint32_t bytes);
// The fixed part plus both stages.
Transactions dumpMinimum(const BoardMinimum& board, uint32_t prgBytes, uint32_t chrBytes);

// The rule of a row in words, as the document lists it.
std::string describe(const Banking& banking);

} // namespace measure
