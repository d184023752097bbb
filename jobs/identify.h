#pragma once

#include "cartdb/lookup.h"
#include "records/joblog.h"
#include "records/settingsrecord.h"

#include <QString>
#include <cstdint>

// The Info operation: two reads of CPU $E000-$FFFF, the stability check, the
// catalogue lookup, the report and the settings filled through `select`. Runs
// on the calling thread. Texts under the "MainTab" translation context.
// Returns true when the cartridge was identified.
bool identifyCartridge(const SettingsRecord& settings, JobLog& log, SettingsSelector& select);

// The same over other tables than the built-in catalogue.
bool identifyCartridgeIn(const CatalogueView& catalogue, const SettingsRecord& settings,
                         JobLog& log, SettingsSelector& select);

// The line logged after a dump's checksum lines: the catalogue name when PRG
// and CHR both match a row, a warning naming the closest row when only one
// matches, or that the dump is not in the catalogue. Translated under the
// "FamicomThread" context.
QString dumpVerificationLine(uint32_t prgCrc, uint32_t prgSize, uint32_t chrCrc, uint32_t chrSize);
