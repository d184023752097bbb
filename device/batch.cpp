// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/batch.h"
#include "device/protocol.h"

namespace {

// A batch must fit one write call's 32-bit count.
constexpr uint64_t kMaxBlocks = UINT32_MAX / kBlockSize;

uint64_t batchBytes(uint64_t blocks) {
    return blocks > kMaxBlocks ? 0 : blocks * kBlockSize;
}

} // namespace

CommandBatch::CommandBatch(uint64_t blocks)
    : fits_(blocks <= kMaxBlocks), buffer_(static_cast<size_t>(batchBytes(blocks))),
      bytes_(batchBytes(blocks)) {}

void CommandBatch::setCommand(uint64_t index, uint8_t group, uint8_t opcode) {
    block(index)[protocol::kGroupOffset] = group;
    block(index)[protocol::kOpcodeOffset] = opcode;
}

void CommandBatch::setAddress(uint64_t index, uint32_t address) {
    putLittleEndian32(block(index) + protocol::kAddressOffset, address & protocol::kAddressMask);
}

void CommandBatch::setLength(uint64_t index, uint32_t length) {
    putLittleEndian32(block(index) + protocol::kLengthOffset, length);
}

uint32_t CommandBatch::send() {
    return writeCommandBlocks(buffer_.data(), static_cast<uint32_t>(bytes_));
}

void putLittleEndian16(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void putLittleEndian32(uint8_t* at, uint32_t value) {
    putLittleEndian16(at, value);
    putLittleEndian16(at + 2, value >> 16);
}
