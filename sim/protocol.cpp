// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/protocol.h"

#include <array>

namespace zsim {

namespace {
constexpr uint16_t kCrcPolynomial = 0x1021;

constexpr std::array<uint16_t, 256> makeCrcTable() {
    std::array<uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned c = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x8000) ? (c << 1) ^ kCrcPolynomial : c << 1;
        t[i] = static_cast<uint16_t>(c);
    }
    return t;
}
constexpr std::array<uint16_t, 256> kCrcTable = makeCrcTable();

Command classify(uint8_t group, uint8_t opcode) {
    if (group == kGroupDevice)
        return opcode == kOpSessionKey ? Command::SessionKey : Command::Unknown;
    if (group != kGroupCartridge) return Command::Unknown;
    switch (opcode) {
    case kOpOpen:
        return Command::Open;
    case kOpCpuWrite:
        return Command::CpuWrite;
    case kOpCpuFlashWrite:
        return Command::CpuFlashWrite;
    case kOpPpuWrite:
        return Command::PpuWrite;
    case kOpPrgFlashData:
        return Command::PrgFlashData;
    case kOpChrFlashData:
        return Command::ChrFlashData;
    case kOpFlashConfig:
        return Command::FlashConfig;
    default:
        return Command::Unknown;
    }
}
} // namespace

const char* commandName(Command c) {
    switch (c) {
    case Command::Open:
        return "Open";
    case Command::CpuWrite:
        return "CpuWrite";
    case Command::CpuFlashWrite:
        return "CpuFlashWrite";
    case Command::PpuWrite:
        return "PpuWrite";
    case Command::PrgFlashData:
        return "PrgFlashData";
    case Command::ChrFlashData:
        return "ChrFlashData";
    case Command::FlashConfig:
        return "FlashConfig";
    case Command::SessionKey:
        return "SessionKey";
    case Command::Unknown:
        break;
    }
    return "unknown";
}

const char* faultReason(BlockFault f) {
    switch (f) {
    case BlockFault::BadMark:
        return "bad mark";
    case BlockFault::BadCheck:
        return "bad check";
    case BlockFault::None:
        break;
    }
    return "";
}

uint16_t crc16(const uint8_t* data, size_t length) {
    uint16_t crc = 0;
    for (size_t i = 0; i < length; ++i)
        crc = static_cast<uint16_t>((crc << 8) ^ kCrcTable[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

uint32_t readLe32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint16_t readLe16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

Block decodeBlock(const uint8_t* raw) {
    Block b;
    b.group = raw[kGroupAt];
    b.opcode = raw[kOpcodeAt];
    b.flag = raw[kFlagAt];
    b.address = readLe32(raw + kAddressAt);
    b.length = readLe32(raw + kLengthAt);
    b.payload = raw + kPayloadAt;
    b.command = classify(b.group, b.opcode);
    const uint16_t check = static_cast<uint16_t>(raw[kCheckAt] << 8 | raw[kCheckAt + 1]);
    if (raw[kMarkAt] != kBlockMark)
        b.fault = BlockFault::BadMark;
    else if (crc16(raw, kCheckedBytes) != check)
        b.fault = BlockFault::BadCheck;
    return b;
}

} // namespace zsim
