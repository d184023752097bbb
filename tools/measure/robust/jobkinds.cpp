// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobkinds.h"

#include "common/report.h"
#include "device/device.h"
#include "jobs/famicomthread.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>

namespace measure {

namespace {

constexpr int KiB = 1024;
constexpr int kMapper = 4;
constexpr uint32_t kPrgBytes = 128 * KiB;
constexpr uint32_t kChrBytes = 128 * KiB;
constexpr uint32_t kFlashPrg = 32 * KiB;
constexpr uint32_t kFlashChr = 8 * KiB;
constexpr int kRamBytes = 8 * KiB;

// isProgressLine compares these whole, so an entry must match the job's line to the last
// character, dots included. A stage line that is absent here would be taken by firstFailureLine
// for the failure.
const char* const kProgressLines[] = {
    "Start dump PRG...",        "Dump PRG finish.",        "Start dump CHR...",
    "Dump CHR finish.",         "Start erase PRG...",      "Erase PRG finish.",
    "Start erase CHR...",       "Erase CHR finish.",       "Start flash PRG...",
    "Flash PRG finish.",        "Start flash CHR...",      "Flash CHR finish.",
    "Start read SRAM...",       "SRAM read finish.",       "Start write SRAM...",
    "SRAM write finish.",       "Start verify PRG...",     "Verify PRG finish.",
    "Start verify CHR...",      "Verify CHR finish.",      "Start backup SRAM...",
    "SRAM backup finish.",      "Start verify SRAM...",    "SRAM verify finish.",
    "Start second read PRG...", "Second read PRG finish.", "Start second read CHR...",
    "Second read CHR finish.",
};

} // namespace

// These names are also the words kindFromName accepts, so changing one changes what the caller has
// to pass. The return after the switch serves only a value outside the enumerators.
const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Dump:
        return "dump";
    case Kind::Flash:
        return "flash";
    case Kind::ReadRam:
        return "read-ram";
    case Kind::WriteRam:
        return "write-ram";
    }
    return "";
}

// Writes *kind only on a match; an unknown or empty name leaves it as it was, so the caller must
// test the result before using it. A new kind has to be added to this list by hand.
bool kindFromName(const std::string& name, Kind* kind) {
    for (Kind k : {Kind::Dump, Kind::Flash, Kind::ReadRam, Kind::WriteRam})
        if (name == kindName(k)) {
            *kind = k;
            return true;
        }
    return false;
}

KindFixture::KindFixture(Kind kind, const std::string& binDir) : kind_(kind), binDir_(binDir) {
    // The job's own file lives alone in a folder, so that anything a job
    // leaves behind there shows.
    std::filesystem::create_directory(dir_.file("job"));
    // The flash image is the job's own input and so goes into job/, while the cartridge of the
    // other kinds stays outside it and cannot be mistaken for something a job left.
    if (kind == Kind::Flash) {
        cart_ = writeTestImage(dir_.file("job/flash.nes"), 0, kFlashPrg, kFlashChr, 17);
    } else {
        cart_ = writeTestImage(dir_.file("cart.nes"), kMapper, kPrgBytes, kChrBytes, 13, true);
    }
    // The two contents must differ: if the battery already held the save file's bytes,
    // deviceHoldsResult would pass a save write that sent nothing.
    battery_ = noise(kRamBytes, 29);
    save_ = noise(kRamBytes, 31);
    writeFile(dir_.file("job/save.sav"), save_);
}

// Resets files as well as returning options, so call it afresh before each mount. It wipes what
// the last run left, which means deviceHoldsResult has to run before the next call.
std::vector<std::string> KindFixture::mountOptions() {
    if (kind_ == Kind::Flash) {
        // Without this, a device that saved nothing would leave the previous run's chips to be
        // checked.
        std::filesystem::remove(dir_.file("chips.nes"));
        return {"--board", "flash-nrom",   "--erase-seconds",
                "0",       "--save-flash", dir_.file("chips.nes")};
    }
    // Every mount starts from the same battery contents: the device writes
    // its RAM back into this file when it stops.
    writeFile(dir_.file("battery.sav"), battery_);
    return {"--cart", cart_.path, "--sav", dir_.file("battery.sav")};
}

