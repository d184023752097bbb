// SPDX-License-Identifier: GPL-3.0-or-later
// A batch of zeroed command blocks in memory aligned for the command write.
#pragma once

#include "device/device.h"
#include "platform/platform.h"

#include <cstdint>

class CommandBatch {
  public:
    explicit CommandBatch(uint64_t blocks);

    bool valid() const { return fits_ && buffer_.valid(); }
    uint8_t* block(uint64_t index) { return buffer_.data() + index * kBlockSize; }

    // Header fields of one block; the mark and check are the writer's.
    void setCommand(uint64_t index, uint8_t group, uint8_t opcode);
    void setAddress(uint64_t index, uint32_t address);
    void setLength(uint64_t index, uint32_t length);

    // Writes the whole batch in one write; the bytes written, 0 on failure.
    uint32_t send();

  private:
    bool fits_;
    platform::AlignedBuffer buffer_;
    uint64_t bytes_;
};

void putLittleEndian16(uint8_t* at, uint32_t value);
void putLittleEndian32(uint8_t* at, uint32_t value);
