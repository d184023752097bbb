// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: a long run of mixed jobs on one worker against one mount of the
// virtual device, every result checked, with this process's memory, open
// descriptors and mounts compared at the start and the end.
#include "jobkinds.h"
#include "robust.h"

#include "common/process.h"
#include "common/report.h"
#include "common/scratch.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "simmount.h"

#include <cstdio>
#include <map>

namespace measure {

namespace {

constexpr int KiB = 1024;
constexpr int kMapper = 4;
constexpr int kPrgBytes = 512 * KiB; // the whole PRG chip, so a dump reads back only the image
constexpr int kRamBytes = 8 * KiB;
constexpr int kDefaultJobs = 1000;
constexpr int kQuickJobs = 100;

// One flash in ten: each flash waits at least a second for its erase.
const int kCycle[] = {kJobFlash,   kJobDump,     kJobReadRam, kJobWriteRam, kJobDump,
                      kJobReadRam, kJobWriteRam, kJobDump,    kJobReadRam,  kJobWriteRam};

// The default stands for kJobWriteRam, the one other kind in kCycle; a kind added to the cycle
// needs its own case here.
const char* jobName(int operate) {
    switch (operate) {
    case kJobDump:
        return "dump";
    case kJobFlash:
        return "flash";
    case kJobReadRam:
        return "read save RAM";
    default:
        return "write save RAM";
    }
}

// One reading of this process. Descriptors and mounts decide whether the soak passes; the memory
// is only reported.
struct Resources {
    long rssKiB;
    int fds;
    int mounts;
};

// The soak's own mount point only: other mounts of the virtual device on the
// same machine, from tests or measurements running beside it, are not its.
Resources resourcesNow(const std::string& mountPoint) {
    // With no mount point yet the count is 0 by definition, and mountCount is not asked.
    return {residentKiB(), openDescriptorCount(),
            mountPoint.empty() ? 0 : mountCount({mountPoint})};
}

} // namespace

// Readings are taken in pairs around the same state: before the mount and after the unmount, then
// before the first job and after the last with device and worker both alive. Moving one of them
// past a construction or a stop would make the descriptor counts differ with no leak.
int soak(const RobustArgs& args) {
    // A positive job count wins over --short; zero or less falls back to 100 or 1000.
    const int jobs = args.jobs > 0 ? args.jobs : args.quick ? kQuickJobs : kDefaultJobs;
    ScratchDir dir;
    // Set before any job runs, so that backups of the save writes land in the scratch folder.
    useDataFolder(dir.file("data"));
    const ImageFile image = writeTestImage(dir.file("flash.nes"), kMapper, kPrgBytes, 0, 41);
    const std::vector<uint8_t> saves[2] = {noise(kRamBytes, 43), noise(kRamBytes, 47)};
    writeFile(dir.file("save0.sav"), saves[0]);
    writeFile(dir.file("save1.sav"), saves[1]);
    writeFile(dir.file("battery.sav"), saves[0]);

    // The mount point is known once the device is mounted; before that the
    // soak has no mount of its own.
    const Resources beforeMount = resourcesNow(std::string());
    // Declared outside the block because the count after unmounting still needs the path.
    std::string mountPoint;
    int failures = 0;
    std::map<int, std::vector<double>> seconds;
    Resources start{}, afterFirst{}, end{};
    long peak = 0;
    {
        // The block ends the worker and the mount before the last reading, which has to match the
        // one taken before either existed.
        SimMount sim(
            {"--board", "flash-mmc3", "--erase-seconds", "0", "--sav", dir.file("battery.sav")});
        if (!sim.ok()) {
            std::fprintf(stderr, "measure-robust soak: %s\n", sim.error().c_str());
            return 1;
        }
        mountPoint = sim.root();
        FamicomThread job;
        // Taken after the worker is built, so that what it holds open is in the baseline too.
        start = resourcesNow(mountPoint);
        int lastSave = -1; // the battery starts as neither written save
        std::vector<uint8_t> battery = saves[0];
        for (int i = 0; i < jobs; ++i) {
            // Jobs 1, 11, 21 and so on are flashes: 1000 jobs make 100 flashes and 300 of each
            // other kind.
            const int operate = kCycle[i % (sizeof kCycle / sizeof kCycle[0])];
            job.settings.kind = JobKind(operate);
            job.settings.mmcType = kMapper;
            // The 4 is written out here, so it has to change together with kMapper.
            job.settings.scriptFile = QString::fromStdString(args.binDir + "/mapper/4.nut");
            job.settings.prgSize = kPrgBytes;
            job.settings.chrSize = 0;
            job.settings.ramSize = kRamBytes;
            job.settings.mirType = 3;
            std::string file;
            switch (operate) {
            case kJobFlash:
                file = image.path;
                break;
            case kJobDump:
                file = dir.file("dump.nes");
                break;
            case kJobReadRam:
                file = dir.file("read.sav");
                break;
            default:
                // Goes from -1 to 0, then 1, then 0 again. From the second write on, each sends
                // the other file, so a write that did nothing shows at the next save read.
                lastSave = lastSave == 0 ? 1 : 0;
                file = dir.file("save" + std::to_string(lastSave) + ".sav");
                break;
            }
            job.settings.fileName = QString::fromStdString(file);
            // Only the job is timed, not the comparison after it; jobs that go wrong count in the
            // median as well.
            const double t0 = now();
            const JobReport report = runJob(job);
            seconds[operate].push_back(now() - t0);
            bool ok = report.outcome == 1 && report.endsWithOutcome();
            // This needs a flash earlier in the run, which is why kCycle has to begin with one.
            if (ok && operate == kJobDump) {
                const std::vector<uint8_t> dump = fileBytes(file);
                ok = dump.size() == image.bytes.size() &&
                     std::equal(dump.begin() + 16, dump.end(), image.bytes.begin() + 16);
            }
            // Done even if the write went wrong, so one failed write can be counted again at the
            // save reads that follow, until the next write.
            if (operate == kJobWriteRam) battery = saves[lastSave];
            if (ok && operate == kJobReadRam) ok = fileBytes(file) == battery;
            if (!ok) {
                ++failures;
                std::fprintf(stderr, "measure-robust soak: job %d (%s) went wrong:\n%s\n", i + 1,
                             jobName(operate), qPrintable(report.joinedLog()));
            }
            // True once, when i is 9. Memory growth is measured from here, so what the first job
            // of each kind allocates and keeps is not taken for growth.
            if (i == sizeof kCycle / sizeof kCycle[0] - 1) afterFirst = resourcesNow(mountPoint);
            // Sampled between jobs, so a rise that is given back within a job does not show.
            peak = std::max(peak, residentKiB());
        }
        end = resourcesNow(mountPoint);
        sim.stop();
    }
    const Resources afterUnmount = resourcesNow(mountPoint);
    // Equal counts alone would also hold if the mount were never seen, hence the test for exactly
    // one at the start. The mounts before the device came are 0, so the last reading must find
    // none left.
    const bool flat = start.mounts == 1 && end.fds == start.fds && end.mounts == start.mounts &&
                      afterUnmount.mounts == beforeMount.mounts &&
                      afterUnmount.fds == beforeMount.fds;

    std::printf("## Soak\n\n");
    std::printf("%d consecutive jobs on one worker (one FamicomThread) against one mount of "
                "flash-mmc3 (512 KiB PRG image, 8 KiB battery RAM), in a cycle of one flash, "
                "three dumps, three save reads and three save writes; every dump and save read "
                "compared with what was flashed or last written. Jobs that went wrong: %d.\n\n",
                jobs, failures);
    Table t({"moment", "RSS", "open descriptors", "mounts at the soak's mount point"});
    auto row = [&](const char* what, const Resources& r) {
        t.add({what, fixed(r.rssKiB / 1024.0, 1) + " MiB", std::to_string(r.fds),
               std::to_string(r.mounts)});
    };
    row("before the device was mounted", beforeMount);
    row("mounted, before the first job", start);
    row("after the first cycle of ten jobs", afterFirst);
    row("after the last job", end);
    row("after unmounting", afterUnmount);
    std::printf("%s\n", t.markdown().c_str());
    // The sign is always printed: 1536 KiB more gives +1.5 MiB, and memory handed back shows as a
    // minus.
    std::printf("RSS from the end of the first cycle to the end: %+.1f MiB (peak %.1f MiB); "
                "descriptors and mounts %s.\n\n",
                (end.rssKiB - afterFirst.rssKiB) / 1024.0, peak / 1024.0,
                flat ? "the same at start and end" : "**not the same at start and end**");
    Table d({"job", "runs", "median time"});
    // A kind has an entry only once it has run, so median gets at least one time even in a run too
    // short to reach every kind.
    for (const auto& s : seconds)
        d.add({jobName(s.first), std::to_string(s.second.size()),
               fixed(median(s.second) * 1000, 1) + " ms"});
    std::printf("%s\n", d.markdown().c_str());
    std::fprintf(stderr, "RESULT soak jobs=%d failures=%d flat=%d rss_growth_kib=%ld\n", jobs,
                 failures, flat ? 1 : 0, end.rssKiB - afterFirst.rssKiB);
    // Groups as (failures || !flat) ? 1 : 0, so either a wrong job or a changed count fails the
    // soak.
    return failures || !flat ? 1 : 0;
}

} // namespace measure
