// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue search's cost on the USB link model: Info on cartridges the
// catalogue knows only by their PRG and CHR CRC-32, so that it must search by
// reading; the requests and bytes one search takes, its modelled and wall
// time, against a dump of the same cartridge on the same model.
#include "catalogued.h"
#include "common/report.h"
#include "common/scratch.h"
#include "modelled.h"
#include "perf.h"

#include <algorithm>
#include <cstdio>

namespace measure {

namespace {

constexpr uint32_t KiB = 1024;
// The mapper number is added to this, so the four cartridges are forged from the different seeds
// 71, 72, 73 and 75, and the same ones again on the next invocation.
constexpr uint32_t kSeed = 71;
// A cartridge of each common board family: NROM, MMC1, UxROM, MMC3.
constexpr uint32_t kMappers[] = {0, 1, 2, 4};
// This is compared with whole output lines, so it must equal the line norvo-cli prints to the last
// character. If the tool's wording changes, each search is reported as answered by a key.
constexpr const char* kSearching = "Searching the catalogue by reading the cartridge...";
constexpr const char* kFoundPrefix = "Found by reading the cartridge: ";

// Eight digits and the terminator fill the buffer exactly. Leading zeros are kept, so 0x1A2B
// becomes 00001A2B.
std::string hex8(uint32_t v) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", v);
    return text;
}

// Rebuilds the line Info should print for this row, CRCs included, so that comparing whole lines
// tells the right row from another one found by mistake. A row without CHR ROM has a fixed text in
// place of its second CRC.
std::string foundLine(const RomRow& row) {
    return std::string(kFoundPrefix) + "PRG CRC-32 " + hex8(row.prgCrc) + " and CHR CRC-32 " +
           (row.chrSize ? hex8(row.chrCrc) : std::string("- (CHR RAM)")) + " match the catalogue.";
}

std::string sizes(const RomRow& row) {
    return std::to_string(row.prgSize / KiB) + " KiB + " +
           (row.chrSize ? std::to_string(row.chrSize / KiB) + " KiB" : std::string("CHR RAM"));
}

std::string kib(int64_t bytes) {
    return fixed(static_cast<double>(bytes) / KiB, 1) + " KiB";
}

} // namespace

