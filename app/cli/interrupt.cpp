// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/interrupt.h"

#include "jobs/famicomthread.h"

InterruptAction decideInterrupt(int operate, bool erasing, bool writing, InterruptState& state) {
    if (state.aborting) return InterruptAction::ForceExit;
    // Nothing is programmed during an erase wait, so stopping there leaves no
    // half-written image.
    if (operate == kJobFlash && erasing) return InterruptAction::CancelErase;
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
