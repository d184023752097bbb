// SPDX-License-Identifier: GPL-3.0-or-later
// The robustness harness: fault sweeps, soak and bad input, each printing its
// section of the robustness document.
#pragma once

#include <string>

namespace measure {

struct RobustArgs {
    bool quick = false;
    std::string binDir;
    std::string kind; // sweep: dump, flash, read-ram, write-ram
    std::string mode; // sweep: fail or vanish
    int every = 1;    // sweep: try every k-th position
    int jobs = 0;     // soak: number of jobs (0: the default)
};

// Each returns 0, or 1 when a run broke a rule.
int sweepFaults(const RobustArgs& args);
int shortWrites(const RobustArgs& args);
int soak(const RobustArgs& args);
int badInput(const RobustArgs& args);
int sweepInterrupts(const RobustArgs& args);
int flashSizes(const RobustArgs& args);

} // namespace measure
