// SPDX-License-Identifier: GPL-3.0-or-later
#include "badinput.h"
#include "robust.h"

#include "common/process.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace measure {

// Turns the command line into a RobustArgs and hands it to the measurement named by the first
// argument, whose return value becomes the exit code. That code is 0 when the rules held, 1 when
// one was broken and 2 for a usage error. badInput sums the results of its three parts rather than
// stopping at the first bad one, so each part prints its section.
int badInput(const RobustArgs& args) {
    int broken = badImagesAndSaves(args.binDir);
    broken += badScripts(args.binDir);
    broken += randomBlocks(args.binDir);
    std::fprintf(stderr, "RESULT badinput broken=%d\n", broken);
    return broken ? 1 : 0;
}

} // namespace measure

namespace {

void usage() {
    std::fprintf(stderr, "usage: measure-robust sweep --kind dump|flash|read-ram|write-ram "
                         "--mode fail|vanish [--every K]\n"
                         "       measure-robust shortwrite --kind dump|flash|read-ram|write-ram\n"
                         "       measure-robust soak [--jobs N] [--short]\n"
                         "       measure-robust badinput\n"
                         "       measure-robust interrupts --kind dump|flash|read-ram|write-ram "
                         "[--every K]\n"
                         "       measure-robust flashsizes [--short]\n");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        usage();
        return 2;
    }
    measure::RobustArgs args;
    args.binDir = measure::executableDir();
    for (int i = 2; i < argc; ++i) {
        // An option that needs a value but comes last falls through to the usage error: with
        // "sweep --kind", argc is 3 and i is 2, so nothing follows.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--short") == 0)
            args.quick = true;
        else if (std::strcmp(argv[i], "--kind") == 0 && hasValue)
            args.kind = argv[++i];
        else if (std::strcmp(argv[i], "--mode") == 0 && hasValue)
            args.mode = argv[++i];
        else if (std::strcmp(argv[i], "--every") == 0 && hasValue)
            args.every = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--jobs") == 0 && hasValue)
            args.jobs = std::atoi(argv[++i]);
        else {
            usage();
            return 2;
        }
    }
    if (std::strcmp(argv[1], "sweep") == 0) return measure::sweepFaults(args);
    if (std::strcmp(argv[1], "shortwrite") == 0) return measure::shortWrites(args);
    if (std::strcmp(argv[1], "soak") == 0) return measure::soak(args);
    if (std::strcmp(argv[1], "badinput") == 0) return measure::badInput(args);
    if (std::strcmp(argv[1], "interrupts") == 0) return measure::sweepInterrupts(args);
    if (std::strcmp(argv[1], "flashsizes") == 0) return measure::flashSizes(args);
    usage();
    return 2;
}
