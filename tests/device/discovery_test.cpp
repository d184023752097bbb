// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the device among the candidate volumes.
#include "support.h"

#include "device/device.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Each test builds its candidate volumes as folders under the scratch directory and passes their
// paths to findDevice, either through a RootsOverride or as the scriptedVolumes of a
// ScriptedSystem. The result is then read back through deviceLetter, devicePath or lastFind, which
// describe the latest search, so they must be checked before the next findDevice call.
class FindDeviceTest : public ::testing::Test {
  protected:
    ScratchDir scratch;

    // A volume without device files.
    std::string emptyVolume(const std::string& name) { return scratch.sub(name).string(); }
    // The FakeDeviceDir is a temporary that is gone once the path is returned, so the tests rely
    // on its files staying in the folder after it.
    std::string deviceVolume(const std::string& name) {
        return FakeDeviceDir(scratch.sub(name)).root().string();
    }
    // The identity file ends before the identity record, as on a real device.
    std::string shortIdentityVolume(const std::string& name) {
        const auto root = scratch.sub(name);
        // The record is read at 0x8000, byte 32768, so a file of 100 bytes opens but has nothing
        // there.
        writeFile(root / "N-DRIVER.DMP", std::vector<uint8_t>(100, 0x11));
        return root.string();
    }
};

TEST_F(FindDeviceTest, FirstProbedVolumeWins) {
    const std::string missing = emptyVolume("a");
    const std::string shortOne = shortIdentityVolume("b");
    const std::string full = deviceVolume("c");
    // The two volumes before the device fail in different ways: the first is an existing folder
    // with no identity file, the second has one that is too short.
    RootsOverride roots({missing, shortOne, full});
    ASSERT_TRUE(findDevice());
    EXPECT_EQ(deviceLetter(), shortOne);
}

// The names run z before y, so a search that sorted its candidates would pick the wrong volume in
// the first block.
TEST_F(FindDeviceTest, OrderIsTheListedOrder) {
    const std::string first = deviceVolume("z");
    const std::string second = deviceVolume("y");
    {
        RootsOverride roots({first, second});
        ASSERT_TRUE(findDevice());
        EXPECT_EQ(deviceLetter(), first);
    }
    RootsOverride roots({emptyVolume("x"), second, first});
    ASSERT_TRUE(findDevice());
    EXPECT_EQ(deviceLetter(), second);
}

TEST_F(FindDeviceTest, PathsAreBuiltOnTheFoundRoot) {
    const std::string root = deviceVolume("dev");
    // The root is given with a trailing slash and must come back without it, or devicePath would
    // join the name with two separators.
    RootsOverride roots({root + "/"});
    ASSERT_TRUE(findDevice());
    EXPECT_EQ(deviceLetter(), root);
#ifdef _WIN32
    EXPECT_EQ(devicePath("CMD.CMD"), root + "\\CMD.CMD");
#else
    EXPECT_EQ(devicePath("CMD.CMD"), root + "/CMD.CMD");
#endif
}

TEST_F(FindDeviceTest, FailedFindRemembersTheLastVolumeExamined) {
    const std::string device = deviceVolume("dev");
    const std::string last = emptyVolume("last");
    {
        RootsOverride roots({device});
        ASSERT_TRUE(findDevice());
    }
    {
        // The device found in the block above is forgotten although this search fails, so
        // deviceLetter alone does not tell that a device is present; the return value does.
        RootsOverride roots({emptyVolume("first"), last});
        EXPECT_FALSE(findDevice());
        EXPECT_EQ(deviceLetter(), last);
    }
    // A findDevice with no candidate at all leaves the remembered device alone.
    RootsOverride roots({});
    EXPECT_FALSE(findDevice());
    EXPECT_EQ(deviceLetter(), last);
}

TEST_F(FindDeviceTest, FixedVolumesAreExaminedButNeverProbed) {
    ScriptedSystem system;
    const std::string fixed = deviceVolume("fixed");
    const std::string removable = deviceVolume("removable");
    // The flag beside each path says whether the volume is removable. Both folders hold device
    // files, so only the flag can make the search pass over the first one.
    system.scriptedVolumes = {{fixed, false}, {removable, true}};
    ASSERT_TRUE(findDevice());
    EXPECT_EQ(deviceLetter(), removable);
    EXPECT_EQ(system.readOpens, 1);

    system.scriptedVolumes = {{removable, false}, {fixed, false}};
    EXPECT_FALSE(findDevice());
    EXPECT_EQ(deviceLetter(), fixed);
    // The count runs on from the first search: still 1 means that neither volume was opened this
    // time.
    EXPECT_EQ(system.readOpens, 1);
}

