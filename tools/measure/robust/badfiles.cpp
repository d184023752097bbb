// SPDX-License-Identifier: GPL-3.0-or-later
// Images of every length from 0 to 64 bytes, headers with absurd sizes, and
// save files shorter and longer than the save RAM: the header check and the
// job's own load must refuse what they cannot use, and use no byte beyond it.
#include "badinput.h"
#include "jobkinds.h"

#include "common/scratch.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/prepare.h"
#include "records/joblog.h"
#include "simmount.h"

#include <cstdio>
#include <filesystem>

namespace measure {

namespace {

// Feeds cut, oversized and wrongly sized files to the header check, the job preparation and real
// job runs, and prints the outcomes as Markdown. Three parts run in turn: image prefixes of 0 to
// 64 bytes, full headers with odd sizes, and save files around 8 KiB. One device and one job
// object serve them all, so settings stay in place between cases and each part must set the fields
// it relies on. The returned count covers the prefixes and the save files; the header table is
// printed without adding to it.
constexpr int KiB = 1024;
constexpr int kRamBytes = 8 * KiB;
// Save byte i is expected at this address plus i, so 8 KiB ends at $7FFF.
constexpr uint16_t kRamWindow = 0x6000;
constexpr uint8_t kOpenOpcode = 0x01;

// Keeps the text in memory so that the first line can be quoted as the reason for a refusal;
// separators are dropped, so they cannot take that place.
struct LineLog : JobLog {
    QStringList lines;
    void line(const QString& text) override { lines << text; }
    void separator() override {}
};

// Sizes count in units of 16 KiB for PRG and 8 KiB for CHR: header(2, 1) announces 32 + 8 = 40 KiB
// after these 16 bytes.
std::vector<uint8_t> header(uint8_t prgUnits, uint8_t chrUnits, uint8_t flags6 = 0,
                            uint8_t flags7 = 0) {
    return {'N', 'E', 'S', 0x1A, prgUnits, chrUnits, flags6, flags7, 0, 0, 0, 0, 0, 0, 0, 0};
}

// A flash job started on the file as it stands, as if it had changed after
// the header check: it must refuse before any stage runs.
JobReport flashJob(FamicomThread& job, const std::string& path, const std::string& binDir) {
    job.settings.kind = kJobFlash;
    job.settings.mmcType = 0;
    job.settings.fileName = QString::fromStdString(path);
    // A fixed script and mapper, whatever the header says, leave the image as the only thing that
    // differs between calls.
    job.settings.scriptFile = QString::fromStdString(binDir + "/mapper/0.nut");
    return runJob(job);
}

// Matches a whole log line, so it depends on the job's exact wording: if that text changes, this
// answers false even for a job that did erase.
bool anyStageRan(const JobReport& r) {
    return r.log.contains("Start erase PRG...");
}

} // namespace

int badImagesAndSaves(const std::string& binDir) {
    ScratchDir dir;
    useDataFolder(dir.file("data"));
    StaticDevice device;
    FamicomThread job;
    int broken = 0;

    // Every length from 0 to 64 bytes, of a real image's start and of a
    // signature followed by noise.
    const ImageFile real = writeTestImage(dir.file("real.nes"), 0, 16 * KiB, 8 * KiB, 2);
    // 16 header bytes plus 64 of noise make 80, enough for the longest prefix of 64.
    std::vector<uint8_t> noisy = header(1, 1);
    const std::vector<uint8_t> tail = noise(64, 3);
    noisy.insert(noisy.end(), tail.begin(), tail.end());
    int checked = 0, refusedByCheck = 0, refusedByJob = 0;
    // The cast gives both pointers the same const type; without it the list's element type could
    // not be deduced.
    for (const std::vector<uint8_t>* source :
         {&real.bytes, static_cast<const std::vector<uint8_t>*>(&noisy)}) {
        // Below 16 bytes the header itself is cut; from 16 on it is whole but announces 24 KiB, of
        // which at most 48 bytes follow. Two sources of 65 lengths give 130 files.
        for (size_t length = 0; length <= 64; ++length) {
            const std::string path = dir.file("cut.nes");
            writeFile(path, std::vector<uint8_t>(source->begin(), source->begin() + length));
            LineLog log;
            int mapper = -1;
            const bool accepted = checkImageHeader(QString::fromStdString(path), &mapper, log);
            // Runs even when the check has refused the file, so that the job's own load is tested
            // by itself.
            const JobReport r = flashJob(job, path, binDir);
            ++checked;
            if (!accepted) ++refusedByCheck;
            if (r.outcome == 0 && !anyStageRan(r)) ++refusedByJob;
            // A file counts once, even when both the check and the job took it.
            if (accepted || r.outcome != 0 || anyStageRan(r)) {
                ++broken;
                std::fprintf(stderr, "bad image of %zu bytes was taken\n", length);
            }
        }
    }
    std::printf("## Bad input\n\n### Images and save files\n\n");
    std::printf("Images of every length from 0 to 64 bytes (the start of a real 16 KiB + 8 KiB "
                "image, and a 16 KiB + 8 KiB header followed by noise): %d files; refused by the "
                "header check: %d; refused by the flash job's own load before any stage: %d.\n\n",
                checked, refusedByCheck, refusedByJob);

    // The first mapper number the application has no script for.
    int unscripted = 0;
    // The bound keeps the number within the eight bits a header can carry; with scripts 0 to 3
    // present and no 4, the result is 4.
    while (unscripted < 255 &&
           std::filesystem::exists(binDir + "/mapper/" + std::to_string(unscripted) + ".nut"))
        ++unscripted;
    struct HeaderCase {
        const char* what;
        std::vector<uint8_t> head;
        size_t bodyBytes;
    };
    // 255 and 255 announce 4080 + 2040 = 6120 KiB, far more than the 1 MiB supplied. The last case
    // splits the mapper number over two high nibbles: 0x53 becomes 0x30 in flags 6 and 0x50 in
    // flags 7.
    const HeaderCase headers[] = {
        {"byte 4 = 255, byte 5 = 255, no data", header(255, 255), 0},
        {"byte 4 = 255, byte 5 = 255, 1 MiB of data", header(255, 255), 1024 * KiB},
        {"byte 4 = 255, byte 5 = 0, exactly 255 x 16 KiB of data", header(255, 0), 255 * 16 * KiB},
        {"byte 4 = 0, byte 5 = 0, header only", header(0, 0), 0},
        {"byte 4 = 2, byte 5 = 1, one byte short", header(2, 1), 40 * KiB - 1},
        {"a mapper without a script, sizes right",
         header(2, 1, uint8_t(unscripted << 4), uint8_t(unscripted & 0xF0)), 40 * KiB},
    };
    Table t({"header", "file bytes", "header check", "job preparation", "flash job"});
    for (const HeaderCase& c : headers) {
        std::vector<uint8_t> bytes = c.head;
        const std::vector<uint8_t> body = noise(c.bodyBytes, 5);
        bytes.insert(bytes.end(), body.begin(), body.end());
        const std::string path = dir.file("absurd.nes");
        writeFile(path, bytes);
        LineLog log;
        int mapper = -1;
        const bool accepted = checkImageHeader(QString::fromStdString(path), &mapper, log);
        // A dash stays in the table for a step that an earlier refusal kept from running.
        std::string prepared = "-";
        std::string flashed = "-";
        if (accepted) {
            SettingsRecord settings;
            settings.mmcType = mapper;
            LineLog prepLog;
            if (!prepareJob(job, settings, QString::fromStdString(path),
                            QString::fromStdString(binDir), prepLog)) {
                prepared = "refused: `" + prepLog.lines.value(0).toStdString() + "`";
            } else {
                prepared = "prepared";
                job.settings.kind = kJobFlash;
                const JobReport r = runJob(job);
                // last() must not be called on an empty list, hence the test.
                const QString last = r.log.isEmpty() ? QString() : r.log.last();
                flashed = (r.outcome == 1 ? std::string(">Success!") : std::string("failed")) +
                          ", last line `" + last.toStdString() + "`";
            }
        }
        t.add({c.what, std::to_string(bytes.size()),
               accepted ? "accepted" : "refused: `" + log.lines.value(0).toStdString() + "`",
               prepared, flashed});
    }
    std::printf("Headers with absurd sizes (a flash job only where the check and the "
                "preparation let it start):\n\n%s\n",
                t.markdown().c_str());

    // Save files around the 8 KiB save RAM: shorter ones must be refused,
    // longer ones send exactly their first 8 KiB (after the backup's read).
    const std::string script = dir.file("ram.nut");
    writeFile(script, std::vector<uint8_t>{});
    {
        // The script is written here so that this part needs none from `binDir`.
        const std::string text = "function ram_dump(job, size, unused) {\n"
                                 "    ram_read_write(job, 0x6000, size);\n}\n";
        writeFile(script, std::vector<uint8_t>(text.begin(), text.end()));
    }
    Table s({"save file bytes", "outcome", "save bytes sent", "sent = the file's first 8 KiB"});
    // 8191 and 8193 sit one byte either side of the limit, where an off-by-one would show.
    for (size_t length : {size_t(0), size_t(1), size_t(kRamBytes - 1), size_t(kRamBytes),
                          size_t(kRamBytes + 1), size_t(2 * kRamBytes), size_t(64 * KiB)}) {
        // The seed changes with the length, so each case gets its own noise.
        const std::vector<uint8_t> save = noise(length, uint32_t(length) + 7);
        const std::string path = dir.file("save.sav");
        writeFile(path, save);
        // Drops the previous case's batch, which could otherwise be taken for this one's.
        device.clearBatch();
        job.settings.kind = kJobWriteRam;
        job.settings.ramSize = kRamBytes;
        job.settings.fileName = QString::fromStdString(path);
        job.settings.scriptFile = QString::fromStdString(script);
        const JobReport r = runJob(job);
        const std::vector<uint8_t> batch = device.lastBatch();
        // A refused job has sent Open and nothing after it.
        const bool onlyOpen = batch.size() == 512 && batch[2] == kOpenOpcode;
        // One 512-byte block carries one save byte, so a full save is 8192 blocks, 4 MiB in all.
        const size_t blocks = onlyOpen ? 0 : batch.size() / 512;
        // The number of blocks must be exact before any byte is compared; a longer save that sent
        // more than 8 KiB fails here.
        bool sameBytes = blocks == size_t(kRamBytes);
        for (size_t i = 0; sameBytes && i < blocks; ++i) {
            const uint8_t* b = batch.data() + i * 512;
            // The address is stored low byte first: block 1 must hold 01 60 for $6001, with its
            // data in byte 12.
            const uint32_t address = uint32_t(b[4]) | uint32_t(b[5]) << 8;
            sameBytes = b[12] == save[i] && address == kRamWindow + i;
        }
        // The folder device keeps the batch, not a RAM: a save sent whole
        // must then fail its read-back, never report success.
        const bool shouldSend = length >= size_t(kRamBytes);
        // Failure alone is not enough, since both kinds of case end in outcome 0: the log has to
        // show that a full save failed at the read-back and a short one at the load, with no
        // blocks sent.
        const bool right =
            shouldSend ? (r.outcome == 0 && sameBytes && r.log.last().startsWith("Verify failed:"))
                       : (r.outcome == 0 && blocks == 0 && r.log.contains("Load file failed."));
        if (!right) ++broken;
        s.add({std::to_string(length),
               r.outcome == 1 ? ">Success!"
                              : "failed: `" + r.log.last().left(60).toStdString() + "...`",
               std::to_string(blocks), shouldSend ? (sameBytes ? "yes" : "**no**") : "-"});
    }
    std::printf("Save files for an 8 KiB save RAM, written by a save-RAM write job (a folder "
                "device keeps the batch sent, and no RAM: a save sent whole fails its "
                "read-back):\n\n%s\n",
                s.markdown().c_str());
    return broken;
}

} // namespace measure
