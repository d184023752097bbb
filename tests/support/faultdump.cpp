// SPDX-License-Identifier: GPL-3.0-or-later
#include "faultdump.h"

#include "app/cli/simsystem.h"
#include "device/device.h"
#include "jobs/deviceaccess.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "sim/device.h"
#include "sim/registry.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// Every open, read and write is a request of its own on a USB reader, and a
// write is followed by its flush.
class CountingSystem : public SimSystem {
  public:
    using SimSystem::SimSystem;
    platform::FileHandle openUnbuffered(const char* path) override {
        ++requests;
        return SimSystem::openUnbuffered(path);
    }
    platform::FileHandle createForWrite(const char* path) override {
        ++requests;
        return SimSystem::createForWrite(path);
    }
    bool readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer, uint32_t count,
                uint32_t& delivered) override {
        const bool ok = SimSystem::readAt(file, position, buffer, count, delivered);
        ++requests;
        bytes += delivered;
        return ok;
    }
    bool writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                  uint32_t& written) override {
        const bool ok = SimSystem::writeAll(file, data, count, written);
        requests += kRequestsPerWrite;
        bytes += written;
        return ok;
    }
    static constexpr uint64_t kRequestsPerWrite = 2;
    uint64_t requests = 0;
    uint64_t bytes = 0;
};

} // namespace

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
    InstalledSystem installed(system);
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
    job.operate = ramKiB ? kJobReadRam : kJobDump;
    const uint64_t requests = system.requests, bytes = system.bytes;
    result.report = runJob(job);
    result.requests = system.requests - requests;
    result.bytes = system.bytes - bytes;
    result.dump = job.dumpReport;
    result.written = QFile::exists(QString::fromStdString(out));
    return result;
}