// goodResult reads this path and not the one given to prepare, so a job has to be prepared with
// this same path for its result to be judged.
std::string KindFixture::jobFile() const {
    switch (kind_) {
    case Kind::Dump:
        return dir_.file("job/dump.nes");
    case Kind::Flash:
        return cart_.path;
    case Kind::ReadRam:
        return dir_.file("job/read.sav");
    case Kind::WriteRam:
        return dir_.file("job/save.sav");
    }
    return {};
}

// Needs the device mounted already, since it looks for the reader first. The record belongs to the
// worker and outlasts a job, so a field not set here keeps its value from the job before.
void KindFixture::prepare(FamicomThread& job, const std::string& file) const {
    // As the preparation does: the worker keeps to the reader found here.
    findDevice();
    job.settings.fileName = QString::fromStdString(file);
    job.settings.mirType = 3;
    job.settings.lastBankCrc = 0;
    switch (kind_) {
    case Kind::Dump:
        job.settings.kind = kJobDump;
        job.settings.mmcType = kMapper;
        job.settings.prgSize = int(kPrgBytes);
        job.settings.chrSize = int(kChrBytes);
        job.settings.ramSize = 0;
        break;
    case Kind::Flash:
        job.settings.kind = kJobFlash;
        job.settings.mmcType = 0;
        job.settings.ramSize = 0;
        break;
    case Kind::ReadRam:
    case Kind::WriteRam:
        job.settings.kind = kind_ == Kind::ReadRam ? kJobReadRam : kJobWriteRam;
        job.settings.mmcType = kMapper;
        job.settings.ramSize = kRamBytes;
        break;
    }
    // Comes after the switch because the script is chosen by the mapper set there: 4 gives
    // mapper/4.nut, and a flash, with 0, gives mapper/0.nut.
    job.settings.scriptFile = QString::fromStdString(binDir_ + "/mapper/" +
                                                     std::to_string(job.settings.mmcType) + ".nut");
}

// Judges the report and the file on this side only; what reached the device is for
// deviceHoldsResult. *why is written only on failure.
bool KindFixture::goodResult(const JobReport& report, std::string* why) const {
    if (report.outcome != 1 || !report.endsWithOutcome()) {
        *why = "job failed: " + report.joinedLog().toStdString();
        return false;
    }
    const std::vector<uint8_t> out = fileBytes(jobFile());
    switch (kind_) {
    case Kind::Dump:
        // The sizes are compared first because std::equal takes its length from the dump alone and
        // would run past a shorter image. The 16 header bytes are left out of the comparison.
        if (out.size() != cart_.bytes.size() ||
            !std::equal(out.begin() + 16, out.end(), cart_.bytes.begin() + 16)) {
            *why = "dump differs from the cartridge";
            return false;
        }
        break;
    case Kind::ReadRam:
        if (out != battery_) {
            *why = "save read differs from the battery RAM";
            return false;
        }
        break;
    case Kind::Flash:
    case Kind::WriteRam:
        // These kinds only read their file, so it must still equal what the constructor wrote.
        if (out != (kind_ == Kind::Flash ? cart_.bytes : save_)) {
            *why = "the job changed its input file";
            return false;
        }
        break;
    }
    return true;
}

