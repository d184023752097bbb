// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// Where the operations of the main tab write their report: the window's log
// view, or the command-line tool's standard output.
class JobLog {
  public:
    virtual ~JobLog() = default;
    // One log entry; a "\n" inside starts a new line.
    virtual void line(const QString& text) = 0;
    // The rule that closes every finished operation.
    virtual void separator() = 0;
};

// The select operations of the settings panel, by value: a value missing from
// its list changes nothing.
class SettingsSelector {
  public:
    virtual ~SettingsSelector() = default;
    virtual void selectMmcType(int mapper) = 0;
    virtual void selectPrgSize(int bytes) = 0;
    virtual void selectChrSize(int bytes) = 0;
    virtual void selectMirType(int code) = 0;
    virtual void selectRamSize(int bytes) = 0;
    virtual void setPrgCrc(uint32_t crc) = 0;
    // The cartridge Info identified (its last-bank key and its row's
    // checksums), or none with all 0.
    virtual void setIdentity(uint32_t key, uint32_t prgCrc, uint32_t chrCrc) {
        (void)key;
        (void)chrCrc;
        setPrgCrc(prgCrc);
    }
};
