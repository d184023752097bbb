// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/dumpreport.h"

#include "jobs/diagnosistext.h"

DumpReport makeDumpReport(const JobRecord& job, const uint8_t* rom) {
    DumpReport report;
    report.valid = true;
    report.mapper = job.mmcType;
    DiagnosisInput in;
    in.prg = {ChipKind::Prg, rom, job.prgSize};
    in.chr = {ChipKind::Chr, rom + job.prgSize, job.chrSize};
    in.history = job.readTwice ? &job.readHistory : nullptr;
    in.catalogue = builtInCatalogue();
    const Diagnosis diagnosis = diagnoseDump(in);
    report.prg = QByteArray(reinterpret_cast<const char*>(rom), job.prgSize);
    report.chr = QByteArray(reinterpret_cast<const char*>(rom + job.prgSize), job.chrSize);
    report.prgMap = bankMap(in.prg, in.history, chipInCatalogue(in.catalogue, in.prg));
    report.chrMap = bankMap(in.chr, in.history, chipInCatalogue(in.catalogue, in.chr));
    report.diagnosis = diagnosisLines(diagnosis);
    report.lines = report.diagnosis;
    if (diagnosis.unsettled) {
        report.failure = unsettledFailure(diagnosis);
    } else if (job.readTwice) {
        report.lines << rereadSummary(job.readHistory);
    }
    return report;
}
