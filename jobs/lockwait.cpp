// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/lockwait.h"

#include "platform/files.h"

#include <utility>

// Pairs a caller's log function with a prepared line as the callback and context a lock wait
// takes; function and object must both outlive the wait.
LockWaitNotice::LockWaitNotice(const std::function<void(const QString&)>& log, QString line)
    : log_(log), line_(std::move(line)) {}

platform::LockWatch LockWaitNotice::watch() {
    return {&LockWaitNotice::tell, this};
}

void LockWaitNotice::tell(void* context) {
    const auto* self = static_cast<const LockWaitNotice*>(context);
    if (self->log_) self->log_(self->line_);
}
