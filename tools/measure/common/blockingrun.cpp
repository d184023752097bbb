// SPDX-License-Identifier: GPL-3.0-or-later
#include "blockingrun.h"

#include "device/device.h"
#include "jobs/famicomthread.h"

#include <QEventLoop>
#include <QTimer>

namespace measure {

int runJobBlocking(FamicomThread& job, int timeoutMs) {
    int outcome = -1;
    QEventLoop loop;
    QObject::connect(
        &job, &FamicomThread::error, &loop, [&outcome](int err) { outcome = err; },
        Qt::QueuedConnection);
    QObject::connect(&job, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(timeoutMs * NORVO_TEST_TIME_SCALE, &loop, &QEventLoop::quit);
    // As the preparation does: the worker keeps to the reader found here.
    findDevice();
    job.startJob();
    loop.exec();
    job.wait();
    return outcome;
}

} // namespace measure
