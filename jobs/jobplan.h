// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/jobkinds.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class FamicomThread;
class JobScript;
struct JobRecord;

// A job buffer whose data after a lead (the iNES header of an image) starts on
// the boundary where device reads land in place instead of through a copy.
struct JobBufferRelease {
    size_t shift = 0; // from the start of the allocation
    void operator()(uint8_t* data) const { delete[](data - shift); }
};
using JobBuffer = std::unique_ptr<uint8_t[], JobBufferRelease>;

// `bytes` zero bytes (at least one) with byte `lead` on the boundary; empty
// when memory ran out.
JobBuffer allocateJobBuffer(int bytes, size_t lead);

// The buffers and findings of the job being run, from its preparation to its
// end; they go with it.
struct JobRun {
    JobRun(const JobKindRow& row, JobRecord* job);
    ~JobRun();

    const JobKindRow& row;
    // The job's mapper script, loaded once for all its passes.
    std::unique_ptr<JobScript> script;
    // What the job's own pass moves: the dump, the image to flash, the save.
    JobBuffer owned;
    // What the backup pass and the read-back read.
    JobBuffer second;
    // A flash: the image as loaded, for the read-back to compare with (the
    // device link scrambles flash data in the buffer it is given).
    JobBuffer image;
    // A pass began to talk to the board and failed: its registers may be
    // anywhere until the power-on view is restored.
    bool cartridgeTouched = false;
    // A flash whose script can read the chips back.
    bool readsBack = true;
    // What a written save can read back: a small RAM keeps the save's head.
    int kept = 0;
    // Where Write RAM backed up the cartridge's save.
    QString backup;

    // Allocates `bytes` for `into`, the header's lead aligned for an image.
    bool allocate(JobBuffer& into, int bytes);
};

// What a kind does around the passes its row lists: its preparation (the
// buffer, the file it reads) and its completion (the file it makes); null
// where there is none.
struct JobPlan {
    JobKind kind;
    bool (FamicomThread::*prepare)(JobRun&);
    bool (FamicomThread::*complete)(JobRun&);

    // The plan of a kind that runs passes (every kind but the search).
    static const JobPlan* of(JobKind kind);
};
