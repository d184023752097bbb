// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <csignal>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

// Turns POSIX signals into a Qt signal on the event loop: the handler only
// writes the signal number into a pipe, which a socket notifier reads. One
// watch at a time; the earlier handlers come back when it is destroyed.
// On Windows, Ctrl-C and Ctrl-Break arrive as SIGINT through the console's
// control handler (signalwatch_windows.cpp).
class SignalWatch : public QObject {
    Q_OBJECT
  public:
    explicit SignalWatch(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~SignalWatch() override;

#ifdef _WIN32
    bool ok() const {
        return installed;
    }
#else
    bool ok() const {
        return notifier != nullptr;
    }
#endif

    // The last signal that arrived, 0 before the first; each one also stops
    // the lock waits of the process (platform/files.h) at once.
    static int lastSignal();

  signals:
    void received(int signalNumber);

  private:
#ifdef _WIN32
    bool installed = false;
#else
    void drain();

    struct Saved {
        int number;
        struct sigaction action;
    };
    std::vector<Saved> saved;
    QSocketNotifier* notifier = nullptr;
#endif
};
