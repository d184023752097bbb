#pragma once

#include <QString>

#include <cstdint>

struct JobRecord;

constexpr int kInesHeaderSize = 16;
constexpr int kPrgUnit = 16384; // header byte 4 counts 16 KiB PRG units
constexpr int kChrUnit = 8192;  // header byte 5 counts 8 KiB CHR units

// Fills bytes 0-15 of `header` from the job record (a dump's iNES header).
void writeInesHeader(const JobRecord& job, uint8_t* header);

// True when the 16 bytes begin with "NES" and 0x1A.
bool hasInesSignature(const uint8_t* header);

// Mapper number stored in header bytes 6 and 7.
int inesMapper(const uint8_t* header);

// Bytes an image must hold: the header, its PRG and its CHR.
int64_t inesImageLength(const uint8_t* header);

// Reads up to `count` bytes at `offset`; the number read, 0 on any failure.
uint32_t readLocalFile(const QString& path, uint8_t* buffer, uint32_t count, uint32_t offset);

// Writes the whole buffer as the file's new content; the number written, 0 on
// failure. The data go to a temporary file in the same folder that replaces the
// target only when complete, so a failed save leaves the old file as it was.
uint32_t writeLocalFile(const QString& path, const uint8_t* buffer, uint32_t count);
