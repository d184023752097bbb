// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of zuvuzu-sim, parsed without touching FUSE so it can be
// checked on its own.
#pragma once

#include "sim/faults.h"
#include "sim/registry.h"
#include "sim/usblink.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zsim {

struct ServerOptions {
    std::string mountpoint;
    std::string cart;      // --cart FILE.nes
    std::string board;     // --board NAME; empty: chosen by the image's mapper
    std::string sav;       // --sav FILE.sav: battery RAM loaded at start, saved at exit
    std::string saveFlash; // --save-flash FILE.nes: flash contents written at exit
    std::string log;       // --log FILE: JSON lines
    std::string identity;  // --identity TEXT: the identity record, up to 16 bytes
    std::string flashChip; // --flash-chip NAME: the flash boards' PRG and CHR chips
    bool empty = false;
    bool unstable = false;
    bool busConflicts = false; // --bus-conflicts: the console's behaviour
    bool foreground = false;
    bool listBoards = false;
    bool help = false;
    std::optional<uint64_t> failAfter;
    std::optional<uint64_t> vanishAfter;
    double eraseSeconds = 3.0;
    uint32_t seed = 0;
    std::vector<Fault> faults; // --fault KIND, repeatable
    LinkProfile link;          // --latency-us N, --kbps M; both 0: no waiting
};

struct ParseResult {
    bool ok = false;
    std::string error;
    ServerOptions options;
};

ParseResult parseOptions(const std::vector<std::string>& args); // without the program name
const char* usageLine();

// What keeps FUSE from mounting here, in words a user can act on; empty when
// nothing does. A user other than root mounts through fusermount3, which must
// be on the PATH.
std::string fuseProblem(const std::string& devFuse, const std::string& searchPath, bool root);

// What keeps the server from mounting on dir, in words a user can act on;
// empty when nothing does. The directory must exist, be empty, and not be a
// mount point already (checked in mountTable, /proc/self/mountinfo's format,
// and by the device number of its parent). FUSE itself would mount over a
// folder with files in it, hiding them, or stack a second device on the first.
std::string mountPointProblem(const std::string& dir,
                              const std::string& mountTable = "/proc/self/mountinfo");

// The board table as --list-boards prints it: a header and one line per
// board, the columns as wide as their longest entry.
std::string boardList(const std::vector<BoardInfo>& boards);

} // namespace zsim
