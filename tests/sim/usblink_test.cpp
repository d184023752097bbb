// SPDX-License-Identifier: GPL-3.0-or-later
// The USB link model on a clock of the test's own: the deadlines it sleeps
// to, one request after another, from any number of threads.
#include "sim/usblink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

using namespace zsim;
using std::chrono::microseconds;
using std::chrono::nanoseconds;

namespace {

using Clock = UsbLink::Clock;

// A clock that stands still unless the sleeper moves it, and a sleeper that
// only notes the deadlines it is asked for.
struct FakeTime {
    Clock::time_point now = Clock::time_point(std::chrono::hours(1));
    bool sleepAdvances = true;
    std::mutex mutex;
    std::vector<Clock::time_point> deadlines;

    UsbLink link(LinkProfile p) {
        return UsbLink(
            p,
            [this] {
                std::lock_guard<std::mutex> hold(mutex);
                return now;
            },
            [this](Clock::time_point at) {
                std::lock_guard<std::mutex> hold(mutex);
                deadlines.push_back(at);
                if (sleepAdvances) now = std::max(now, at);
            });
    }
};

TEST(UsbLink, ARequestTakesTheLatencyPlusItsBytesOverTheBandwidth) {
    struct Row {
        LinkProfile profile;
        uint64_t bytes;
        nanoseconds expected;
    };
    const Row rows[] = {
        {{1000, 8000}, 0, microseconds(1000)},    // an open or an fsync
        {{1000, 8000}, 512, microseconds(1512)},  // one command block: 4096 bits at 8 Mbit/s
        {{1000, 8000}, 8192, microseconds(9192)}, // one 8 KiB bank
        {{1000, 0}, 1 << 20, microseconds(1000)}, // no bandwidth given: bytes are free
        {{0, 8000}, 1000, microseconds(1000)},    // 8000 bits
        {{0, 3}, 1, nanoseconds(2666666)},        // 8 bits at 3 kbit/s, cut to whole ns
        {{kMaxLatencyUs, 1}, 1ull << 32, nanoseconds(34359738368000000 + 1000000000)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(requestTime(r.profile, r.bytes).count(), r.expected.count())
            << r.profile.latencyUs << " us, " << r.profile.kbps << " kbps, " << r.bytes << " bytes";
}

TEST(UsbLink, RequestsTakeTheLinkOneAfterAnotherFromTheirArrival) {
    FakeTime t;
    UsbLink link = t.link({1000, 8000});
    const Clock::time_point start = t.now;
    link.charge(LinkRequest::Open, 0, link.now());
    link.charge(LinkRequest::Read, 8192, link.now());
    // The device's own work between the arrival and the charge is part of
    // the request's time, not added to it.
    const Clock::time_point arrived = link.now();
    t.now += microseconds(300);
    link.charge(LinkRequest::Write, 512, arrived);
    // Requests booked while the link is still busy (their senders did not
    // wait) start where the one before ends.
    t.sleepAdvances = false;
    const Clock::time_point busyFrom = link.now();
    link.charge(LinkRequest::Fsync, 0, busyFrom);
    link.charge(LinkRequest::Read, 16, busyFrom);
    // After a pause the link starts from the arrival: no credit for idle time.
    t.now = start + std::chrono::seconds(5);
    link.charge(LinkRequest::Read, 16, link.now());
    const std::vector<Clock::time_point> expected = {
        start + microseconds(1000),
        start + microseconds(1000 + 9192),
        start + microseconds(1000 + 9192 + 1512),
        start + microseconds(1000 + 9192 + 1512 + 1000),
        start + microseconds(1000 + 9192 + 1512 + 1000 + 1016),
        start + std::chrono::seconds(5) + microseconds(1016),
    };
    EXPECT_EQ(t.deadlines, expected);

    const LinkTally tally = link.tally();
    EXPECT_EQ(tally.requests[static_cast<int>(LinkRequest::Open)], 1u);
    EXPECT_EQ(tally.requests[static_cast<int>(LinkRequest::Read)], 3u);
    EXPECT_EQ(tally.requests[static_cast<int>(LinkRequest::Write)], 1u);
    EXPECT_EQ(tally.requests[static_cast<int>(LinkRequest::Fsync)], 1u);
    EXPECT_EQ(tally.bytes, 8192u + 512 + 16 + 16);
    EXPECT_EQ(tally.busy, microseconds(1000 + 9192 + 1512 + 1000 + 1016 + 1016));
    EXPECT_EQ(linkSummary(tally),
              "USB link: 6 requests (1 open, 3 reads, 1 write, 1 fsync), 8736 bytes, 0.015 s busy");
    LinkTally one;
    one.requests[static_cast<int>(LinkRequest::Open)] = 1;
    EXPECT_EQ(linkSummary(one),
              "USB link: 1 request (1 open, 0 reads, 0 writes, 0 fsyncs), 0 bytes, 0.000 s busy");
}

// Two senders at once: every request gets a slot of its own length, and the
// slots follow each other without a gap or an overlap.
TEST(UsbLink, TwoThreadsNeverShareTheLink) {
    FakeTime t;
    t.sleepAdvances = false; // the clock stands still: every request finds the link busy
    UsbLink link = t.link({100, 8000});
    constexpr int kEach = 500;
    auto send = [&link](uint64_t bytes) {
        for (int i = 0; i < kEach; ++i)
            link.charge(LinkRequest::Read, bytes, link.now());
    };
    std::thread a(send, 512), b(send, 4096);
    a.join();
    b.join();
    // Sorted, the deadlines the sleeper saw are the slots' ends: each one
    // request's length after the one before.
    ASSERT_EQ(t.deadlines.size(), 2u * kEach);
    std::vector<Clock::time_point> ends = t.deadlines;
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(std::adjacent_find(ends.begin(), ends.end()), ends.end()) << "two slots end together";
    const nanoseconds small = requestTime(link.profile(), 512);
    const nanoseconds large = requestTime(link.profile(), 4096);
    Clock::time_point previous = t.now;
    for (const Clock::time_point end : ends) {
        const nanoseconds length = end - previous;
        EXPECT_TRUE(length == small || length == large) << length.count() << " ns";
        previous = end;
    }
    EXPECT_EQ(ends.back() - t.now, kEach * (small + large));
    EXPECT_EQ(link.tally().busy, kEach * (small + large));
}

} // namespace
