#include "script/scripthost.h"

#include "records/jobrecord.h"

#include <QString>

#include <sqstdaux.h>
#include <sqstdio.h>

#include <cstdarg>
#include <cstdio>

namespace {
// Room for the natives' arguments and the script's own calls.
constexpr SQInteger kInitialStackSize = 1024;
constexpr size_t kPrintBufferSize = 1024;
} // namespace

HSQUIRRELVM createScriptVm(JobRecord* job) {
    HSQUIRRELVM vm = sq_open(kInitialStackSize);
    sq_setforeignptr(vm, job);
    sq_setprintfunc(vm, scriptPrint, scriptPrint);
    sq_pushroottable(vm);
    sqstd_seterrorhandlers(vm);
    sqstd_register_iolib(vm);
    return vm;
}

void closeScriptVm(HSQUIRRELVM vm) {
    sq_pop(vm, 1);
    sq_close(vm);
}

void registerNative(HSQUIRRELVM vm, const SQChar* name, SQFUNCTION function) {
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    sq_newclosure(vm, function, 0);
    sq_newslot(vm, -3, SQFalse);
    sq_pop(vm, 1);
}

void scriptPrint(HSQUIRRELVM vm, const SQChar* format, ...) {
    char text[kPrintBufferSize] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, kPrintBufferSize, format, args);
    va_end(args);
    auto* job = static_cast<JobRecord*>(sq_getforeignptr(vm));
    // A script may print bytes that are not UTF-8: decoding turns them into
    // replacement characters, so the events carry valid UTF-8 only.
    if (job) job->reportLine(QString::fromUtf8(text).toStdString());
}

JobRecord* jobArgument(HSQUIRRELVM vm) {
    SQUserPointer pointer = nullptr;
    if (SQ_FAILED(sq_getuserpointer(vm, 2, &pointer))) {
        sq_throwerror(vm, "1st argument must be d (userpointer)");
        return nullptr;
    }
    return static_cast<JobRecord*>(pointer);
}
