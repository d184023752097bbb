// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/scripthost.h"

#include "records/jobrecord.h"
#include "script/compiledform.h"
#include "script/vmmemory.h"

#include <QCoreApplication>
#include <QString>

#include <sqstdaux.h>
#include <sqstdio.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
// Room for the natives' arguments and the script's own calls.
constexpr SQInteger kInitialStackSize = 1024;
constexpr size_t kPrintBufferSize = 1024;
// A script printing without end would have every line queued for the log
// faster than the window or the terminal takes them in. Past this much text
// in one job its prints are only counted, and the count is logged at the end.
constexpr size_t kPrintBudgetBytes = size_t{8} << 20;
constexpr size_t kErrorLineBudget = 1000;

// What one job's VM owns beside itself.
struct VmState {
    VmMemoryBudget memory{kScriptMemoryLimit};
    size_t printed = 0;
    bool quiet = false; // a look at the script, not its run: no output
    size_t errorLines = 0;
    size_t droppedLines = 0;
    bool forJob = true; // the foreign pointer is the job's record
};

VmState* stateOf(HSQUIRRELVM vm) {
    return static_cast<VmState*>(sq_getsharedforeignptr(vm));
}

// Asked by the VM every few thousand instructions, also in a loop that calls
// no native. A dump or save read may end at any point; a write stops only on
// the tool's second Ctrl-C (abortRequested), as the natives do.
SQBool stopRequested(HSQUIRRELVM vm) {
    const auto* job = static_cast<const JobRecord*>(sq_getforeignptr(vm));
    // The power-on restore after a stop must run to its end.
    if (job == nullptr || job->controls.restoring.load()) return SQFalse;
    if (job->controls.abortRequested.load()) return SQTrue;
    const bool reads = job->kindRow().readsCartridge();
    return reads && job->controls.cancel.load() == 1 ? SQTrue : SQFalse;
}

} // namespace

namespace {

// The one place of a VM's limits: its memory budget, and the print budget
// its state counts. The call stack grows through the same allocator, so the
// budget bounds the depth of calls too.
HSQUIRRELVM createLimitedVm(void* context, bool forJob) {
    // The state outlives the VM: closeScriptVm closes the VM, then ends it.
    auto* state = new VmState;
    state->forJob = forJob;
    HSQUIRRELVM vm = sq_open(kInitialStackSize);
    sq_setsharedforeignptr(vm, state);
    sq_setforeignptr(vm, context);
    return vm;
}

} // namespace

HSQUIRRELVM createScriptVm(JobRecord* job) {
    HSQUIRRELVM vm = createLimitedVm(job, true);
    sq_setstophook(vm, stopRequested);
    sq_setprintfunc(vm, scriptPrint, scriptErrorPrint);
    sq_pushroottable(vm);
    sqstd_seterrorhandlers(vm);
    sqstd_register_iolib(vm);
    return vm;
}

HSQUIRRELVM createCheckVm(void* context, SQPRINTFUNCTION print) {
    HSQUIRRELVM vm = createLimitedVm(context, false);
    sq_setprintfunc(vm, print, print);
    return vm;
}

bool scriptPrintAllowed(HSQUIRRELVM vm, size_t bytes) {
    VmState* state = stateOf(vm);
    if (state->printed >= kPrintBudgetBytes) {
        ++state->droppedLines;
        return false;
    }
    state->printed += bytes;
    return true;
}

size_t scriptPrintsDropped(HSQUIRRELVM vm) {
    return stateOf(vm)->droppedLines;
}

void closeScriptVm(HSQUIRRELVM vm) {
    VmState* state = stateOf(vm);
    auto* job = state->forJob ? static_cast<JobRecord*>(sq_getforeignptr(vm)) : nullptr;
    // A VM left in the middle of an allocation is never touched again; the
    // budget frees its memory wholesale.
    if (!state->memory.exhausted()) {
        sq_pop(vm, 1);
        sq_close(vm);
    }
    if (state->droppedLines != 0 && job != nullptr) {
        // Named before the call: lupdate never finishes on a count argument
        // that holds a call with a comma in it.
        const int dropped = int(qMin<size_t>(state->droppedLines, INT32_MAX));
        job->reportLine(
            QCoreApplication::translate(
                "QObject", "%n more line(s) of script output were not shown.", "", dropped)
                .toStdString());
    }
    delete state;
}

