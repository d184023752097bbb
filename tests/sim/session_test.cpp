// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and what the server builds from it: options, board
// choice, the save file and the flash image written at exit.
#include "blocks.h"
#include "mount.h"
#include "sim/options.h"
#include "sim/session.h"
#include "sim/testimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

using namespace zsim;
using namespace simtest;

namespace {

constexpr uint32_t KiB = 1024;

TEST(Options, Parse) {
    struct Row {
        std::vector<std::string> args;
        const char* error; // empty: accepted
    };
    const std::vector<Row> rows = {
        {{"/mnt", "--cart", "a.nes", "--fail-after", "5", "--vanish-after", "0", "-f"}, ""},
        {{"/mnt", "--board", "flash-nrom", "--erase-seconds", "0.25"}, ""},
        {{"--list-boards"}, ""},
        {{}, "no mount point"},
        {{"/mnt", "/other"}, "more than one mount point"},
        {{"/mnt", "--cart"}, "--cart needs a value"},
        {{"/mnt", "--fail-after", "0"}, "--fail-after counts from 1"},
        {{"/mnt", "--fail-after", "-3"}, "--fail-after needs a whole number"},
        {{"/mnt", "--vanish-after", "2x"}, "--vanish-after needs a whole number"},
        {{"/mnt", "--erase-seconds", "-1"}, "--erase-seconds needs"},
        {{"/mnt", "--erase-seconds", "nan"}, "--erase-seconds needs"},
        {{"/mnt", "--identity", "SEVENTEEN-LETTERS"}, "at most 16 bytes"},
        {{"/mnt", "--empty", "--cart", "a.nes"}, "exclude each other"},
        {{"/mnt", "-o", "allow_other"}, "unknown option -o"},
    };
    for (const Row& r : rows) {
        const ParseResult p = parseOptions(r.args);
        EXPECT_EQ(p.ok, *r.error == 0) << p.error;
        EXPECT_NE(p.error.find(r.error), std::string::npos) << p.error;
    }
    const ParseResult p = parseOptions(rows[0].args);
    EXPECT_EQ(p.options.failAfter, 5u);
    EXPECT_EQ(p.options.vanishAfter, 0u);
    EXPECT_TRUE(p.options.foreground);
    EXPECT_EQ(p.options.cart, "a.nes");
    EXPECT_EQ(parseOptions(rows[1].args).options.eraseSeconds, 0.25);
}

TEST(Options, TheUsbLinkModelTakesALatencyAndABandwidth) {
    struct Row {
        std::vector<std::string> args;
        LinkProfile expected;
        const char* error; // empty: accepted
    };
    const std::vector<Row> rows = {
        {{"/mnt"}, {0, 0}, ""},
        {{"/mnt", "--latency-us", "1000", "--kbps", "8000"}, {1000, 8000}, ""},
        {{"/mnt", "--kbps", "1"}, {0, 1}, ""},
        {{"/mnt", "--latency-us", "1000000"}, {1000000, 0}, ""},
        {{"/mnt", "--kbps", "100000000"}, {0, 100000000}, ""},
        {{"/mnt", "--latency-us", "0"}, {0, 0}, ""},
        {{"/mnt", "--latency-us", "1000001"},
         {},
         "--latency-us needs a whole number of "
         "microseconds from 0 to 1000000"},
        {{"/mnt", "--latency-us", "-1"}, {}, "--latency-us needs a whole number"},
        {{"/mnt", "--latency-us", "1.5"}, {}, "--latency-us needs a whole number"},
        {{"/mnt", "--latency-us"}, {}, "--latency-us needs a whole number"},
        {{"/mnt", "--kbps", "0"},
         {},
         "--kbps needs a whole number of kilobits per second from 1 "
         "to 100000000"},
        {{"/mnt", "--kbps", "100000001"}, {}, "--kbps needs a whole number"},
        {{"/mnt", "--kbps", "8M"}, {}, "--kbps needs a whole number"},
        {{"/mnt", "--kbps", ""}, {}, "--kbps needs a whole number"},
    };
    for (const Row& r : rows) {
        const ParseResult p = parseOptions(r.args);
        EXPECT_EQ(p.ok, *r.error == 0) << p.error;
        EXPECT_NE(p.error.find(r.error), std::string::npos) << p.error;
        if (!p.ok) continue;
        EXPECT_EQ(p.options.link.latencyUs, r.expected.latencyUs) << r.args.back();
        EXPECT_EQ(p.options.link.kbps, r.expected.kbps) << r.args.back();
        // Only a session with a model has a link; without, nothing waits.
        EXPECT_EQ(p.options.link.active(), r.expected.latencyUs || r.expected.kbps);
    }
}

TEST(Options, FuseProblemsAreNamed) {
    TempDir dir;
    const std::string dev = dir.file("fuse"), bin = dir.file("bin");
    std::string e;
    writeFileAtomic(dev, {}, e);
    ::mkdir(bin.c_str(), 0755);
    struct Row {
        const char* what;
        std::string dev, path;
        bool root;
        const char* says; // empty: nothing in the way
    };
    const std::vector<Row> rows = {
        {"no device node", dir.file("none"), bin, true, "is missing"},
        {"user without fusermount3", dev, "/nonexistent:" + bin, false,
         "fusermount3 is not installed"},
        {"root needs no helper", dev, "", true, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string why = fuseProblem(r.dev, r.path, r.root);
        EXPECT_EQ(why.empty(), *r.says == 0) << why;
        EXPECT_NE(why.find(r.says), std::string::npos) << why;
    }
    writeFileAtomic(bin + "/fusermount3", {'#', '!'}, e);
    ::chmod((bin + "/fusermount3").c_str(), 0755);
    EXPECT_EQ(fuseProblem(dev, "/nonexistent:" + bin, false), "");
}

TEST(Options, TheMountPointMustBeAnEmptyDirectoryNotMountedYet) {
    TempDir dir;
    std::string e;
    const std::string empty = dir.file("empty"), full = dir.file("full"),
                      spaced = dir.file("mounted here");
    for (const std::string& d : {empty, full, spaced})
        ::mkdir(d.c_str(), 0755);
    writeFileAtomic(full + "/.hidden", {}, e);
    writeFileAtomic(dir.file("plain"), {}, e);
    // Fields as /proc/self/mountinfo has them, the space escaped in octal.
    std::string escaped = spaced;
    escaped.replace(escaped.find(' '), 1, "\\040");
    const std::string table = dir.file("mountinfo");
    const std::string line = "36 35 0:40 / " + escaped + " rw,nosuid - fuse.zuvuzu-sim zuvuzu rw\n";
    writeFileAtomic(table, std::vector<uint8_t>(line.begin(), line.end()), e);
    struct Row {
        const char* what;
        std::string dir;
        std::string mountTable;
        const char* says; // empty: may mount
    };
    const std::vector<Row> rows = {
        {"empty directory", empty, table, ""},
        {"a hidden file in it", full, table, "is not empty"},
        {"missing", dir.file("none"), table, "does not exist"},
        {"a file", dir.file("plain"), table, "is not a directory"},
        {"listed as mounted", spaced, table, "is already a mount point"},
        {"on another device than its parent", "/proc", dir.file("no-table"),
         "is already a mount point"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string why = mountPointProblem(r.dir, r.mountTable);
        EXPECT_EQ(why.empty(), *r.says == 0) << why;
        EXPECT_NE(why.find(r.says), std::string::npos) << why;
    }
    EXPECT_NE(mountPointProblem(spaced, table).find("fusermount3 -u " + spaced), std::string::npos);
}

// Every column starts at the same place on every line, however long the
// names in the table are.
TEST(Options, TheBoardListKeepsItsColumns) {
    auto board = [](const char* name, std::vector<int> mappers, const char* pcbs) {
        BoardInfo b{};
        b.name = name;
        b.mappers = std::move(mappers);
        b.pcbs = pcbs;
        return b;
    };
    const std::vector<BoardInfo> boards = {
        board("nrom", {0}, "NROM-128, NROM-256"),
        board("a-board-name-longer-than-any-yet", {225, 255}, "two numbers"),
        board("flash-mmc3", {}, "rewritable"),
    };
    std::istringstream text(boardList(boards));
    std::vector<std::string> lines;
    for (std::string l; std::getline(text, l);)
        lines.push_back(l);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> cells = {
        {"nrom", "0"}, {"a-board-name-longer-than-any-yet", "225,255"}, {"flash-mmc3", "-"}};
    const size_t mapperAt = lines[0].find("MAPPER"), pcbsAt = lines[0].find("BOARDS IT");
    ASSERT_NE(mapperAt, std::string::npos);
    ASSERT_NE(pcbsAt, std::string::npos);
    EXPECT_GT(mapperAt, cells[1].first.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string& l = lines[i + 1];
        SCOPED_TRACE(l);
        EXPECT_EQ(l.compare(0, cells[i].first.size(), cells[i].first), 0);
        EXPECT_EQ(l.compare(mapperAt, cells[i].second.size(), cells[i].second), 0);
        EXPECT_EQ(l[mapperAt - 1], ' ');
        EXPECT_EQ(l[pcbsAt - 1], ' ');
        EXPECT_EQ(l.substr(pcbsAt), boards[i].pcbs);
    }
}

ServerOptions options(std::vector<std::string> args) {
    args.insert(args.begin(), "/unused");
    const ParseResult p = parseOptions(args);
    EXPECT_TRUE(p.ok) << p.error;
    return p.options;
}

TEST(Session, TheBoardFollowsTheMapperUnlessNamed) {
    TempDir dir;
    std::string e;
    writeFileAtomic(dir.file("m1.nes"), makeTestImage(1, 128 * KiB, 0), e);
    writeFileAtomic(dir.file("m0.nes"), makeTestImage(0, 32 * KiB, 8 * KiB), e);
    struct Row {
        std::vector<std::string> args;
        const char* board;
    };
    for (const Row& r :
         {Row{{"--cart", dir.file("m1.nes")}, "sxrom"}, Row{{"--cart", dir.file("m0.nes")}, "nrom"},
          Row{{"--cart", dir.file("m0.nes"), "--board", "flash-nrom"}, "flash-nrom"},
          Row{{"--board", "flash-mmc3"}, "flash-mmc3"}}) {
        SessionResult s = startSession(options(r.args));
        ASSERT_TRUE(s.session) << s.error;
        EXPECT_STREQ(s.session->board->name, r.board);
    }
    SessionResult empty = startSession(options({"--empty"}));
    ASSERT_TRUE(empty.session);
    EXPECT_EQ(empty.session->device->board(), nullptr);
}

TEST(Session, ASaveFileOfTheWrongSizeIsRefusedAndKept) {
    TempDir dir;
    std::string e;
    writeFileAtomic(dir.file("c.nes"), makeTestImage(4, 64 * KiB, 8 * KiB, {3, true}), e);
    const std::vector<uint8_t> small(2 * KiB, 0xAB);
    writeFileAtomic(dir.file("s.sav"), small, e);
    SessionResult s =
        startSession(options({"--cart", dir.file("c.nes"), "--sav", dir.file("s.sav")}));
    EXPECT_FALSE(s.session);
    EXPECT_NE(s.error.find("2048 bytes"), std::string::npos) << s.error;
    std::vector<uint8_t> still;
    ASSERT_TRUE(readWholeFile(dir.file("s.sav"), still, e));
    EXPECT_EQ(still, small);
}

TEST(Session, SaveRamAndFlashArePersistedAtTheEnd) {
    TempDir dir;
    const ServerOptions o = options({"--board", "flash-nrom", "--save-flash", dir.file("f.nes")});
    SessionResult s = startSession(o);
    ASSERT_TRUE(s.session) << s.error;
    Device& d = *s.session->device;
    Board& b = *d.board();
    for (auto [a, v] : std::initializer_list<std::pair<uint16_t, uint8_t>>{
             {0x8555, 0xAA}, {0x82AA, 0x55}, {0x8555, 0xA0}, {0xFFFC, 0x12}})
        d.executeBlock(cartWrite(kOpCpuFlashWrite, a, v).data());
    EXPECT_EQ(b.cpuRead(0xFFFC), 0x12);
    std::string error;
    ASSERT_TRUE(finishSession(*s.session, o, error)) << error;
    const ImageResult saved = loadNes(dir.file("f.nes"));
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(saved.image.prg.size(), 32 * KiB);
    EXPECT_EQ(saved.image.chr.size(), 8 * KiB);
    EXPECT_EQ(saved.image.prg[0x7FFC], 0x12);
    EXPECT_EQ(saved.image.mapper, 0);
}

// The saved header names the banking the board has: 0 for flash-nrom, 4 for
// flash-mmc3, also when the board started blank or was loaded from an image
// that named another mapper.
TEST(Session, TheSavedFlashImageNamesTheBoardsMapper) {
    TempDir dir;
    std::string e;
    writeFileAtomic(dir.file("m0.nes"), makeTestImage(0, 32 * KiB, 8 * KiB), e);
    struct Row {
        std::vector<std::string> args;
        int mapper;
        uint32_t prg, chr;
    };
    const std::vector<Row> rows = {
        {{"--board", "flash-nrom"}, 0, 32 * KiB, 8 * KiB},
        {{"--board", "flash-mmc3"}, 4, 512 * KiB, 256 * KiB},
        {{"--board", "flash-mmc3", "--cart", dir.file("m0.nes")}, 4, 32 * KiB, 8 * KiB},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args[1] + (r.args.size() > 2 ? " with an image" : " blank"));
        std::vector<std::string> args = r.args;
        args.insert(args.end(), {"--save-flash", dir.file("f.nes")});
        const ServerOptions o = options(args);
        SessionResult s = startSession(o);
        ASSERT_TRUE(s.session) << s.error;
        std::string error;
        ASSERT_TRUE(finishSession(*s.session, o, error)) << error;
        const ImageResult saved = loadNes(dir.file("f.nes"));
        ASSERT_TRUE(saved.ok) << saved.message;
        EXPECT_EQ(saved.image.mapper, r.mapper);
        EXPECT_EQ(saved.image.prg.size(), r.prg);
        EXPECT_EQ(saved.image.chr.size(), r.chr);
    }
}

// A job cancelled during the erase stops reading the chip; the server is then
// stopped. The erase ran to its end in the chip all the same.
TEST(Session, AnEraseLeftRunningIsFinishedInTheSavedImage) {
    TempDir dir;
    std::string e;
    writeFileAtomic(dir.file("c.nes"), makeTestImage(0, 32 * KiB, 8 * KiB), e);
    const ServerOptions o = options({"--board", "flash-nrom", "--cart", dir.file("c.nes"),
                                     "--erase-seconds", "0", "--save-flash", dir.file("f.nes")});
    SessionResult s = startSession(o);
    ASSERT_TRUE(s.session) << s.error;
    Device& d = *s.session->device;
    for (auto [a, v] : std::initializer_list<std::pair<uint16_t, uint8_t>>{{0x8555, 0xAA},
                                                                           {0x82AA, 0x55},
                                                                           {0x8555, 0x80},
                                                                           {0x8555, 0xAA},
                                                                           {0x82AA, 0x55},
                                                                           {0x8555, 0x10}})
        d.executeBlock(cartWrite(kOpCpuFlashWrite, a, v).data());
    std::string error;
    ASSERT_TRUE(finishSession(*s.session, o, error)) << error;
    const ImageResult saved = loadNes(dir.file("f.nes"));
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(std::count(saved.image.prg.begin(), saved.image.prg.end(), 0xFF), 32 * KiB);
    EXPECT_NE(std::count(saved.image.chr.begin(), saved.image.chr.end(), 0xFF), 8 * KiB)
        << "the CHR chip got no erase";
}

TEST(Images, ParseRejectsWhatCannotBeACartridge) {
    struct Row {
        const char* what;
        std::vector<uint8_t> file;
        const char* error;
    };
    std::vector<uint8_t> good = makeTestImage(4, 32 * KiB, 8 * KiB);
    std::vector<uint8_t> shortFile(good.begin(), good.end() - 1);
    std::vector<uint8_t> noPrg = good;
    noPrg[4] = 0;
    std::vector<uint8_t> badMagic = good;
    badMagic[3] = 0;
    const std::vector<Row> rows = {
        {"truncated", shortFile, "shorter than its header says"},
        {"no PRG", noPrg, "no PRG ROM"},
        {"no signature", badMagic, "not an iNES image"},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 8), "not an iNES image"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const ImageResult res = parseNes(r.file);
        EXPECT_FALSE(res.ok);
        EXPECT_NE(res.message.find(r.error), std::string::npos) << res.message;
    }
    // Text left in bytes 7-15 by old tools does not count as a mapper high nibble.
    std::vector<uint8_t> dirty = good;
    dirty[7] = 'D';
    dirty[12] = 'd';
    const ImageResult res = parseNes(dirty);
    ASSERT_TRUE(res.ok);
    EXPECT_EQ(res.image.mapper, 4);
    const ImageResult back = parseNes(encodeNes(parseNes(good).image));
    EXPECT_EQ(encodeNes(back.image), good);
}

} // namespace

