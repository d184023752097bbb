// SPDX-License-Identifier: GPL-3.0-or-later
// Flash efficiency: image bytes per byte written to the command file, and the
// time per KiB of the flash stages against the same batches written raw. The
// job runs in this process on the worker, with the platform layer wrapped so
// that every batch it writes is kept for the replay.
#include "perf.h"

#include "common/blockingrun.h"
#include "common/process.h"
#include "common/recorder.h"
#include "common/report.h"
#include "common/scratch.h"
#include "device/protocol.h"
#include "jobs/famicomthread.h"
#include "simmount.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace measure {

namespace {

constexpr int KiB = 1024;
constexpr int kPrgBytes = 512 * KiB;
constexpr int kChrBytes = 256 * KiB;
// The best possible ratio of image bytes to written bytes, since a 512-byte block carries at most
// kPayloadSize bytes of image; with 480 that is 0.9375.
constexpr double kCeiling = double(protocol::kPayloadSize) / 512.0;

// Group and opcode are both compared, and either the PRG or the CHR data opcode counts. The caller
// must pass a whole block, as the offsets are read without a length check.
bool isFlashData(const uint8_t* block) {
    return block[protocol::kGroupOffset] == protocol::kCartridgeGroup &&
           (block[protocol::kOpcodeOffset] == protocol::kPrgFlashData ||
            block[protocol::kOpcodeOffset] == protocol::kChrFlashData);
}

// jobBytes and dataBlocks cover every batch of the job, while stageBytes covers only those stamped
// between the two stage lines. The figures mean something only when ok is true.
struct FlashRun {
    bool ok = false;
    double stageSeconds = 0;
    double rawSeconds = 0;
    int64_t jobBytes = 0, stageBytes = 0, dataBlocks = 0;
};

FlashRun flashOnce(const PerfArgs& args, const ImageFile& image) {
    FlashRun r;
    SimMount sim({"--board", "flash-mmc3", "--erase-seconds", "0"});
    if (!sim.ok()) {
        std::fprintf(stderr, "measure-perf flash: %s\n", sim.error().c_str());
        return r;
    }
    // Created before the job runs, so that its first batches are kept too.
    auto recording = std::make_unique<Recording>();
    FamicomThread job;
    job.settings.kind = kJobFlash;
    job.settings.fileName = QString::fromStdString(image.path);
    job.settings.scriptFile = QString::fromStdString(args.binDir + "/mapper/4.nut");
    job.settings.mmcType = 4;
    // -1 means the line was never seen; the check after the job turns a missing or misordered line
    // into a failed run.
    double flashStart = -1, flashEnd = -1;
    // Stamped on the worker as the lines are emitted, not when they arrive.
    QObject::connect(
        &job, &FamicomThread::log, &job,
        [&](const QString& text) {
            if (text == "Start flash PRG...") flashStart = now();
            if (text == "Flash CHR finish.") flashEnd = now();
        },
        Qt::DirectConnection);
    const int outcome = runJobBlocking(job);
    // Moved out before the reset below destroys the recording that holds them.
    const std::vector<DeviceOp> ops = std::move(recording->traffic.ops);
    recording.reset();
    r.ok = outcome == 1 && flashStart > 0 && flashEnd > flashStart;
    if (!r.ok) {
        std::fprintf(stderr, "measure-perf flash: the flash job failed\n");
        return r;
    }
    r.stageSeconds = flashEnd - flashStart;
    // Points into ops instead of copying the batches, so ops must stay alive and unchanged until
    // saveOps has written them.
    std::vector<const DeviceOp*> stage;
    for (const DeviceOp& b : ops) {
        if (!b.isBatch) continue;
        r.jobBytes += int64_t(b.bytes.size());
        // Steps over whole 512-byte blocks only: a batch of 1300 bytes would give blocks at 0 and
        // 512, and its last 276 bytes would not be looked at.
        for (size_t at = 0; at + 512 <= b.bytes.size(); at += 512)
            if (isFlashData(b.bytes.data() + at)) ++r.dataBlocks;
        if (b.at >= flashStart && b.at <= flashEnd) {
            stage.push_back(&b);
            r.stageBytes += int64_t(b.bytes.size());
        }
    }
    // On a fresh blank board, as the job found its chips after the erase: a
    // programmed chip could take another path through its model.
    sim.stop();
    SimMount blank({"--board", "flash-mmc3", "--erase-seconds", "0"});
    // One level above the mount root, so the file is not written into the simulated device itself.
    const std::string opsFile = blank.root() + "/../flash-ops.bin";
    // The replay starts only if the mount came up and the batches were saved; otherwise -1 takes
    // the same failure path as a failed replay.
    r.rawSeconds = blank.ok() && saveOps(opsFile, stage)
                       ? replayInOwnProcess(args.binDir, opsFile, blank.root())
                       : -1;
    std::remove(opsFile.c_str());
    if (r.rawSeconds < 0) {
        std::fprintf(stderr, "measure-perf flash: raw replay failed\n");
        r.ok = false;
    }
    return r;
}

} // namespace

