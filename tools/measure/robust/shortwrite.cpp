// SPDX-License-Identifier: GPL-3.0-or-later
// Short writes: the operating system may take only part of a command batch
// (a device error part-way through a write that the kernel splits). The
// platform layer is wrapped so that batch N of a job is cut to half its
// length, reported as written so far; every such job must fail.
#include "jobkinds.h"
#include "robust.h"

#include "common/mount.h"
#include "common/report.h"
#include "jobs/famicomthread.h"
#include "platform/platform.h"

#include <cstdio>
#include <filesystem>
#include <map>

namespace measure {

namespace {

// Runs a job once to count the command batches it sends, then once more for each batch with that
// batch cut to half. ShortWriteSystem stands between the job and the native platform layer, counts
// each file opened for writing as a batch and shortens the writes of the chosen one. Each run gets
// a fresh mount, while one worker serves them all. A cut run must report failure, log a failure
// line and leave no output file.
constexpr uint32_t kBlock = 512;
constexpr uint32_t kGroupAt = 1;
constexpr uint32_t kCommandAt = 2;

// Names of the commands a job sends, for the document.
std::string commandName(int group, int command) {
    // Looked up by group and command byte. A pair that is not listed gives "?", as do the -1
    // values that stay when no command was recorded.
    static const struct {
        int group, command;
        const char* name;
    } kNames[] = {{0x0E, 0x01, "Open"},          {0x0E, 0x05, "CpuWrite"},
                  {0x0E, 0x06, "CpuFlashWrite"}, {0x0E, 0x08, "PpuWrite"},
                  {0x0E, 0x09, "PrgFlashData"},  {0x0E, 0x0A, "ChrFlashData"},
                  {0x0E, 0x0B, "FlashConfig"},   {0xF0, 0x04, "SessionKey"}};
    for (const auto& n : kNames)
        if (n.group == group && n.command == command) return n.name;
    return "?";
}

// Batches are numbered from 1 as files are opened for writing, so a cut of 0 lets a whole job
// through and only counts. The rest is passed on to the native layer unchanged.
class ShortWriteSystem final : public platform::System {
  public:
    explicit ShortWriteSystem(int cutBatch) : cut(cutBatch) {}
    std::vector<platform::Volume> volumes() override { return inner.volumes(); }
    std::string filePath(const std::string& root, const char* name) override {
        return inner.filePath(root, name);
    }
    platform::FileHandle openUnbuffered(const char* path) override {
        return inner.openUnbuffered(path);
    }
    bool readAt(platform::FileHandle f, uint32_t position, uint8_t* buffer, uint32_t count,
                uint32_t& delivered) override {
        return inner.readAt(f, position, buffer, count, delivered);
    }
    platform::FileHandle createForWrite(const char* path) override {
        // Counted before the open and whether or not it succeeds, so that a number from the clean
        // run points to the same batch in a cut run.
        ++batches;
        return inner.createForWrite(path);
    }
    bool writeAll(platform::FileHandle f, const uint8_t* data, uint32_t count,
                  uint32_t& written) override {
        // The batch number moves on with each open, not with each write, so every write made
        // during the chosen batch is shortened.
        if (batches != cut) return inner.writeAll(f, data, count, written);
        // The command byte is the third of the block, so a shorter write has none to record.
        if (count >= kCommandAt + 1) {
            cutGroup = data[kGroupAt];
            cutCommand = data[kCommandAt];
        }
        // Half the batch, whole blocks where there are two or more.
        const uint32_t part = count >= 2 * kBlock ? count / kBlock / 2 * kBlock : count / 2;
        uint32_t got = 0;
        const bool ok = inner.writeAll(f, data, part, got);
        // The native result is returned as it is, so a short write can look successful. The count
        // in written is then the caller's only sign of the loss.
        written = got;
        return ok;
    }
    void close(platform::FileHandle f) override { inner.close(f); }

    int batches = 0;
    int cutGroup = -1, cutCommand = -1; // of the first block of the batch cut

