// SPDX-License-Identifier: GPL-3.0-or-later
// The four job kinds as the robustness harness runs them in this process: the
// cartridge the virtual device carries for each, the job record, and what a
// good run of it must produce.
#pragma once

#include "common/scratch.h"
#include "jobrunner.h"

#include <string>
#include <vector>

class FamicomThread;

namespace measure {

enum class Kind { Dump, Flash, ReadRam, WriteRam };

const char* kindName(Kind kind);
bool kindFromName(const std::string& name, Kind* kind);

class KindFixture {
  public:
    KindFixture(Kind kind, const std::string& binDir);

    Kind kind() const { return kind_; }
    // The virtual device's options for this kind's cartridge.
    std::vector<std::string> mountOptions();
    // Fills the job record as the job preparation would; `file` is the output
    // of a dump or save read, the input of a flash or save write.
    void prepare(FamicomThread& job, const std::string& file) const;
    // The file a job of this kind reads or writes.
    std::string jobFile() const;
    // Whether a successful report and its file are right.
    bool goodResult(const JobReport& report, std::string* why) const;
    // After the device has stopped (and saved its battery RAM and flash
    // chips): whether a flash or save write put exactly its data there.
    bool deviceHoldsResult(std::string* why) const;
    // Whether the job writes a file (dump, save read) rather than reading one.
    bool writesFile() const { return kind_ == Kind::Dump || kind_ == Kind::ReadRam; }
    // The save RAM every mount starts with: what a save write's backup holds.
    const std::vector<uint8_t>& battery() const { return battery_; }

  private:
    Kind kind_;
    std::string binDir_;
    ScratchDir dir_;
    ImageFile cart_;
    std::vector<uint8_t> battery_; // the save RAM the cartridge starts with
    std::vector<uint8_t> save_;    // the file a save write sends
};

// True for the lines of a job that goes well: stage lines, checksums and the
// catalogue's verdict. Every other line reports a failure.
bool isProgressLine(const QString& line);
// The first failure line of a report, or empty.
QString firstFailureLine(const JobReport& report);

// The save backups in the data folder (XDG_DATA_HOME, which the harness
// points at a scratch folder): their contents, oldest name first. Removed
// by clearBackups.
std::vector<std::vector<uint8_t>> saveBackups();
void clearBackups();
// Points the data folder at `dir` for the rest of the process.
void useDataFolder(const std::string& dir);
// Whether the backup rule holds for a save write's report: a write that began
// has exactly one backup, holding `battery`.
bool backupKept(const JobReport& report, const std::vector<uint8_t>& battery);

} // namespace measure
