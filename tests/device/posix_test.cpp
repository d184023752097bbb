// SPDX-License-Identifier: GPL-3.0-or-later
// Linux specifics: what reaches the disk and when, and finding the
// removable volumes through the mount table and sysfs.
#include "support.h"

#include "device/device.h"
#include "platform/platform.h"
#include "platform/posix_volumes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// cachestat(2), Linux 6.5: page-cache state of a file range.
constexpr long kCachestatSyscall = 451;
// The kernel reads this struct as raw memory, so the order and width of the fields must stay as
// they are.
struct CachestatRange {
    uint64_t offset;
    uint64_t length;
};
// Filled by the kernel, with the same demand on its layout. The values count pages, not bytes.
struct Cachestat {
    uint64_t cached;
    uint64_t dirty;
    uint64_t writeback;
    uint64_t evicted;
    uint64_t recentlyEvicted;
};

// True only for EINVAL, the error Linux gives when a filesystem does not support O_DIRECT. Another
// open error returns false, so the test goes on and fails visibly instead of being skipped.
bool directIoRefused(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_DIRECT);
    if (fd < 0) return errno == EINVAL;
    ::close(fd);
    return false;
}

TEST(PosixDeviceFiles, ReadsBypassTheFileCache) {
    ScratchDir scratch;
    FakeDeviceDir device(scratch.sub("dev"));
    const fs::path data = device.root() / "DUMP.ROM";
    if (directIoRefused(data)) GTEST_SKIP() << "the scratch filesystem refuses O_DIRECT";
    const platform::FileHandle file = platform::native().openUnbuffered(data.c_str());
    ASSERT_NE(file, platform::kNoFile);
    // The flags are read before the close, after which the descriptor number is no longer valid,
    // and checked after it, so a failed check leaks nothing.
    const int flags = ::fcntl(static_cast<int>(file), F_GETFL);
    platform::native().close(file);
    EXPECT_NE(flags & O_DIRECT, 0);
}

TEST(PosixDeviceFiles, CommandBatchIsOnTheDiskWhenTheWriteReturns) {
    ScratchDir scratch;
    FakeDeviceDir device(scratch.sub("dev"));
    RootsOverride roots({device.root().string()});
    // writeCommandBlocks takes no path: it writes to the device remembered by this search.
    ASSERT_TRUE(findDevice());
    std::vector<uint8_t> batch(8 * kBlockSize, 0x3C);
    ASSERT_EQ(writeCommandBlocks(batch.data(), static_cast<uint32_t>(batch.size())), batch.size());

    // The page cache belongs to the file, not to a descriptor, so a second, read-only open sees
    // the pages the write left behind.
    const int fd = ::open((device.root() / "CMD.CMD").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // Length 0 asks for the range from the offset to the end of the file.
    CachestatRange range{0, 0};
    Cachestat state{};
    const long result = ::syscall(kCachestatSyscall, fd, &range, &state, 0);
    // Saved at once, because close() may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (result != 0 && error == ENOSYS) GTEST_SKIP() << "the kernel has no cachestat(2)";
    ASSERT_EQ(result, 0) << "cachestat: " << error;
    // Dirty pages have not been sent to the disk yet, and writeback pages are still on their way.
    // Both must be zero for the batch to have arrived.
    EXPECT_EQ(state.dirty, 0u) << "batch still waiting in the page cache";
    EXPECT_EQ(state.writeback, 0u);
}

// ---- the mount table and sysfs --------------------------------------------------

TEST(MountInfo, ParsesDeviceAndUnescapedMountPoint) {
    // Only the first line has an optional field, shared:1, before the lone dash, so the fields
    // after the mount options cannot be found by a fixed position. \040 is the octal escape for a
    // space. The line without fields is dropped, while tmpfs is kept, as parsing does not filter.
    const std::string text = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                             "36 22 8:17 / /media/user/MY\\040STICK rw,nosuid - vfat /dev/sdb1 rw\n"
                             "40 22 0:35 / /run/user/1000 rw - tmpfs tmpfs rw\n"
                             "garbage\n";
    const auto entries = platform::parseMountInfo(text);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].device, "8:1");
    EXPECT_EQ(entries[1].device, "8:17");
    EXPECT_EQ(entries[1].mountPoint, "/media/user/MY STICK");
    EXPECT_EQ(entries[2].mountPoint, "/run/user/1000");
}

