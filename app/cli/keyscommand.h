// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/cli/options.h"
#include "app/cli/output.h"

// `norvo-cli keys import|list|forget`: the remembered last-bank keys. Returns
// the exit status.
int runKeysCommand(const CliOptions& options, CliOutput& output);