TEST_F(FindDeviceTest, ProbeReadsTheIdentityRecord) {
    ScriptedSystem system;
    system.scriptedVolumes = {{deviceVolume("dev"), true}};
    ASSERT_TRUE(findDevice());
    ASSERT_EQ(system.reads, 1);
    EXPECT_EQ(system.readPositions[0], 0x8000u);
    EXPECT_EQ(system.closes, 1);
}

TEST_F(FindDeviceTest, UnreadableIdentityFileIsNoDevice) {
    ScriptedSystem system;
    const std::string device = deviceVolume("dev");
    system.scriptedVolumes = {{device, true}};
    system.rejectRead = true;
    EXPECT_FALSE(findDevice());
    system.rejectRead = false;
    system.rejectOpenForRead = true;
    EXPECT_FALSE(findDevice());
    // The first search opened the file and must close it after the failed read; the second never
    // got it open, so the total stays at 1.
    EXPECT_EQ(system.closes, 1);
}

#ifdef _WIN32
// The wine check maps a removable drive E: to a scratch folder and names it in
// NORVO_TEST_REMOVABLE_DRIVE.
TEST(FindDeviceOnDriveLetters, FindsTheRemovableDrive) {
    const char* drive = std::getenv("NORVO_TEST_REMOVABLE_DRIVE");
    if (drive == nullptr || *drive == '\0')
        GTEST_SKIP() << "no removable test drive (NORVO_TEST_REMOVABLE_DRIVE unset; "
                        "tools/wine-check.sh prepares one)";
    const std::string root = std::string(1, drive[0]) + ":";
    // The backslash matters: "E:" alone means the current directory of that drive, not its root.
    FakeDeviceDir device(root + "\\");
    RootsOverride none({});
    // Only the drive letters count once the variable is gone.
    _putenv_s(platform::kRootsVariable, "");
    EXPECT_TRUE(findDevice());
    EXPECT_EQ(deviceLetter(), root);
    EXPECT_EQ(devicePath("CMD.CMD"), root + "\\CMD.CMD");
    std::error_code ignored;
    // The error code overload does not throw; if the identity file could not be removed, the
    // search below would still find the device and fail the test.
    std::filesystem::remove(root + "\\N-DRIVER.DMP", ignored);
    std::filesystem::remove(root + "\\DUMP.ROM", ignored);
    EXPECT_FALSE(findDevice()) << "no other removable drive carries the device";
}
#endif

} // namespace

// A failed findDevice says why: the first folder the user named is missing, a
// file, or no device; a volume it came upon by itself is never blamed.
TEST_F(FindDeviceTest, FailedFindNamesTheCause) {
    const std::string missing = (scratch.path() / "no-such-folder").string();
    const std::string file = (scratch.path() / "plain.file").string();
    writeFile(file, std::vector<uint8_t>(512, 0));
    const std::string empty = emptyVolume("empty");
    const std::string device = deviceVolume("dev");
    struct Case {
        const char* what;
        std::vector<std::string> roots;
        FindMiss miss;
        std::string root;
    };
    const Case cases[] = {
        {"missing folder", {missing}, FindMiss::FolderMissing, missing},
        {"plain file", {file}, FindMiss::NotAFolder, file},
        {"folder without the identity file", {empty}, FindMiss::NotAReader, empty},
        {"the first named folder is reported", {file, missing}, FindMiss::NotAFolder, file},
        {"a device after a failed folder", {empty, device}, FindMiss::None, ""},
        {"no volume to look at", {}, FindMiss::NoReader, ""},
    };
    for (const Case& c : cases) {
        RootsOverride roots(c.roots);
        // A case with FindMiss::None expects success. It follows a failed case, so it also checks
        // that a successful search clears the earlier cause and root.
        EXPECT_EQ(findDevice(), c.miss == FindMiss::None) << c.what;
        EXPECT_EQ(lastFind().miss, c.miss) << c.what;
        EXPECT_EQ(lastFind().root, c.root) << c.what;
    }

    // Removable drives that are no device: no reader, whatever
    // they hold.
    ScriptedSystem system;
    // The same three paths each gave a cause of their own when named as roots; as scripted volumes
    // they all end in NoReader with an empty root.
    system.scriptedVolumes = {{empty, true}, {file, true}, {missing, true}};
    EXPECT_FALSE(findDevice());
    EXPECT_EQ(lastFind().miss, FindMiss::NoReader);
    EXPECT_EQ(lastFind().root, "");
}
