// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/sharedtext.h"

#include <QString>

#include <cstdint>

struct JobRecord;

constexpr int kInesHeaderSize = 16;
constexpr int kPrgUnit = 16384; // header byte 4 counts 16 KiB PRG units
constexpr int kChrUnit = 8192;  // header byte 5 counts 8 KiB CHR units

// The header a dump is written with.
enum class HeaderFormat { Ines, Nes20 };

// Fills bytes 0-15 of `header` from the job record (a dump's iNES header).
void writeInesHeader(const JobRecord& job, uint8_t* header);

// The same as an NES 2.0 header: the save RAM as battery-backed PRG-NVRAM,
// 8 KiB of CHR RAM for a board without CHR ROM, an NTSC NES with no
// submapper.
void writeNes20Header(const JobRecord& job, uint8_t* header);

// The NES 2.0 size code of a RAM: 0 for none, else the least n with
// 64 << n >= bytes.
uint8_t nes20ShiftCount(int64_t bytes);

// True when the 16 bytes begin with "NES" and 0x1A.
bool hasInesSignature(const uint8_t* header);

// Mapper number of the header: bytes 6 and 7, and byte 8's low nibble in an
// NES 2.0 header. An old iNES header with bytes 12-15 not zero ("DiskDude!"
// and other text written there by old tools) gives only byte 6's nibble.
int inesMapper(const uint8_t* header);

// True for an NES 2.0 header (byte 7 bits 2-3 are 10).
bool isNes20Header(const uint8_t* header);

// The checks of a flash image before anything is loaded beyond its header:
// signature, PRG present, no trainer, a mapper and sizes this program can
// flash, and a file of `fileSize` bytes that holds the whole PRG and CHR. An
// empty text when flashable, else the line to log, in the texts of `whose`.
QString imageHeaderFailure(const uint8_t* header, int64_t fileSize,
                           TextsOf whose = TextsOf::MainTab);

// Before the device is touched: whether `path` can become a job's output file.
// An empty text when it can; else the line to log (not a regular file, not
// writable, a missing or unwritable folder).
QString outputFileFailure(const QString& path);

// The same for a new file in `folder`: an empty text when one can be made there.
QString outputFolderFailure(const QString& folder);

// Bytes an image must hold: the header, its PRG and its CHR.
int64_t inesImageLength(const uint8_t* header);

// A flash image laid out on the board: a chip larger than the image shows it
// at every address line the image does not use, so the fixed banks of a
// board then hold the image's last banks and NROM-128 appears in both halves.
// `even` is false where the image does not repeat evenly across the window.
struct FlashSpread {
    int prgWindow = 0;
    int chrWindow = 0;
    bool even = true;
};
FlashSpread flashSpread(int prgSize, int chrSize, int prgFlashWindow, int chrFlashWindow);
// Copies the header and the PRG and CHR of `image` into `out`, each repeated
// across its window; `out` holds the header and both windows.
void spreadImage(const uint8_t* image, int prgSize, int chrSize, const FlashSpread& spread,
                 uint8_t* out);

// Reads up to `count` bytes at `offset`; the number read, 0 on any failure.
uint32_t readLocalFile(const QString& path, uint8_t* buffer, uint32_t count, uint32_t offset);

// Writes the whole buffer as the file's new content; the number written, 0 on
// failure. The data go to a temporary file in the same folder that replaces the
// target only when complete, so a failed save leaves the old file as it was.
// A symbolic link is followed: its target is replaced and the link kept; an
// existing file keeps its permission bits.
uint32_t writeLocalFile(const QString& path, const uint8_t* buffer, uint32_t count);

// Writes the whole buffer as a file that did not exist: complete and on the
// disk before its name appears, and never in place of a file that took the
// name first (also one made by another program meanwhile).
enum class NewFile { Created, NameTaken, Failed };
NewFile createLocalFile(const QString& path, const uint8_t* buffer, uint32_t count);
