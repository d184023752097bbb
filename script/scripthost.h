// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/jobkinds.h"

#include <squirrel.h>

#include <cstdint>
#include <string>

struct JobRecord;

// A Squirrel VM for one job: print and error output go to the job's log, the
// root table stays pushed as the environment of the mapper script. Its memory
// is capped at kScriptMemoryLimit (script/vmmemory.h): an allocation past it
// throws VmMemoryExhausted out of the sq_ call that made it, and the VM may
// then only be passed to closeScriptVm. A stop request of the job (see
// stopRequested in the source) ends a running script within a few thousand
// instructions, past any try/catch of the script.
HSQUIRRELVM createScriptVm(JobRecord* job);
void closeScriptVm(HSQUIRRELVM vm);

// A VM under the same memory and print limits for a look at a script outside
// any job (check-script): `context` is its foreign pointer, prints and errors
// go to `print`, which asks scriptPrintAllowed before it keeps a line. No root
// table is pushed. Closed with closeScriptVm, also after VmMemoryExhausted.
HSQUIRRELVM createCheckVm(void* context, SQPRINTFUNCTION print);
// Counts `bytes` against the VM's print budget; false (and the line counted as
// dropped) once the budget is spent.
bool scriptPrintAllowed(HSQUIRRELVM vm, size_t bytes);
size_t scriptPrintsDropped(HSQUIRRELVM vm);

// What a flash script states about its board's chips: flash_limits() returns
// [PRG bytes, CHR bytes]. Asked of a VM that has run the script's top level,
// without the device and with no output. `stated` is false when the script
// has no such function or it fails.
struct FlashLimits {
    bool stated = false;
    int64_t prgBytes = 0;
    int64_t chrBytes = 0;
};
FlashLimits flashLimitsIn(HSQUIRRELVM vm);

// Whether the VM's memory ran out (after VmMemoryExhausted).
bool scriptMemoryExhausted(HSQUIRRELVM vm);
void registerNative(HSQUIRRELVM vm, const SQChar* name, SQFUNCTION function);

// The VM's print and error functions: one log line per call, cut at 1023
// bytes. The prints of one job pass up to 8 MiB; later ones are counted, and
// closeScriptVm logs the count.
void scriptPrint(HSQUIRRELVM vm, const SQChar* format, ...);
void scriptErrorPrint(HSQUIRRELVM vm, const SQChar* format, ...);

// The job from the native's first script argument, or nullptr after raising
// "1st argument must be d (userpointer)".
JobRecord* jobArgument(HSQUIRRELVM vm);

// Registers the natives of a pass, in their order.
void registerJobNatives(HSQUIRRELVM vm, JobNatives natives);
