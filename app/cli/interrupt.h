// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/jobkinds.h"

// What a Ctrl-C (or SIGTERM, SIGHUP) does to the running job.
enum class InterruptAction {
    Abort,       // stop before the next device transaction; no file is written
    CancelErase, // as the window's Cancel button: ends the job at the next erase poll
    FinishWrite, // the cartridge is being written: as Cancel, the job finishes writing
                 // and checking it
    AbortWrite,  // a second interrupt while writing: stop the write, half written
    ForceExit,   // a stop was already asked for and the job still runs
};

struct InterruptState {
    bool finishing = false;
    bool aborting = false;
};

// `job` is the running job's row; `erasing` whether the job waits for a flash
// erase right now, `writing` whether it programs the cartridge or writes its
// save RAM. Updates `state` for the next interrupt.
InterruptAction decideInterrupt(const JobKindRow& job, bool erasing, bool writing,
                                InterruptState& state);
