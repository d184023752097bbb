// SPDX-License-Identifier: GPL-3.0-or-later
// Flash sizes: every PRG/CHR size pair that the catalogue's rows give the
// mapper of a rewritable board, flashed onto that board and checked twice:
// by the job's own read-back, and here against the chips the virtual device
// saves when it stops, which must hold the image repeated across the part
// of each chip the board reaches.
#include "robust.h"

#include "cartdb/cartdb.h"
#include "common/mount.h"
#include "common/report.h"
#include "common/scratch.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>

namespace measure {

namespace {

constexpr uint32_t KiB = 1024;

struct FlashBoardRow {
    const char* board;
    uint32_t mapper;
    uint32_t prgReach; // what the board's address lines reach of each chip
    uint32_t chrReach;
};

const FlashBoardRow kBoards[] = {
    {"flash-nrom", 0, 32 * KiB, 8 * KiB},
    {"flash-mmc3", 4, 512 * KiB, 256 * KiB},
};

bool repeated(const std::vector<uint8_t>& chips, size_t at, uint32_t reach,
              const std::vector<uint8_t>& image, size_t from, uint32_t size) {
    if (size == 0) return true;
    if (chips.size() < at + reach) return false;
    for (uint32_t copy = 0; copy < reach; copy += size)
        if (!std::equal(image.begin() + long(from), image.begin() + long(from + size),
                        chips.begin() + long(at + copy)))
            return false;
    return true;
}

} // namespace

int flashSizes(const RobustArgs& args) {
    const std::string simPath = args.binDir + "/zuvuzu-sim";
    ScratchDir work;
    FamicomThread job;
    int tried = 0, bad = 0;
    Table t({"board", "PRG KiB", "CHR KiB", "catalogue rows", "outcome",
             "chips hold the image (or stay blank)"});
    for (const FlashBoardRow& board : kBoards) {
        std::map<std::pair<uint32_t, uint32_t>, int> sizes;
        for (unsigned i = 0; i < kRomTableSize; ++i) {
            const RomRow& row = kRomTable[i];
            if (row.mapper != board.mapper || row.prgSize == 0) continue;
            if (row.prgSize > board.prgReach || row.chrSize > board.chrReach) continue;
            ++sizes[{row.prgSize, row.chrSize}];
        }
        // --short: the smallest, the largest and one between of each board.
        std::vector<std::pair<std::pair<uint32_t, uint32_t>, int>> chosen(sizes.begin(),
                                                                          sizes.end());
        if (args.quick && chosen.size() > 3)
            chosen = {chosen.front(), chosen[chosen.size() / 2], chosen.back()};
        for (const auto& [size, rows] : chosen) {
            const auto [prg, chr] = size;
            // An iNES header counts PRG in 16 KiB and CHR in 8 KiB units.
            if (prg % (16 * KiB) != 0 || chr % (8 * KiB) != 0) {
                t.add({board.board, std::to_string(prg / KiB), std::to_string(chr / KiB),
                       std::to_string(rows), "no iNES image has this size", "-"});
                continue;
            }
            // A size that does not divide the chip cannot show at every
            // address: the job must refuse it before erasing.
            const bool refused = board.prgReach % prg != 0 || (chr && board.chrReach % chr != 0);
            const std::string image = work.file("image.nes");
            const ImageFile written =
                writeTestImage(image, int(board.mapper), prg, chr, 41 + uint32_t(tried));
            const std::string chips = work.file("chips.nes");
            std::filesystem::remove(chips);
            bool ok = false;
            bool held = false;
            {
                DeviceMount sim(simPath, {"--board", board.board, "--erase-seconds", "0",
                                          "--save-flash", chips});
                if (!sim.ok()) {
                    std::fprintf(stderr, "measure-robust flashsizes: mount: %s\n",
                                 sim.error().c_str());
                    return 1;
                }
                job.settings.kind = kJobFlash;
                job.settings.mmcType = int(board.mapper);
                job.settings.fileName = QString::fromStdString(image);
                job.settings.scriptFile = QString::fromStdString(
                    args.binDir + "/mapper/" + std::to_string(board.mapper) + ".nut");
                // The worker keeps to the reader found before the job, as a prepared job does.
                const JobReport report = findDeviceAndRunJob(job);
                ok = refused ? report.outcome == 0 && !report.log.contains("Start erase PRG...")
                             : report.outcome == 1 && report.endsWithOutcome();
                if (!ok)
                    std::fprintf(stderr, "%s %u+%u: %s\n", board.board, prg / KiB, chr / KiB,
                                 qPrintable(report.joinedLog()));
                sim.stop();
            }
            const std::vector<uint8_t> saved = fileBytes(chips);
            if (refused) {
                held = saved.size() > 16 && std::all_of(saved.begin() + 16, saved.end(),
                                                        [](uint8_t b) { return b == 0xFF; });
            } else if (saved.size() > 16) {
                const size_t chipPrg = size_t(saved[4]) * 16 * KiB;
                held =
                    repeated(saved, 16, board.prgReach, written.bytes, 16, prg) &&
                    (chr == 0 || repeated(saved, 16 + chipPrg,
                                          std::min<uint32_t>(board.chrReach,
                                                             uint32_t(saved.size() - 16 - chipPrg)),
                                          written.bytes, 16 + prg, chr));
            }
            ++tried;
            if (!ok || !held) ++bad;
            const char* outcome = refused ? (ok ? "refused before erasing" : "**not refused**")
                                          : (ok ? ">Success!" : "**failed**");
            t.add({board.board, std::to_string(prg / KiB), std::to_string(chr / KiB),
                   std::to_string(rows), outcome,
                   held ? (refused ? "still blank" : "yes") : "**no**"});
        }
    }
    std::printf("## Flash sizes\n\n");
    std::printf("Every PRG/CHR size pair of the catalogue's rows for the mapper of each "
                "rewritable board (mapper 0 for flash-nrom, 4 for flash-mmc3) that fits the "
                "board's chips%s, flashed onto a blank board: the job reads PRG and CHR back "
                "itself, and the chips the virtual device saves at its stop must hold the image "
                "repeated across all the board reaches (32 + 8 KiB, 512 + 256 KiB). Sizes tried: "
                "%d; runs that broke a rule: %d.\n\n%s\n",
                args.quick ? " (--short: three of each board)" : "", tried, bad,
                t.markdown().c_str());
    std::fprintf(stderr, "RESULT flashsizes tried=%d bad=%d\n", tried, bad);
    return bad ? 1 : 0;
}

} // namespace measure
