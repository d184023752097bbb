// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace platform {
struct LockWatch;
}

// The one line a lock wait gives before it waits for another program's lock,
// through the caller's log; nothing when no log listens.
class LockWaitNotice {
  public:
    LockWaitNotice(const std::function<void(const QString&)>& log, QString line);

    // What platform::lockExclusively calls once the lock is found held.
    platform::LockWatch watch();

  private:
    static void tell(void* context);

    const std::function<void(const QString&)>& log_;
    QString line_;
};
