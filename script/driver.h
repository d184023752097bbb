#pragma once

#include <squirrel.h>

#include <initializer_list>

struct JobRecord;

// Runs the job's mapper script: a fresh VM with the natives of the job's kind,
// then the stages of the kind. True when every transfer stage succeeded.
bool runMapperScript(JobRecord* job);
bool driveStages(HSQUIRRELVM vm, JobRecord* job);

// Calls a root-table function with the job handle and integers. 0 on success,
// negative when the name is missing or the call failed.
SQRESULT callEntryPoint(HSQUIRRELVM vm, const SQChar* name, JobRecord* job,
                        std::initializer_list<SQInteger> integers);

// Waits the given milliseconds on a monotonic clock without using the CPU.
void busyWait(int milliseconds);