// Call it once the device has stopped, as both files are written then. A dump or save read puts
// nothing on the device, so those kinds return true unchecked.
bool KindFixture::deviceHoldsResult(std::string* why) const {
    if (kind_ == Kind::WriteRam) {
        if (fileBytes(dir_.file("battery.sav")) != save_) {
            *why = "the save RAM does not hold the save file";
            return false;
        }
    } else if (kind_ == Kind::Flash) {
        const std::vector<uint8_t> chips = fileBytes(dir_.file("chips.nes"));
        // The header must be there before its byte 4 can be read.
        if (chips.size() < 16) {
            *why = "no flash contents saved";
            return false;
        }
        // Byte 4 counts PRG in 16 KiB units. With 32 there, chipPrg is 524288, the image's PRG is
        // expected at 16 + 491520 = 491536 and its CHR at 16 + 524288 = 524304.
        const size_t chipPrg = size_t(chips[4]) * 16384;
        // A 32 KiB image sits at the top of the PRG chip, where the CPU sees it.
        const auto prgAt = chips.begin() + 16 + long(chipPrg - kFlashPrg);
        const auto chrAt = chips.begin() + 16 + long(chipPrg);
        const auto imagePrg = cart_.bytes.begin() + 16;
        const auto imageChr = imagePrg + kFlashPrg;
        // The size test stands first so that neither comparison reads past the end of a file cut
        // short.
        if (chips.size() < 16 + chipPrg + kFlashChr || !std::equal(imagePrg, imageChr, prgAt) ||
            !std::equal(imageChr, imageChr + kFlashChr, chrAt)) {
            *why = "the flash chips do not hold the image";
            return false;
        }
    }
    return true;
}

// Fixed lines must match whole, while those that carry a value or a path are known by their
// beginning.
bool isProgressLine(const QString& line) {
    for (const char* p : kProgressLines)
        if (line == QLatin1String(p)) return true;
    return line.startsWith("PRG CRC: 0x") || line.startsWith("CHR CRC: 0x") ||
           line.startsWith("Verified: ") || line.startsWith("Warning: only the ") ||
           line == "This dump is not in the built-in catalogue." ||
           line.startsWith("The cartridge's save RAM was backed up to ");
}

QString firstFailureLine(const JobReport& report) {
    // An entry's later lines are its hint (a path, what to do): the tables
    // group runs by the failure itself.
    // The script engine's reports start with an empty line.
    for (const QString& entry : report.log) {
        // The whole entry is tested, not its first line, so a known line with text added below it
        // passes only if it is one of those matched by prefix.
        if (isProgressLine(entry)) continue;
        // An entry "\nerror\nhint" gives "error". One with nothing but blank lines gives nothing,
        // and the search goes on to the next entry.
        for (const QString& line : entry.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) return line;
    }
    return {};
}

namespace {
// Asked of Qt at each call and not cached, so the folder follows XDG_DATA_HOME as useDataFolder
// last set it.
QString backupFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/backups";
}
} // namespace

// A folder that does not exist lists no files, so the result after clearBackups is simply empty.
std::vector<std::vector<uint8_t>> saveBackups() {
    std::vector<std::vector<uint8_t>> out;
    const QDir folder(backupFolder());
    for (const QString& name : folder.entryList({"*.sav"}, QDir::Files, QDir::Name))
        out.push_back(fileBytes(folder.filePath(name).toStdString()));
    return out;
}

// Deletes the whole folder with all it holds. Call useDataFolder first, or this removes the real
// backups of the user who runs the harness.
void clearBackups() {
    QDir(backupFolder()).removeRecursively();
}

void useDataFolder(const std::string& dir) {
    // The processes of a run side by side each keep their own.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir));
}

// Counts every backup in the folder, so clearBackups must come before the run being judged.
bool backupKept(const JobReport& report, const std::vector<uint8_t>& battery) {
    const std::vector<std::vector<uint8_t>> backups = saveBackups();
    // A job can end after making its backup but before the write begins, so none and one are both
    // right here; two would be left over or made twice.
    if (!report.log.contains("Start write SRAM...")) return backups.size() <= 1;
    return backups.size() == 1 && backups.front() == battery;
}

} // namespace measure
