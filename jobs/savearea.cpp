// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/savearea.h"

#include "device/device.h"
#include "records/jobrecord.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// Protects the save area while trial scripts write to it. keep() reads the area, has it backed up
// unless it looks like open bus, and installs a hook that takes the trials' address and value
// pairs. The hook splits them into runs inside and outside the area and undoes the changes inside.
// settle() then removes the hook and compares the area with the first reading, so it belongs after
// the last trial.
constexpr uint32_t kSaveAreaStart = 0x6000;
constexpr uint32_t kSaveAreaBytes = 0x2000; // $6000-$7FFF
constexpr uint8_t kPulledUp = 0xFF;
constexpr int kHighByteShift = 8;

QString text(const char* source) {
    return QCoreApplication::translate("MainTab", source);
}
} // namespace

bool looksLikeOpenBus(const std::vector<uint8_t>& area) {
    if (std::all_of(area.begin(), area.end(), [](uint8_t b) { return b == kPulledUp; }))
        return true;
    // Index 0x1234 stands for address $7234, so the byte expected there is 0x72. One byte that
    // differs is enough to treat the area as real data.
    for (size_t i = 0; i < area.size(); ++i)
        if (area[i] != static_cast<uint8_t>((kSaveAreaStart + i) >> kHighByteShift)) return false;
    return !area.empty();
}

// The installed hook captures this guard, so it must be gone before the guard is.
SaveAreaGuard::~SaveAreaGuard() {
    release();
}

void SaveAreaGuard::release() {
    // Only an armed guard clears the hook. After a failed keep(), or on a second call, the job's
    // controls stay untouched.
    if (armed) job.controls.saveAreaPairs = nullptr;
    armed = false;
}

bool SaveAreaGuard::readArea(std::vector<uint8_t>& into) const {
    // The buffer gets its full 8192 bytes before the read, and a short read counts as failure.
    into.assign(kSaveAreaBytes, 0);
    return deviceOperations().readCpu(kSaveAreaStart, into.data(), kSaveAreaBytes) ==
           kSaveAreaBytes;
}

bool SaveAreaGuard::writeBack(const std::vector<uint8_t>& bytes) const {
    std::vector<uint8_t> sent = bytes; // the link may scramble what it sends
    std::vector<uint8_t> now;
    // A nonzero write result is not enough: the area must also read back equal to the bytes asked
    // for.
    return deviceOperations().writeCpuBytes(kSaveAreaStart, sent.data(), kSaveAreaBytes) != 0 &&
           readArea(now) && now == bytes;
}

// Every failing path returns before arming, so no hook is installed and a later settle() gives an
// empty line.
bool SaveAreaGuard::keep(QString* failure) {
    if (!readArea(powerOn)) {
        *failure = text(QT_TRANSLATE_NOOP("MainTab", "Read cartridge error."));
        return false;
    }
    powerOnOpenBus = looksLikeOpenBus(powerOn);
    if (!powerOnOpenBus) {
        std::string where;
        // A job without a backup callback counts as not saved, which refuses the trials.
        const bool saved =
            job.controls.backUpSave &&
            job.controls.backUpSave(powerOn.data(), static_cast<int>(powerOn.size()), where);
        if (!saved) {
            *failure = QString::fromStdString(where);
            if (!failure->isEmpty()) *failure += QStringLiteral("\n");
            *failure += text(QT_TRANSLATE_NOOP("MainTab", "The boards with registers at "
                                                          "$6000-$7FFF were not tried: the save "
                                                          "could not be backed up first."));
            return false;
        }
        backupPath = QString::fromStdString(where);
        job.reportLine(text(QT_TRANSLATE_NOOP("MainTab", "Before the boards with registers at "
                                                         "$6000-$7FFF are tried, the save area "
                                                         "was backed up to %1"))
                           .arg(backupPath)
                           .toStdString());
    }
    armed = true;
    job.controls.saveAreaPairs = [this](const int32_t* addresses, const int32_t* values,
                                        uint32_t pairs) {
        return sendPairs(addresses, values, pairs);
    };
    return true;
}

namespace {
bool inSaveArea(int32_t address) {
    // Only the low 16 bits count: 0x16000 is taken as $6000. $7FFF is inside, $8000 is outside.
    const uint32_t at = static_cast<uint32_t>(address) & 0xFFFF;
    return at >= kSaveAreaStart && at < kSaveAreaStart + kSaveAreaBytes;
}

bool readByte(int32_t address, uint8_t* value) {
    return deviceOperations().readCpu(static_cast<uint32_t>(address) & 0xFFFF, value, 1) == 1;
}
} // namespace

