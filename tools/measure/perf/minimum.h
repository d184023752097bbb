// SPDX-License-Identifier: GPL-3.0-or-later
// The least a dump can cost on each board, in the currency of a USB reader:
// requests and bytes. One bank setup per window (the banks visible at once)
// and one read per window; where a board offers registers of several widths
// the windows are the mix that models fastest. Each stage starts from an
// unknown register state; setup writes go in batches of at most eight
// address/value pairs, the most one native call sends, one command block per
// pair.
#pragma once

#include <cstdint>
#include <string>

namespace measure {

struct Transactions {
    int writes = 0;        // command batches
    int reads = 0;         // data reads
    int64_t blocks = 0;    // command blocks in those batches
    int64_t readBytes = 0; // bytes the reads transfer, in whole read units
    int total() const { return writes + reads; }
    // What the host's device link makes of them: a batch is an open of the
    // command file, one write and a flush; a read is an open and one read.
    int64_t requests() const;
    int64_t bytes() const;
    double seconds() const; // on the USB model the harnesses share
    Transactions& operator+=(const Transactions& o);
};

// What the device link transfers for one read of `count` bytes.
int64_t readTransfer(uint32_t count);

// What every dump costs whatever the board: finding the device in the
// preparation (one identity read), Open (one batch of one block) and the read
// of the last bank at $E000, then the worker's Open.
constexpr int kJobFixedReads = 2;
constexpr int kJobFixedWrites = 2;
Transactions jobFixed();

// A set of bank registers whose banks lie side by side in the window: one
// setup of `pairs` writes shows `bytes` new bytes.
struct Window {
    uint32_t bytes;
    int pairs;
};

// The banking of one memory (PRG or CHR) as far as a dump needs it.
struct Banking {
    uint32_t set = 0;   // new bytes per bank setup; 0: not banked, one read
    uint32_t fixed = 0; // bytes of fixed banks, read with the last set
    int pairs = 0;      // register writes per setup
    int modePairs = 0;  // register writes once per stage (modes, enables)
    // A mode that one write sets and whose fixed banks show the stage's last
    // window (the MMC1's shift register reset): a stage of one setup needs
    // only it instead of modePairs, and it ends a longer stage in that mode.
    int lastModePairs = -1;
    uint32_t outer = 0; // outer bank size; 0: none
    int outerPairs = 0; // register writes to select an outer bank
    // The outer registers also mask the inner banks: written even for one.
    bool outerAlways = false;
    uint32_t single = 0; // a memory this small shows whole in every register state
    bool present = true; // false: the board has no ROM of this kind to dump
    // Narrower setups the board offers besides `set` (bytes, pairs), mixed
    // with it where they model faster; none: every setup is `set`.
    const Window* narrower = nullptr;
    int narrowerCount = 0;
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
