// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/jobrecord.h"

#include <cstdint>
#include <string>
#include <vector>

struct CatalogueView;

// The search of the catalogue by reading the cartridge, for a cartridge whose
// last-bank key is not known: first the power-on view, then trial reads with
// the dump scripts of the catalogue's mappers. Runs on the worker; its answer
// is the job record's `outcome.search` and `outcome.searchRow`.

// The mappers whose dump scripts write their registers at $6000-$7FFF, where
// the save RAM of other boards sits: tried last, only after every other trial
// failed, with the save kept and compared after the search (jobs/savearea.h).
const std::vector<uint32_t>& mappersLeftOutOfSearch();

struct SearchStep {
    uint32_t mapper;
    bool prgMatched;
};

// Searches `catalogue` with the scripts in `scriptDir` (mapper/N.nut). Sets
// `job.outcome` to how the search ended and the row found; reports progress per
// mapper tried and a log line only for a device failure. True when found.
// `steps`, when given, receives the mappers tried, in order.
bool searchCatalogue(const CatalogueView& catalogue, JobRecord& job, const std::string& scriptDir,
                     std::vector<SearchStep>* steps = nullptr);
