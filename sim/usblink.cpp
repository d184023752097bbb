// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/usblink.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace zsim {

namespace {
constexpr int64_t kNsPerUs = 1000;
// Bits per byte times nanoseconds per second, over the 1000 bits of a kilobit.
constexpr uint64_t kNsKbitPerByte = 8 * 1000000;
constexpr int64_t kNsPerSecond = 1000000000;

const char* const kKindNames[kLinkRequestKinds][2] = {
    {"open", "opens"}, {"read", "reads"}, {"write", "writes"}, {"fsync", "fsyncs"}};

// An absolute deadline on CLOCK_MONOTONIC, which steady_clock reads on
// Linux: sleeping to it does not drift however often the sleep is cut short.
void sleepToDeadline(UsbLink::Clock::time_point deadline) {
    const int64_t ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
    timespec at{};
    at.tv_sec = static_cast<time_t>(ns / kNsPerSecond);
    at.tv_nsec = static_cast<long>(ns % kNsPerSecond);
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}
} // namespace

std::chrono::nanoseconds requestTime(const LinkProfile& p, uint64_t bytes) {
    const int64_t latency = static_cast<int64_t>(p.latencyUs) * kNsPerUs;
    const int64_t transfer = p.kbps ? static_cast<int64_t>(bytes * kNsKbitPerByte / p.kbps) : 0;
    return std::chrono::nanoseconds(latency + transfer);
}

uint64_t LinkTally::total() const {
    uint64_t n = 0;
    for (uint64_t r : requests)
        n += r;
    return n;
}

std::string linkSummary(const LinkTally& t) {
    std::string kinds;
    for (int k = 0; k < kLinkRequestKinds; ++k) {
        kinds += kinds.empty() ? "" : ", ";
        kinds += std::to_string(t.requests[k]) + " " + kKindNames[k][t.requests[k] == 1 ? 0 : 1];
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", std::chrono::duration<double>(t.busy).count());
    return "USB link: " + std::to_string(t.total()) +
           (t.total() == 1 ? " request (" : " requests (") + kinds + "), " +
           std::to_string(t.bytes) + " bytes, " + seconds + " s busy";
}

UsbLink::UsbLink(LinkProfile profile, Now now, SleepUntil sleepUntil)
    : profile_(profile), now_(now ? std::move(now) : Now(&Clock::now)),
      sleepUntil_(sleepUntil ? std::move(sleepUntil) : SleepUntil(&sleepToDeadline)) {}

void UsbLink::charge(LinkRequest kind, uint64_t bytes, Clock::time_point arrived) {
    const std::chrono::nanoseconds cost = requestTime(profile_, bytes);
    Clock::time_point deadline;
    {
        // The lock only books the link; the wait happens outside it, so a
        // request from another thread books the time after this one.
        std::lock_guard<std::mutex> hold(mutex_);
        deadline = (busyUntil_ > arrived ? busyUntil_ : arrived) + cost;
        busyUntil_ = deadline;
        ++tally_.requests[static_cast<int>(kind)];
        tally_.bytes += bytes;
        tally_.busy += cost;
    }
    sleepUntil_(deadline);
}

LinkTally UsbLink::tally() const {
    std::lock_guard<std::mutex> hold(mutex_);
    return tally_;
}

} // namespace zsim
