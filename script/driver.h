// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/jobkinds.h"

#include <squirrel.h>

#include <initializer_list>

struct JobRecord;

// Runs the cursor's mapper script: a fresh VM with the natives of the pass
// the job's kind row names, then its stages. True when every transfer stage succeeded. A stop that
// took effect logs "Stopped by the user." and sets `stoppedByUser`.
bool runMapperScript(JobRecord* job, ScriptPass pass = ScriptPass::Job);
// The stages of one pass of the job's kind in a VM that holds its natives.
bool driveStages(HSQUIRRELVM vm, JobRecord* job, const JobPass& pass);

// Whether the job was asked to stop (Cancel, Ctrl-C, a signal).
bool jobStopped(const JobRecord* job);

// What a script says of its board (0: not said). PRG_FLASH_WINDOW and
// CHR_FLASH_WINDOW: how much of each flash chip the board's address lines
// reach; an image smaller than that is written to every copy the board
// shows. SAVE_RAM_BYTES: a save RAM smaller than any size the settings
// offer; only that much of a written save can read back.
struct ScriptFacts {
    bool loaded = false;
    int prgFlashWindow = 0;
    int chrFlashWindow = 0;
    int saveRamBytes = 0;
    // A flash can be read back: the script has cpu_dump, and ppu_dump when
    // the job has CHR.
    bool readsBack = false;
};
ScriptFacts scriptFacts(JobRecord* job);

// Calls the script's optional power_on(job), which sets the board's
// registers as they are after power-on, so that the reader shows the
// cartridge as Info knows it. False when the script has none or it failed.
bool restorePowerOnView(JobRecord* job);

// Calls a root-table function with the job handle and integers. 0 on success,
// negative when the name is missing or the call failed.
SQRESULT callEntryPoint(HSQUIRRELVM vm, const SQChar* name, JobRecord* job,
                        std::initializer_list<SQInteger> integers);

// Waits the given milliseconds on a monotonic clock without using the CPU.
void busyWait(int milliseconds);
