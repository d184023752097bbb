// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory (max RSS) of the command-line tool for the largest dumps the
// virtual device can hold, and for a 2 MiB + 1 MiB job.
#include "perf.h"

#include "common/process.h"
#include "common/report.h"
#include "common/scratch.h"
#include "simmount.h"

#include <algorithm>
#include <cstdio>

namespace measure {

namespace {

constexpr int KiB = 1024;

struct MemoryCase {
    const char* what;
    int mapper;
    uint32_t cartPrg, cartChr; // what the board carries
    int jobPrg, jobChr;        // what the job asks for
};

// No board of the virtual device carries 2 MiB PRG and 1 MiB CHR at once;
// the last case asks an MMC3 board for that much, which reads its banks
// mirrored: the job's buffer and transfers are those of a real 3 MiB dump.
const MemoryCase kCases[] = {
    {"NROM, the smallest dump (baseline)", 0, 32 * KiB, 8 * KiB, 32 * KiB, 8 * KiB},
    {"MMC3 (txrom)", 4, 512 * KiB, 256 * KiB, 512 * KiB, 256 * KiB},
    {"UxROM, the largest PRG", 2, 2048 * KiB, 0, 2048 * KiB, 0},
    {"CNROM, the largest CHR", 3, 32 * KiB, 1024 * KiB, 32 * KiB, 1024 * KiB},
    {"MMC3 board, a 2 MiB + 1 MiB job (banks mirrored)", 4, 512 * KiB, 256 * KiB, 2048 * KiB,
     1024 * KiB},
};

} // namespace

int measurePeakMemory(const PerfArgs& args) {
    ScratchDir dir;
    int failures = 0;
    long baseline = 0, largest = 0;
    Table t({"dump", "job buffer", "max RSS", "above the baseline", "result"});
    for (const MemoryCase& c : kCases) {
        const ImageFile image =
            writeTestImage(dir.file("cart.nes"), c.mapper, c.cartPrg, c.cartChr, 9);
        SimMount sim({"--cart", image.path});
        if (!sim.ok()) {
            std::fprintf(stderr, "measure-perf memory: %s\n", sim.error().c_str());
            return 1;
        }
        const std::string out = dir.file("dump.nes");
        const ProgramRun run =
            runProgram(cliDump(args, out, sim.root(), c.mapper, c.jobPrg, c.jobChr));
        const std::vector<uint8_t> dump = fileBytes(out);
        bool ok = run.exitCode == 0 && endsInSuccess(run.lines) &&
                  dump.size() == size_t(16 + c.jobPrg + c.jobChr);
        const bool sameSizes = int(c.cartPrg) == c.jobPrg && int(c.cartChr) == c.jobChr;
        if (ok && sameSizes)
            ok = std::equal(dump.begin() + 16, dump.end(), image.bytes.begin() + 16);
        if (!ok) {
            std::fprintf(stderr, "measure-perf memory: %s: bad dump\n", c.what);
            ++failures;
        }
        if (baseline == 0) baseline = run.maxResidentKiB;
        largest = run.maxResidentKiB; // the last case is the largest job
        t.add({c.what,
               std::to_string(c.jobPrg / KiB) + " KiB + " + std::to_string(c.jobChr / KiB) + " KiB",
               fixed(run.maxResidentKiB / 1024.0, 1) + " MiB",
               fixed((run.maxResidentKiB - baseline) / 1024.0, 1) + " MiB",
               !ok         ? "**failed**"
               : sameSizes ? "bit-exact"
                           : "success"});
    }
    std::printf("## Peak memory\n\n");
    std::printf("Maximum resident set size of norvo-cli (from wait4) per dump.\n\n%s\n",
                t.markdown().c_str());
    std::fprintf(stderr, "RESULT memory largest_mib=%s baseline_mib=%s failures=%d\n",
                 fixed(largest / 1024.0, 1).c_str(), fixed(baseline / 1024.0, 1).c_str(), failures);
    return failures ? 1 : 0;
}

} // namespace measure