// Writes to $8000, $6000, $6001 and $A000 go out as three runs: one pair, two pairs, one pair. The
// first failure stops the rest, and zero pairs succeed.
bool SaveAreaGuard::sendPairs(const int32_t* addresses, const int32_t* values, uint32_t pairs) {
    // In order: the writes before a run into the save area go first, so the
    // run's bytes are read in the state the script made for them.
    uint32_t i = 0;
    while (i < pairs) {
        uint32_t j = i;
        const bool area = inSaveArea(addresses[i]);
        // The pair at i always matches its own side, so j moves on by at least one and the outer
        // loop ends.
        while (j < pairs && inSaveArea(addresses[j]) == area)
            ++j;
        const bool sent =
            area ? sendSaveAreaRun(addresses + i, values + i, j - i)
                 : deviceOperations().writeCpuPairs(addresses + i, values + i, j - i) != 0;
        if (!sent) return false;
        i = j;
    }
    return true;
}

bool SaveAreaGuard::sendSaveAreaRun(const int32_t* addresses, const int32_t* values,
                                    uint32_t pairs) {
    // Every old byte is read before the first write of the run, since afterwards RAM would show
    // only the new values.
    std::vector<uint8_t> before(pairs);
    for (uint32_t k = 0; k < pairs; ++k)
        if (!readByte(addresses[k], &before[k])) return false;
    if (deviceOperations().writeCpuPairs(addresses, values, pairs) == 0) return false;
    // Back to front: where a run writes one address twice, the first value
    // read is the one RAM held.
    for (uint32_t k = pairs; k-- > 0;) {
        uint8_t after = 0;
        if (!readByte(addresses[k], &after)) return false;
        // An equal byte needs no repair, and writing to it again could set a register. If a byte
        // was 0x11 and now reads 0x22, 0x11 is sent back and checked.
        if (after == before[k]) continue;
        const int32_t value = before[k];
        if (deviceOperations().writeCpuPairs(&addresses[k], &value, 1) == 0) return false;
        // A byte that fails its check is only flagged, so the remaining bytes of the run still get
        // their turn; settle() reports it later.
        if (!readByte(addresses[k], &after) || after != before[k]) lostSave = true;
    }
    return true;
}

QString SaveAreaGuard::stillDiffers() const {
    // The path stays empty when the power-on view looked like open bus, as keep() then makes no
    // backup.
    if (backupPath.isEmpty())
        return text(QT_TRANSLATE_NOOP("MainTab",
                                      "Warning: a byte of the save area at $6000-$7FFF did not "
                                      "read back after the search, and the power-on view showed "
                                      "no save to back up: check the save in the game."));
    return text(QT_TRANSLATE_NOOP("MainTab",
                                  "Warning: the save area at $6000-$7FFF differs from before "
                                  "the search. Restore it with Write RAM from %1, with the "
                                  "cartridge's mapper and save-RAM size set."))
        .arg(backupPath);
}

QString SaveAreaGuard::settle(bool atPowerOnView) {
    if (!armed) return QString();
    // Disarming comes first, so a second call returns an empty line.
    release();
    // With no real first reading to compare, the result rests on the flag set during the trials.
    if (powerOnOpenBus)
        return lostSave ? stillDiffers()
                        : text(QT_TRANSLATE_NOOP("MainTab",
                                                 "The save area at $6000-$7FFF was open bus in "
                                                 "the power-on view; every byte the search wrote "
                                                 "there read back as it was."));
    // Writing back to a board elsewhere than its power-on view could land in
    // its registers instead of its RAM.
    if (!atPowerOnView) return stillDiffers();
    std::vector<uint8_t> after;
    if (!readArea(after)) return stillDiffers();
    if (after == powerOn)
        return text(QT_TRANSLATE_NOOP("MainTab", "The save area at $6000-$7FFF reads as before "
                                                 "the search (backup %1)."))
            .arg(backupPath);
    // Reached only when the area was read in full and differs; success needs the write accepted
    // and a matching read.
    if (!writeBack(powerOn)) return stillDiffers();
    return text(QT_TRANSLATE_NOOP("MainTab", "The save area at $6000-$7FFF had changed during "
                                             "the search; the kept bytes were written back and "
                                             "read back the same (backup %1)."))
        .arg(backupPath);
}
