#include "jobs/prepare.h"

#include "device/device.h"
#include "jobs/deviceaccess.h"
#include "jobs/famicomthread.h"
#include "jobs/images.h"

#include <QCoreApplication>
#include <QFileInfo>

QString mapperScriptPath(const QString& appDir, int mapper) {
    return appDir + QCoreApplication::translate("MainTab", "/mapper/") + QString::number(mapper) +
           QCoreApplication::translate("MainTab", ".nut");
}

bool checkRamSize(const SettingsRecord& settings, JobLog& log) {
    if (settings.ramSize != 0) return true;
    log.line(QCoreApplication::translate("MainTab", "Please set ram size."));
    log.separator();
    return false;
}

bool checkImageHeader(const QString& path, int* mapper, JobLog& log) {
    uint8_t header[kInesHeaderSize] = {};
    if (readLocalFile(path, header, kInesHeaderSize, 0) < kInesHeaderSize) {
        log.line(QCoreApplication::translate("MainTab", "ROM file length error."));
        return false;
    }
    // No PRG: not an image of a cartridge, and nothing to flash.
    if (!hasInesSignature(header) || header[4] == 0) {
        log.line(QCoreApplication::translate("MainTab", "ROM File format not suppor."));
        return false;
    }
    // An image cut short would have the flash take bytes that are not there.
    if (QFileInfo(path).size() < inesImageLength(header)) {
        log.line(QCoreApplication::translate("MainTab", "ROM file length error."));
        return false;
    }
    *mapper = inesMapper(header);
    return true;
}

bool prepareJob(FamicomThread& job, const SettingsRecord& settings, const QString& path,
                const QString& appDir, JobLog& log) {
    const QString script = mapperScriptPath(appDir, settings.mmcType);
    if (!QFileInfo::exists(script)) {
        log.line(QCoreApplication::translate("MainTab", "Not exists script file :"));
        log.line(script);
        log.separator();
        return false;
    }
    if (path.isEmpty()) return false;

    job.scriptFile = script;
    job.fileName = path;
    job.mmcType = settings.mmcType;
    job.prgSize = settings.prgSize;
    job.chrSize = settings.chrSize;
    job.mirType = settings.mirType;
    job.oldAdapter = settings.oldAdapter;
    job.ramSize = settings.ramSize;
    job.identifiedPrgCrc = settings.prgCrc;
    job.readTwice = settings.readTwice;

    // The bank at CPU $E000-$FFFF identifies the cartridge; the dump scripts
    // get its checksum. The device of the last search can be gone since (a
    // re-plug, another drive): one fresh search before the job is refused.
    if (isInstalled() && readLastBankFailure(&job.lastBankCrc).isEmpty()) return true;
    QString failure = openDeviceFailure(settings.oldAdapter);
    if (failure.isEmpty()) failure = readLastBankFailure(&job.lastBankCrc);
    if (failure.isEmpty()) return true;
    log.line(failure);
    return false;
}
