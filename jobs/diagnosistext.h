// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/diagnosis.h"

#include <QString>
#include <QStringList>

// The log lines of a diagnosis, each beginning "Diagnosis: " and naming the
// chip and the line, then one line saying what to do; none for an empty
// diagnosis. Texts under the "FamicomThread" translation context.
QStringList diagnosisLines(const Diagnosis& diagnosis);

// "PRG", "CHR" or "RAM".
QString chipName(ChipKind chip);

// The failure of a dump whose windows never settled: names the banks.
QString unsettledFailure(const Diagnosis& diagnosis);

// How many windows needed more than two reads, for a dump kept.
QString rereadSummary(const ReadHistory& history);
