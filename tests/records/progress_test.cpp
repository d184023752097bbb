// SPDX-License-Identifier: GPL-3.0-or-later
// The job record's progress reports: one per change of the shown value, none
// without a display.
#include "records/jobrecord.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct CountingEvents : JobEvents {
    bool shows = true;
    std::vector<std::pair<int, int>> reports;
    void logLine(const std::string&) override {}
    void progress(int done, int total) override { reports.emplace_back(done, total); }
    bool showsProgress() const override { return shows; }
};

constexpr int kHeader = 16;
constexpr int kKiB = 1024;

// The cursor reports of one pass as the read natives make them: from the
// header's end to the buffer's end in reads of `step` bytes.
void runPass(JobRecord& job, int total, int step) {
    job.reportProgress(kHeader, total);
    for (int at = kHeader; at < total;) {
        at = std::min(at + step, total);
        job.reportProgress(at, total);
    }
}

struct PassCase {
    const char* name;
    int total;
    int step;
    size_t least; // reports the pass must deliver at least
};

TEST(JobProgress, OnePassReportsEachShownValueOnce) {
    const PassCase kCases[] = {
        // 512 + 256 KiB in 256-byte reads: thousands of calls, a hundred steps.
        {"large dump, small reads", kHeader + 768 * kKiB, 256, 101},
        {"large dump, bank reads", kHeader + 768 * kKiB, 8 * kKiB, 97},
        // Every read moves the bar by more than one percent: all arrive.
        {"small dump", kHeader + 32 * kKiB, 8 * kKiB, 5},
        {"save RAM", 8 * kKiB, 8 * kKiB, 2},
    };
    for (const PassCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CountingEvents events;
        JobRecord job;
        job.events = &events;
        runPass(job, c.total, c.step);
        ASSERT_FALSE(events.reports.empty());
        EXPECT_LE(events.reports.size(), size_t{kProgressFull + 1});
        EXPECT_GE(events.reports.size(), c.least);
        EXPECT_EQ(events.reports.back(), std::make_pair(c.total, c.total));
        for (size_t i = 1; i < events.reports.size(); ++i)
            ASSERT_LT(progressShownValue(events.reports[i - 1].first, c.total),
                      progressShownValue(events.reports[i].first, c.total))
                << "report " << i;
    }
}

// A read-back pass starts again from the header: its reports are shown too.
TEST(JobProgress, SecondPassReportsFromTheStartAgain) {
    CountingEvents events;
    JobRecord job;
    job.events = &events;
    const int total = kHeader + 64 * kKiB;
    runPass(job, total, kKiB);
    const size_t first = events.reports.size();
    runPass(job, total, kKiB);
    ASSERT_EQ(events.reports.size(), 2 * first);
    EXPECT_EQ(events.reports[first], std::make_pair(kHeader, total));
    EXPECT_EQ(events.reports.back(), std::make_pair(total, total));
}

TEST(JobProgress, NoneWithoutADisplay) {
    CountingEvents events;
    events.shows = false;
    JobRecord job;
    job.events = &events;
    runPass(job, kHeader + 256 * kKiB, kKiB);
    EXPECT_TRUE(events.reports.empty());
    EXPECT_EQ(job.progressShown, -1);

    JobRecord bare; // no events at all
    runPass(bare, kHeader + 256 * kKiB, kKiB);
    EXPECT_EQ(bare.progressShown, -1);
}

TEST(JobProgress, ShownValueIsWholePercentFullOnlyAtTheEnd) {
    struct Case {
        int done, total, shown;
    };
    const Case kCases[] = {
        {0, 100, 0},
        {-5, 100, 0},
        {1, 100, 1},
        {99, 100, 99},
        {999, 1000, 99},
        {100, 100, 100},
        {150, 100, 100},
        {0, 0, kProgressFull},
        {5, -1, kProgressFull},
        // No overflow at the largest buffers.
        {INT32_MAX - 1, INT32_MAX, 99},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(progressShownValue(c.done, c.total), c.shown) << c.done << " of " << c.total;
}

} // namespace
