// SPDX-License-Identifier: GPL-3.0-or-later
// zuvuzu-sim end to end: a real mount, raw file calls as a host makes them.
#include "blocks.h"
#include "mount.h"
#include "scramble.h"
#include "sim/cartimage.h"
#include "sim/registry.h"
#include "sim/testimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

using namespace zsim;
using namespace simtest;

namespace {

// Runs the zuvuzu-sim server on a real FUSE mount and checks it through plain file calls. A test
// writes a cartridge image into a TempDir, starts a SimMount on it, sends 512-byte command blocks
// to CMD.CMD and reads their effect back from DUMP.ROM or N-DRIVER.DMP. Test images carry markers
// that equal byte offsets, so chunkMarker() on the bytes read tells which bank is mapped.
// SimMounts in one TempDir share a mountpoint and a log file, so one must end before the next
// starts. The command line test at the end needs no mount.
constexpr uint32_t KiB = 1024;

// GTEST_SKIP() returns from the function it is expanded in, so this has to be a macro used in the
// test body; inside a helper function it would leave only the helper and the test would run on.
#define REQUIRE_FUSE()                                                                             \
    do {                                                                                           \
        const std::string why = fuseMissing();                                                     \
        if (!why.empty()) GTEST_SKIP() << "FUSE tests skipped: " << why;                           \
    } while (0)

std::string writeImage(const TempDir& dir, const std::string& name, const CartImage& img) {
    const std::string path = dir.file(name);
    std::string error;
    EXPECT_TRUE(writeFileAtomic(path, encodeNes(img), error)) << error;
    return path;
}

// Fails the test unless exactly size bytes arrive, and adds the server's log to the message. It
// uses EXPECT because ASSERT needs a function returning void, so the caller goes on with whatever
// was read.
std::vector<uint8_t> readOk(const SimMount& m, const char* file, long offset, size_t size) {
    std::vector<uint8_t> out;
    EXPECT_EQ(readDevice(m.path(file), offset, out, size), static_cast<long>(size))
        << file << " at " << offset << "\n"
        << m.log();
    return out;
}

TEST(Mount, EveryBoardShowsItsBanksThroughTheFiles) {
    REQUIRE_FUSE();
    for (const BoardInfo& b : boardTable()) {
        SCOPED_TRACE(b.name);
        TempDir dir;
        const uint32_t chr = b.chrMax ? b.chrMax : 0;
        const CartImage img = makeTestCart(b.mappers.empty() ? 0 : b.mappers[0], b.prgMax, chr);
        const std::string cart = writeImage(dir, "cart.nes", img);
        SimMount m(dir, {"--cart", cart, "--board", b.name});
        ASSERT_TRUE(m.mounted()) << m.log();
        const auto last = readOk(m, "DUMP.ROM", 0xE000, 8 * KiB);
        // Boards flagged powerOnNotLastBank skip this comparison, but readOk() has still checked
        // that the 8 KiB arrive in full.
        if (!b.powerOnNotLastBank) {
            EXPECT_TRUE(std::equal(last.begin(), last.end(), img.prg.end() - 8 * KiB));
        }
        if (chr) {
            const auto pattern = readOk(m, "DUMP.ROM", 0x0000, KiB);
            // Markers count on from PRG into CHR: with prgMax at 32 KiB, the start of CHR is
            // marked 0x8000. Taking prgMax off leaves the CHR offset, which must lie below the CHR
            // size.
            EXPECT_LT(chunkMarker(pattern.data()) - b.prgMax, chr) << "PPU $0000 shows CHR";
        }
        // $4000-$43FF: the console's own registers, where no board answers
        // (some map chips higher up: MMC5 at $5000, Namco 163 at $4800).
        const auto open = readOk(m, "DUMP.ROM", 0x4000, KiB);
        EXPECT_TRUE(std::all_of(open.begin(), open.end(), [](uint8_t v) { return v == 0xFF; }));
        EXPECT_EQ(m.stop(), 0) << m.log();
    }
}

TEST(Mount, FilesLookLikeTheDevicesDrive) {
    REQUIRE_FUSE();
    TempDir dir;
    SimMount m(dir, {"--cart", writeImage(dir, "c.nes", makeTestCart(0, 32 * KiB, 8 * KiB))});
    ASSERT_TRUE(m.mounted()) << m.log();
    struct Row {
        const char* name;
        off_t size;
        mode_t mode;
    };
    for (const Row& r : {Row{"DUMP.ROM", 65536, 0644}, Row{"N-DRIVER.DMP", 65536, 0644},
                         Row{"CMD.CMD", 0, 0666}}) {
        struct stat st {};
        ASSERT_EQ(::stat(m.path(r.name).c_str(), &st), 0) << r.name;
        EXPECT_EQ(st.st_size, r.size) << r.name;
        EXPECT_EQ(st.st_mode & 0777, r.mode) << r.name;
        EXPECT_EQ(st.st_uid, ::getuid());
    }
    // The test owns the file and mode 0644 lets an owner write, so this refusal does not come from
    // the permission bits.
    EXPECT_LT(::open(m.path("DUMP.ROM").c_str(), O_WRONLY), 0);
    EXPECT_EQ(errno, EACCES);
    EXPECT_LT(::open(m.path("OTHER.TXT").c_str(), O_WRONLY | O_CREAT, 0644), 0);
}

TEST(Mount, ABatchHasRunWhenItsWriteReturns) {
    REQUIRE_FUSE();
    TempDir dir;
    const CartImage img = makeTestCart(4, 256 * KiB, 128 * KiB);
    SimMount m(dir, {"--cart", writeImage(dir, "c.nes", img)});
    ASSERT_TRUE(m.mounted()) << m.log();
    // Opened by hand because writeBatch() syncs and closes before it returns, and this test has to
    // look between the write and the fsync.
    const int fd = ::open(m.path("CMD.CMD").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // Selects register 6 at $8000, then gives it bank 21 at $8001. With 8 KiB banks that puts PRG
    // offset 21 * 8192 = 172032 at CPU $8000; the 256 KiB image has 32 such banks, so 21 is in
    // range.
    const auto b = batch({cartWrite(kOpCpuWrite, 0x8000, 6), cartWrite(kOpCpuWrite, 0x8001, 21)});
    ASSERT_EQ(::write(fd, b.data(), b.size()), static_cast<ssize_t>(b.size()));
    // Before fsync and close: the bank is switched already.
    EXPECT_EQ(chunkMarker(readOk(m, "DUMP.ROM", 0x8000, KiB).data()), 21 * 8 * KiB);
    EXPECT_EQ(::fsync(fd), 0);
    EXPECT_EQ(::close(fd), 0);
    struct stat st {};
    ::stat(m.path("CMD.CMD").c_str(), &st);
    EXPECT_EQ(st.st_size, 1024);
    // The next batch replaces it; the board keeps its state.
    ASSERT_EQ(writeBatch(m.path("CMD.CMD"), batch({cartWrite(kOpCpuWrite, 0x8001, 3)})), 512);
    // This batch wrote only $8001, so bank 3 (offset 24576) appears here only if the board still
    // has register 6 selected from the batch before.
    EXPECT_EQ(chunkMarker(readOk(m, "DUMP.ROM", 0x8000, KiB).data()), 3 * 8 * KiB);
    ::stat(m.path("CMD.CMD").c_str(), &st);
    EXPECT_EQ(st.st_size, 512);
}

// The kernel hands a write larger than its transfer size to the server in
// pieces; the host's write still returns only once every block has run.
TEST(Mount, ALargeBatchRunsWholeBeforeItsWriteReturns) {
    REQUIRE_FUSE();
    TempDir dir;
    SimMount m(dir, {"--cart", writeImage(dir, "c.nes", makeTestCart(4, 64 * KiB, 8 * KiB))});
    ASSERT_TRUE(m.mounted()) << m.log();
    // The first block enables the MMC3's RAM at $6000, which the data writes after it depend on.
    std::vector<uint8_t> b = batch({cartWrite(kOpCpuWrite, 0xA001, 0x80)});
    constexpr int kWrites = 600; // 300 KiB of blocks
    // The addresses run from $6000 to $6257. The value is cut to a byte, so i = 37 gives 259 - 256
    // = 3. As 7 is odd, no two of 256 neighbouring addresses share a value, and a misplaced write
    // shows up.
    for (int i = 0; i < kWrites; ++i) {
        const auto w =
            cartWrite(kOpCpuWrite, static_cast<uint16_t>(0x6000 + i), static_cast<uint8_t>(i * 7));
        b.insert(b.end(), w.begin(), w.end());
    }
    ASSERT_EQ(writeBatch(m.path("CMD.CMD"), b), static_cast<long>(b.size()));
    const auto ram = readOk(m, "DUMP.ROM", 0x6000, kWrites);
    for (int i = 0; i < kWrites; ++i)
        ASSERT_EQ(ram[i], static_cast<uint8_t>(i * 7)) << "byte " << i;
}

TEST(Mount, ABatchInSeveralWritesRunsBlockByBlock) {
    REQUIRE_FUSE();
    TempDir dir;
    const CartImage img = makeTestCart(2, 128 * KiB, 0);
    SimMount m(dir, {"--cart", writeImage(dir, "c.nes", img)});
    ASSERT_TRUE(m.mounted()) << m.log();
    const auto b = batch({cartWrite(kOpCpuWrite, 0x8000, 5), cartWrite(kOpCpuWrite, 0x8000, 2)});
    const int fd = ::open(m.path("CMD.CMD").c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, b.data(), 300, 0), 300);
    EXPECT_EQ(chunkMarker(readOk(m, "DUMP.ROM", 0x8000, KiB).data()), 0u) << "half a block";
    // Bytes 0 to 699 have now arrived: block one (0 to 511) is complete and runs, while 188 bytes
    // of block two wait. Bank 5 of 16 KiB gives marker 81920.
    ASSERT_EQ(::pwrite(fd, b.data() + 300, 400, 300), 400);
    EXPECT_EQ(chunkMarker(readOk(m, "DUMP.ROM", 0x8000, KiB).data()), 5 * 16 * KiB);
    // The last 324 bytes bring the total to 1024, which completes block two and switches to bank
    // 2, marker 32768.
    ASSERT_EQ(::pwrite(fd, b.data() + 700, 324, 700), 324);
    EXPECT_EQ(chunkMarker(readOk(m, "DUMP.ROM", 0x8000, KiB).data()), 2 * 16 * KiB);
    ::close(fd);
}

TEST(Mount, SessionKeyThenIdentityFile) {
    REQUIRE_FUSE();
    TempDir dir;
    SimMount m(dir, {"--cart", writeImage(dir, "c.nes", makeTestCart(0, 32 * KiB, 8 * KiB)),
                     "--identity", "TEST-UNIT 7"});
    ASSERT_TRUE(m.mounted()) << m.log();
    EXPECT_EQ(readOk(m, "N-DRIVER.DMP", 0, 16), std::vector<uint8_t>(16, 0));
    ASSERT_EQ(writeBatch(m.path("CMD.CMD"), batch({makeBlock(kGroupDevice, kOpSessionKey)})), 512);
    const auto s1 = readOk(m, "N-DRIVER.DMP", 0, 16);
    EXPECT_NE(s1, std::vector<uint8_t>(16, 0));
    EXPECT_EQ(readOk(m, "N-DRIVER.DMP", 0, 16), s1) << "stable until the next key";
    // The identity text sits at 0x8000 of the same file. "TEST-UNIT 7" is 11 characters long; what
    // follows it is not checked.
    const auto id = readOk(m, "N-DRIVER.DMP", 0x8000, 16);
    EXPECT_EQ(std::string(id.begin(), id.begin() + 11), "TEST-UNIT 7");
}

TEST(Mount, FailureOptions) {
    REQUIRE_FUSE();
    TempDir dir;
    const std::string cart = writeImage(dir, "c.nes", makeTestCart(0, 32 * KiB, 8 * KiB));
    std::vector<uint8_t> out;
    {
        // Each SimMount has its own scope so that its destructor unmounts before the next one
        // reuses the mountpoint. With 3, one read and one writeBatch(), which makes a write and an
        // fsync, still succeed; the calls after that get EIO.
        SimMount m(dir, {"--cart", cart, "--fail-after", "3"});
        ASSERT_TRUE(m.mounted()) << m.log();
        EXPECT_EQ(readDevice(m.path("DUMP.ROM"), 0xE000, out, 1024), 1024);
        EXPECT_EQ(writeBatch(m.path("CMD.CMD"), batch({makeBlock(kGroupCartridge, kOpOpen)})), 512);
        EXPECT_EQ(readDevice(m.path("DUMP.ROM"), 0xE000, out, 1024), -EIO);
        EXPECT_EQ(writeBatch(m.path("CMD.CMD"), batch({makeBlock(kGroupCartridge, kOpOpen)})),
                  -EIO);
        EXPECT_EQ(readDevice(m.path("N-DRIVER.DMP"), 0x8000, out, 16), -EIO);
    }
    {
        // After two reads the files are gone rather than failing, so lookups give ENOENT where
        // --fail-after gives EIO.
        SimMount m(dir, {"--cart", cart, "--vanish-after", "2"});
        ASSERT_TRUE(m.mounted()) << m.log();
        EXPECT_EQ(readDevice(m.path("DUMP.ROM"), 0xE000, out, 1024), 1024);
        EXPECT_EQ(readDevice(m.path("N-DRIVER.DMP"), 0x8000, out, 16), 16);
        struct stat st {};
        EXPECT_NE(::stat(m.path("DUMP.ROM").c_str(), &st), 0);
        EXPECT_EQ(errno, ENOENT);
        EXPECT_EQ(readDevice(m.path("N-DRIVER.DMP"), 0x8000, out, 16), -ENOENT);
        // An empty batch is enough here because the open already fails; its O_CREAT does not bring
        // CMD.CMD back.
        EXPECT_EQ(writeBatch(m.path("CMD.CMD"), {}), -ENOENT);
    }
    {
        SimMount m(dir, {"--empty"});
        ASSERT_TRUE(m.mounted()) << m.log();
        const auto all = readOk(m, "DUMP.ROM", 0, 64 * KiB);
        EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](uint8_t v) { return v == 0xFF; }));
        EXPECT_EQ(readOk(m, "N-DRIVER.DMP", 0x8000, 10),
                  std::vector<uint8_t>({'Z', 'U', 'V', 'U', 'Z', 'U', '-', 'S', 'I', 'M'}));
    }
    {
        SimMount m(dir, {"--cart", cart, "--unstable"});
        ASSERT_TRUE(m.mounted()) << m.log();
        EXPECT_NE(readOk(m, "DUMP.ROM", 0xE000, 8 * KiB), readOk(m, "DUMP.ROM", 0xE000, 8 * KiB));
    }
}

