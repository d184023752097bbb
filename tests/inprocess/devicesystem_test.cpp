// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process device against its device core: a file is opened only by
// the path the device link forms, writes reach only the command file, a
// vanished device opens nothing, and a watcher sees every call by file name.
#include "inprocess/devicesystem.h"
#include "inprocess/watcher.h"
#include "sim/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::FileHandle;
using platform::kNoFile;

// The one volume's root, as the system offers it.
std::string rootOf(inprocess::DeviceSystem& system) {
    const std::vector<platform::Volume> volumes = system.volumes();
    EXPECT_EQ(volumes.size(), 1u);
    // EXPECT records a failure and runs on, so at(0) is what guards an empty list: it throws
    // std::out_of_range where an index would read past the end.
    EXPECT_TRUE(volumes.at(0).removable);
    return volumes.at(0).root;
}

TEST(InProcessDevice, OpensOnlyThePathsTheDeviceLinkForms) {
    zsim::Device device(nullptr);
    inprocess::DeviceSystem system(device);
    const std::string root = rootOf(system);
    for (const char* name : {zsim::kDumpRomName, zsim::kIdentityName, zsim::kCommandName}) {
        const FileHandle file = system.openUnbuffered(system.filePath(root, name).c_str());
        EXPECT_NE(file, kNoFile) << name;
        system.close(file);
    }
    // Each row pairs a path with a label that is printed on failure, since the loop below runs
    // through all the rows in one test.
    const struct {
        const char* what;
        std::string path;
    } refused[] = {
        {"the name alone", zsim::kDumpRomName},
        {"another case", root + "/dump.rom"},
        {"a longer name", root + "/DUMP.ROM.bak"},
        {"a name ending in the file's", root + "/XDUMP.ROM"},
        {"a folder below the root", root + "/sub/DUMP.ROM"},
        {"another root", "/media/card/DUMP.ROM"},
        {"the root without a slash", root + zsim::kDumpRomName},
        {"the root itself", root},
        {"no file of the device", root + "/README.TXT"},
    };
    for (const auto& c : refused) {
        // Both ways of opening must refuse the path, the one for reading and the one that creates
        // a batch.
        EXPECT_EQ(system.openUnbuffered(c.path.c_str()), kNoFile) << c.what;
        EXPECT_EQ(system.createForWrite(c.path.c_str()), kNoFile) << c.what;
    }
}

TEST(InProcessDevice, ReadsTheCoreAndWritesOnlyTheCommandFile) {
    zsim::Device device(nullptr);
    inprocess::DeviceSystem system(device);
    const std::string root = rootOf(system);
    platform::AlignedBuffer buffer(platform::kSectorSize);
    uint32_t delivered = 0, written = 0;

    const FileHandle dump =
        system.openUnbuffered(system.filePath(root, zsim::kDumpRomName).c_str());
    // ASSERT, not EXPECT: without a delivered sector the byte check below would say nothing about
    // the device.
    ASSERT_TRUE(system.readAt(dump, 0x8000, buffer.data(), platform::kSectorSize, delivered));
    EXPECT_EQ(delivered, platform::kSectorSize);
    // No cartridge: the open bus of the reader reads high.
    EXPECT_EQ(buffer.data()[0], 0xFF);
    // The handle came from openUnbuffered on the dump file, so the write must fail and report no
    // bytes taken.
    EXPECT_FALSE(system.writeAll(dump, buffer.data(), 16, written));
    EXPECT_EQ(written, 0u);

    const std::string command = system.filePath(root, zsim::kCommandName);
    FileHandle batch = system.createForWrite(command.c_str());
    ASSERT_TRUE(system.writeAll(batch, buffer.data(), 100, written));
    ASSERT_TRUE(system.writeAll(batch, buffer.data(), 50, written));
    // Writes through one handle follow each other: 100 bytes, then 50, leave the file at 150.
    EXPECT_EQ(device.fileSize(zsim::DeviceFile::Command), 150u);
    system.close(batch);
    // A new open of the command file is a new batch, written from its start.
    batch = system.createForWrite(command.c_str());
    // The size falls from 150 to 0 at the create itself, before any byte of the new batch is
    // written.
    EXPECT_EQ(device.fileSize(zsim::DeviceFile::Command), 0u);
    ASSERT_TRUE(system.writeAll(batch, buffer.data(), 20, written));
    EXPECT_EQ(device.fileSize(zsim::DeviceFile::Command), 20u);

    // A closed handle names nothing any more.
    system.close(dump);
    EXPECT_FALSE(system.readAt(dump, 0, buffer.data(), platform::kSectorSize, delivered));
    // delivered still held a full sector from the first read, so 0 here shows that a failed read
    // resets the count.
    EXPECT_EQ(delivered, 0u);
}

