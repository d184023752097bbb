// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files.h"

#include <QString>

#include <functional>
#include <utility>

// The one line a lock wait gives before it waits for another program's lock,
// through the caller's log; nothing when no log listens.
class LockWaitNotice {
  public:
    LockWaitNotice(const std::function<void(const QString&)>& log, QString line)
        : log_(log), line_(std::move(line)) {}

    platform::LockWatch watch() { return {&LockWaitNotice::tell, this}; }

  private:
    static void tell(void* context) {
        const auto* self = static_cast<const LockWaitNotice*>(context);
        if (self->log_) self->log_(self->line_);
    }

    const std::function<void(const QString&)>& log_;
    QString line_;
};
