// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input, one group of cases per file: images and save files, mapper
// scripts that misbehave, and random command blocks for the virtual device.
#pragma once

#include "common/report.h"

#include <string>

namespace measure {

// Each prints its section and returns the number of cases that broke a rule.
int badImagesAndSaves(const std::string& binDir);
int badScripts(const std::string& binDir);
int randomBlocks(const std::string& binDir);

} // namespace measure
