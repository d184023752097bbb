// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a Ctrl-C (or SIGTERM, SIGHUP) does to the running job.
enum class InterruptAction {
    Abort,       // stop before the next device transaction; no file is written
    CancelErase, // as the window's Cancel button: ends the job at the next erase poll
    Warn,        // the cartridge is being written: only warn this time
    ForceExit,   // a stop was already asked for and the job still runs
};

struct InterruptState {
    bool warned = false;
    bool aborting = false;
};

// `operate` is the job kind; `erasing` whether the job waits for a flash
// erase right now. Updates `state` for the next interrupt.
InterruptAction decideInterrupt(int operate, bool erasing, InterruptState& state);