// A USB mass-storage reader answers opens, reads, writes and fsyncs; the
// host's kernel answers lookups, listings, closes and the rest itself. The
// server's exit line counts what held the link.
TEST(Mount, OnlyOpensReadsWritesAndFsyncsHoldTheUsbLink) {
    REQUIRE_FUSE();
    TempDir dir;
    const std::string cart = writeImage(dir, "c.nes", makeTestCart(0, 32 * KiB, 8 * KiB));
    // A link fast enough to cost the test nothing.
    SimMount m(dir, {"--cart", cart, "--latency-us", "1", "--kbps", "100000000"});
    ASSERT_TRUE(m.mounted()) << m.log();
    struct stat st {};
    for (const char* f : {"DUMP.ROM", "N-DRIVER.DMP", "CMD.CMD"})
        EXPECT_EQ(::stat(m.path(f).c_str(), &st), 0) << f;
    struct statvfs fs {};
    EXPECT_EQ(::statvfs(m.mountpoint().c_str(), &fs), 0);
    if (DIR* d = ::opendir(m.mountpoint().c_str())) {
        while (::readdir(d)) {
        }
        ::closedir(d);
    }
    EXPECT_LT(::open(m.path("DUMP.ROM").c_str(), O_WRONLY), 0) << "refused: no request";

    // readDevice() opens with O_DIRECT, so the server is asked for these exact sizes; a cached
    // read could be rounded up to whole pages and change the byte count below.
    readOk(m, "DUMP.ROM", 0xE000, 4 * KiB); // open, read
    readOk(m, "N-DRIVER.DMP", 0x8000, 16);  // open, read
    ASSERT_EQ(writeBatch(m.path("CMD.CMD"), batch({cartWrite(kOpCpuWrite, 0x8000, 0)})), 512);
    EXPECT_EQ(::truncate(m.path("CMD.CMD").c_str(), 0), 0); // a new batch: free
    EXPECT_EQ(::utimensat(AT_FDCWD, m.path("CMD.CMD").c_str(), nullptr, 0), 0);
    EXPECT_EQ(m.stop(), 0);
    // The opens are those of the two dump files and CMD.CMD; 4096 + 16 bytes read and 512 written
    // make 4624. This has to be checked before the next SimMount starts, because that empties the
    // same log file.
    EXPECT_NE(m.log().find("USB link: 7 requests (3 opens, 2 reads, 1 write, 1 fsync), 4624 bytes"),
              std::string::npos)
        << m.log();

    // Without the options nothing waits and nothing is counted.
    SimMount plain(dir, {"--cart", cart});
    ASSERT_TRUE(plain.mounted()) << plain.log();
    readOk(plain, "DUMP.ROM", 0xE000, KiB);
    EXPECT_EQ(plain.stop(), 0);
    EXPECT_EQ(plain.log().find("USB link"), std::string::npos) << plain.log();
}

