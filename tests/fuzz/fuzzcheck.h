// SPDX-License-Identifier: GPL-3.0-or-later
// The check every fuzz target shares, without the host: the target of the
// virtual device's command executor links the device core alone.
#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the process with a message when a rule is broken: libFuzzer keeps the
// input and the regression run fails.
#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "fuzz check failed: %s (%s)\n", what, #condition);                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
