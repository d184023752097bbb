// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/session.h"

#include "sim/chips/norflash.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>

namespace zsim {

namespace {
// Builds a session from the parsed options and stores its results when it ends. startSession picks
// a board, from --board or from the image's mapper, configures it, loads its save RAM and hands it
// to a Device. finishSession later fetches the board back from the Device and writes the save RAM
// and flash files that were asked for. Failures travel as text: an error string is filled in, and
// the caller sees a missing session or a false result.
std::string boardNames() {
    std::string s;
    for (const BoardInfo& b : boardTable())
        s += (s.empty() ? "" : ", ") + std::string(b.name);
    return s;
}

// An image without PRG data is a blank board, and the sizes are then left out. A PRG of 32768
// bytes is shown as 32 KiB.
std::string describe(const BoardInfo& info, const Board& board) {
    const CartImage& img = board.image();
    std::string s = std::string("board ") + info.name;
    if (img.prg.empty()) return s + " (blank)";
    s += ", PRG " + std::to_string(img.prg.size() / 1024) + " KiB, ";
    s += board.chrIsRam() ? std::string("CHR RAM")
                          : "CHR " + std::to_string(board.image().chr.size() / 1024) + " KiB";
    if (!board.saveRam().empty()) s += board.battery() ? ", battery RAM" : ", RAM";
    return s;
}
} // namespace

bool loadSaveRam(Board& board, const std::string& path, std::string& error) {
    struct stat st {};
    // A missing file is the one failure accepted here, and the RAM stays as the board set it up.
    // Other stat errors go on to the read below.
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return true; // created at exit
    std::vector<uint8_t> data;
    // Far above any board's save RAM: a larger file is refused as too large.
    constexpr size_t kSaveFileLimit = size_t{1} << 20;
    if (!readWholeFile(path, data, error, kSaveFileLimit + 1)) return false;
    if (!board.takesSaveRamSize(data.size())) {
        // Refusing keeps the file: the exit would otherwise overwrite it.
        error = path + ": " + std::to_string(data.size()) + " bytes, the board's save RAM has " +
                std::to_string(board.saveRam().size());
        return false;
    }
    // Reached after the size was accepted, so a refused file leaves the board's RAM unchanged.
    board.saveRam() = data;
    return true;
}

bool storeSaveRam(const Board& board, const std::string& path, std::string& error) {
    return writeFileAtomic(path, board.saveRam(), error);
}

bool saveFlashImage(const Board& board, const std::string& path, std::string& error) {
    CartImage img;
    if (!board.flashImage(img)) {
        error = "the board has no flash chips";
        return false;
    }
    return writeFileAtomic(path, encodeNes(img), error);
}

// Each early return leaves r.session empty with the reason in r.error, and whatever was built so
// far is released by its unique_ptr.
SessionResult startSession(const ServerOptions& o) {
    SessionResult r;
    auto s = std::make_unique<Session>();
    if (!o.log.empty()) {
        s->log = EventLog::open(o.log, r.error);
        if (!s->log) return r;
    }
    std::unique_ptr<Board> board;
    if (o.empty) {
        if (!o.sav.empty() || !o.saveFlash.empty() || !o.board.empty()) {
            r.error = "--empty means no cartridge: --board, --sav and --save-flash need one";
            return r;
        }
        s->description = "no cartridge";
    } else {
        // Without --cart this image stays empty, which is how createBoard is asked for a blank
        // board.
        CartImage img;
        if (!o.cart.empty()) {
            ImageResult loaded = loadNes(o.cart);
            if (!loaded.ok) {
                r.error = loaded.message;
                return r;
            }
            img = std::move(loaded.image);
        }
        const BoardInfo* info = nullptr;
        if (!o.board.empty()) {
            info = findBoard(o.board);
            if (!info) {
                r.error = "unknown board " + o.board + " (boards: " + boardNames() + ")";
                return r;
            }
        } else if (!o.cart.empty()) {
            info = boardForMapper(img.mapper);
            if (!info) {
                r.error = "no board for mapper " + std::to_string(img.mapper) +
                          "; --board NAME picks one (boards: " + boardNames() + ")";
                return r;
            }
        }
        // A null info is possible here only when neither --board nor --cart was given, since the
        // branches above return when a lookup fails. The second half refuses a named board that
        // cannot start blank.
        if (!info || (o.cart.empty() && !info->rewritable)) {
            r.error = "no cartridge image: give --cart FILE.nes, --empty, or a rewritable board "
                      "(--board flash-nrom, --board flash-mmc3)";
            return r;
        }
        // A blank image has no header to take a mapper from, so it gets the first number in the
        // board's list, or 0 when the board is chosen by name alone.
        if (o.cart.empty()) img.mapper = info->mappers.empty() ? 0 : info->mappers[0];
        BoardResult made = createBoard(*info, img);
        if (!made.board) {
            r.error = made.message;
            return r;
        }
        board = std::move(made.board);
        board->setBusConflicts(o.busConflicts);
        // The option is a fractional number of seconds, so 0.5 has to be converted to the clock's
        // whole ticks.
        const auto erase = std::chrono::duration_cast<NorFlash::Clock::duration>(
            std::chrono::duration<double>(o.eraseSeconds));
        // A board without flash returns null for its chips and is passed over.
        for (NorFlash* chip : {board->prgFlash(), board->chrFlash()})
            if (chip) chip->setChipEraseTime(erase);
        if (!o.flashChip.empty() &&
            !board->setFlashChip(*findNorFlashVariant(o.flashChip.c_str()))) {
            r.error = std::string("board ") + info->name + " has no flash for --flash-chip";
            return r;
        }
        if (!o.sav.empty()) {
            if (board->saveRam().empty()) {
                r.error = std::string("board ") + info->name + " has no save RAM for --sav";
                return r;
            }
            if (!loadSaveRam(*board, o.sav, r.error)) return r;
        }
        // Tested at the start so that the user doesn't learn only at exit, after a whole session,
        // that there is nothing to save.
        if (!o.saveFlash.empty() && !board->prgFlash()) {
            r.error = std::string("board ") + info->name + " has no flash for --save-flash";
            return r;
        }
        s->board = info;
        // Has to come before the board is moved into the Device below, after which this pointer is
        // null.
        s->description = describe(*info, *board);
    }
    DeviceOptions d;
    d.unstable = o.unstable;
    d.failAfter = o.failAfter;
    d.vanishAfter = o.vanishAfter;
    d.identity = o.identity;
    d.seed = o.seed;
    d.faults = o.faults;
    // With --empty the board passed on is null. The log goes in as a plain pointer, null without
    // --log, while the Session keeps ownership.
    s->device = std::make_unique<Device>(std::move(board), d, s->log.get());
    if (o.link.active()) s->link = std::make_unique<UsbLink>(o.link);
    r.session = std::move(s);
    return r;
}

// One failure doesn't stop the rest: each requested file is still attempted, and the messages are
// joined with "; " so that none is lost.
bool finishSession(Session& s, const ServerOptions& o, std::string& error) {
    // Tests read the log to prove what was or was not written: a log with
    // lines missing must not end as a success.
    bool ok = true;
    if (s.log && s.log->failed()) {
        ok = false;
        error = "the log " + o.log + " could not be written (" + std::strerror(s.log->error()) +
                "): its lines are incomplete";
    }
    Board* board = s.device ? s.device->board() : nullptr;
    // Without a cartridge there is nothing to store, but a log failure found above still counts.
    if (!board) return ok;
    std::string e;
    if (!o.sav.empty() && !storeSaveRam(*board, o.sav, e)) {
        ok = false;
        error += (error.empty() ? "" : "; ") + e;
    }
    if (!o.saveFlash.empty() && !saveFlashImage(*board, o.saveFlash, e)) {
        ok = false;
        error += (error.empty() ? "" : "; ") + e;
    }
    return ok;
}

} // namespace zsim
