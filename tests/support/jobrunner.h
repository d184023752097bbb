// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/jobkinds.h"
#include "records/joblog.h"
#include "records/settingsrecord.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <string>
#include <vector>

class FamicomThread;

// Everything a job reported, in the order the window would receive it.
struct JobReport {
    QStringList log;
    QVector<QPair<int, int>> progress;
    QStringList events; // "log", "progress" and "error" in arrival order
    int outcome = -1;   // the error(int) value, -1 when none arrived
    bool finished = false;

    QString joinedLog() const { return log.join('\n'); }
    // The last two signals of every run must be set_progress(1, 1), error(n).
    bool endsWithOutcome() const;
};

// Starts the prepared job and collects its signals through queued
// connections, as the main tab does, until run() has returned.
JobReport runJob(FamicomThread& job, int timeoutMs = 60000);

// For a job set up by hand on the device of the test: finds the device first,
// as the preparation would (the worker keeps to the reader found), then runJob.
JobReport findDeviceAndRunJob(FamicomThread& job, int timeoutMs = 60000);

// A report of the preparation's lines, in order, and the rules that close them.
struct CollectingLog : JobLog {
    QStringList lines;
    int separators = 0;
    void line(const QString& text) override { lines << text; }
    void separator() override { ++separators; }
};

// Prepares the job exactly as the main tab does and runs it. Each test mounts
// a device of its own, while a preparation keeps using the device found last:
// find it first, as the first job of a session does. A refused
// preparation gives a report with its lines and no outcome.
JobReport prepareAndRun(FamicomThread& job, JobKind operate, const SettingsRecord& settings,
                        const std::string& file);
// The same on a worker of its own.
JobReport prepareAndRun(JobKind operate, const SettingsRecord& settings, const std::string& file);

// A folder that acts as a device: its files are the device files and the
// device link finds it through ZUVUZU_ROOTS. Reads return the files' bytes;
// the last batch stays in CMD.CMD. An empty `dumpRom` gives 64 KiB of 0xFF.
class StaticDevice {
  public:
    explicit StaticDevice(const std::vector<uint8_t>& dumpRom = {});
    ~StaticDevice();
    const std::string& root() const { return root_; }
    std::vector<uint8_t> lastBatch() const;
    void clearBatch() const;

  private:
    std::string root_;
};

std::string writeTextFile(const std::string& dir, const std::string& name, const std::string& text);
std::vector<uint8_t> readBinaryFile(const std::string& path);
bool writeBinaryFile(const std::string& path, const std::vector<uint8_t>& data);
// Bytes that differ from any image's and from each other's seed, the same on
// every run.
std::vector<uint8_t> randomBytes(size_t n, uint32_t seed);
