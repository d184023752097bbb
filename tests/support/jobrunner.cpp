// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobrunner.h"

#include "device/device.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "simmount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A Write RAM backs the cartridge's save up into the data folder: in a test
// a scratch folder of its own, never the user's.
[[maybe_unused]] const bool kTestDataFolder =
    ::setenv("XDG_DATA_HOME", (SimMount::scratchDir() + "/data").c_str(), 1) == 0;
} // namespace

bool JobReport::endsWithOutcome() const {
    const int n = events.size();
    return n >= 2 && events[n - 2] == "progress" && events[n - 1] == "error" &&
           progress.last() == qMakePair(1, 1);
}

JobReport runJob(FamicomThread& job, int timeoutMs) {
    JobReport report;
    QObject receiver;
    QObject::connect(
        &job, &FamicomThread::log, &receiver,
        [&](const QString& text) {
            report.log << text;
            report.events << "log";
        },
        Qt::QueuedConnection);
    QObject::connect(
        &job, &FamicomThread::set_progress, &receiver,
        [&](int ile, int max) {
            report.progress << qMakePair(ile, max);
            report.events << "progress";
        },
        Qt::QueuedConnection);
    QObject::connect(
        &job, &FamicomThread::error, &receiver,
        [&](int err) {
            report.outcome = err;
            report.events << "error";
        },
        Qt::QueuedConnection);

    job.startJob();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < qint64(timeoutMs) * NORVO_TEST_TIME_SCALE) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (job.isFinished() && report.outcome != -1) break;
        if (!job.isRunning() && job.isFinished()) {
            QCoreApplication::processEvents();
            if (report.outcome != -1) break;
        }
    }
    report.finished = job.wait(1000);
    QCoreApplication::processEvents();
    // Nothing may follow the outcome: take anything still queued.
    QCoreApplication::sendPostedEvents();
    return report;
}

JobReport findDeviceAndRunJob(FamicomThread& job, int timeoutMs) {
    findDevice();
    return runJob(job, timeoutMs);
}

JobReport prepareAndRun(FamicomThread& job, JobKind operate, const SettingsRecord& settings,
                        const std::string& file) {
    findDevice();
    CollectingLog log;
    if (!prepareJob(job, settings, QString::fromStdString(file),
                    QCoreApplication::applicationDirPath(), log)) {
        JobReport refused;
        refused.log = log.lines;
        return refused;
    }
    job.settings.kind = operate;
    return runJob(job);
}

JobReport prepareAndRun(JobKind operate, const SettingsRecord& settings, const std::string& file) {
    FamicomThread job;
    return prepareAndRun(job, operate, settings, file);
}

StaticDevice::StaticDevice(const std::vector<uint8_t>& dumpRom) {
    root_ = SimMount::scratchDir();
    // A shorter file than the 64 KiB bus makes the device deliver short reads.
    writeBinaryFile(root_ + "/DUMP.ROM",
                    dumpRom.empty() ? std::vector<uint8_t>(65536, 0xFF) : dumpRom);
    writeBinaryFile(root_ + "/N-DRIVER.DMP", std::vector<uint8_t>(65536, 0));
    writeBinaryFile(root_ + "/CMD.CMD", {});
    ::setenv("ZUVUZU_ROOTS", root_.c_str(), 1);
}

StaticDevice::~StaticDevice() {
    for (const char* name : {"/DUMP.ROM", "/N-DRIVER.DMP", "/CMD.CMD"})
        ::unlink((root_ + name).c_str());
    ::rmdir(root_.c_str());
}

std::vector<uint8_t> StaticDevice::lastBatch() const {
    return readBinaryFile(root_ + "/CMD.CMD");
}

void StaticDevice::clearBatch() const {
    writeBinaryFile(root_ + "/CMD.CMD", {});
}

std::string writeTextFile(const std::string& dir, const std::string& name,
                          const std::string& text) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

std::vector<uint8_t> readBinaryFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool writeBinaryFile(const std::string& path, const std::vector<uint8_t>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    return bool(out);
}

std::vector<uint8_t> randomBytes(size_t n, uint32_t seed) {
    std::vector<uint8_t> out(n);
    for (uint8_t& b : out) {
        seed = seed * 1103515245u + 12345u;
        b = uint8_t(seed >> 16);
    }
    return out;
}
