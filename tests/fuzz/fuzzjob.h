// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the fuzz targets that run jobs: the worker's run() called
// on the fuzzing thread itself, its log collected, a folder acting as the
// device, and a check that stops the process on a broken rule.
#pragma once

#include "fuzzcheck.h"
#include "jobs/famicomthread.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The job record with its run() reachable, so that one input is one run on
// this thread: no thread start per input, and a crash points at the input.
class DirectJob : public FamicomThread {
  public:
    DirectJob();
    using FamicomThread::run;

    // Clears the log and outcome, runs the job and returns the outcome.
    int runNow();
    QStringList log;
    int outcome = -1;
};

// A scratch folder for the target's files, made once per process; in memory
// where the system has a tmpfs, so that the command batches cost no disk.
const std::string& fuzzDir();

// A folder acting as the device (its three files), found by the device link
// through ZUVUZU_ROOTS. DUMP.ROM is 64 KiB of 0xFF.
class FolderDevice {
  public:
    FolderDevice();
    std::vector<uint8_t> lastBatch() const;
    void clearBatch() const;

  private:
    std::string root_;
};

// Writes a whole file; the fuzz targets need no error reporting for it.
void putFile(const std::string& path, const uint8_t* data, size_t size);
std::vector<uint8_t> getFile(const std::string& path);
