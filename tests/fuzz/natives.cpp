// SPDX-License-Identifier: GPL-3.0-or-later
// Natives fed random argument lists: the input becomes a mapper script whose
// entry point calls the natives of a job kind (and a few names that kind
// does not have) with random counts, types and values, each call caught or
// not. Dumps and save-RAM jobs run through run() against a folder device;
// the flash natives run in a VM of the flash kind over a flash job's buffer,
// so that no erase wait slows the fuzzing.
#include "fuzzjob.h"

#include "device/device.h"
#include "script/driver.h"
#include "script/scripthost.h"
#include "script/vmmemory.h"

#include <squirrel.h>

#include <string>
#include <vector>

namespace {

constexpr int kMaxCalls = 48;
constexpr int kMaxArguments = 10;
constexpr int kHeader = 16;

// Values at the edges of what the natives cut and check.
const int64_t kIntegers[] = {0,      1,       -1,     2,      8,          480,     481,
                             0x2000, 0x4000,  0x5000, 0x6000, 0x8000,     0xC000,  0xE000,
                             0xFFFF, 0x10000, 0x3FFF, 65535,  0x7FFFFFFF, -0x8000, 16384};

const char* const kDumpNatives[] = {"cpu_write", "cpu_read", "ppu_read", "prg_flash", "print"};
const char* const kFlashNatives[] = {"cpu_write", "ppu_write", "flash_configure", "cpu_write_flash",
                                     "prg_flash", "chr_flash", "cpu_read",        "print"};
const char* const kRamNatives[] = {"cpu_write", "ram_read_write", "cpu_read", "print"};

class Bytes {
  public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    int32_t int32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | next();
        return static_cast<int32_t>(v);
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

std::string integer(int64_t v) {
    // The most negative 32-bit value has no literal of its own.
    if (v == INT32_MIN) return "(-2147483647 - 1)";
    return "(" + std::to_string(v) + ")";
}

std::string argument(Bytes& in) {
    switch (in.next() % 10) {
    case 0:
    case 1:
        return integer(kIntegers[in.next() % (sizeof kIntegers / sizeof kIntegers[0])]);
    case 2:
        return integer(in.int32());
    case 3:
        return "job";
    case 4:
        return "null";
    case 5:
        return std::to_string(in.next()) + ".5";
    case 6:
        return "\"" + std::to_string(in.next()) + "\"";
    case 7:
        return in.next() & 1 ? "true" : "false";
    case 8:
        return in.next() & 1 ? "{a = 1}" : "[1, 2]";
    default:
        return "function() {}";
    }
}

template <size_t N> std::string calls(Bytes& in, const char* const (&natives)[N]) {
    std::string body;
    for (int c = 0; c < kMaxCalls && in.more(); ++c) {
        const char* name = natives[in.next() % N];
        const int count = in.next() % (kMaxArguments + 1);
        std::string call = std::string(name) + "(";
        for (int a = 0; a < count; ++a)
            call += (a ? ", " : "") + argument(in);
        call += ")";
        // Most calls are caught so that the list goes on; an uncaught one
        // ends the entry point with the error report.
        body += in.next() % 8 ? "    try { " + call + "; } catch (e) {}\n" : "    " + call + ";\n";
    }
    return body;
}

std::string entry(const char* name, const std::string& body) {
    return std::string("function ") + name + "(job, size, extra) {\n" + body + "}\n";
}

void checkCursors(const FamicomThread& job) {
    FUZZ_CHECK(job.cursor.cpuPos >= 0 && job.cursor.cpuPos <= job.cursor.length,
               "cpuPos inside the buffer");
    FUZZ_CHECK(job.cursor.ppuPos >= 0 && job.cursor.ppuPos <= job.cursor.length,
               "ppuPos inside the buffer");
}

// Natives of the flash kind on a flash job's buffer, as run() sets it up.
void flashNatives(const std::string& script, int prg, int chr) {
    static FamicomThread job;
    std::vector<uint8_t> buffer(size_t(kHeader + prg + chr), 0xA5);
    job.settings.kind = kJobFlash;
    job.cursor.buffer = buffer.data();
    job.cursor.length = int(buffer.size());
    job.settings.prgSize = prg;
    job.settings.chrSize = chr;
    job.cursor.cpuPos = kHeader;
    job.cursor.ppuPos = kHeader + prg;
    HSQUIRRELVM vm = createScriptVm(&job);
    // A script past its memory budget ends with the VM abandoned, as in a job.
    try {
        registerJobNatives(vm, JobNatives::Flash);
        if (SQ_SUCCEEDED(
                sq_compilebuffer(vm, script.c_str(), SQInteger(script.size()), "fuzz", SQTrue))) {
            sq_pushroottable(vm);
            if (SQ_SUCCEEDED(sq_call(vm, 1, SQFalse, SQTrue))) {
                callEntryPoint(vm, "cpu_flash", &job, {prg, prg});
                callEntryPoint(vm, "ppu_flash", &job, {chr, chr});
            }
            sq_pop(vm, 1);
        }
    } catch (const VmMemoryExhausted&) {
    }
    closeScriptVm(vm);
    checkCursors(job);
    job.cursor.buffer = nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FolderDevice device;
    static DirectJob job;
    static const std::string script = fuzzDir() + "/natives.nut";
    static const std::string output = fuzzDir() + "/natives.out";
    static const std::string save = [] {
        const std::string path = fuzzDir() + "/natives.sav";
        const std::vector<uint8_t> bytes(8192, 0x5A);
        putFile(path, bytes.data(), bytes.size());
        return path;
    }();
    static const bool opened = [] {
        uint8_t key[8] = {};
        setScrambleKey(key);
        return findDevice() && openDevice(0) != 0;
    }();
    FUZZ_CHECK(opened, "the folder device opens");

    Bytes in(data, size);
    const int kind = in.next() % 4;
    const int prg = (in.next() % 2 + 1) * 16384;
    const int chr = in.next() % 2 ? 8192 : 0;
    std::string text;
    switch (kind) {
    case kJobDump:
        text =
            entry("cpu_dump", calls(in, kDumpNatives)) + entry("ppu_dump", calls(in, kDumpNatives));
        break;
    case kJobFlash:
        text = entry("cpu_flash", calls(in, kFlashNatives)) +
               entry("ppu_flash", calls(in, kFlashNatives));
        flashNatives(text, prg, chr);
        return 0;
    default:
        text = entry("ram_dump", calls(in, kRamNatives));
        break;
    }
    putFile(script, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    job.settings.kind = JobKind(kind);
    job.settings.prgSize = prg;
    job.settings.chrSize = chr;
    job.settings.ramSize = 8192;
    job.settings.scriptFile = QString::fromStdString(script);
    job.settings.fileName = QString::fromStdString(kind == kJobWriteRam ? save : output);
    const int outcome = job.runNow();
    FUZZ_CHECK(outcome == 0 || outcome == 1, "every run ends with an outcome");
    FUZZ_CHECK(job.cursor.buffer == nullptr, "the job buffer is freed");
    return 0;
}
