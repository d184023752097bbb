// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

struct JobRecord;

// The guard of the save around the search's last phase, the boards whose
// registers sit at $6000-$7FFF: their scripts write there, where other boards
// keep their battery RAM.
//
// Before the first such trial the save area is read in the power-on view and,
// unless it is open bus, kept and written to the backups folder. During the
// trials every write into the area is read before and after it goes out, and
// a byte it changed is written back at once: a register reads the same either
// side of its write, a RAM byte does not. A script may switch the RAM on
// first (the MMC3 multicarts do), so this holds where the power-on view shows
// no RAM. After the search, with the board at its power-on view, the area is
// read again and, where it differs from the first reading, written back and
// read once more.
class SaveAreaGuard {
  public:
    explicit SaveAreaGuard(JobRecord& job) : job(job) {}
    ~SaveAreaGuard();
    SaveAreaGuard(const SaveAreaGuard&) = delete;
    SaveAreaGuard& operator=(const SaveAreaGuard&) = delete;

    // Reads and keeps the save area and takes over the trials' writes there;
    // false when it cannot be read or its backup cannot be written (the
    // save-area trials must then not run), with the reason in `failure`.
    bool keep(QString* failure);
    // With the board back at its power-on view (`atPowerOnView`), compares
    // the save area with the first reading and writes it back where it
    // differs. Returns the outcome's log line; releases the trials' writes.
    QString settle(bool atPowerOnView);

  private:
    bool readArea(std::vector<uint8_t>& into) const;
    bool writeBack(const std::vector<uint8_t>& bytes) const;
    bool sendPairs(const int32_t* addresses, const int32_t* values, uint32_t pairs);
    bool sendSaveAreaRun(const int32_t* addresses, const int32_t* values, uint32_t pairs);
    void release();
    QString stillDiffers() const;

    JobRecord& job;
    bool armed = false;
    std::vector<uint8_t> powerOn; // the first reading, in the power-on view
    bool powerOnOpenBus = true;
    bool lostSave = false; // a byte written back did not read back
    QString backupPath;
};

// True when every byte of a read of $6000-$7FFF is what the bus shows with
// nothing driving it: 0xFF, or the high byte of its own address.
bool looksLikeOpenBus(const std::vector<uint8_t>& area);
