// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/jobplan.h"

#include "device/device.h"
#include "jobs/images.h"
#include "script/driver.h"

#include <cstring>
#include <new>

// Allocates job buffers in which the byte at `lead`, not the first byte, falls on a
// kDeviceReadAlignment boundary, and builds the run that owns them. The release carries the shift
// because delete[] needs the address that new returned.
JobBuffer allocateJobBuffer(int bytes, size_t lead) {
    const size_t size = bytes > 0 ? static_cast<size_t>(bytes) : 1;
    uint8_t* raw = new (std::nothrow) uint8_t[size + kDeviceReadAlignment];
    if (raw == nullptr) return JobBuffer();
    const uintptr_t after = reinterpret_cast<uintptr_t>(raw) + lead;
    const uintptr_t aligned =
        (after + kDeviceReadAlignment - 1) / kDeviceReadAlignment * kDeviceReadAlignment;
    const size_t shift = aligned - after;
    std::memset(raw + shift, 0, size);
    return JobBuffer(raw + shift, JobBufferRelease{shift});
}

JobRun::JobRun(const JobKindRow& row, JobRecord* job)
    : row(row), script(std::make_unique<JobScript>(job)) {}

JobRun::~JobRun() = default;

bool JobRun::allocate(JobBuffer& into, int bytes) {
    // A kind without a header has lead 0, so its first byte is the aligned one.
    into = allocateJobBuffer(bytes, row.hasHeader() ? kInesHeaderSize : 0);
    return into != nullptr;
}