// For each mapper it forges a cartridge, runs the search on the modelled link, then dumps the same
// cartridge once and divides the two modelled times. Rows are printed together at the end, and a
// row that fails does not stop the ones after it.
int measureSearchCost(const PerfArgs& args) {
    // An explicit run count wins over the short version's single run.
    const int runs = args.runs > 0 ? args.runs : args.quick ? 1 : 3;
    ScratchDir dir;
    const std::string cli = args.binDir + "/norvo-cli";
    const UsbProfile& p = kUsbFullSpeed;
    int failures = 0, identified = 0, measured = 0;
    std::vector<double> ratios;
    Table t({"catalogue row", "identified", "requests (opens / reads / writes / fsyncs)", "read",
             "written", "modelled search", "wall", "modelled dump, same cartridge",
             "search / dump (modelled)"});
    for (const uint32_t mapper : kMappers) {
        const RomRow* row = firstModelledRow(mapper);
        // A mapper without a row is passed over and does not count as a failure.
        if (!row) continue;
        const std::string image = dir.file("row" + std::to_string(mapper) + ".nes");
        if (!writeForgedRow(image, *row, kSeed + mapper)) {
            std::fprintf(stderr, "measure-perf search: cannot write %s\n", image.c_str());
            ++failures;
            continue;
        }
        const std::string label =
            "mapper " + std::to_string(mapper) + ", " + sizes(*row) + ": " + rowName(*row);
        std::fprintf(stderr, "measure-perf search: %s\n", label.c_str());
        // The job's lambdas hold this string, `image` and `row` by reference, so the jobs must not
        // outlive this pass of the loop.
        const std::string expected = foundLine(*row);
        ModelledJob search{
            label,
            {"--cart", image},
            "",
            [&](const std::string& root) {
                return std::vector<std::string>{cli, "info", "--device", root};
            },
            [&](const ModelledRun& r, std::string& why) {
                // The announcement is required because an Info answered by a key would show a far
                // cheaper figure than a search, and the row would then measure the wrong thing.
                const bool searched =
                    std::find(r.lines.begin(), r.lines.end(), kSearching) != r.lines.end();
                const auto found =
                    std::find_if(r.lines.begin(), r.lines.end(), [](const std::string& l) {
                        return l.rfind(kFoundPrefix, 0) == 0;
                    });
                // Naming another row is an error, but finding nothing is a valid result as long as
                // the tool ends with status 1; it then shows as "no" in the table. That is why
                // this job sets `checkJudgesStatus`, the `true` at its end.
                if (!searched)
                    why = "Info did not search (a key answered)";
                else if (found != r.lines.end() && *found != expected)
                    why = "identified as another row: " + *found;
                else if (found == r.lines.end() && r.exitCode != 1)
                    why = "Info found nothing but ended with status " + std::to_string(r.exitCode);
                return why.empty();
            },
            true};
        const ModelledFigures f =
            measureModelled("measure-perf search", search, runs, dir.path(), p);
        // Single failed runs count even when others of the same row succeed. The row is given up
        // only when no run is left to take a median from.
        failures += f.failures;
        if (f.wall.empty()) {
            t.add({label, "failed", "-", "-", "-", "-", "-", "-", "-"});
            continue;
        }
        ++measured;
        // Whether the row was identified, like the request counts below, comes from the last good
        // run, while the times are taken over all good runs.
        const bool found =
            std::find(f.last.lines.begin(), f.last.lines.end(), expected) != f.last.lines.end();
        identified += found;

        // The dump's requests do not depend on the link's speed: counted on
        // a device without the model, timed on the model.
        const std::string out = dir.file("dump.nes");
        ModelledJob dump{
            "dump of " + label,
            {"--cart", image},
            out,
            [&](const std::string& root) {
                return cliDump(args, out, root, static_cast<int>(row->mapper),
                               static_cast<int>(row->prgSize), static_cast<int>(row->chrSize));
            },
            [&](const ModelledRun& r, std::string& why) {
                // The first 16 bytes, the iNES header, are left out, so only the data behind it
                // must match. The sizes are compared first because `std::equal` with three
                // iterators trusts the second range to be as long as the first.
                const std::vector<uint8_t> dumped = fileBytes(out), cart = fileBytes(image);
                if (!endsInSuccess(r.lines) || dumped.size() != cart.size() ||
                    !std::equal(dumped.begin() + 16, dumped.end(), cart.begin() + 16))
                    why = "the dump was not bit-exact";
                return why.empty();
            }};
        const ModelledRun d = runModelled(dump, dir.path(), kNoUsbModel);
        // A failed dump counts as a failure, yet the search's row is still printed, with "-" in
        // the two dump columns.
        if (!d.ok) {
            std::fprintf(stderr, "measure-perf search: %s: %s\n", dump.name.c_str(), d.why.c_str());
            ++failures;
        }
        const DeviceLogCounts& c = f.last.counts;
        const double modelled = median(f.modelled);
        // Zero stands for "no figure" here and keeps the divisions below from dividing by zero. A
        // search modelled at 0.5 s against a dump at 2 s gives a ratio of 0.25, under 1 when
        // searching is cheaper than dumping.
        const double dumpModelled = d.ok ? modelledSeconds(d.counts, p) : 0;
        if (dumpModelled > 0) ratios.push_back(modelled / dumpModelled);
        t.add({label, found ? "yes" : "no",
               std::to_string(c.usbRequests()) + " (" + std::to_string(c.opens) + " / " +
                   std::to_string(c.dataReads) + " / " + std::to_string(c.commandWrites) + " / " +
                   std::to_string(c.fsyncs) + ")",
               kib(c.bytesRequested), kib(c.bytesWritten), seconds(modelled), medianSpread(f.wall),
               dumpModelled > 0 ? seconds(dumpModelled) : "-",
               dumpModelled > 0 ? fixed(modelled / dumpModelled, 2) + "x" : "-"});
    }

    std::printf("## The catalogue search on the modelled USB link\n\n");
    std::printf(
        "Info on a cartridge the catalogue knows only by its PRG and CHR CRC-32: the first "
        "licensed catalogue row of each board family below, forged as the identification "
        "benchmark forges them (random data with the row's CRC-32, a random last bank), so no "
        "key answers and Info searches by reading. The virtual device runs with `--latency-us "
        "%d --kbps %d` (%s); each search is the whole `norvo-cli info` process, %d run%s, "
        "median (fastest - slowest). Its requests and bytes come from the device log; the "
        "modelled dump is `norvo-cli dump` of the same cartridge with its settings, counted "
        "on the same model. Info on a cartridge known by its key is in the table above. The "
        "whole catalogue's figures are in docs/identification.md.\n\n",
        p.latencyUs, p.kbps, p.name, runs, runs == 1 ? "" : "s");
    std::printf("%s\n", t.markdown().c_str());
    // An empty list has no largest element to dereference, so 0 is reported when no dump could be
    // timed.
    const double worst = ratios.empty() ? 0 : *std::max_element(ratios.begin(), ratios.end());
    // The summary goes to standard error, which keeps standard output pure document text that can
    // be redirected. `rows` counts the rows with at least one good search.
    std::fprintf(
        stderr, "RESULT search rows=%d identified=%d worst_ratio=%s median_ratio=%s failures=%d\n",
        measured, identified, fixed(worst, 2).c_str(), fixed(median(ratios), 2).c_str(), failures);
    // An unidentified cartridge does not change the status; it shows only as `identified` being
    // lower than `rows`.
    return failures ? 1 : 0;
}

} // namespace measure
