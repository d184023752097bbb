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

IdentityCheck checkIdentity(const SettingsRecord& settings) {
    if (settings.identifiedKey == 0) return IdentityCheck::None;
    if (!isInstalled()) return IdentityCheck::Unread;
    if (!deviceFound() || deviceLost() || !deviceStillThere()) return IdentityCheck::ReaderChanged;
    const ReaderHold hold;
    if (!readerLockFailure().isEmpty()) return IdentityCheck::Unread;
    uint32_t key = 0;
    // A reader that does not answer Info's reads is not Info's any more.
    if (!readLastBankFailure(&key).isEmpty()) return IdentityCheck::ReaderChanged;
    return key == settings.identifiedKey ? IdentityCheck::Holds : IdentityCheck::Changed;
}

QString cartridgeChangedLine() {
    return QCoreApplication::translate(
        "MainTab", "The cartridge has changed since Info: it is treated as not identified. "
                   "Press Info to identify it.");
}

namespace {

// Info's row travels with the job only for the cartridge Info read.
void keepIdentity(FamicomThread& job, const SettingsRecord& settings, bool sameReader,
                  JobLog& log) {
    const bool holds = settings.identifiedKey != 0 && sameReader &&
                       job.settings.lastBankCrc == settings.identifiedKey;
    job.settings.identifiedPrgCrc = holds ? settings.prgCrc : 0;
    job.settings.identifiedChrCrc = holds ? settings.chrCrc : 0;
    if (settings.identifiedKey != 0 && sameReader && !holds) log.line(cartridgeChangedLine());
}

} // namespace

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

    job.settings.identifiedPrgCrc = 0;
    job.settings.identifiedChrCrc = 0;
    job.settings.scriptFile = script;
    job.settings.fileName = path;
    job.settings.mmcType = settings.mmcType;
    job.settings.prgSize = settings.prgSize;
    job.settings.chrSize = settings.chrSize;
    job.settings.mirType = settings.mirType;
    job.settings.oldAdapter = settings.oldAdapter;
    job.settings.ramSize = settings.ramSize;
    job.settings.readTwice = settings.readTwice;

    // The bank at CPU $E000-$FFFF identifies the cartridge; the dump scripts
    // get its checksum. The device found last can be gone since (a re-plug,
    // another drive): it is found once more before the job is refused.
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
        if (readLastBankFailure(&job.settings.lastBankCrc).isEmpty()) {
            keepIdentity(job, settings, true, log);
            return true;
        }
    }
    // A reader found again may be another one, with another cartridge.
    const bool sameReader = !isInstalled();
    QString failure = openDeviceFailure(settings.oldAdapter);
    if (failure.isEmpty()) failure = readLastBankFailure(&job.settings.lastBankCrc);
    if (failure.isEmpty()) {
        keepIdentity(job, settings, sameReader, log);
        return true;
    }
    log.line(failure);
    return false;
}
