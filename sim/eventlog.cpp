// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/eventlog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zsim {

namespace {
void appendString(std::string& out, const char* s) {
    out += '"';
    for (; *s; ++s) {
        const auto c = static_cast<unsigned char>(*s);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}
} // namespace

std::unique_ptr<EventLog> EventLog::open(const std::string& path, std::string& error) {
    // O_NONBLOCK: a FIFO with no reader is refused rather than waited on.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    const int flags = fd < 0 ? -1 : ::fcntl(fd, F_GETFL);
    FILE* f =
        flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ? nullptr : ::fdopen(fd, "w");
    if (!f) {
        error = path + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    return std::make_unique<EventLog>(f, true);
}

EventLog::EventLog(FILE* out, bool owned) : out_(out), owned_(owned) {}

EventLog::~EventLog() {
    if (owned_) std::fclose(out_);
}

EventLog::Line::Line(EventLog& log, const char* type) : log_(log) {
    text_ = "{\"t\":";
    appendString(text_, type);
}

EventLog::Line& EventLog::Line::num(const char* key, int64_t value) {
    text_ += ",\"";
    text_ += key;
    text_ += "\":";
    text_ += std::to_string(value);
    return *this;
}

EventLog::Line& EventLog::Line::str(const char* key, const char* value) {
    text_ += ",\"";
    text_ += key;
    text_ += "\":";
    appendString(text_, value);
    return *this;
}

EventLog::Line& EventLog::Line::flag(const char* key, bool value) {
    text_ += ",\"";
    text_ += key;
    text_ += value ? "\":true" : "\":false";
    return *this;
}

EventLog::Line& EventLog::Line::nums(const char* key, const std::vector<int64_t>& values) {
    text_ += ",\"";
    text_ += key;
    text_ += "\":[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text_ += ',';
        text_ += std::to_string(values[i]);
    }
    text_ += ']';
    return *this;
}

void EventLog::Line::write() {
    text_ += "}\n";
    errno = 0;
    const bool written = std::fputs(text_.c_str(), log_.out_) >= 0;
    if ((std::fflush(log_.out_) != 0 || !written) && log_.error_ == 0)
        log_.error_ = errno != 0 ? errno : EIO;
}

} // namespace zsim
