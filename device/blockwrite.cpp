// SPDX-License-Identifier: GPL-3.0-or-later
// The bottom of the command path: the block check and the one write of a
// batch into the command file. Everything that sends a command ends here.
#include "device/device.h"
#include "device/protocol.h"
#include "device/volumecheck.h"
#include "platform/platform.h"

#include <array>

namespace {

// CRC-16/XMODEM: polynomial x^16 + x^12 + x^5 + 1, most significant bit first.
constexpr uint16_t kCrc16Polynomial = 0x1021;

constexpr std::array<uint16_t, 256> makeCrc16Table() {
    std::array<uint16_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) != 0 ? (crc << 1) ^ kCrc16Polynomial : crc << 1;
        table[i] = static_cast<uint16_t>(crc);
    }
    return table;
}

constexpr std::array<uint16_t, 256> kCrc16Table = makeCrc16Table();

} // namespace

uint16_t crc16(const uint8_t* data, size_t length) {
    uint32_t crc = 0;
    for (size_t i = 0; i < length; ++i)
        crc = ((crc << 8) ^ kCrc16Table[((crc >> 8) ^ data[i]) & 0xFF]) & 0xFFFF;
    return static_cast<uint16_t>(crc);
}

uint32_t writeCommandBlocks(uint8_t* blocks, uint32_t length) {
    if (blocks == nullptr && length != 0) return 0;
    for (uint32_t at = 0; at + kBlockSize <= length; at += kBlockSize) {
        uint8_t* block = blocks + at;
        block[protocol::kMarkOffset] = protocol::kMark;
        const uint16_t check = crc16(block, protocol::kCheckedBytes);
        block[protocol::kCheckOffset] = static_cast<uint8_t>(check >> 8);
        block[protocol::kCheckOffset + 1] = static_cast<uint8_t>(check);
    }

    if (deviceLost()) return 0;
    platform::System& system = platform::current();
    const platform::FileHandle file =
        system.createForWrite(devicePath(protocol::kCommandFile).c_str());
    if (file == platform::kNoFile) {
        noteFailedDeviceOpen();
        return 0;
    }
    if (!onDeviceVolume(file)) {
        system.close(file);
        return 0;
    }
    // An empty batch only truncates the command file.
    uint32_t written = 0;
    const bool ok = length == 0 || system.writeAll(file, blocks, length, written);
    system.close(file);
    // A batch the device took only in part has lost commands.
    return ok && written == length ? written : 0;
}
