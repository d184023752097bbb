// SPDX-License-Identifier: GPL-3.0-or-later
// Whole jobs as a user feels them on a USB 1.1 reader: norvo-cli against the
// virtual device with the USB time model on, each job's wall time against the
// modelled time of its requests, and that time split into data bytes,
// command bytes and per-request latency.
#include "catalogued.h"
#include "common/report.h"
#include "common/scratch.h"
#include "modelled.h"
#include "perf.h"

#include <algorithm>
#include <cstdio>

namespace measure {

namespace {

// Runs five norvo-cli jobs against a virtual device and reports where the modelled USB time goes.
// measureUsbModel writes the test images into a scratch directory, wraps each job in a ModelledJob
// (device arguments, output path, command builder, result check) and passes them one after another
// to measureModelled. The figures that come back become a table row on stdout and a part of the
// RESULT line on stderr. The command builders and checks hold references to that function's
// locals, so the jobs must not outlive it, and the dump and save-RAM jobs write to the same output
// path in turn.
constexpr int KiB = 1024;
constexpr int kMmc3 = 4;
constexpr int kNrom = 0;
constexpr int kDumpPrg = 512 * KiB, kDumpChr = 256 * KiB;
constexpr int kSmallPrg = 32 * KiB, kSmallChr = 8 * KiB;
constexpr int kFlashPrg = 256 * KiB, kFlashChr = 128 * KiB;
constexpr int kSaveCartPrg = 128 * KiB, kSaveCartChr = 128 * KiB;
constexpr int kRamBytes = 8 * KiB;
// The chips' erase, far shorter than a real one: the job still waits for it
// with its once-a-second status polls.
constexpr const char* kEraseSeconds = "0.5";
constexpr uint32_t kKnownSeed = 41;
constexpr const char* kTitlePrefix = "Title: ";

// The header is the tool's own work from the settings; the data must match.
bool sameData(const std::vector<uint8_t>& dump, const std::vector<uint8_t>& image) {
    // An empty or cut dump already fails on its size, so the 16-byte skip is reached only with a
    // dump as long as the image, which must itself hold a full header.
    return dump.size() == image.size() &&
           std::equal(dump.begin() + 16, dump.end(), image.begin() + 16);
}

// Matches a whole line, unlike hasLineStarting, so the text must be given exactly as the tool
// prints it.
bool hasLine(const ModelledRun& r, const std::string& text) {
    return std::find(r.lines.begin(), r.lines.end(), text) != r.lines.end();
}

bool hasLineStarting(const ModelledRun& r, const std::string& prefix) {
    // rfind with position 0 can match only at the start of the line, so a prefix found further
    // along does not count.
    return std::any_of(r.lines.begin(), r.lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

std::string share(double part, double whole) {
    // A part of 1.5 in a whole of 6 gives "25 %"; a whole of zero gives "-" instead of a division
    // by zero.
    return whole > 0 ? fixed(100 * part / whole, 0) + " %" : "-";
}

std::string requestsCell(const DeviceLogCounts& c) {
    // The total comes first, then its parts in the order the table's heading names them; change
    // both together.
    return std::to_string(c.usbRequests()) + " (" + std::to_string(c.opens) + " / " +
           std::to_string(c.dataReads) + " / " + std::to_string(c.commandWrites) + " / " +
           std::to_string(c.fsyncs) + ")";
}

} // namespace

int measureUsbModel(const PerfArgs& args) {
    // A positive args.runs wins even over quick; otherwise quick means one run and the default is
    // five.
    const int runs = args.runs > 0 ? args.runs : args.quick ? 1 : 5;
    ScratchDir dir;
    const std::string cli = args.binDir + "/norvo-cli";
    const ImageFile mmc3 = writeTestImage(dir.file("mmc3.nes"), kMmc3, kDumpPrg, kDumpChr, 11);
    const ImageFile nrom = writeTestImage(dir.file("nrom.nes"), kNrom, kSmallPrg, kSmallChr, 12);
    const ImageFile flash = writeTestImage(dir.file("flash.nes"), kMmc3, kFlashPrg, kFlashChr, 13);
    const ImageFile battery =
        writeTestImage(dir.file("battery.nes"), kMmc3, kSaveCartPrg, kSaveCartChr, 14, true);
    const std::vector<uint8_t> save = noise(kRamBytes, 15);
    writeFile(dir.file("battery.sav"), save);
    const RomRow* known = firstModelledRow(kNrom, kSmallPrg, kSmallChr);
    // The null test must stay first, because the second operand dereferences known. Without this
    // image the Info job has nothing to recognise, so the measurement ends before any job starts.
    if (!known || !writeKnownByKey(dir.file("known.nes"), *known, kKnownSeed)) {
        std::fprintf(stderr, "measure-perf usb: no catalogued NROM row to imitate\n");
        return 1;
    }
    const std::string out = dir.file("out.bin");

    auto dumpJob = [&](const char* name, const ImageFile& image, int mapper, int prg, int chr) {
        return ModelledJob{name,
                           {"--cart", image.path},
                           out,
                           [=, &args](const std::string& root) {
                               // mapper, prg and chr are parameters of dumpJob and are gone by the
                               // time the command is built, hence the capture by copy; args
                               // outlives the jobs and stays a reference.
                               return cliDump(args, out, root, mapper, prg, chr);
                           },
                           [&image, &out](const ModelledRun& r, std::string& why) {
                               // image refers to the caller's ImageFile, which must live as long
                               // as the job. The verdict is whether why is still empty, so it has
                               // to come in empty.
                               if (!endsInSuccess(r.lines) ||
                                   !sameData(fileBytes(out), image.bytes))
                                   why = "the dump was not bit-exact";
                               return why.empty();
                           }};
    };
    // The order here is tied to kKeys further down, which names the jobs by index for the RESULT
    // line.
    const std::vector<ModelledJob> jobs = {
        dumpJob("dump, MMC3 512 KiB + 256 KiB", mmc3, kMmc3, kDumpPrg, kDumpChr),
        dumpJob("dump, NROM 32 KiB + 8 KiB", nrom, kNrom, kSmallPrg, kSmallChr),
        {"flash, 256 KiB + 128 KiB onto flash-mmc3",
         {"--board", "flash-mmc3", "--erase-seconds", kEraseSeconds},
         "",
         [&](const std::string& root) {
             return std::vector<std::string>{cli, "flash", flash.path, "--device", root};
         },
         [](const ModelledRun& r, std::string& why) {
             // This job has no output path, so there is no file to compare and the tool's closing
             // lines decide.
             if (!endsInSuccess(r.lines)) why = "the flash job failed";
             return why.empty();
         }},
        {"save-RAM read, 8 KiB from MMC3",
         {"--cart", battery.path, "--sav", dir.file("battery.sav")},
         out,
         [&](const std::string& root) {
             // The size is passed to --ram in KiB, 8192 / 1024 = 8, while the check compares
             // bytes.
             return std::vector<std::string>{cli,
                                             "read-ram",
                                             out,
                                             "--mapper",
                                             std::to_string(kMmc3),
                                             "--ram",
                                             std::to_string(kRamBytes / KiB),
                                             "--device",
                                             root};
         },
         [&](const ModelledRun& r, std::string& why) {
             // The whole file is compared, since a save has no header to skip as sameData does for
             // an image.
             if (!endsInSuccess(r.lines) || fileBytes(out) != save)
                 why = "the save read differs from the battery RAM";
             return why.empty();
         }},
        {"Info, a cartridge known by its key (NROM)",
         {"--cart", dir.file("known.nes")},
         "",
         [&](const std::string& root) {
             return std::vector<std::string>{cli, "info", "--device", root};
         },
         [&](const ModelledRun& r, std::string& why) {
             // A title alone is not enough: one found by reading through the cartridge would be a
             // different job with other traffic, so the search line must be absent too.
             if (hasLine(r, "Searching the catalogue by reading the cartridge...") ||
                 !hasLineStarting(r, kTitlePrefix))
                 why = "Info did not find the row by its key";
             return why.empty();
         }},
    };

    // The printed description and the calculations take their latency and rate from this one
    // profile, so they cannot drift apart.
    const UsbProfile& p = kUsbFullSpeed;
    std::printf("## End to end on a modelled USB link\n\n");
    std::printf(
        "The virtual device started with `--latency-us %d --kbps %d` (%s: every open, read, "
        "write and fsync waits %d us plus its bytes at %d kbit/s, one request after another), "
        "each job the whole `norvo-cli` process from start to exit on a fresh mount, %d run%s "
        "each, median (fastest - slowest). The modelled time is the device log's requests and "
        "bytes on the same model (`modelledSeconds`), split into data read, command bytes "
        "written and latency; wall - modelled is what the host adds (its start, its own work) "
        "and, for the flash, the waits for the erase. The flash uses `--erase-seconds %s`: the "
        "job still polls the erase once a second.\n\n",
        p.latencyUs, p.kbps, p.name, p.latencyUs, p.kbps, runs, runs == 1 ? "" : "s",
        kEraseSeconds);
    Table t({"job", "requests (opens / reads / writes / fsyncs)", "wall", "modelled USB time",
             "data read", "command bytes", "latency", "wall - modelled", "of it erase stages"});
    int failures = 0;
    std::string resultLine;
    for (size_t j = 0; j < jobs.size(); ++j) {
        const ModelledJob& job = jobs[j];
        std::fprintf(stderr, "measure-perf usb: %s\n", job.name.c_str());
        const ModelledFigures f = measureModelled("measure-perf usb", job, runs, dir.path(), p);
        failures += f.failures;
        // With no wall times there is no median to take. The row still fills all nine columns, and
        // the job is left out of the RESULT line.
        if (f.wall.empty()) {
            t.add({job.name, "failed", "-", "-", "-", "-", "-", "-", "-"});
            continue;
        }
        // The counts come from the last run, while modelled is a median over the runs, so the
        // three shares add up to 100 % only if the runs sent the same traffic, and then only up to
        // rounding.
        const DeviceLogCounts& c = f.last.counts;
        const double modelled = median(f.modelled);
        // Passing zero requests leaves only the transfer time, and passing zero bytes leaves only
        // the latency, which splits the model into its three parts.
        const double data = modelledSeconds(0, c.bytesRequested, p);
        const double command = modelledSeconds(0, c.bytesWritten, p);
        const double latency = modelledSeconds(c.usbRequests(), 0, p);
        // This has its own median and need not equal the difference of the two medians shown:
        // walls of 10, 12 and 14 s with modelled times of 8, 11 and 9 s differ by 2, 1 and 5 s,
        // median 2, while 12 - 9 is 3.
        const double beyond = median(f.beyondModel);
        const double erase = median(f.eraseStages);
        t.add({job.name, requestsCell(c), medianSpread(f.wall), seconds(modelled),
               seconds(data) + " (" + share(data, modelled) + ")",
               seconds(command) + " (" + share(command, modelled) + ")",
               seconds(latency) + " (" + share(latency, modelled) + ")",
               seconds(beyond) + " (" + share(beyond, median(f.wall)) + " of wall)",
               erase > 0 ? seconds(erase) : "-"});
        static const char* const kKeys[] = {"mmc3", "nrom", "flash", "ram", "info"};
        // j counts jobs and not finished rows, so a failed job does not shift the keys of those
        // after it. A job added without a key would appear in the table but not in the RESULT
        // line.
        if (j < sizeof kKeys / sizeof *kKeys)
            resultLine += std::string(" ") + kKeys[j] + "_modelled_s=" + fixed(modelled, 3) + " " +
                          kKeys[j] + "_wall_s=" + fixed(median(f.wall), 3) + " " + kKeys[j] +
                          "_beyond_percent=" + fixed(100 * beyond / median(f.wall), 1);
    }
    std::printf("%s\n", t.markdown().c_str());
    std::fprintf(stderr, "RESULT usb-model%s failures=%d\n", resultLine.c_str(), failures);
    return failures ? 1 : 0;
}

} // namespace measure
