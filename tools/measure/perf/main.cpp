// SPDX-License-Identifier: GPL-3.0-or-later
#include "perf.h"

#include "common/process.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace measure {

// Runs one named performance measurement per invocation and returns its result as the exit status.
// main fills a PerfArgs from the options, then looks the first argument up in a table of function
// pointers and calls the match. The helpers in namespace measure build the dump command line and
// judge a run by its printed lines, as the peak memory measurement does.
constexpr int kKiB = 1024;

std::vector<std::string> cliDump(const PerfArgs& args, const std::string& out,
                                 const std::string& device, int mapper, int prgBytes,
                                 int chrBytes) {
    // Sizes go out in whole KiB by integer division: 2097152 bytes become "2048", and a remainder
    // would be lost.
    return {args.binDir + "/norvo-cli",
            "dump",
            out,
            "--mapper",
            std::to_string(mapper),
            "--prg",
            std::to_string(prgBytes / kKiB),
            "--chr",
            std::to_string(chrBytes / kKiB),
            "--device",
            device};
}

// A failure line anywhere wins, even after a success line; without either, as with empty output,
// the result is false.
bool endsInSuccess(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (l == ">Operation failure.") return false;
    for (const std::string& l : lines)
        if (l == ">Success!") return true;
    return false;
}

// Not the negation of endsInSuccess: output with neither line makes both return false.
bool saysFailure(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (l == ">Operation failure.") return true;
    return false;
}

} // namespace measure

namespace {

struct Subcommand {
    const char* name;
    int (*run)(const measure::PerfArgs&);
    const char* what;
};

// Both the usage text and the lookup in main walk this table, so a new row is enough to add a
// subcommand.
const Subcommand kSubcommands[] = {
    {"dump", measure::measureDumpThroughput, "dump throughput against a raw O_DIRECT reader"},
    {"transactions", measure::measureTransactions,
     "device transactions per dump against the board's least"},
    {"erase", measure::measureEraseWait, "CPU time during a flash erase wait"},
    {"memory", measure::measurePeakMemory, "peak memory of the largest dumps"},
    {"flash", measure::measureFlashRate, "flash payload efficiency and time per KiB"},
    {"hostcpu", measure::measureHostCpu, "host CPU per dump against the modelled USB time"},
    {"usb", measure::measureUsbModel, "whole jobs on the USB 1.1 full-speed model"},
    {"search", measure::measureSearchCost, "the catalogue search on the USB model"},
};

void usage() {
    std::fprintf(stderr, "usage: measure-perf SUBCOMMAND [--short] [--runs N] [--cpus one|two]\n");
    for (const Subcommand& s : kSubcommands)
        std::fprintf(stderr, "  %-13s %s\n", s.name, s.what);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        usage();
        return 2;
    }
    measure::PerfArgs args;
    args.binDir = measure::executableDir();
    // Starts at 2 because argv[1] is the subcommand, matched only after every option has parsed.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) {
            args.quick = true;
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            // The increment consumes the value, so the loop does not take it for an option.
            args.runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--cpus") == 0 && i + 1 < argc &&
                   (std::strcmp(argv[i + 1], "one") == 0 || std::strcmp(argv[i + 1], "two") == 0)) {
            args.cpus = argv[++i];
        } else {
            usage();
            return 2;
        }
    }
    for (const Subcommand& s : kSubcommands)
        if (std::strcmp(argv[1], s.name) == 0) return s.run(args);
    usage();
    return 2;
}
