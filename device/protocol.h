// SPDX-License-Identifier: GPL-3.0-or-later
// The host's side of the device protocol: file names, read geometry and the
// layout of a 512-byte command block.
#pragma once

#include <cstddef>
#include <cstdint>

namespace protocol {

// ---- device files ----------------------------------------------------------

constexpr const char* kCommandFile = "CMD.CMD";
constexpr const char* kDataFile = "DUMP.ROM";
constexpr const char* kIdentityFile = "N-DRIVER.DMP";

// The identity record lies in the upper half of the identity file; the
// session data of a SessionKey command appears at its start.
constexpr uint32_t kIdentityOffset = 0x8000;
constexpr uint32_t kIdentitySize = 16;
constexpr uint32_t kSessionOffset = 0;

// The device serves reads in 1024-byte units; a read below one unit goes
// through a two-unit bounce buffer, enough for any start within a unit.
constexpr uint32_t kReadUnit = 1024;
constexpr uint32_t kBounceSize = 2 * kReadUnit;

// ---- command block -----------------------------------------------------------

constexpr size_t kMarkOffset = 0;
constexpr size_t kGroupOffset = 1;
constexpr size_t kOpcodeOffset = 2;
constexpr size_t kFlagOffset = 3;
constexpr size_t kAddressOffset = 4; // 32-bit little-endian
constexpr size_t kLengthOffset = 8;  // 32-bit little-endian
constexpr size_t kPayloadOffset = 12;
constexpr size_t kPayloadSize = 480;
constexpr size_t kCheckOffset = 510; // CRC-16 of bytes 0..509, high byte first
constexpr size_t kCheckedBytes = kCheckOffset;

constexpr uint8_t kMark = 'Z';

constexpr uint8_t kCartridgeGroup = 0x0E;
constexpr uint8_t kDeviceGroup = 0xF0;

// Cartridge group.
constexpr uint8_t kOpen = 0x01;
constexpr uint8_t kCpuWrite = 0x05;
constexpr uint8_t kCpuFlashWrite = 0x06;
constexpr uint8_t kPpuWrite = 0x08;
constexpr uint8_t kPrgFlashData = 0x09;
constexpr uint8_t kChrFlashData = 0x0A;
constexpr uint8_t kFlashConfig = 0x0B;
// Device group.
constexpr uint8_t kSessionKey = 0x04;

// The writers send only the low 16 bits of a bus address.
constexpr uint32_t kAddressMask = 0xFFFF;
constexpr uint32_t kSingleByteLength = 1;

// FlashConfig: four 16-bit values, one every four payload bytes.
constexpr size_t kFlashConfigValues = 4;
constexpr size_t kFlashConfigStride = 4;

// Of each flash chunk only the first cipher block travels enciphered.
constexpr uint32_t kScrambledBytes = 8;

// The scrambler is keyed with the first 8 of the 16 bytes of session data.
constexpr uint32_t kSessionSize = 16;
constexpr uint32_t kScrambleKeySize = 8;

} // namespace protocol
