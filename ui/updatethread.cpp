// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/updatethread.h"

// Logs the notice, reports progress as 1 of 1, then emits kFirmwareNotUpdated as the outcome.
void UpdateThread::run() {
    emit log(tr("This version of Norvo Driver does not update the reader's firmware: nothing "
                "was changed on the reader."));
    emit set_progress(1, 1);
    emit error(kFirmwareNotUpdated);
}