  private:
    int cut;
    platform::System& inner = platform::native();
};

} // namespace

int shortWrites(const RobustArgs& args) {
    Kind kind;
    if (!kindFromName(args.kind, &kind)) {
        std::fprintf(stderr, "measure-robust shortwrite: --kind needed\n");
        return 2;
    }
    KindFixture fixture(kind, args.binDir);
    const std::string sim = args.binDir + "/zuvuzu-sim";
    const std::string file = fixture.jobFile();
    const std::string folder = std::filesystem::path(file).parent_path().string();
    FamicomThread job;

    // Count the batches of a clean run.
    int total = 0;
    {
        DeviceMount mount(sim, fixture.mountOptions());
        ShortWriteSystem counter(0);
        platform::replace(&counter);
        fixture.prepare(job, file);
        const JobReport report = runJob(job);
        // Taken out before the counter goes out of scope, since the platform layer was given its
        // address.
        platform::replace(nullptr);
        // The device saves its battery RAM and flash chips when it stops, so deviceHoldsResult
        // must come after this.
        mount.stop();
        std::string why;
        if (!mount.ok() || !fixture.goodResult(report, &why) || !fixture.deviceHoldsResult(&why)) {
            std::fprintf(stderr, "measure-robust shortwrite: clean run failed: %s\n", why.c_str());
            return 1;
        }
        total = counter.batches;
    }
    std::map<std::string, int> outcomes;
    std::vector<std::string> silent; // failed without a line saying why
    std::vector<std::string> successes;
    for (int n = 1; n <= total; ++n) {
        // An output file found after the run must then come from this run, not from an earlier
        // one.
        if (fixture.writesFile()) std::filesystem::remove(file);
        DeviceMount mount(sim, fixture.mountOptions());
        if (!mount.ok()) {
            std::fprintf(stderr, "measure-robust shortwrite: %s\n", mount.error().c_str());
            return 1;
        }
        ShortWriteSystem cutter(n);
        platform::replace(&cutter);
        fixture.prepare(job, file);
        const JobReport report = runJob(job);
        platform::replace(nullptr);
        mount.stop();
        const bool fileLeft = fixture.writesFile() && std::filesystem::exists(file);
        std::string why;
        // Checked whatever the job reported, to tell a wrong result from one that came out right
        // although a write was lost.
        const bool right = fixture.goodResult(report, &why) && fixture.deviceHoldsResult(&why);
        // Anything but a plain failure is listed here, and so is a failed job that left its output
        // file behind.
        if (report.outcome != 0 || fileLeft)
            successes.push_back(std::to_string(n) + " (" +
                                commandName(cutter.cutGroup, cutter.cutCommand) +
                                (right ? ", result right" : ", result wrong") + ")");
        if (report.outcome == 0 && firstFailureLine(report).isEmpty())
            silent.push_back(std::to_string(n));
        const QString line = firstFailureLine(report);
        const std::string success =
            right ? ">Success!, result right by chance" : ">Success!, **result wrong**";
        // Runs are grouped by the first line of their failure message, cut to 80 characters, so
        // that the table stays short when many batches fail alike.
        ++outcomes[report.outcome == 1 ? success
                   : line.isEmpty()
                       ? std::string("failed, **no failure line**")
                       : "`" + line.trimmed().section('\n', 0, 0).left(80).toStdString() + "`"];
    }
    std::printf("### %s, one batch cut short\n\n", kindName(kind));
    std::printf("Batches in a clean run: %d; each cut to half in turn. Runs that reported success "
                "or left a file: %zu%s.\n\n",
                total, successes.size(),
                successes.empty() ? "" : " (**a lost write taken for a good one**)");
    Table t({"outcome (first failure line)", "runs"});
    for (const auto& o : outcomes)
        t.add({o.first, std::to_string(o.second)});
    std::printf("%s\n", t.markdown().c_str());
    if (!successes.empty()) {
        std::string list;
        for (const std::string& n : successes)
            list += (list.empty() ? "" : ", ") + n;
        std::printf("Batches whose short write went unnoticed: %s.\n\n", list.c_str());
    }
    if (!silent.empty()) {
        std::string list;
        for (const std::string& n : silent)
            list += (list.empty() ? "" : ", ") + n;
        std::printf("Batches whose loss failed the job without a line saying why: %s.\n\n",
                    list.c_str());
    }
    std::fprintf(stderr, "RESULT shortwrite kind=%s batches=%d unnoticed=%zu silent=%zu\n",
                 kindName(kind), total, successes.size(), silent.size());
    // A failure that logs no reason breaks the rule just as an unnoticed loss does.
    return successes.empty() && silent.empty() ? 0 : 1;
}

} // namespace measure