// A miniature sysfs: /sys/dev/block/MAJ:MIN links into /sys/devices.
class FakeSysfs {
  public:
    // dev/block must exist before link() can place a symlink in it.
    explicit FakeSysfs(const fs::path& root) : root_(root) {
        fs::create_directories(root_ / "dev" / "block");
    }
    // A disk at `devicePath` below devices/, with its removable flag.
    void disk(const std::string& devicePath, const std::string& number, bool removable) {
        const fs::path dir = root_ / "devices" / devicePath;
        fs::create_directories(dir);
        writeText(dir / "removable", removable ? "1\n" : "0\n");
        link(dir, number);
    }
    // The partition folder gets no removable file. The flag sits in the disk folder above it, so a
    // lookup that starts at a partition has to go up one level.
    void partition(const std::string& diskPath, const std::string& name,
                   const std::string& number) {
        const fs::path dir = root_ / "devices" / diskPath / name;
        fs::create_directories(dir);
        writeText(dir / "partition", "1\n");
        link(dir, number);
    }
    std::string str() const { return root_.string(); }

  private:
    // The target has to be absolute, as scratch paths are: a relative one would be resolved from
    // dev/block.
    void link(const fs::path& target, const std::string& number) {
        fs::create_directory_symlink(target, root_ / "dev" / "block" / number);
    }
    static void writeText(const fs::path& path, const std::string& text) {
        writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
    }
    fs::path root_;
};

// sda is fixed and on ATA, so its mount is left out. sdb also reports 0 but has usb2 in its device
// path, which is enough. mmcblk0 counts by its flag, and both of its mount points are listed. 0:35
// has no entry in the fake sysfs and must be passed over.
TEST(RemovableVolumes, OnlyRemovableOrUsbDisksInSortedOrder) {
    ScratchDir scratch;
    FakeSysfs sys(scratch.sub("sys"));
    sys.disk("pci0000:00/0000:00:1f.2/ata1/host0/block/sda", "8:0", false);
    sys.partition("pci0000:00/0000:00:1f.2/ata1/host0/block/sda", "sda1", "8:1");
    // A card reader on USB that reports a fixed medium.
    sys.disk("pci0000:00/0000:00:14.0/usb2/2-1/host6/block/sdb", "8:16", false);
    sys.partition("pci0000:00/0000:00:14.0/usb2/2-1/host6/block/sdb", "sdb1", "8:17");
    // A removable disk without partitions.
    sys.disk("pci0000:00/0000:00:1d.0/mmc0/block/mmcblk0", "179:0", true);
    // The ZUVUZU line comes before the CARD line, so the expected order can only come from
    // sorting.
    const std::string mountInfo = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                  "36 22 8:17 / /media/u/ZUVUZU rw - vfat /dev/sdb1 rw\n"
                                  "37 22 179:0 / /media/u/CARD rw - vfat /dev/mmcblk0 rw\n"
                                  "38 22 179:0 / /mnt/card-again rw - vfat /dev/mmcblk0 rw\n"
                                  "40 22 0:35 / /run/user/1000 rw - tmpfs tmpfs rw\n";
    const auto points = platform::removableMountPoints(mountInfo, sys.str());
    EXPECT_EQ(points,
              (std::vector<std::string>{"/media/u/CARD", "/media/u/ZUVUZU", "/mnt/card-again"}));
}

TEST(RemovableVolumes, RootsVariableReplacesTheRemovableVolumes) {
    RootsOverride roots({"/b", "", "/a/"});
    const auto volumes = platform::native().volumes();
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].root, "/b");
    EXPECT_EQ(volumes[1].root, "/a");
    EXPECT_TRUE(volumes[0].removable);
}

} // namespace
