// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/dumpreport.h"

#include "cartdb/lookup.h"
#include "jobs/diagnosistext.h"

// Gathers what the report and the log need from one dump: both chips, their bank maps and the
// diagnosis in words. `rom` must hold the PRG bytes with the CHR bytes right behind them; the
// report copies both, so it does not depend on that buffer afterwards.
DumpReport makeDumpReport(const JobRecord& job, const uint8_t* rom) {
    DumpReport report;
    report.valid = true;
    report.mapper = job.settings.mmcType;
    DiagnosisInput in;
    in.prg = {ChipKind::Prg, rom, job.settings.prgSize};
    in.chr = {ChipKind::Chr, rom + job.settings.prgSize, job.settings.chrSize};
    // Without "Read twice" the history is null, so no line is called unstable and no bank
    // unsettled.
    in.history = job.settings.readTwice ? &job.cursor.readHistory : nullptr;
    const CatalogueView catalogue = builtInCatalogue();
    in.catalogue = &catalogue;
    const Diagnosis diagnosis = diagnoseDump(in);
    report.prg = QByteArray(reinterpret_cast<const char*>(rom), job.settings.prgSize);
    report.chr =
        QByteArray(reinterpret_cast<const char*>(rom + job.settings.prgSize), job.settings.chrSize);
    report.prgMap = bankMap(in.prg, in.history, chipInCatalogue(catalogue, in.prg));
    report.chrMap = bankMap(in.chr, in.history, chipInCatalogue(catalogue, in.chr));
    report.diagnosis = diagnosisLines(diagnosis);
    report.lines = report.diagnosis;
    if (diagnosis.unsettled) {
        report.failure = unsettledFailure(diagnosis);
    } else if (job.settings.readTwice) {
        report.lines << rereadSummary(job.cursor.readHistory);
    }
    return report;
}
