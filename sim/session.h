// SPDX-License-Identifier: GPL-3.0-or-later
// Putting the device together from the command line (cartridge image, board,
// save file, log) and taking it apart again at exit, FUSE aside.
#pragma once

#include "sim/device.h"
#include "sim/eventlog.h"
#include "sim/options.h"
#include "sim/registry.h"
#include "sim/usblink.h"

#include <memory>
#include <string>

namespace zsim {

struct Session {
    std::unique_ptr<EventLog> log; // declared first: the device logs into it until the end
    std::unique_ptr<Device> device;
    std::unique_ptr<UsbLink> link;    // null without --latency-us and --kbps: no waiting
    const BoardInfo* board = nullptr; // null with --empty
    std::string description;          // one line for the terminal
};

struct SessionResult {
    std::unique_ptr<Session> session;
    std::string error;
};

SessionResult startSession(const ServerOptions& options);
// Persists the save RAM (--sav) and the flash contents (--save-flash).
bool finishSession(Session& session, const ServerOptions& options, std::string& error);

// The pieces, also for tests and other programs.
bool loadSaveRam(Board& board, const std::string& path, std::string& error);
bool storeSaveRam(const Board& board, const std::string& path, std::string& error);
bool saveFlashImage(const Board& board, const std::string& path, std::string& error);

} // namespace zsim
