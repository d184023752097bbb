// SPDX-License-Identifier: GPL-3.0-or-later
// The USB cable of a mass-storage reader as a time model: the reader answers
// one request at a time, and each request holds the link for a fixed latency
// (command, status and the frames between them) plus its bytes over the
// bandwidth. A request that arrives while the link is busy waits its turn.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace zsim {

struct LinkProfile {
    uint32_t latencyUs = 0; // per request
    uint32_t kbps = 0;      // kilobits (1000 bits) per second; 0: bytes cost nothing
    bool active() const { return latencyUs != 0 || kbps != 0; }
};

// The longest latency and the fastest bandwidth the options take. With
// these bounds the time of any request fits comfortably in 64-bit
// nanoseconds.
constexpr uint32_t kMaxLatencyUs = 1000000;
constexpr uint32_t kMaxKbps = 100000000;

// How long one request of `bytes` holds the link.
std::chrono::nanoseconds requestTime(const LinkProfile& profile, uint64_t bytes);

// The requests a mass-storage reader answers; everything else the host's
// kernel answers from what it already knows.
enum class LinkRequest { Open, Read, Write, Fsync };
constexpr int kLinkRequestKinds = 4;

struct LinkTally {
    uint64_t requests[kLinkRequestKinds] = {};
    uint64_t bytes = 0;
    std::chrono::nanoseconds busy{0}; // the link's modelled time
    uint64_t total() const;
};

// The line the server prints at exit when the model was on.
std::string linkSummary(const LinkTally& tally);

class UsbLink {
  public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    // Without a clock and sleeper: the monotonic clock, and a sleep to an
    // absolute deadline on it.
    explicit UsbLink(LinkProfile profile, Now now = {}, SleepUntil sleepUntil = {});

    // The link's clock: a request's arrival, taken before the device works
    // on it, so that the device's own work is part of the modelled time.
    Clock::time_point now() const { return now_(); }

    // One request that arrived at `arrived`: returns once the link has
    // carried it. Requests from several threads take the link one after the
    // other, each from when the one before it ends, or from its arrival when
    // the link was idle then.
    void charge(LinkRequest kind, uint64_t bytes, Clock::time_point arrived);

    LinkTally tally() const;
    const LinkProfile& profile() const { return profile_; }

  private:
    LinkProfile profile_;
    Now now_;
    SleepUntil sleepUntil_;
    mutable std::mutex mutex_;
    Clock::time_point busyUntil_{};
    LinkTally tally_;
};

} // namespace zsim
