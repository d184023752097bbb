// SPDX-License-Identifier: GPL-3.0-or-later
// The eight entries of the device operation table.
#include "device/operations.h"
#include "device/batch.h"
#include "device/device.h"
#include "device/protocol.h"

#include <algorithm>
#include <cstring>

namespace {

DeviceOperations table{};

uint32_t readDataFile(uint32_t address, uint8_t* buffer, uint32_t count) {
    return readDeviceFile(devicePath(protocol::kDataFile).c_str(), buffer, count, address);
}

// One single-byte write block per pair.
template <uint8_t Opcode>
uint32_t writePairs(const int32_t* addresses, const int32_t* values, uint32_t n) {
    if (n != 0 && (addresses == nullptr || values == nullptr)) return 0;
    CommandBatch batch(n);
    if (!batch.valid()) return 0;
    for (uint32_t i = 0; i < n; ++i) {
        batch.setCommand(i, protocol::kCartridgeGroup, Opcode);
        batch.setAddress(i, static_cast<uint32_t>(addresses[i]));
        batch.setLength(i, protocol::kSingleByteLength);
        batch.block(i)[protocol::kPayloadOffset] = static_cast<uint8_t>(values[i]);
    }
    return batch.send();
}

// Flash data in chunks of one payload each. The first cipher block of every
// chunk is scrambled in the caller's buffer; a final chunk shorter than a
// cipher block is padded with zeros and scrambled in a copy instead.
template <uint8_t Opcode>
uint32_t writeFlashData(uint32_t address, uint8_t* source, uint32_t count) {
    using protocol::kPayloadSize;
    using protocol::kScrambledBytes;
    if (count != 0 && source == nullptr) return 0;
    CommandBatch batch((uint64_t{count} + kPayloadSize - 1) / kPayloadSize);
    if (!batch.valid()) return 0;
    uint64_t index = 0;
    for (uint64_t off = 0; off < count; off += kPayloadSize, ++index) {
        const uint32_t chunk = static_cast<uint32_t>(std::min<uint64_t>(kPayloadSize, count - off));
        batch.setCommand(index, protocol::kCartridgeGroup, Opcode);
        batch.setAddress(index, static_cast<uint32_t>(address + off));
        batch.setLength(index, chunk);
        uint8_t* payload = batch.block(index) + protocol::kPayloadOffset;
        uint8_t* data = source + off;
        if (chunk >= kScrambledBytes) {
            scramble(data, kScrambledBytes);
            std::memcpy(payload, data, chunk);
        } else {
            uint8_t padded[kScrambledBytes] = {};
            std::memcpy(padded, data, chunk);
            scramble(padded, kScrambledBytes);
            std::memcpy(payload, padded, kScrambledBytes);
        }
    }
    return batch.send();
}

// One CpuWrite block per byte, the address counting up.
uint32_t writeCpuBytes(uint32_t address, uint8_t* data, uint32_t count) {
    if (count != 0 && data == nullptr) return 0;
    CommandBatch batch(count);
    if (!batch.valid()) return 0;
    for (uint32_t i = 0; i < count; ++i) {
        batch.setCommand(i, protocol::kCartridgeGroup, protocol::kCpuWrite);
        batch.setAddress(i, address + i);
        batch.setLength(i, protocol::kSingleByteLength);
        batch.block(i)[protocol::kPayloadOffset] = data[i];
    }
    return batch.send();
}

} // namespace

void installDeviceOperations() {
    table.readCpu = readDataFile;
    // The host sends nothing that tells a PPU read from a CPU read.
    table.readPpu = readDataFile;
    table.writePpuPairs = writePairs<protocol::kPpuWrite>;
    table.writeCpuPairs = writePairs<protocol::kCpuWrite>;
    table.writeCpuFlashPairs = writePairs<protocol::kCpuFlashWrite>;
    table.flashPrg = writeFlashData<protocol::kPrgFlashData>;
    table.flashChr = writeFlashData<protocol::kChrFlashData>;
    table.writeCpuBytes = writeCpuBytes;
}

const DeviceOperations& deviceOperations() {
    return table;
}

bool isInstalled() {
    return table.readCpu != nullptr;
}