TEST(InProcessDevice, AVanishedDeviceOpensNothing) {
    zsim::DeviceOptions options;
    // The device answers one transaction and is then gone. Listing the volumes and opening a file
    // do not use it up, as the first read below still succeeds.
    options.vanishAfter = 1;
    zsim::Device device(nullptr, options);
    inprocess::DeviceSystem system(device);
    const std::string dumpPath = system.filePath(rootOf(system), zsim::kDumpRomName);
    const FileHandle dump = system.openUnbuffered(dumpPath.c_str());
    ASSERT_NE(dump, kNoFile);
    platform::AlignedBuffer buffer(platform::kSectorSize);
    uint32_t delivered = 0;
    EXPECT_TRUE(system.readAt(dump, 0, buffer.data(), platform::kSectorSize, delivered));
    // Gone after its one transaction: neither the open handle nor a new open answers.
    EXPECT_FALSE(system.readAt(dump, 0, buffer.data(), platform::kSectorSize, delivered));
    // The same path opened before the read, so this refusal comes from the vanished device and not
    // from the path.
    EXPECT_EQ(system.openUnbuffered(dumpPath.c_str()), kNoFile);
}

// Turns each callback into one line of text, so that a whole run compares as a list, order
// included. A full sector read at 0x8000 becomes "read N-DRIVER.DMP 32768 512 512": position,
// bytes asked for, bytes delivered.
struct Seen : inprocess::Watcher {
    void opened(const std::string& name, bool command) override {
        calls.push_back((command ? "create " : "open ") + name);
    }
    void read(const std::string& name, uint32_t position, uint32_t count,
              uint32_t delivered) override {
        calls.push_back("read " + name + " " + std::to_string(position) + " " +
                        std::to_string(count) + " " + std::to_string(delivered));
    }
    // The data pointer is ignored: only the counts go into the line, so a change in the bytes
    // would not show here.
    void wrote(const uint8_t*, uint32_t count, uint32_t written) override {
        calls.push_back("write " + std::to_string(count) + " " + std::to_string(written));
    }
    std::vector<std::string> calls;
};

// The same traffic, on the device itself and through a relay to it.
void traffic(platform::System& system) {
    const std::string root = system.volumes().at(0).root;
    platform::AlignedBuffer buffer(platform::kSectorSize);
    uint32_t delivered = 0, written = 0;
    const FileHandle id = system.openUnbuffered(system.filePath(root, zsim::kIdentityName).c_str());
    system.readAt(id, 0x8000, buffer.data(), platform::kSectorSize, delivered);
    system.close(id);
    const FileHandle batch =
        system.createForWrite(system.filePath(root, zsim::kCommandName).c_str());
    system.writeAll(batch, buffer.data(), 64, written);
    system.close(batch);
    // No such file exists, so there is no handle to keep or close; the attempt is still reported,
    // under its name without the root.
    system.openUnbuffered((root + "/MISSING").c_str());
}

TEST(InProcessDevice, AWatcherSeesEveryCallByFileName) {
    // Listing the volumes and closing a file leave no line, so the eight calls of traffic() give
    // five.
    const std::vector<std::string> expected = {
        "open N-DRIVER.DMP", "read N-DRIVER.DMP 32768 512 512", "create CMD.CMD", "write 64 64",
        "open MISSING",
    };
    zsim::Device device(nullptr);
    Seen direct;
    inprocess::DeviceSystem watched(device, &direct);
    traffic(watched);
    EXPECT_EQ(direct.calls, expected);

    zsim::Device other(nullptr);
    // Built without a watcher: the lines in relayed can come only from the relay in front of it.
    inprocess::DeviceSystem plain(other);
    Seen relayed;
    inprocess::Relay relay(plain, relayed);
    traffic(relay);
    EXPECT_EQ(relayed.calls, expected);
    // The relay also has to pass the calls on: the 64 bytes must have reached the device behind
    // it.
    EXPECT_EQ(other.fileSize(zsim::DeviceFile::Command), 64u);
}

TEST(InProcessDevice, InstalledForItsLifetime) {
    // Taken before the install, as the address to compare with during and after it.
    platform::System* const native = &platform::current();
    {
        inprocess::InstalledDevice installed(nullptr);
        // Stops here if nothing was installed, since the next line would otherwise question the
        // native system's volumes.
        ASSERT_NE(&platform::current(), native);
        EXPECT_EQ(platform::current().volumes().at(0).root, "zuvuzu-sim:");
        EXPECT_EQ(installed.device().board(), nullptr);
    }
    // The inner scope has ended, and the destructor must have put back the very same object, hence
    // the comparison of addresses.
    EXPECT_EQ(&platform::current(), native);
}

} // namespace
