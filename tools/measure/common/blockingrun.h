// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a prepared job and waits for it in a blocking event loop, as the
// window and the command-line tool do. The tests' runner polls the event
// loop instead, which keeps a core busy and contends with the worker for
// Qt's event queue: fine for checking results, not for timing them.
#pragma once

class FamicomThread;

namespace measure {

// The outcome (error(int) value), or -1 when none arrived in time.
int runJobBlocking(FamicomThread& job, int timeoutMs = 120000);

} // namespace measure
