// SPDX-License-Identifier: GPL-3.0-or-later
// The device link: discovery, unbuffered device reads, command batches, the
// device operation table and the flash payload scrambler. No Qt: this layer is
// also cross-built for Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// ---- discovery and device files -------------------------------------------

// Examines the candidate volumes in their fixed order; the first whose identity
// file can be probed wins and becomes the remembered device.
bool findDevice();

// Why the last findDevice found no device.
enum class FindMiss {
    None,          // it found one
    NoReader,      // no candidate volume answered
    FolderMissing, // a volume the user named does not exist
    NotAFolder,    // ... is a file
    NotAReader,    // ... is a folder without a readable identity file
};
struct FindResult {
    FindMiss miss = FindMiss::NoReader;
    // The named volume of the miss; empty for None and NoReader.
    std::string root;
};
const FindResult& lastFind();

// The remembered device: on Linux the root directory of the volume, on Windows
// the drive letter followed by ':'. Empty until the first findDevice; rewritten
// by every findDevice, including failed ones.
const std::string& deviceLetter();

// Full path of a file in the device's root, e.g. devicePath("CMD.CMD").
std::string devicePath(const char* fileName);

// Whether the last findDevice found a device.
bool deviceFound();

// True once a device file was missing or found on another volume than the
// remembered device's since findDevice found it: the reader was unplugged or
// replaced. Every later device read and command write then fails at once;
// only a new findDevice clears it.
bool deviceLost();

// Whether the remembered device is still the one the last findDevice found:
// its root is the same volume. Looks at no other volume, and sends nothing to
// the device.
bool deviceStillThere();

// The lock that keeps a second program off the reader, keyed by the
// remembered device's volume. Acquired while held by this process; Busy
// with the other program's pid and name in `holder` when it could be read.
enum class ReaderLock { Acquired, Busy, Failed };
ReaderLock lockReader(std::string& holder);
void unlockReader();
bool readerLocked();

// Unbuffered read of a device file. Returns the number of requested bytes
// delivered, 0 on failure; requested bytes past the end of what the device
// delivered are set to zero.
uint32_t readDeviceFile(const char* path, uint8_t* buffer, uint32_t count, uint32_t offset);

// A read of whole 1 KiB units from a unit boundary into memory aligned to
// this lands in place; any other read passes through a copy.
constexpr size_t kDeviceReadAlignment = 4096;

// ---- command blocks --------------------------------------------------------

constexpr size_t kBlockSize = 512;

uint16_t crc16(const uint8_t* data, size_t length);

// Stamps and checksums each 512-byte block in place and writes the batch into
// the command file in one write. Returns bytes written, 0 on failure.
uint32_t writeCommandBlocks(uint8_t* blocks, uint32_t length);

uint32_t openDevice(uint8_t oldAdapter);
bool readSessionKey(uint8_t* buffer, uint32_t count);
uint32_t sendFlashConfig(int32_t v0, int32_t v1, int32_t v2, int32_t v3);

// ---- the device operation table -------------------------------------------

using ReadFn = uint32_t (*)(uint32_t address, uint8_t* buffer, uint32_t count);
using PairWriteFn = uint32_t (*)(const int32_t* addresses, const int32_t* values, uint32_t n);
using BlockWriteFn = uint32_t (*)(uint32_t address, uint8_t* source, uint32_t count);

struct DeviceOperations {
    ReadFn readCpu;
    ReadFn readPpu;
    PairWriteFn writePpuPairs;
    PairWriteFn writeCpuPairs;
    PairWriteFn writeCpuFlashPairs;
    BlockWriteFn flashPrg;
    BlockWriteFn flashChr;
    BlockWriteFn writeCpuBytes;
};

// Filled by the first openDevice, never emptied.
const DeviceOperations& deviceOperations();
bool isInstalled();

// ---- flash payload scrambler ----------------------------------------------

void setScrambleKey(const uint8_t key[8]);
void scramble(uint8_t* data, uint32_t length);
