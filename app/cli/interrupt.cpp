// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/interrupt.h"

namespace {

// The jobs that wait for a flash erase: a stage of theirs names the wait.
bool waitsForErase(const JobKindRow& job) {
    for (int p = 0; p < job.passCount; ++p)
        for (int s = 0; s < job.passes[p].stageCount; ++s)
            if (job.passes[p].stages[s].wait != EraseWait::None) return true;
    return false;
}

} // namespace

InterruptAction decideInterrupt(const JobKindRow& job, bool erasing, bool writing,
                                InterruptState& state) {
    if (state.aborting) return InterruptAction::ForceExit;
    // Nothing is programmed during an erase wait, so stopping there leaves no
    // half-written image.
    if (erasing && waitsForErase(job)) return InterruptAction::CancelErase;
    if (writing || state.finishing) {
        if (!state.finishing) {
            state.finishing = true;
            return InterruptAction::FinishWrite;
        }
        state.aborting = true;
        return InterruptAction::AbortWrite;
    }
    state.aborting = true;
    return InterruptAction::Abort;
}
