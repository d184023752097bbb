// SPDX-License-Identifier: GPL-3.0-or-later
// check-script's dump through the virtual device, carried in this process:
// the script runs against a board model through the platform seam, and each
// 8 KiB bank read is shown beside where the image has it.
#pragma once

#include "app/cli/options.h"

#include <QString>
#include <QStringList>

// One line of check-script's report on standard output.
void checkOut(const QString& line);

// Dumps through the virtual device board options.board; the problems found.
QStringList checkOnBoard(const CliOptions& options);
