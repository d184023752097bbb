// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/jobkinds.h"

#include <QtGlobal>

namespace {

using W = EraseWait;

// The initialisers are positional: after the finish line come chrStage, transfer, writes and the
// wait. The three flags are plain bools, so swapping two of them still compiles and silently
// changes when a stage runs or what it counts for. Here false, true, false makes PRG a transfer
// that runs without CHR memory and writes nothing.
const JobStage kDumpStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start dump PRG..."), "cpu_dump",
     QT_TRANSLATE_NOOP("QObject", "Dump PRG finish."), false, true, false, W::None},
    {QT_TRANSLATE_NOOP("QObject", "Start dump CHR..."), "ppu_dump",
     QT_TRANSLATE_NOOP("QObject", "Dump CHR finish."), true, true, false, W::None},
};
// cpu_erase learns the CHR size too: the CHR chip is a separate chip on the
// PPU bus and can erase while the PRG chip does.
const JobStage kFlashStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start erase PRG..."), "cpu_erase",
     QT_TRANSLATE_NOOP("QObject", "Erase PRG finish."), false, false, false, W::Prg},
    {QT_TRANSLATE_NOOP("QObject", "Start erase CHR..."), "ppu_erase",
     QT_TRANSLATE_NOOP("QObject", "Erase CHR finish."), true, false, false, W::Chr},
    {QT_TRANSLATE_NOOP("QObject", "Start flash PRG..."), "cpu_flash",
     QT_TRANSLATE_NOOP("QObject", "Flash PRG finish."), false, true, true, W::None},
    {QT_TRANSLATE_NOOP("QObject", "Start flash CHR..."), "ppu_flash",
     QT_TRANSLATE_NOOP("QObject", "Flash CHR finish."), true, true, true, W::None},
};
// Calls the same entry points as the dump stages, so the check reads the cartridge just as a dump
// does; only the log lines differ. Its writes flags stay false because this pass only reads.
const JobStage kFlashReadBackStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start verify PRG..."), "cpu_dump",
     QT_TRANSLATE_NOOP("QObject", "Verify PRG finish."), false, true, false, W::None},
    {QT_TRANSLATE_NOOP("QObject", "Start verify CHR..."), "ppu_dump",
     QT_TRANSLATE_NOOP("QObject", "Verify CHR finish."), true, true, false, W::None},
};
const JobStage kReadRamStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start read SRAM..."), "ram_dump",
     QT_TRANSLATE_NOOP("QObject", "SRAM read finish."), false, true, false, W::None},
};
// Shared by the save read and the save write, so an edit here changes both jobs. What the second
// read is compared with is set by each pass, not by the stage.
const JobStage kRamReadBackStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start verify SRAM..."), "ram_dump",
     QT_TRANSLATE_NOOP("QObject", "SRAM verify finish."), false, true, false, W::None},
};
const JobStage kRamBackupStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start backup SRAM..."), "ram_dump",
     QT_TRANSLATE_NOOP("QObject", "SRAM backup finish."), false, true, false, W::None},
};
// The entry point is ram_dump, as for the reads. The write is marked by the writes flag, from
// which point a Cancel no longer cuts the job short, and by the WriteRam natives of its pass.
const JobStage kWriteRamStages[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start write SRAM..."), "ram_dump",
     QT_TRANSLATE_NOOP("QObject", "SRAM write finish."), false, true, true, W::None},
};

// Takes the array by reference so that its length is deduced. A null pointer does not bind to it,
// which is why a row without passes spells out nullptr and 0.
template <typename Row, int N> constexpr int countOf(const Row (&)[N]) {
    return N;
}

// Expands to two initialisers, the stages pointer and stageCount, so the count follows the array
// when a stage is added or removed.
#define STAGES(list) list, countOf(list)

const char* const kFlashHalfWritten = QT_TRANSLATE_NOOP(
    "QObject", "The cartridge may be left half written: flash it again before playing it.");
const char* const kFlashErased = QT_TRANSLATE_NOOP(
    "QObject",
    "The flash chips are erased: the cartridge holds no game until it is flashed again.");
const char* const kFlashNotReadBack = QT_TRANSLATE_NOOP(
    "QObject", "The cartridge was written but not read back: flash it again to be sure of it.");
// The words in brackets hold only while the Backup pass stands before the Job pass in
// kWriteRamPasses.
const char* const kSaveHalfWritten =
    QT_TRANSLATE_NOOP("QObject", "The save RAM may be left half written: write the save again "
                                 "(the old save was backed up first).");
const char* const kSaveNotReadBack = QT_TRANSLATE_NOOP(
    "QObject", "The save was written but not read back: write it again to be sure of it.");

const char* const kImageDiffers = QT_TRANSLATE_NOOP(
    "FamicomThread", "Verify failed: %1 does not read back as written. Erase and flash again; if "
                     "it fails at the same bank, the chip is worn.");
// The text supplies the 0x itself, so %1 takes bare hexadecimal digits: offset 256 goes in as 100.
// %2 takes the backup's path.
const char* const kSaveDiffers = QT_TRANSLATE_NOOP(
    "FamicomThread", "Verify failed: the save RAM differs from the file from offset 0x%1 on "
                     "(wrong mapper, RAM left disabled or a bad contact). The old save is in %2");
const char* const kReadsDiffer =
    QT_TRANSLATE_NOOP("FamicomThread", "The two reads differ at %1: clean the cartridge's "
                                       "contacts and read again. No file was written.");

