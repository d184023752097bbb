#include "jobs/operations.h"

#include "jobs/famicomthread.h"
#include "jobs/images.h"
#include "jobs/prepare.h"

#include <QCoreApplication>

namespace {

const JobOperation kOperations[] = {
    {kJobDump, QT_TRANSLATE_NOOP("MainTab", "Reading data from ROM to file:"), false, false,
     JobOperation::Save, QT_TRANSLATE_NOOP("MainTab", "Read ROM to..."),
     QT_TRANSLATE_NOOP("MainTab", "FC/NES Rom (*.nes)")},
    {kJobFlash, QT_TRANSLATE_NOOP("MainTab", "Writing rom to cartridge from file:"), false, true,
     JobOperation::Open, QT_TRANSLATE_NOOP("MainTab", "Get ROM File."),
     QT_TRANSLATE_NOOP("MainTab", "FC/NES ROM Files (*.nes)")},
    {kJobReadRam, QT_TRANSLATE_NOOP("MainTab", "Reading save to file:"), true, false,
     JobOperation::Save, QT_TRANSLATE_NOOP("MainTab", "Read SRAM to..."),
     QT_TRANSLATE_NOOP("MainTab", "FC/NES Save (*.sav)")},
    {kJobWriteRam, QT_TRANSLATE_NOOP("MainTab", "Writing save to cartridge from file:"), true,
     false, JobOperation::Open, QT_TRANSLATE_NOOP("MainTab", "Get Save File."),
     QT_TRANSLATE_NOOP("MainTab", "FC/NES Save Files (*.sav)")},
};

QString text(const char* source) {
    return QCoreApplication::translate("MainTab", source);
}

} // namespace

const JobOperation& jobOperation(JobKind kind) {
    for (const JobOperation& row : kOperations)
        if (row.kind == kind) return row;
    return kOperations[0];
}

bool checkBeforeFile(const JobOperation& operation, const SettingsRecord& settings, JobLog& log) {
    return !operation.needsRamSize || checkRamSize(settings, log);
}

bool prepareOperation(const JobOperation& operation, FamicomThread& job,
                      const SettingsRecord& settings, SettingsSelector& select, const QString& path,
                      const QString& appDir, JobLog& log) {
    if (operation.checksImage) {
        if (path.isEmpty()) return false;
        int mapper = 0;
        if (!checkImageHeader(path, &mapper, log)) return false;
        select.selectMmcType(mapper);
    }
    // Before the device is touched: a dump must not run to find that its
    // file cannot be written.
    if (operation.fileMode == JobOperation::Save && !path.isEmpty()) {
        const QString unwritable = outputFileFailure(path);
        if (!unwritable.isEmpty()) {
            log.line(unwritable);
            return false;
        }
    }
    return prepareJob(job, settings, path, appDir, log);
}

QString entryLine(const JobOperation& operation, const FamicomThread& job) {
    return text(operation.entry) + QStringLiteral("\n") + pathText(job.fileName);
}

QString outcomeLine(int err) {
    if (err == 0) return text(QT_TRANSLATE_NOOP("MainTab", ">Operation failure."));
    if (err == 1) return text(QT_TRANSLATE_NOOP("MainTab", ">Success!"));
    return QString();
}
