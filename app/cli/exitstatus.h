// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exit statuses of the tool.
enum ExitStatus : int {
    kExitSuccess = 0,
    kExitFailure = 1, // ">Operation failure." or a refusal before the job
    kExitUsage = 2,
    kExitUnverified = 3, // --strict: the dump was written but not verified
    // A job stopped by a signal: 128 and the signal's number, as the shell
    // reports a process that the signal ended (129 SIGHUP, 130 SIGINT, 143 SIGTERM).
    kExitSignalBase = 128,
};
