// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that stand alone: Open, SessionKey and FlashConfig.
#include "device/batch.h"
#include "device/device.h"
#include "device/operations.h"
#include "device/protocol.h"

uint32_t openDevice(uint8_t oldAdapter) {
    installDeviceOperations();
    CommandBatch batch(1);
    if (!batch.valid()) return 0;
    batch.setCommand(0, protocol::kCartridgeGroup, protocol::kOpen);
    batch.block(0)[protocol::kFlagOffset] = oldAdapter;
    batch.block(0)[protocol::kPayloadOffset] = oldAdapter;
    return batch.send();
}

bool readSessionKey(uint8_t* buffer, uint32_t count) {
    CommandBatch batch(1);
    if (!batch.valid()) return false;
    batch.setCommand(0, protocol::kDeviceGroup, protocol::kSessionKey);
    if (batch.send() == 0) return false;
    return readDeviceFile(devicePath(protocol::kIdentityFile).c_str(), buffer, count,
                          protocol::kSessionOffset) != 0;
}

uint32_t sendFlashConfig(int32_t v0, int32_t v1, int32_t v2, int32_t v3) {
    CommandBatch batch(1);
    if (!batch.valid()) return 0;
    batch.setCommand(0, protocol::kCartridgeGroup, protocol::kFlashConfig);
    const int32_t values[protocol::kFlashConfigValues] = {v0, v1, v2, v3};
    for (size_t k = 0; k < protocol::kFlashConfigValues; ++k)
        putLittleEndian16(batch.block(0) + protocol::kPayloadOffset +
                              k * protocol::kFlashConfigStride,
                          static_cast<uint32_t>(values[k]));
    return batch.send();
}