// Status polls, 10 ms apart at the least, before an erase of 0.3 s counts as
// never ending.
constexpr int kErasePollLimit = 3000 * NORVO_TEST_TIME_SCALE;

// The flash chip's erase sequence, as flash writes through the command file.
std::vector<uint8_t> chipEraseCommands() {
    std::vector<uint8_t> erase;
    // $8555 and $82AA are the chip's command addresses 0x555 and 0x2AA seen through the window at
    // $8000. The chip compares only the low address bits, so it does not matter which bank is
    // mapped there.
    for (auto [a, v] : std::initializer_list<std::pair<uint16_t, uint8_t>>{{0x8555, 0xAA},
                                                                           {0x82AA, 0x55},
                                                                           {0x8555, 0x80},
                                                                           {0x8555, 0xAA},
                                                                           {0x82AA, 0x55},
                                                                           {0x8555, 0x10}}) {
        // An ordinary kOpCpuWrite to these addresses would go to the MMC3's registers and not to
        // the flash chip. Each cycle becomes one block, so the sequence is 6 * 512 = 3072 bytes.
        const auto b = cartWrite(kOpCpuFlashWrite, a, v);
        erase.insert(erase.end(), b.begin(), b.end());
    }
    return erase;
}

// A whole rewritable-cartridge session: erase with status polling, program
// PRG, CHR and save RAM through the files, then check what the server saves
// at exit and loads again at the next start.
TEST(Mount, FlashSaveFlashAndSavRoundTrip) {
    REQUIRE_FUSE();
    TempDir dir;
    // An erase is in progress until it ends, not done at once: with an erase
    // that outlasts the test, every read after the command polls busy.
    {
        // A status read during an erase has bit 7 clear, so it cannot be 0xFF, the value of an
        // erased byte. That is what the polls here and below tell apart.
        SimMount m(dir, {"--board", "flash-mmc3", "--erase-seconds", "3600"});
        ASSERT_TRUE(m.mounted()) << m.log();
        const std::vector<uint8_t> erase = chipEraseCommands();
        ASSERT_EQ(writeBatch(m.path("CMD.CMD"), erase), static_cast<long>(erase.size()));
        for (int poll = 0; poll < 3; ++poll)
            EXPECT_NE(readOk(m, "DUMP.ROM", 0xE000, 1)[0], 0xFF) << "erasing, poll " << poll;
    }
    // Both paths lie outside the mountpoint and outlive each server: the next session writes them
    // and the last one starts from them.
    const std::string sav = dir.file("game.sav"), flash = dir.file("out.nes");
    const std::vector<uint8_t> prgData = {0x4C, 0x00, 0xE0, 0xEA, 0xEA,
                                          0x60, 0x01, 0x02, 0x03, 0x04};
    const std::vector<uint8_t> chrData = {0x3C, 0x42, 0x81, 0x81, 0x81, 0x81, 0x42, 0x3C, 0x00};
    {
        SimMount m(dir, {"--board", "flash-mmc3", "--sav", sav, "--save-flash", flash,
                         "--erase-seconds", "0.3", "--log", dir.file("log.jsonl")});
        ASSERT_TRUE(m.mounted()) << m.log();
        const std::vector<uint8_t> erase = chipEraseCommands();
        ASSERT_EQ(writeBatch(m.path("CMD.CMD"), erase), static_cast<long>(erase.size()));
        // However slow the machine, the erase ends; the limit only stops a
        // test whose erase never does.
        int polls = 0;
        // Programming has to wait for this loop, because the chip ignores program commands while
        // it erases.
        while (readOk(m, "DUMP.ROM", 0xE000, 1)[0] != 0xFF && polls < kErasePollLimit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ++polls;
        }
        EXPECT_LT(polls, kErasePollLimit) << "the erase never ended";

        ASSERT_EQ(writeBatch(m.path("CMD.CMD"), batch({makeBlock(kGroupDevice, kOpSessionKey)})),
                  512);
        const auto session = readOk(m, "N-DRIVER.DMP", 0, 16);
        // Copies are scrambled with the 16 bytes just read, while prgData and chrData stay plain
        // for the comparisons. The session command has to come before that read, or the data would
        // be scrambled with outdated bytes.
        std::vector<uint8_t> prg = prgData, chr = chrData;
        scramble(session.data(), prg.data());
        scramble(session.data(), chr.data());
        // The order matters: 0x80 to $A001 enables the save RAM before the two writes that set its
        // first and last byte, $6000 and $7FFF.
        const auto b =
            batch({makeBlock(kGroupCartridge, kOpPrgFlashData, 0xE000, prgData.size(), prg),
                   makeBlock(kGroupCartridge, kOpChrFlashData, 0x0000, chrData.size(), chr),
                   cartWrite(kOpCpuWrite, 0xA001, 0x80), cartWrite(kOpCpuWrite, 0x6000, 0x11),
                   cartWrite(kOpCpuWrite, 0x7FFF, 0x22)});
        ASSERT_EQ(writeBatch(m.path("CMD.CMD"), b), static_cast<long>(b.size()));
        const auto shown = readOk(m, "DUMP.ROM", 0xE000, prgData.size());
        EXPECT_EQ(shown, prgData);
        EXPECT_EQ(m.stop(), 0) << m.log();
    }
    std::vector<uint8_t> ram;
    std::string error;
    ASSERT_TRUE(readWholeFile(sav, ram, error)) << error;
    ASSERT_EQ(ram.size(), 8 * KiB);
    EXPECT_EQ(ram[0], 0x11);
    EXPECT_EQ(ram[0x1FFF], 0x22);
    const ImageResult saved = loadNes(flash);
    ASSERT_TRUE(saved.ok) << saved.message;
    // The saved image holds both chips in full, however little of them was programmed.
    ASSERT_EQ(saved.image.prg.size(), 512 * KiB);
    ASSERT_EQ(saved.image.chr.size(), 256 * KiB);
    EXPECT_TRUE(saved.image.battery);
    // $E000 shows the last 8 KiB bank, so the PRG data landed at 524288 - 8192 = 516096. The CHR
    // data went to PPU $0000, which maps offset 0.
    EXPECT_TRUE(std::equal(prgData.begin(), prgData.end(), saved.image.prg.end() - 8 * KiB));
    EXPECT_TRUE(std::equal(chrData.begin(), chrData.end(), saved.image.chr.begin()));
    EXPECT_EQ(saved.image.prg[0], 0xFF);
    {
        // The saved image and save file come back at the next start.
        SimMount m(dir, {"--cart", flash, "--board", "flash-mmc3", "--sav", sav});
        ASSERT_TRUE(m.mounted()) << m.log();
        EXPECT_EQ(readOk(m, "DUMP.ROM", 0xE000, prgData.size()), prgData);
        // The RAM has to be enabled anew, as the earlier $A001 write went to a server process that
        // has since ended.
        ASSERT_EQ(writeBatch(m.path("CMD.CMD"), batch({cartWrite(kOpCpuWrite, 0xA001, 0x80)})),
                  512);
        EXPECT_EQ(readOk(m, "DUMP.ROM", 0x6000, 1)[0], 0x11);
    }
}