bool scriptMemoryExhausted(HSQUIRRELVM vm) {
    return stateOf(vm)->memory.exhausted();
}

void registerNative(HSQUIRRELVM vm, const SQChar* name, SQFUNCTION function) {
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    sq_newclosure(vm, function, 0);
    sq_newslot(vm, -3, SQFalse);
    sq_pop(vm, 1);
}

namespace {

// A script may print bytes that are not UTF-8: decoding turns them into
// replacement characters, so the events carry valid UTF-8 only.
void reportText(JobRecord* job, const char* text) {
    job->reportLine(QString::fromUtf8(text).toStdString());
}

// The job that a script's print reaches, and its VM's state; none while
// the VM runs quietly (the host's own look into a script).
JobRecord* listeningJob(HSQUIRRELVM vm, VmState** state) {
    auto* job = static_cast<JobRecord*>(sq_getforeignptr(vm));
    if (!job) return nullptr;
    *state = stateOf(vm);
    return (*state)->quiet ? nullptr : job;
}

} // namespace

void scriptPrint(HSQUIRRELVM vm, const SQChar* format, ...) {
    char text[kPrintBufferSize] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, kPrintBufferSize, format, args);
    va_end(args);
    VmState* state = nullptr;
    JobRecord* job = listeningJob(vm, &state);
    if (!job) return;
    if (state->printed >= kPrintBudgetBytes) {
        ++state->droppedLines;
        return;
    }
    state->printed += std::strlen(text) + 1;
    if (state->printed >= kPrintBudgetBytes)
        job->reportLine(QCoreApplication::translate(
                            "QObject", "The script printed more than 8 MiB: its further output "
                                       "is counted, not shown.")
                            .toStdString());
    reportText(job, text);
}

void scriptErrorPrint(HSQUIRRELVM vm, const SQChar* format, ...) {
    char text[kPrintBufferSize] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, kPrintBufferSize, format, args);
    va_end(args);
    // Errors are shown also after a flood of prints; an error's call stack
    // can be thousands of frames deep, so they have a bound of their own.
    VmState* state = nullptr;
    JobRecord* job = listeningJob(vm, &state);
    if (!job) return;
    if (state->errorLines >= kErrorLineBudget) {
        ++state->droppedLines;
        return;
    }
    ++state->errorLines;
    reportText(job, text);
}

JobRecord* jobArgument(HSQUIRRELVM vm) {
    SQUserPointer pointer = nullptr;
    if (SQ_FAILED(sq_getuserpointer(vm, 2, &pointer))) {
        sq_throwerror(vm, "1st argument must be d (userpointer)");
        return nullptr;
    }
    return static_cast<JobRecord*>(pointer);
}

FlashLimits flashLimitsIn(HSQUIRRELVM vm) {
    FlashLimits limits;
    VmState* state = stateOf(vm);
    const bool quiet = state->quiet;
    state->quiet = true;
    const SQInteger top = sq_gettop(vm);
    sq_pushroottable(vm);
    sq_pushstring(vm, "flash_limits", -1);
    if (SQ_SUCCEEDED(sq_get(vm, -2))) {
        sq_pushroottable(vm);
        SQInteger prg = 0;
        SQInteger chr = 0;
        if (SQ_SUCCEEDED(sq_call(vm, 1, SQTrue, SQFalse)) && sq_gettype(vm, -1) == OT_ARRAY &&
            sq_getsize(vm, -1) == 2) {
            sq_pushinteger(vm, 0);
            const bool first =
                SQ_SUCCEEDED(sq_get(vm, -2)) && SQ_SUCCEEDED(sq_getinteger(vm, -1, &prg));
            sq_pop(vm, 1);
            sq_pushinteger(vm, 1);
            const bool second =
                SQ_SUCCEEDED(sq_get(vm, -2)) && SQ_SUCCEEDED(sq_getinteger(vm, -1, &chr));
            limits.stated = first && second && prg > 0 && chr >= 0;
            limits.prgBytes = prg;
            limits.chrBytes = chr;
        }
    }
    sq_settop(vm, top);
    state->quiet = quiet;
    return limits;
}
