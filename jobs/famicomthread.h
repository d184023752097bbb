// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/dumpreport.h"
#include "jobs/images.h"
#include "jobs/manifest.h"
#include "records/jobrecord.h"

#include <QString>
#include <QThread>

#include <string>

// The text of a QString path for the job record.
std::string pathUtf8(const QString& path);

// A path of the job record as the toolkit's text.
QString pathText(const JobPath& path);

// The worker that carries out one cartridge job per start. It carries the job
// record as its base and turns the record's events into its signals,
// which reach their receivers in emission order by queued delivery.
struct JobRun;

class FamicomThread : public QThread, public JobRecord, private JobEvents {
    Q_OBJECT
  public:
    FamicomThread();
    ~FamicomThread() override;

    // Starts the prepared job; waits first for a previous run() that is still
    // returning, so the new job always runs completely.
    void startJob();

    // Set before a start and kept from job to job: the header a dump is
    // written with, and whether a dump or save read keeps an existing file of
    // its name (the file then goes to the first free numbered name, or
    // nothing is written where a file holds the same bytes).
    HeaderFormat headerFormat = HeaderFormat::Ines;
    bool keepExisting = false;

    // What the last job made, filled when it succeeds; read once its outcome
    // has arrived.
    JobFacts facts;
    // What the last dump read and what its reads tell (the window's report
    // view); read once its outcome has arrived.
    DumpReport dumpReport;

  signals:
    void log(QString text);
    void set_progress(int ile, int max);
    void error(int err);
    // A flash erase wait: `seconds` of at most `bound` have passed.
    void erase_wait(int seconds, int bound);
    // The erase wait is over; set_progress reports the transfer again.
    void erase_wait_ended();

  public slots:
    void canceled();

  protected:
    void run() override;

  private:
    void logLine(const std::string& utf8) override;
    void progress(int done, int total) override;
    void eraseWaiting(int elapsedSeconds, int boundSeconds) override;
    void eraseWaitEnded() override;
    bool showsProgress() const override { return progressListened; }

    // The steps of a job, as its kind's plan (jobs/jobplan.cpp) lays them
    // out: prepare, the passes of the kind's row, complete. Each returns
    // false after logging why the job ends there.
    friend struct JobPlan;
    void resetForJob();
    bool runSearch();
    bool runPlan(JobRun& run);
    bool runPass(JobRun& run, const JobPass& pass);
    bool transfer(JobRun& run, ScriptPass which, uint8_t* into);
    bool stopHolds();
    bool fail(const QString& line);
    void finish(bool success, JobRun& run);

    bool prepareDump(JobRun& run);
    bool prepareFlash(JobRun& run);
    bool loadFlashImage(JobRun& run, uint8_t* header);
    bool spreadFlashImage(JobRun& run);
    bool prepareSave(JobRun& run);
    bool backUpCartridgeSave(JobRun& run);
    bool checkReadBack(JobRun& run, const JobPass& pass);
    bool completeDump(JobRun& run);
    bool completeSaveRead(JobRun& run);
    bool writeJobFile(JobRun& run);

    // The log line for a transfer that did not cover the whole job buffer, or
    // an empty text when it did.
    QString incompleteTransfer() const;

    // The refusal of a flash image larger than the chips the mapper script
    // states, or an empty text (after a warning line when it states none).
    QString boardTooSmallFailure(JobRun& run, const uint8_t* header);

    // Whether anything was connected to set_progress when the job started;
    // without a receiver the transfer reports no progress at all.
    bool progressListened = true;
};
