// SPDX-License-Identifier: GPL-3.0-or-later
// The operation table is filled by the first openDevice, even one whose
// command never reaches the device. Its own program: the table and the
// remembered device are process-wide and nothing empties them.
#include "support.h"

#include "device/device.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

void expectAllEntries() {
    const DeviceOperations& table = deviceOperations();
    EXPECT_NE(table.readCpu, nullptr);
    EXPECT_NE(table.readPpu, nullptr);
    EXPECT_NE(table.writePpuPairs, nullptr);
    EXPECT_NE(table.writeCpuPairs, nullptr);
    EXPECT_NE(table.writeCpuFlashPairs, nullptr);
    EXPECT_NE(table.flashPrg, nullptr);
    EXPECT_NE(table.flashChr, nullptr);
    EXPECT_NE(table.writeCpuBytes, nullptr);
}

} // namespace

TEST(OperationTable, FilledByAFailedOpen) {
    ASSERT_FALSE(isInstalled());
    ASSERT_TRUE(deviceLetter().empty());

    // Before any findDevice there is no device: the command goes nowhere.
    EXPECT_EQ(devicePath("CMD.CMD"), "");
    EXPECT_EQ(openDevice(0), 0u);
    EXPECT_TRUE(isInstalled());
    expectAllEntries();

    ScratchDir scratch;
    FakeDeviceDir device(scratch.sub("dev"));
    RootsOverride roots({device.root().string()});
    ASSERT_TRUE(findDevice());
    {
        ScriptedSystem system;
        system.rejectCreate = true;
        EXPECT_EQ(openDevice(1), 0u);
        EXPECT_EQ(system.writes, 0);
    }
    EXPECT_TRUE(isInstalled());
    expectAllEntries();
    EXPECT_EQ(openDevice(0), kBlockSize);
    EXPECT_EQ(device.commandFile().size(), kBlockSize);
}
