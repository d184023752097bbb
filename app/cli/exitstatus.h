#pragma once

// Exit statuses of the tool.
enum ExitStatus : int {
    kExitSuccess = 0,
    kExitFailure = 1, // ">Operation failure." or a refusal before the job
    kExitUsage = 2,
};
