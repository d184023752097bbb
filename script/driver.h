// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/jobkinds.h"

#include <squirrel.h>

#include <initializer_list>

struct JobRecord;

// One pass in a script of its own: a fresh VM with the natives of the pass
// the job's kind row names, then its stages. True when every transfer stage
// succeeded. A stop that took effect logs "Stopped by the user." and sets
// `outcome.stoppedByUser`.
bool runMapperScript(JobRecord* job, ScriptPass pass = ScriptPass::Job);
// The stages of one pass of the job's kind in a VM that has run the script's
// top level and holds the pass's natives.
bool driveStages(HSQUIRRELVM vm, JobRecord* job, const JobPass& pass);

struct ScriptFacts;
struct FlashLimits;

// A job's mapper script (the cursor's) in one VM for the whole job: compiled
// and its top level run once, on first use; each pass then registers its
// natives and drives its stages, and what the job asks of the script (its
// constants, its entry points, its chip sizes) is read from the same VM
// without running the top level again.
class JobScript {
  public:
    explicit JobScript(JobRecord* job);
    ~JobScript();
    JobScript(const JobScript&) = delete;
    JobScript& operator=(const JobScript&) = delete;

    // Loads the script the first time; false (after logging why) when it
    // cannot be loaded, also on every later call.
    bool load();
    ScriptFacts facts();
    FlashLimits flashLimits();
    // One pass of the job's kind: true when every transfer stage succeeded.
    // A stop that took effect logs "Stopped by the user." and sets
    // `outcome.stoppedByUser`.
    bool runPass(ScriptPass role);
    // The script's power_on, in this VM when it is loaded and usable.
    bool restorePowerOnView();
    // Ends the VM (it logs how many lines of output it held back); nothing
    // runs after.
    void close();

  private:
    enum class State { Unloaded, Loaded, Failed, Closed };
    JobRecord* job_;
    HSQUIRRELVM vm_ = nullptr;
    State state_ = State::Unloaded;
};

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
