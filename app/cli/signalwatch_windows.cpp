// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the console calls its control handler on a thread of its own for
// Ctrl-C and Ctrl-Break; the handler posts the matching signal number to the
// event loop. A closing console window ends the process once the handler
// returns, whatever it answers, so that event keeps its default.
#include "app/cli/signalwatch.h"

#include "platform/files.h"

#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <windows.h>

namespace {

std::mutex watchLock;
SignalWatch* watching = nullptr;
std::vector<int> watchedNumbers;
std::atomic<int> lastNumber{0};

BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    const std::lock_guard<std::mutex> hold(watchLock);
    if (!watching ||
        std::find(watchedNumbers.begin(), watchedNumbers.end(), SIGINT) == watchedNumbers.end())
        return FALSE;
    SignalWatch* watch = watching;
    lastNumber.store(SIGINT);
    platform::stopWaits();
    QMetaObject::invokeMethod(
        watch, [watch] { emit watch->received(SIGINT); }, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

SignalWatch::SignalWatch(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent) {
    const std::lock_guard<std::mutex> hold(watchLock);
    if (watching || !SetConsoleCtrlHandler(onConsoleEvent, TRUE)) return;
    watching = this;
    watchedNumbers.assign(signalNumbers.begin(), signalNumbers.end());
    installed = true;
}

int SignalWatch::lastSignal() {
    return lastNumber.load();
}

SignalWatch::~SignalWatch() {
    if (!installed) return;
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    // A handler still running has posted its event already; Qt drops it with
    // this object.
    const std::lock_guard<std::mutex> hold(watchLock);
    watching = nullptr;
    watchedNumbers.clear();
}
