// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/diagnosis.h"
#include "records/jobrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// What a dump leaves for its report: the chips as read, a map of their 8 KiB
// banks, and the diagnosis with the lines the log shows.
struct DumpReport {
    bool valid = false; // false until a dump has been read
    int mapper = 0;
    QByteArray prg;
    QByteArray chr;
    std::vector<BankState> prgMap;
    std::vector<BankState> chrMap;
    QStringList diagnosis; // the "Diagnosis: " lines and what to do
    QStringList lines;     // everything the log gets, the diagnosis included
    QString failure;       // set when some window never settled: no file
};

// The report of a dump whose PRG and CHR start at `rom`, read by `job`.
DumpReport makeDumpReport(const JobRecord& job, const uint8_t* rom);
