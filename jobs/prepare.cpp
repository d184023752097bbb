// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/prepare.h"

#include "device/device.h"
#include "jobs/deviceaccess.h"
#include "jobs/famicomthread.h"
#include "jobs/images.h"

#include <QCoreApplication>
#include <QDir>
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
    if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) {
        log.line(QCoreApplication::translate("MainTab", "ROM file length error.") +
                 QStringLiteral("\n") +
                 QCoreApplication::translate("MainTab", "%1 cannot be read: it does not exist, "
                                                        "or is no file you may read. Choose the "
                                                        ".nes image to flash.")
                     .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    uint8_t header[kInesHeaderSize] = {};
    // Only the header is read: the length comes from the file's size, so a
    // huge or sparse image is refused without being loaded.
    const int64_t size = readLocalFile(path, header, kInesHeaderSize, 0) < kInesHeaderSize
                             ? 0
                             : QFileInfo(path).size();
    const QString failure = imageHeaderFailure(header, size);
    if (!failure.isEmpty()) {
        log.line(failure);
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
        log.line(QDir::toNativeSeparators(script));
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
    // Other programs stay off the reader during these reads; the worker takes
    // the lock again for the job, and refuses it if another program came
    // first in between.
    const ReaderHold hold;
    if (isInstalled() && deviceFound() && !deviceLost()) {
        const QString busy = readerLockFailure();
        if (!busy.isEmpty()) {
            log.line(busy);
            return false;
        }
        if (readLastBankFailure(&job.lastBankCrc).isEmpty()) return true;
    }
    QString failure = openDeviceFailure(settings.oldAdapter);
    if (failure.isEmpty()) failure = readLastBankFailure(&job.lastBankCrc);
    if (failure.isEmpty()) return true;
    log.line(failure);
    return false;
}
