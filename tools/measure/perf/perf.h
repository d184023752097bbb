// SPDX-License-Identifier: GPL-3.0-or-later
// The performance harness: each subcommand measures one figure against the
// virtual device and prints its section of the performance document.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace measure {

struct PerfArgs {
    bool quick = false; // the short version: fewer runs and cases
    int runs = 0;       // 0: the subcommand's default
    std::string binDir; // where norvo-cli, measure-rawread and zuvuzu-sim are
    std::string cpus; // dump: "one" (all on CPU 0) or "two" (the device on CPU 1); empty: unpinned
};

// Each returns 0, or 1 when a result was wrong (a bad dump, a failed job).
int measureDumpThroughput(const PerfArgs& args);
int measureTransactions(const PerfArgs& args);
int measureEraseWait(const PerfArgs& args);
int measurePeakMemory(const PerfArgs& args);
int measureFlashRate(const PerfArgs& args);
int measureHostCpu(const PerfArgs& args);
int measureUsbModel(const PerfArgs& args);
int measureSearchCost(const PerfArgs& args);

// The command-line tool's arguments for a dump into `out` from `device`.
std::vector<std::string> cliDump(const PerfArgs& args, const std::string& out,
                                 const std::string& device, int mapper, int prgBytes, int chrBytes);

// The mappers that have a script in `binDir`/mapper.
std::set<int> scriptMappers(const std::string& binDir);

// Whether the output of the tool ends in its success line.
bool endsInSuccess(const std::vector<std::string>& lines);
bool saysFailure(const std::vector<std::string>& lines);

} // namespace measure
