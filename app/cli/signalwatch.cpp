// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/signalwatch.h"

#include "platform/files.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1};
std::atomic<int> lastNumber{0};

void onSignal(int number) {
    const int savedErrno = errno;
    // The event loop may be the one waiting (for a lock): the wait sees this
    // before the pipe is read.
    lastNumber.store(number);
    platform::stopWaits();
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds enough wake-ups; losing this one is harmless.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

SignalWatch::SignalWatch(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent) {
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalWatch::drain);
    for (int number : signalNumbers) {
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        Saved previous{number, {}};
        if (::sigaction(number, &action, &previous.action) == 0) saved.push_back(previous);
    }
}

int SignalWatch::lastSignal() {
    return lastNumber.load();
}

SignalWatch::~SignalWatch() {
    for (const Saved& previous : saved)
        ::sigaction(previous.number, &previous.action, nullptr);
    if (!notifier) return;
    delete notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void SignalWatch::drain() {
    unsigned char bytes[16];
    ssize_t count;
    while ((count = ::read(pipeEnds[0], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < count; ++i)
            emit received(bytes[i]);
}
