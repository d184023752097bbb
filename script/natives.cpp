// SPDX-License-Identifier: GPL-3.0-or-later
// The natives through which a mapper script reaches the device. Device data
// never passes through the script: reads land in the job buffer at the job's
// cursors and writes are taken from it.
#include "script/scripthost.h"

#include "device/device.h"
#include "records/jobrecord.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

namespace {

constexpr int kMaxPairs = 8;                 // one batch of at most 8 blocks per call
constexpr uint32_t kLow16 = 0xFFFF;          // counts and CPU addresses are 16-bit
constexpr uint32_t kPpuAddressMask = 0x3FFF; // the PPU bus has 14 address lines
constexpr SQRESULT kFailed = -1;

const SQChar kArgumentNumberError[] = "argument number error";
const SQChar kArgumentTypeError[] = "argument type error";
const SQChar kPastBufferEnd[] = "transfer would pass the end of the job buffer";
const SQChar kDeviceWriteFailed[] = "device write failed";
const SQChar kJobStopped[] = "job stopped";
const SQChar kTrialSaveRamWrite[] = "a trial read never writes $6000-$7FFF";
const SQChar kTrialFlashCommand[] = "a trial read never sends flash commands";
const SQChar kTrialDone[] = "trial read stopped: the search has seen enough";

// Save RAM sits at $6000-$7FFF on most boards; a register write meant for
// another board would overwrite a save there.
constexpr uint32_t kSaveRamFirst = 0x6000;
constexpr uint32_t kSaveRamLast = 0x7FFF;
// The unlock cycles of JEDEC flash chips: AA to $x555, then 55 to $x2AA.
constexpr uint32_t kUnlockAddressMask = 0x07FF;
constexpr uint32_t kUnlockAddress1 = 0x0555;
constexpr uint32_t kUnlockAddress2 = 0x02AA;
constexpr uint32_t kUnlockValue1 = 0xAA;
constexpr uint32_t kUnlockValue2 = 0x55;
constexpr uint32_t kLow8 = 0xFF;

// Scripts are written for a VM with 32-bit integers; a Squirrel built with
// 64-bit ones (upstream's default on 64-bit hosts) is refused here.
static_assert(std::is_same<SQInteger, int32_t>::value,
              "Squirrel must have 32-bit integers: run tools/build-squirrel.sh");

bool integerAt(HSQUIRRELVM vm, SQInteger index, int32_t* value) {
    return sq_gettype(vm, index) == OT_INTEGER && SQ_SUCCEEDED(sq_getinteger(vm, index, value));
}

// No C++ exception may unwind through the VM, which is built without them.
template <SQFUNCTION Body> SQInteger guarded(HSQUIRRELVM vm) {
    try {
        return Body(vm);
    } catch (const std::bad_alloc&) {
        return sq_throwerror(vm, "out of memory");
    } catch (...) {
        return sq_throwerror(vm, "internal error");
    }
}

// The pair writers never look at their job argument: the job is the VM's.
SQInteger deviceWriteFailed(HSQUIRRELVM vm) {
    if (auto* job = static_cast<JobRecord*>(sq_getforeignptr(vm)))
        job->outcome.deviceWriteFailed = true;
    return sq_throwerror(vm, kDeviceWriteFailed);
}

bool stopRequested(const JobRecord* job) {
    return job && job->controls.abortRequested.load() && !job->controls.restoring.load();
}

bool stopRequested(HSQUIRRELVM vm) {
    return stopRequested(static_cast<const JobRecord*>(sq_getforeignptr(vm)));
}

bool inTrial(HSQUIRRELVM vm) {
    auto* job = static_cast<JobRecord*>(sq_getforeignptr(vm));
    return job && job->controls.trial;
}

// What a trial must not send on the CPU bus, checked before the batch goes
// out; null when every pair may go.
const SQChar* trialRefusal(const int32_t* addresses, const int32_t* values, uint32_t pairs,
                           bool saveAreaKept) {
    for (uint32_t i = 0; i < pairs; ++i) {
        const uint32_t address = static_cast<uint32_t>(addresses[i]) & kLow16;
        const uint32_t value = static_cast<uint32_t>(values[i]) & kLow8;
        if (!saveAreaKept && address >= kSaveRamFirst && address <= kSaveRamLast)
            return kTrialSaveRamWrite;
        const uint32_t low = address & kUnlockAddressMask;
        if ((low == kUnlockAddress1 && value == kUnlockValue1) ||
            (low == kUnlockAddress2 && value == kUnlockValue2))
            return kTrialFlashCommand;
    }
    return nullptr;
}

bool writesSaveArea(const int32_t* addresses, uint32_t pairs) {
    for (uint32_t i = 0; i < pairs; ++i) {
        const uint32_t address = static_cast<uint32_t>(addresses[i]) & kLow16;
        if (address >= kSaveRamFirst && address <= kSaveRamLast) return true;
    }
    return false;
}

// ---- pair writes: job handle, then address/value pairs ---------------------

template <PairWriteFn DeviceOperations::*Operation> SQInteger pairWrite(HSQUIRRELVM vm) {
    const SQInteger top = sq_gettop(vm);
    if (top < 4) return sq_throwerror(vm, kArgumentNumberError);
    int32_t addresses[kMaxPairs];
    int32_t values[kMaxPairs];
    uint32_t pairs = 0;
    for (SQInteger i = 3; i < top && pairs < kMaxPairs; i += 2) {
        if (!integerAt(vm, i, &addresses[pairs]) || !integerAt(vm, i + 1, &values[pairs]))
            return sq_throwerror(vm, kArgumentTypeError);
        ++pairs;
    }
    if (inTrial(vm)) {
        if constexpr (Operation != &DeviceOperations::writeCpuPairs)
            return sq_throwerror(vm, kTrialFlashCommand);
        auto* job = static_cast<JobRecord*>(sq_getforeignptr(vm));
        if (const SQChar* refusal =
                trialRefusal(addresses, values, pairs, job->controls.trialSaveArea))
            return sq_throwerror(vm, refusal);
        if (job->controls.trialSaveArea && job->controls.saveAreaPairs &&
            writesSaveArea(addresses, pairs)) {
            if (stopRequested(vm)) return sq_throwerror(vm, kJobStopped);
            if (!job->controls.saveAreaPairs(addresses, values, pairs))
                return deviceWriteFailed(vm);
            return 0;
        }
    }
    if (stopRequested(vm)) return sq_throwerror(vm, kJobStopped);
    // Without a text of its own the VM would report whatever error it saw
    // last, which names something unrelated.
    if ((deviceOperations().*Operation)(addresses, values, pairs) == 0)
        return deviceWriteFailed(vm);
    return 0;
}

SQInteger flashConfigure(HSQUIRRELVM vm) {
    if (sq_gettop(vm) < 6) return sq_throwerror(vm, kArgumentNumberError);
    int32_t v[4];
    for (int k = 0; k < 4; ++k)
        if (!integerAt(vm, 3 + k, &v[k])) return sq_throwerror(vm, kArgumentTypeError);
    if (inTrial(vm)) return sq_throwerror(vm, kTrialFlashCommand);
    if (stopRequested(vm)) return sq_throwerror(vm, kJobStopped);
    if (sendFlashConfig(v[0], v[1], v[2], v[3]) == 0) return deviceWriteFailed(vm);
    return 0;
}

// ---- buffer natives: job handle, address, count -----------------------------

enum class Cursor { Cpu, Ppu };
enum class Direction { Read, Write };

struct BufferNative {
    Direction direction;
    BlockWriteFn DeviceOperations::*write; // null for reads
    ReadFn DeviceOperations::*read;        // null for writes
    uint32_t addressMask;
    uint32_t countMask;
    Cursor cursor;
};

// The part of the image a cursor of a dump is in, and the cursor's offset there.
ChipKind dumpChip(const JobRecord& job, Cursor cursor, int* offset) {
    constexpr int kImageHeader = 16;
    *offset = cursor == Cursor::Cpu ? job.cursor.cpuPos - kImageHeader
                                    : job.cursor.ppuPos - kImageHeader - job.cursor.prgBytes;
    return cursor == Cursor::Cpu ? ChipKind::Prg : ChipKind::Chr;
}

// Reads a window until two reads in a row agree, at most kMaxWindowReads
// times: a dirty contact changes some bits from read to read, and the last
// agreeing read stays in `at`. Returns what the last read delivered; the
// window's record goes into the job's read history.
uint32_t readUntilSettled(JobRecord* job, ReadFn read, Cursor cursor, uint32_t bus, uint8_t* at,
                          uint32_t bytes) {
    WindowReads window;
    window.chip = dumpChip(*job, cursor, &window.offset);
    window.bytes = static_cast<int>(bytes);
    uint32_t delivered = read(bus, at, bytes);
    window.reads = 1;
    if (delivered != bytes) return delivered;
    std::vector<uint8_t> again(bytes);
    std::vector<uint8_t> changed(bytes, 0);
    while (!window.settled && window.reads < kMaxWindowReads) {
        delivered = read(bus, again.data(), bytes);
        ++window.reads;
        if (delivered != bytes) return delivered;
        window.settled = std::memcmp(at, again.data(), bytes) == 0;
        if (window.settled) break;
        for (uint32_t i = 0; i < bytes; ++i)
            changed[i] |= static_cast<uint8_t>(at[i] ^ again[i]);
        std::memcpy(at, again.data(), bytes);
    }
    const auto chip = static_cast<size_t>(window.chip);
    job->cursor.readHistory.bytesRead[chip] += bytes;
    for (uint8_t c : changed)
        for (int line = 0; c != 0 && line < kDataLines; ++line)
            if (c & (1u << line))
                ++job->cursor.readHistory.changedBytes[chip][static_cast<size_t>(line)];
    job->cursor.readHistory.windows.push_back(window);
    return delivered;
}

template <const BufferNative& N> SQInteger bufferTransfer(HSQUIRRELVM vm) {
    if (sq_gettop(vm) < 4) return sq_throwerror(vm, kArgumentNumberError);
    int32_t address = 0;
    int32_t count = 0;
    if (!integerAt(vm, 3, &address) || !integerAt(vm, 4, &count))
        return sq_throwerror(vm, kArgumentTypeError);
    JobRecord* job = jobArgument(vm);
    if (!job) return kFailed;

    const uint32_t bus = static_cast<uint32_t>(address) & N.addressMask;
    const uint32_t bytes = static_cast<uint32_t>(count) & N.countMask;
    int& cursor = N.cursor == Cursor::Cpu ? job->cursor.cpuPos : job->cursor.ppuPos;
    // The job buffer is exactly as long as the transfer: nothing may land
    // beyond it, whatever the script asks for.
    if (cursor < 0 ||
        static_cast<uint64_t>(cursor) + bytes > static_cast<uint64_t>(job->cursor.length))
        return sq_throwerror(vm, kPastBufferEnd);
    if (stopRequested(job)) return sq_throwerror(vm, kJobStopped);
    // Programming flash or writing save RAM is never part of a trial.
    if (job->controls.trial && N.direction == Direction::Write)
        return sq_throwerror(vm, kTrialFlashCommand);

    uint8_t* at = job->cursor.buffer + cursor;
    if (N.direction == Direction::Read) {
        const bool settle = job->cursor.settleReads && !job->controls.trial && bytes;
        cursor += static_cast<int>(
            settle ? readUntilSettled(job, deviceOperations().*N.read, N.cursor, bus, at, bytes)
                   : (deviceOperations().*N.read)(bus, at, bytes));
        if (job->controls.trial && job->controls.trialReadDone && !job->controls.trialReadDone())
            return sq_throwerror(vm, kTrialDone);
    } else {
        const uint32_t written = (deviceOperations().*N.write)(bus, at, bytes);
        cursor += static_cast<int>(bytes);
        job->reportProgress(cursor, job->cursor.length);
        // A lost write would leave the cartridge half programmed while the
        // job reports success.
        if (bytes != 0 && written == 0) return deviceWriteFailed(vm);
        return 0;
    }
    job->reportProgress(cursor, job->cursor.length);
    return 0;
}

constexpr BufferNative kCpuRead{Direction::Read, nullptr, &DeviceOperations::readCpu,
                                kLow16,          kLow16,  Cursor::Cpu};
constexpr BufferNative kPpuRead{Direction::Read, nullptr, &DeviceOperations::readPpu,
                                kPpuAddressMask, kLow16,  Cursor::Ppu};
constexpr BufferNative kPrgFlash{
    Direction::Write, &DeviceOperations::flashPrg, nullptr, kLow16, kLow16, Cursor::Cpu};
constexpr BufferNative kChrFlash{
    Direction::Write, &DeviceOperations::flashChr, nullptr, kLow16, kLow16, Cursor::Ppu};
// The save-RAM writer passes address and count on whole.
constexpr BufferNative kRamWrite{Direction::Write, &DeviceOperations::writeCpuBytes,
                                 nullptr,          0xFFFFFFFF,
                                 0xFFFFFFFF,       Cursor::Cpu};

SQInteger cpuWrite(HSQUIRRELVM vm) {
    return pairWrite<&DeviceOperations::writeCpuPairs>(vm);
}
SQInteger cpuWriteFlash(HSQUIRRELVM vm) {
    return pairWrite<&DeviceOperations::writeCpuFlashPairs>(vm);
}
SQInteger ppuWrite(HSQUIRRELVM vm) {
    return pairWrite<&DeviceOperations::writePpuPairs>(vm);
}
SQInteger cpuRead(HSQUIRRELVM vm) {
    return bufferTransfer<kCpuRead>(vm);
}
SQInteger ppuRead(HSQUIRRELVM vm) {
    return bufferTransfer<kPpuRead>(vm);
}
SQInteger prgFlash(HSQUIRRELVM vm) {
    return bufferTransfer<kPrgFlash>(vm);
}
SQInteger chrFlash(HSQUIRRELVM vm) {
    return bufferTransfer<kChrFlash>(vm);
}
SQInteger ramWrite(HSQUIRRELVM vm) {
    return bufferTransfer<kRamWrite>(vm);
}

struct NativeEntry {
    const SQChar* name;
    SQFUNCTION function;
};

const NativeEntry kDumpNatives[] = {
    {"cpu_write", guarded<cpuWrite>},
    {"cpu_read", guarded<cpuRead>},
    {"ppu_read", guarded<ppuRead>},
};
const NativeEntry kFlashNatives[] = {
    {"cpu_write", guarded<cpuWrite>},
    {"ppu_write", guarded<ppuWrite>},
    {"flash_configure", guarded<flashConfigure>},
    {"cpu_write_flash", guarded<cpuWriteFlash>},
    {"prg_flash", guarded<prgFlash>},
    {"chr_flash", guarded<chrFlash>},
};
// Reading save RAM is the same transfer as a CPU read.
const NativeEntry kReadRamNatives[] = {
    {"cpu_write", guarded<cpuWrite>},
    {"ram_read_write", guarded<cpuRead>},
};
const NativeEntry kWriteRamNatives[] = {
    {"cpu_write", guarded<cpuWrite>},
    {"ram_read_write", guarded<ramWrite>},
};

template <size_t N> void registerAll(HSQUIRRELVM vm, const NativeEntry (&natives)[N]) {
    for (const NativeEntry& native : natives)
        registerNative(vm, native.name, native.function);
}

template <size_t N> void removeAll(HSQUIRRELVM vm, const NativeEntry (&natives)[N]) {
    for (const NativeEntry& native : natives) {
        sq_pushroottable(vm);
        sq_pushstring(vm, native.name, -1);
        sq_deleteslot(vm, -2, SQFalse);
        sq_pop(vm, 1);
    }
}

} // namespace

void registerJobNatives(HSQUIRRELVM vm, JobNatives natives) {
    // A pass of a job sees only its own natives: a read-back after a flash in
    // the same VM must not reach the flash natives.
    removeAll(vm, kDumpNatives);
    removeAll(vm, kFlashNatives);
    removeAll(vm, kReadRamNatives);
    removeAll(vm, kWriteRamNatives);
    switch (natives) {
    case JobNatives::Dump:
        registerAll(vm, kDumpNatives);
        break;
    case JobNatives::Flash:
        registerAll(vm, kFlashNatives);
        break;
    case JobNatives::ReadRam:
        registerAll(vm, kReadRamNatives);
        break;
    case JobNatives::WriteRam:
        registerAll(vm, kWriteRamNatives);
        break;
    }
}