int measureFlashRate(const PerfArgs& args) {
    // An explicit run count wins over quick; without one, quick gives 1 run and the full version
    // 5.
    const int runs = args.runs > 0 ? args.runs : args.quick ? 1 : 5;
    ScratchDir dir;
    const ImageFile image = writeTestImage(dir.file("flash.nes"), 4, kPrgBytes, kChrBytes, 21);
    const double imageBytes = kPrgBytes + kChrBytes;
    std::vector<double> stage, raw;
    // The byte counts reported below come from the last run alone, while the times are medians
    // over the successful runs.
    FlashRun last;
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        last = flashOnce(args, image);
        if (!last.ok) {
            ++failures;
            continue;
        }
        // Both times are pushed together, so the two lists have equal length and one emptiness
        // check covers both.
        stage.push_back(last.stageSeconds);
        raw.push_back(last.rawSeconds);
    }
    std::printf("## Flash\n\n");
    std::printf("In-process flash job (worker thread, mapper 4 script) of a 512 KiB + 256 KiB "
                "image onto flash-mmc3, %d runs, medians. Every batch the job wrote was kept; "
                "the batches written between \"Start flash PRG...\" and \"Flash CHR finish.\" "
                "were then written again by a plain program of its own (create or truncate, "
                "one write, close) on a fresh mount of the blank board.\n\n",
                runs);
    if (!stage.empty()) {
        Table eff({"bytes counted", "bytes", "image bytes per byte", "of the 480/512 ceiling"});
        // For example, 1640 data blocks are 839680 bytes; the 786432 image bytes divided by that
        // give 0.9366, which is 99.9 % of a 0.9375 ceiling.
        auto row = [&](const char* what, double bytes) {
            eff.add({what, fixed(bytes, 0), fixed(imageBytes / bytes, 4),
                     fixed(imageBytes / bytes / kCeiling * 100, 1) + " %"});
        };
        row("flash data blocks only", double(last.dataBlocks) * 512);
        row("batches of the flash stages", double(last.stageBytes));
        row("every batch of the job (erase, Open and bank setup too)", double(last.jobBytes));
        std::printf("%s\n", eff.markdown().c_str());
        const double s = median(stage), w = median(raw);
        Table time(
            {"writer", "flash stages, median", "fastest-slowest", "per KiB of image (median)"});
        // Dereferences the minimum and maximum, so it needs a non-empty list, which the enclosing
        // check ensures.
        auto range = [](const std::vector<double>& v) {
            return fixed(*std::min_element(v.begin(), v.end()) * 1000, 1) + "-" +
                   fixed(*std::max_element(v.begin(), v.end()) * 1000, 1) + " ms";
        };
        // Seconds become microseconds and are divided by the 768 KiB of the image: a median of
        // 0.384 s would show as 500.0 µs per KiB.
        time.add({"flash job", fixed(s * 1000, 1) + " ms", range(stage),
                  fixed(s * 1e6 / (imageBytes / KiB), 1) + " µs"});
        time.add({"raw replay of the same batches", fixed(w * 1000, 1) + " ms", range(raw),
                  fixed(w * 1e6 / (imageBytes / KiB), 1) + " µs"});
        std::printf("%s\nJob time over raw time: %s.\n\n", time.markdown().c_str(),
                    fixed(s / w, 2).c_str());
    }
    // Zero stands for no blocks counted and avoids a division by zero. Unlike the table's last
    // column, this ratio is not scaled to the ceiling.
    const double efficiency = last.dataBlocks ? imageBytes / (double(last.dataBlocks) * 512) : 0;
    const double jobEfficiency = last.jobBytes ? imageBytes / double(last.jobBytes) : 0;
    // Goes to stderr, apart from the report on stdout, and is printed even when no run succeeded;
    // time_ratio is then 0.
    std::fprintf(stderr, "RESULT flash data_blocks=%s whole_job=%s time_ratio=%s failures=%d\n",
                 fixed(efficiency, 4).c_str(), fixed(jobEfficiency, 4).c_str(),
                 fixed(stage.empty() ? 0 : median(stage) / median(raw), 2).c_str(), failures);
    return failures ? 1 : 0;
}

} // namespace measure
