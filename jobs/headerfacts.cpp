// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/headerfacts.h"

#include "cartdb/lookup.h"
#include "jobs/images.h"
#include "records/jobrecord.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Byte offsets into the 16-byte header. Bytes 8 and 10 each hold two fields, one per nibble, so
// they are changed through setNibble() and not assigned whole.
constexpr int kFlags6Byte = 6;
constexpr uint8_t kFlagBattery = 0x02;
constexpr int kSubmapperByte = 8; // high nibble
constexpr int kPrgRamByte = 10;   // PRG-RAM low nibble, PRG-NVRAM high nibble
constexpr int kChrRamByte = 11;   // CHR-RAM low nibble
constexpr int kTimingByte = 12;   // bits 0-1
constexpr uint8_t kLowNibble = 0x0F;
constexpr uint8_t kHighNibble = 0xF0;
constexpr int kNibbleShift = 4;
// The largest values that applyHeaderFacts() writes for these two fields. A fact above its limit
// counts as not given, and its header byte stays as it was.
constexpr uint32_t kLargestSubmapper = 15;
constexpr uint32_t kLargestTiming = 3;
constexpr uint32_t kKiB = 1024;

enum Timing : uint32_t { kTimingNtsc = 0, kTimingPal = 1, kTimingMultiple = 2, kTimingDendy = 3 };

QString text(const char* source) {
    return QCoreApplication::translate("MainTab", source);
}

// Uses KiB only for a whole, non-zero multiple of 1024: 8192 gives "8 KiB", while 128 gives "128
// bytes" and 0 gives "0 bytes".
QString sizeText(uint32_t bytes) {
    if (bytes != 0 && bytes % kKiB == 0)
        return text(QT_TRANSLATE_NOOP("MainTab", "%1 KiB")).arg(bytes / kKiB);
    return text(QT_TRANSLATE_NOOP("MainTab", "%1 bytes")).arg(bytes);
}

// The caller passes values up to kLargestTiming only, so the default branch stands for 3, Dendy.
QString timingText(uint32_t timing) {
    switch (timing) {
    case kTimingNtsc:
        return text(QT_TRANSLATE_NOOP("MainTab", "timing NTSC"));
    case kTimingPal:
        return text(QT_TRANSLATE_NOOP("MainTab", "timing PAL"));
    case kTimingMultiple:
        return text(QT_TRANSLATE_NOOP("MainTab", "timing multiple-region"));
    default:
        return text(QT_TRANSLATE_NOOP("MainTab", "timing Dendy"));
    }
}

// Replaces one half of the byte and keeps the other: 0x07 with high set and value 9 becomes 0x97.
// Bits of the value above the low four are dropped.
void setNibble(uint8_t& byte, bool high, uint32_t value) {
    const auto nibble = static_cast<uint8_t>(value & kLowNibble);
    byte = high ? static_cast<uint8_t>((byte & kLowNibble) | (nibble << kNibbleShift))
                : static_cast<uint8_t>((byte & kHighNibble) | nibble);
}
} // namespace

// The sizes come from the job's settings, so both CRCs must have been taken over exactly that many
// bytes. A match of the PRG alone or the CHR alone is not enough and gives null.
const RomHeaderFacts* catalogueHeaderFacts(const JobRecord& job, uint32_t prgCrc, uint32_t chrCrc) {
    const DumpComparison found =
        compareDump(builtInCatalogue(), prgCrc, static_cast<uint32_t>(job.settings.prgSize), chrCrc,
                    static_cast<uint32_t>(job.settings.chrSize));
    if (found.match != DumpMatch::Both || found.row == nullptr) return nullptr;
    // A board's submapper and RAM belong to its own mapper: a dump taken as
    // another keeps the header the settings give.
    if (found.row->mapper != static_cast<uint32_t>(job.settings.mmcType)) return nullptr;
    return builtInHeaderFacts(found.row);
}

// Each fact is tested on its own, so a partly known row changes just the fields it knows and
// leaves the others as the job wrote them.
QString applyHeaderFacts(const RomHeaderFacts& facts, uint8_t* header) {
    QStringList fields;
    if (facts.timing <= kLargestTiming) {
        header[kTimingByte] = static_cast<uint8_t>(facts.timing);
        fields << timingText(facts.timing);
    }
    if (facts.submapper <= kLargestSubmapper) {
        setNibble(header[kSubmapperByte], true, facts.submapper);
        fields << text(QT_TRANSLATE_NOOP("MainTab", "submapper %1")).arg(facts.submapper);
    }
    // A size of 0 is a known fact, distinct from kFactUnknown: it is written to the header and
    // listed in the log line.
    if (facts.prgRam != kFactUnknown) {
        setNibble(header[kPrgRamByte], false, nes20ShiftCount(facts.prgRam));
        fields << text(QT_TRANSLATE_NOOP("MainTab", "PRG-RAM %1")).arg(sizeText(facts.prgRam));
    }
    if (facts.prgNvram != kFactUnknown) {
        setNibble(header[kPrgRamByte], true, nes20ShiftCount(facts.prgNvram));
        // The battery bit is only ever added here. A known size of 0 leaves the bit as the header
        // already had it.
        if (facts.prgNvram != 0) header[kFlags6Byte] |= kFlagBattery;
        fields << text(QT_TRANSLATE_NOOP("MainTab", "PRG-NVRAM %1")).arg(sizeText(facts.prgNvram));
    }
    if (facts.chrRam != kFactUnknown) {
        setNibble(header[kChrRamByte], false, nes20ShiftCount(facts.chrRam));
        fields << text(QT_TRANSLATE_NOOP("MainTab", "CHR-RAM %1")).arg(sizeText(facts.chrRam));
    }
    if (fields.isEmpty()) return QString();
    return text(QT_TRANSLATE_NOOP("MainTab", "NES 2.0 header fields from the catalogue: %1."))
        .arg(fields.join(QStringLiteral(", ")));
}
