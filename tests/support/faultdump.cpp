// SPDX-License-Identifier: GPL-3.0-or-later
#include "faultdump.h"

#include "countingsystem.h"
#include "device/device.h"
#include "inprocess/devicesystem.h"
#include "jobs/deviceaccess.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "sim/device.h"
#include "sim/registry.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

QStringList FaultDump::diagnosis() const {
    QStringList lines;
    for (const QString& line : report.log)
        if (line.startsWith(QLatin1String("Diagnosis: "))) lines << line;
    return lines;
}

zsim::Fault faultOf(const std::string& text) {
    zsim::Fault fault;
    std::string why;
    if (!zsim::parseFault(text, fault, why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::abort();
    }
    return fault;
}

FaultDump runFaultDump(const zsim::CartImage& image, const std::vector<zsim::Fault>& faults,
                       uint32_t seed, bool verify, const std::string& out, int ramKiB) {
    zsim::DeviceOptions options;
    options.seed = seed;
    options.faults = faults;
    zsim::Device device(zsim::createBoard(*zsim::boardForMapper(image.mapper), image).board,
                        options);
    CountingSystem system(device);
    inprocess::Installed installed(system);
    QFile::remove(QString::fromStdString(out));

    FaultDump result;
    SettingsRecord settings;
    settings.mmcType = image.mapper;
    settings.prgSize = static_cast<int>(image.prg.size());
    settings.chrSize = static_cast<int>(image.chr.size());
    settings.readTwice = verify;
    settings.ramSize = ramKiB * 1024;
    FamicomThread job;
    findDevice();
    CollectingLog log;
    if (!prepareJob(job, settings, QString::fromStdString(out),
                    QCoreApplication::applicationDirPath(), log)) {
        result.report.log = log.lines;
        return result;
    }
    job.settings.kind = ramKiB ? kJobReadRam : kJobDump;
    const uint64_t requests = system.requests, bytes = system.bytes;
    result.report = runJob(job);
    result.requests = system.requests - requests;
    result.bytes = system.bytes - bytes;
    result.dump = job.dumpReport;
    result.written = QFile::exists(QString::fromStdString(out));
    return result;
}
