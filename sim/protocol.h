// SPDX-License-Identifier: GPL-3.0-or-later
// The command blocks as the device receives them in "CMD.CMD": layout,
// check, command set, and the decoder with its own checks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zsim {

constexpr size_t kBlockBytes = 512;
constexpr uint8_t kBlockMark = 'Z';

// Field offsets inside a block.
constexpr size_t kMarkAt = 0;
constexpr size_t kGroupAt = 1;
constexpr size_t kOpcodeAt = 2;
constexpr size_t kFlagAt = 3;
constexpr size_t kAddressAt = 4; // 32-bit little-endian
constexpr size_t kLengthAt = 8;  // 32-bit little-endian
constexpr size_t kPayloadAt = 12;
constexpr size_t kPayloadBytes = 480;
constexpr size_t kCheckAt = 510; // CRC-16 of bytes 0-509, high byte first
constexpr size_t kCheckedBytes = 510;

constexpr uint8_t kGroupCartridge = 0x0E;
constexpr uint8_t kGroupDevice = 0xF0;

constexpr uint8_t kOpOpen = 0x01;
constexpr uint8_t kOpSessionKey = 0x04; // device group
constexpr uint8_t kOpCpuWrite = 0x05;
constexpr uint8_t kOpCpuFlashWrite = 0x06;
constexpr uint8_t kOpPpuWrite = 0x08;
constexpr uint8_t kOpPrgFlashData = 0x09;
constexpr uint8_t kOpChrFlashData = 0x0A;
constexpr uint8_t kOpFlashConfig = 0x0B;

// FlashConfig: four 16-bit little-endian values at these payload offsets.
constexpr size_t kFlashConfigAt[4] = {0, 4, 8, 12};

// The scrambled head of every flash data payload.
constexpr size_t kCipherBlockBytes = 8;

enum class Command {
    Open,
    CpuWrite,
    CpuFlashWrite,
    PpuWrite,
    PrgFlashData,
    ChrFlashData,
    FlashConfig,
    SessionKey,
    Unknown
};

const char* commandName(Command c);

enum class BlockFault { None, BadMark, BadCheck };

const char* faultReason(BlockFault f);

struct Block {
    uint8_t group = 0;
    uint8_t opcode = 0;
    uint8_t flag = 0;
    uint32_t address = 0;
    uint32_t length = 0;
    const uint8_t* payload = nullptr; // kPayloadBytes, inside the raw block
    Command command = Command::Unknown;
    BlockFault fault = BlockFault::None;
};

// CRC-16/XMODEM: polynomial 0x1021, initial 0, not reflected.
uint16_t crc16(const uint8_t* data, size_t length);

// Decodes one raw block of kBlockBytes; the result points into it.
Block decodeBlock(const uint8_t* raw);

uint32_t readLe32(const uint8_t* p);
uint16_t readLe16(const uint8_t* p);

} // namespace zsim
