#pragma once

#include <squirrel.h>

struct JobRecord;

// A Squirrel VM for one job: print and error output go to the job's log, the
// root table stays pushed as the environment of the mapper script.
HSQUIRRELVM createScriptVm(JobRecord* job);
void closeScriptVm(HSQUIRRELVM vm);
void registerNative(HSQUIRRELVM vm, const SQChar* name, SQFUNCTION function);

// The VM's print and error function: one log line per call, cut at 1023 bytes.
void scriptPrint(HSQUIRRELVM vm, const SQChar* format, ...);

// The job from the native's first script argument, or nullptr after raising
// "1st argument must be d (userpointer)".
JobRecord* jobArgument(HSQUIRRELVM vm);

// Registers the natives of the job's kind (`operate` 0 to 3), in their order.
void registerJobNatives(HSQUIRRELVM vm, int operate);
