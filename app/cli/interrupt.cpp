// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/interrupt.h"

#include "jobs/famicomthread.h"

InterruptAction decideInterrupt(int operate, bool erasing, InterruptState& state) {
    if (state.aborting) return InterruptAction::ForceExit;
    // Nothing is programmed during an erase wait, so stopping there leaves no
    // half-written image.
    if (operate == kJobFlash && erasing) return InterruptAction::CancelErase;
    const bool writesCartridge = operate == kJobFlash || operate == kJobWriteRam;
    if (writesCartridge && !state.warned) {
        state.warned = true;
        return InterruptAction::Warn;
    }
    state.aborting = true;
    return InterruptAction::Abort;
}
