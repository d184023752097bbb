// SPDX-License-Identifier: GPL-3.0-or-later
// The device's event log: one JSON object per line for every block, read and
// command-file write, flushed as it happens so it can be followed live.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace zsim {

class EventLog {
  public:
    // Opens (truncates) the file; null and a message when it cannot.
    static std::unique_ptr<EventLog> open(const std::string& path, std::string& error);
    explicit EventLog(FILE* out, bool owned = false);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // A line under construction: fields are added in order, then written.
    class Line {
      public:
        Line& num(const char* key, int64_t value);
        Line& str(const char* key, const char* value);
        Line& flag(const char* key, bool value);
        Line& nums(const char* key, const std::vector<int64_t>& values);
        void write();

      private:
        friend class EventLog;
        Line(EventLog& log, const char* type);
        EventLog& log_;
        std::string text_;
    };

    Line line(const char* type) { return Line(*this, type); }

    // Whether a line could not be written, and the first error.
    bool failed() const { return error_ != 0; }
    int error() const { return error_; }

  private:
    FILE* out_;
    bool owned_;
    int error_ = 0;
};

} // namespace zsim