// Every file option at a FIFO, a device, a link and a file too large: none is
// waited on or read past what its format names, links are written through,
// and a log that cannot be written ends the run as a failure.
TEST(Session, TheFileOptionsTakeOnlyWhatTheyCanUse) {
    TempDir dir;
    std::string e;
    const std::string cart = dir.file("c.nes");
    writeFileAtomic(cart, makeTestImage(4, 64 * KiB, 8 * KiB, {3, true}), e);
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    // An image followed by more than its header names: only its part is read.
    std::vector<uint8_t> padded = makeTestImage(0, 32 * KiB, 8 * KiB);
    padded.resize(padded.size() + 3 * KiB, 0xEE);
    writeFileAtomic(dir.file("padded.nes"), padded, e);
    struct Row {
        std::vector<std::string> args;
        const char* error; // empty: started
    };
    const std::vector<Row> rows = {
        {{"--cart", dir.file("fifo")}, "not a regular file"},
        {{"--cart", "/dev/zero"}, "not a regular file"},
        {{"--cart", dir.file("padded.nes")}, ""},
        {{"--cart", cart, "--sav", dir.file("fifo")}, "not a regular file"},
        {{"--cart", cart, "--sav", "/dev/zero"}, "not a regular file"},
        {{"--cart", cart, "--log", dir.file("fifo")}, "No such device or address"},
    };
    for (const Row& r : rows) {
        const SessionResult s = startSession(options(r.args));
        EXPECT_EQ(bool(s.session), *r.error == 0) << r.args[1] << ": " << s.error;
        EXPECT_NE(s.error.find(r.error), std::string::npos) << s.error;
    }
    EXPECT_EQ(loadNes(dir.file("padded.nes")).image.chr.size(), 8 * KiB);

    // A save and a flash image given as links: the targets get the data.
    writeFileAtomic(dir.file("real.sav"), std::vector<uint8_t>(8 * KiB, 0x11), e);
    ASSERT_EQ(::symlink("real.sav", dir.file("link.sav").c_str()), 0);
    ASSERT_EQ(::symlink(dir.file("real.nes").c_str(), dir.file("link.nes").c_str()), 0);
    for (const auto& [option, link, target] :
         {std::tuple<const char*, const char*, const char*>{"--sav", "link.sav", "real.sav"},
          {"--save-flash", "link.nes", "real.nes"}}) {
        const bool flash = std::string(option) == "--save-flash";
        const ServerOptions o = flash ? options({"--board", "flash-nrom", option, dir.file(link)})
                                      : options({"--cart", cart, option, dir.file(link)});
        SessionResult s = startSession(o);
        ASSERT_TRUE(s.session) << s.error;
        if (!flash) s.session->device->board()->saveRam().assign(8 * KiB, 0x22);
        ASSERT_TRUE(finishSession(*s.session, o, e)) << e;
        struct stat st {};
        ASSERT_EQ(::lstat(dir.file(link).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
        std::vector<uint8_t> written;
        ASSERT_TRUE(readWholeFile(dir.file(target), written, e)) << e;
        if (flash)
            EXPECT_TRUE(loadNes(dir.file(target)).ok) << target;
        else
            EXPECT_EQ(written, std::vector<uint8_t>(8 * KiB, 0x22));
    }

    // /dev/full takes the open and refuses every line.
    const ServerOptions full = options({"--cart", cart, "--log", "/dev/full"});
    SessionResult s = startSession(full);
    ASSERT_TRUE(s.session) << s.error;
    s.session->log->line("probe").write();
    std::string error;
    EXPECT_FALSE(finishSession(*s.session, full, error));
    EXPECT_NE(error.find("could not be written (No space left on device)"), std::string::npos)
        << error;
}
