// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

struct JobRecord;
struct RomHeaderFacts;

// What the catalogue knows of a dump's NES 2.0 header: the row whose PRG and
// CHR equal the dump's, when its mapper is the job's.
const RomHeaderFacts* catalogueHeaderFacts(const JobRecord& job, uint32_t prgCrc, uint32_t chrCrc);

// Writes into an NES 2.0 `header` (bytes 0-15, written for the job) the
// fields that `facts` gives, and returns the log line naming them; empty
// when the facts give none. PRG-NVRAM marks the battery.
QString applyHeaderFacts(const RomHeaderFacts& facts, uint8_t* header);