TEST(Mount, SigtermUnmountsAndKeepsTheSave) {
    REQUIRE_FUSE();
    TempDir dir;
    const std::string sav = dir.file("s.sav");
    SimMount m(dir, {"--cart", writeImage(dir, "c.nes", makeTestCart(1, 128 * KiB, 0, {1, true})),
                     "--sav", sav});
    ASSERT_TRUE(m.mounted()) << m.log();
    ASSERT_EQ(writeBatch(m.path("CMD.CMD"), batch({cartWrite(kOpCpuWrite, 0x6010, 0x77)})), 512);
    // wait() only waits and, unlike stop(), does not call fusermount3, so the unmount checked
    // below is the server's own work.
    ASSERT_EQ(::kill(m.pid(), SIGTERM), 0);
    EXPECT_EQ(m.wait(), 0) << m.log();
    EXPECT_FALSE(isMountpoint(m.mountpoint()));
    std::vector<uint8_t> ram;
    std::string error;
    ASSERT_TRUE(readWholeFile(sav, ram, error)) << error;
    EXPECT_EQ(ram.at(0x10), 0x77);
}

TEST(Mount, DaemonModeDetachesAndSavesOnUnmount) {
    REQUIRE_FUSE();
    TempDir dir;
    // The name mnt matters: TempDir's destructor unmounts exactly that directory if the test ends
    // early.
    const std::string mnt = dir.file("mnt"), sav = dir.file("d.sav");
    ::mkdir(mnt.c_str(), 0755);
    // Without -f the started process exits and leaves a daemon behind, and the mount must already
    // be up when it does.
    const RunResult r = runSim(
        {mnt, "--cart", writeImage(dir, "c.nes", makeTestCart(4, 64 * KiB, 8 * KiB)), "--sav", sav},
        dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    ASSERT_TRUE(isMountpoint(mnt));
    std::vector<uint8_t> out;
    EXPECT_EQ(readDevice(mnt + "/DUMP.ROM", 0xE000, out, 8 * KiB), 8 * KiB);
    ASSERT_EQ(std::system(("fusermount3 -u " + mnt).c_str()), 0);
    struct stat st {};
    // The daemon is not a child of the test and cannot be waited for, so the test polls for the
    // save file instead: 3000 steps of 10 ms, or 30 s before scaling.
    for (int i = 0; i < 3000 * NORVO_TEST_TIME_SCALE && ::stat(sav.c_str(), &st) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(st.st_size, 8 * 1024) << "the daemon saved the RAM when it was unmounted";
}

// FUSE would mount over files and hide them, or stack a second device on a
// mounted one; the server refuses both and leaves what is there alone.
TEST(Mount, RefusesADirectoryWithFilesAndAnExistingMount) {
    REQUIRE_FUSE();
    TempDir dir;
    const std::string cart = writeImage(dir, "c.nes", makeTestCart(0, 32 * KiB, 8 * KiB));
    const std::string full = dir.file("full");
    ::mkdir(full.c_str(), 0755);
    const std::string kept = writeImage(dir, "full/keep.nes", makeTestCart(0, 16 * KiB, 8 * KiB));
    // With -f, a server that did mount would keep running, and runSim() would report its timeout,
    // -2, in place of 1.
    RunResult r = runSim({full, "--cart", cart, "-f"}, dir.path());
    EXPECT_EQ(r.exitCode, 1) << r.stderrText;
    EXPECT_NE(r.stderrText.find("is not empty"), std::string::npos) << r.stderrText;
    EXPECT_FALSE(isMountpoint(full));

    SimMount first(dir, {"--cart", cart});
    ASSERT_TRUE(first.mounted()) << first.log();
    r = runSim({first.mountpoint(), "--cart", cart, "-f"}, dir.path());
    EXPECT_EQ(r.exitCode, 1) << r.stderrText;
    EXPECT_NE(r.stderrText.find("is already a mount point"), std::string::npos) << r.stderrText;
    std::vector<uint8_t> out;
    EXPECT_EQ(readDevice(first.path("DUMP.ROM"), 0x8000, out, 512), 512)
        << "the first device still answers";
    EXPECT_EQ(first.stop(), 0) << first.log();
}

TEST(CommandLine, BadUsageAndBadInputsSayWhy) {
    TempDir dir;
    // Mapper 99 has no board, which one row relies on. The row with --board nrom gets past that
    // check with the same image and reaches the save RAM error.
    const std::string cart = writeImage(dir, "c.nes", makeTestCart(99, 32 * KiB, 8 * KiB));
    struct Row {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    // Exit code 2 goes with a bad command line, 1 with valid options but unusable input. The rows
    // end before anything is mounted, so this test runs without FUSE.
    const std::vector<Row> rows = {
        {{}, 2, "usage: zuvuzu-sim MOUNTPOINT"},
        {{dir.path(), "--bogus"}, 2, "unknown option --bogus"},
        {{dir.path(), "--fail-after", "x"}, 2, "--fail-after needs a whole number"},
        {{dir.path(), "--kbps", "0"}, 2, "--kbps needs a whole number of kilobits per second"},
        {{dir.path(), "--cart", cart}, 1, "no board for mapper 99"},
        {{dir.path(), "--cart", cart, "--board", "nope"}, 1, "unknown board nope"},
        {{dir.path()}, 1, "no cartridge image"},
        {{dir.path(), "--cart", dir.file("missing.nes")}, 1, "missing.nes"},
        {{dir.path(), "--cart", cart, "--board", "nrom", "--sav", dir.file("x.sav")},
         1,
         "has no save RAM"},
    };
    for (const Row& r : rows) {
        const RunResult res = runSim(r.args, dir.path());
        EXPECT_EQ(res.exitCode, r.exitCode) << res.stderrText;
        EXPECT_NE(res.stderrText.find(r.says), std::string::npos) << res.stderrText;
    }
}

} // namespace
