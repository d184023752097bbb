// SPDX-License-Identifier: GPL-3.0-or-later
// A whole dump job of a damaged cartridge: the virtual device in this
// process with the given faults, prepared and run by the worker as the
// window does, with the cable's requests counted for the USB model.
#pragma once

#include "jobrunner.h"
#include "jobs/dumpreport.h"
#include "sim/cartimage.h"
#include "sim/faults.h"

#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

struct FaultDump {
    JobReport report;
    DumpReport dump;
    bool written = false;
    uint64_t requests = 0; // of the job's run, the preparation left out
    uint64_t bytes = 0;

    // The log's "Diagnosis: " lines.
    QStringList diagnosis() const;
};

// Dumps `image` on the board of its mapper into `out` (removed first), read
// twice when `verify`. `seed` drives the faults' chance. `ramKiB` other than
// 0 reads the save RAM instead.
FaultDump runFaultDump(const zsim::CartImage& image, const std::vector<zsim::Fault>& faults,
                       uint32_t seed, bool verify, const std::string& out, int ramKiB = 0);

// The fault of its --fault text; aborts on a text that is not one.
zsim::Fault faultOf(const std::string& text);
