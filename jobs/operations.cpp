// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/operations.h"

#include "jobs/famicomthread.h"
#include "jobs/images.h"
#include "jobs/prepare.h"
#include "jobs/settingslists.h"
#include "jobs/userfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("MainTab", source);
}

constexpr int kBytesPerK = 1024;

// A value as the settings panel lists it; an image's size that the list lacks
// in the list's own form.
QString valueName(const ValueList& list, int32_t value) {
    if (const ListEntry* row = list.findValue(value)) return QString::fromLatin1(row->name);
    return QString::number(value / kBytesPerK) + QStringLiteral(" K");
}

QString settingsLine(const JobKindRow& operation, const FamicomThread& job) {
    QString line;
    switch (operation.settings) {
    case JobSettingsUsed::All:
        line = text(QT_TRANSLATE_NOOP("MainTab", "Settings: mapper %1, PRG %2, CHR %3, mirroring "
                                                 "%4, RAM %5"))
                   .arg(job.settings.mmcType)
                   .arg(valueName(kPrgSizeList, job.settings.prgSize),
                        valueName(kChrSizeList, job.settings.chrSize),
                        valueName(kMirroringList, job.settings.mirType),
                        valueName(kRamSizeList, job.settings.ramSize));
        break;
    case JobSettingsUsed::Image: {
        // The flash takes its sizes from the image header, as the worker does.
        uint8_t header[kInesHeaderSize] = {};
        readLocalFile(pathText(job.settings.fileName), header, kInesHeaderSize, 0);
        line = text(QT_TRANSLATE_NOOP("MainTab", "Settings: mapper %1, PRG %2, CHR %3 (from the "
                                                 "image)"))
                   .arg(job.settings.mmcType)
                   .arg(valueName(kPrgSizeList, header[4] * kPrgUnit),
                        valueName(kChrSizeList, header[5] * kChrUnit));
        break;
    }
    case JobSettingsUsed::SaveRam:
        line = text(QT_TRANSLATE_NOOP("MainTab", "Settings: mapper %1, RAM %2"))
                   .arg(job.settings.mmcType)
                   .arg(valueName(kRamSizeList, job.settings.ramSize));
        break;
    }
    if (job.settings.oldAdapter) line += text(QT_TRANSLATE_NOOP("MainTab", ", old adapter"));
    return line;
}

} // namespace

bool checkBeforeFile(const JobKindRow& operation, const SettingsRecord& settings, JobLog& log) {
    return !operation.needsRamSize || checkRamSize(settings, log);
}

bool prepareOperation(const JobKindRow& operation, FamicomThread& job,
                      const SettingsRecord& settings, SettingsSelector& select, const QString& path,
                      const QString& appDir, JobLog& log) {
    if (operation.checksImage()) {
        if (path.isEmpty()) return false;
        int mapper = 0;
        if (!checkImageHeader(path, &mapper, log)) return false;
        select.selectMmcType(mapper);
    }
    // Before the device is touched: a save to write is read from a file, not
    // a FIFO or a device that would hold the job.
    if (operation.file == JobFile::Reads && !operation.checksImage() && !path.isEmpty() &&
        !isReadableRegularFile(path)) {
        log.line(text(QT_TRANSLATE_NOOP("MainTab", "%1 cannot be read: it does not exist, or is "
                                                   "no regular file you may read. Choose the "
                                                   ".sav file to write."))
                     .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // Before the device is touched: a dump must not run to find that its
    // file cannot be written.
    if (operation.file == JobFile::Makes && !path.isEmpty()) {
        // A job that keeps existing files only ever makes a new one.
        const QString unwritable = job.keepExisting
                                       ? outputFolderFailure(QFileInfo(path).absolutePath())
                                       : outputFileFailure(path);
        if (!unwritable.isEmpty()) {
            log.line(unwritable);
            return false;
        }
    }
    if (!prepareJob(job, settings, path, appDir, log)) return false;
    job.settings.kind = operation.kind;
    return true;
}

QString entryLine(const JobKindRow& operation, const FamicomThread& job) {
    return text(operation.entry) + QStringLiteral("\n") +
           QDir::toNativeSeparators(pathText(job.settings.fileName)) + QStringLiteral("\n") +
           settingsLine(operation, job);
}

QString outcomeLine(int err) {
    if (err == 0) return text(QT_TRANSLATE_NOOP("MainTab", ">Operation failure."));
    if (err == 1) return text(QT_TRANSLATE_NOOP("MainTab", ">Success!"));
    return QString();
}