using P = ScriptPass;
using N = JobNatives;
using C = ReadBackCompare;

// A single pass is enough: settles is true, so repeated reads happen window by window inside it.
// Both stop texts are null because a stopped dump leaves the cartridge unchanged.
const JobPass kDumpPasses[] = {
    {P::Job, N::Dump, STAGES(kDumpStages), C::None, nullptr, true, nullptr, nullptr},
};
// The erased text belongs to the first pass alone, the only one with erase stages. That pass
// carries the Flash natives under the Job role, which is what restoreNatives() looks up.
const JobPass kFlashPasses[] = {
    {P::Job, N::Flash, STAGES(kFlashStages), C::None, nullptr, false, kFlashHalfWritten,
     kFlashErased},
    {P::ReadBack, N::Dump, STAGES(kFlashReadBackStages), C::Image, kImageDiffers, false,
     kFlashNotReadBack, nullptr},
};
// settles is false because the second pass reads the whole save again and compares it with the
// first read.
const JobPass kReadRamPasses[] = {
    {P::Job, N::ReadRam, STAGES(kReadRamStages), C::None, nullptr, false, nullptr, nullptr},
    {P::ReadBack, N::ReadRam, STAGES(kRamReadBackStages), C::FirstRead, kReadsDiffer, false,
     nullptr, nullptr},
};
// The save on the cartridge may be decades old and exist nowhere else: it is
// read to a file before anything is written.
const JobPass kWriteRamPasses[] = {
    {P::Backup, N::ReadRam, STAGES(kRamBackupStages), C::None, nullptr, false, nullptr, nullptr},
    {P::Job, N::WriteRam, STAGES(kWriteRamStages), C::None, nullptr, false, kSaveHalfWritten,
     nullptr},
    {P::ReadBack, N::ReadRam, STAGES(kRamReadBackStages), C::WrittenSave, kSaveDiffers, false,
     kSaveNotReadBack, nullptr},
};

#undef STAGES
#define PASSES(list) list, countOf(list)

using M = JobMemory;
using F = JobFile;
using S = JobSettingsUsed;

// In the order of the kinds' values.
const JobKindRow kRows[] = {
    {kJobDump, "dump", QT_TRANSLATE_NOOP("MainTab", "Reading data from ROM to file:"), M::Image,
     F::Makes, S::All, false, false, true, true, QT_TRANSLATE_NOOP("MainTab", "Read ROM to..."),
     QT_TRANSLATE_NOOP("MainTab", "FC/NES Rom (*.nes)"), PASSES(kDumpPasses)},
    {kJobFlash, "flash", QT_TRANSLATE_NOOP("MainTab", "Writing rom to cartridge from file:"),
     M::Image, F::Reads, S::Image, true, false, true, true,
     QT_TRANSLATE_NOOP("MainTab", "Get ROM File."),
     QT_TRANSLATE_NOOP("MainTab", "FC/NES ROM Files (*.nes)"), PASSES(kFlashPasses)},
    {kJobReadRam, "read-ram", QT_TRANSLATE_NOOP("MainTab", "Reading save to file:"), M::SaveRam,
     F::Makes, S::SaveRam, false, true, false, true,
     QT_TRANSLATE_NOOP("MainTab", "Read SRAM to..."),
     QT_TRANSLATE_NOOP("MainTab", "FC/NES Save (*.sav)"), PASSES(kReadRamPasses)},
    {kJobWriteRam, "write-ram",
     QT_TRANSLATE_NOOP("MainTab", "Writing save to cartridge from file:"), M::SaveRam, F::Reads,
     S::SaveRam, true, true, false, false, QT_TRANSLATE_NOOP("MainTab", "Get Save File."),
     QT_TRANSLATE_NOOP("MainTab", "FC/NES Save Files (*.sav)"), PASSES(kWriteRamPasses)},
    // Started by Info when the lookup names no row; it takes no file and runs
    // the catalogue's scripts itself.
    {kJobSearch, "search",
     QT_TRANSLATE_NOOP("MainTab", "Searching the catalogue by reading the cartridge..."), M::None,
     F::None, S::All, false, false, false, false, "", "", nullptr, 0},
};

#undef PASSES

// What a value outside the kinds reads: a kind that runs nothing.
const JobKindRow kNoKind = {static_cast<JobKind>(-1),
                            "",
                            "",
                            M::None,
                            F::None,
                            S::All,
                            false,
                            false,
                            false,
                            false,
                            "",
                            "",
                            nullptr,
                            0};

// Taken from the table itself, so a new row widens the range jobKindRow() accepts. Five rows give
// valid positions 0 to 4.
constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

} // namespace

// The kind's value is the index, with no search for a matching kind field: kJobReadRam is 2 and
// reads kRows[2]. A row out of order would hand back another job's passes. The reference is to a
// static row and stays valid for the whole run.
const JobKindRow& jobKindRow(JobKind kind) {
    const int at = static_cast<int>(kind);
    // Both bounds matter: kNoKind carries -1 as its own kind, so passing that back gives kNoKind
    // again, and 5 is stopped by the row count.
    return at >= 0 && at < kRowCount ? kRows[at] : kNoKind;
}

// Overwrites count with the number of rows and returns the static table, which the caller must not
// free. kNoKind is not among the rows.
const JobKindRow* jobKindRows(int& count) {
    count = kRowCount;
    return kRows;
}
