// SPDX-License-Identifier: GPL-3.0-or-later
// The command executor and the device files, without FUSE: block checks,
// every command, batches in pieces, the failure options and the log.
#include "blocks.h"
#include "tests/support/busview.h"
#include "scramble.h"
#include "sim/chips/norflash.h"
#include "sim/device.h"
#include "sim/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace zsim;
using namespace simtest;

namespace {

// Records every bus cycle the executor makes.
class RecordingBoard : public Board {
  public:
    // Flash writes have their own kind, so a test notices when a command takes the plain CPU write
    // path instead.
    enum Kind { Cpu, CpuFlash, Ppu };
    struct Cycle {
        Kind kind;
        uint16_t addr;
        uint8_t value;
        // Lets a test compare a whole recorded sequence, order included, in one expectation.
        bool operator==(const Cycle& o) const {
            return kind == o.kind && addr == o.addr && value == o.value;
        }
    };
    // The overrides record and do nothing else, so no write switches a bank. Reads are not
    // overridden and are not recorded.
    RecordingBoard() : Board(makeTestCart(0, 32 * 1024, 8 * 1024), 0) {}
    void cpuWrite(uint16_t a, uint8_t v) override { cycles.push_back({Cpu, a, v}); }
    void cpuFlashWrite(uint16_t a, uint8_t v) override { cycles.push_back({CpuFlash, a, v}); }
    void ppuWrite(uint16_t a, uint8_t v) override { cycles.push_back({Ppu, a, v}); }
    std::vector<Cycle> cycles;
};

struct Rig {
    // A borrowed pointer for looking at the cycles; the device owns the board and deletes it. It
    // must stay declared before the device, because members are initialised in this order and the
    // device is built from it.
    RecordingBoard* board;
    Device device;
    explicit Rig(DeviceOptions o = {}, EventLog* log = nullptr)
        : board(new RecordingBoard), device(std::unique_ptr<Board>(board), std::move(o), log) {}
    // Hands the block straight to the executor, past the command file and its batching.
    void send(const RawBlock& b) { device.executeBlock(b.data()); }
};

TEST(Blocks, CheckIsCrc16Xmodem) {
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // 0x31C3 is the published check value of this CRC for the digits 1 to 9, so the expectation
    // does not depend on the code under test.
    EXPECT_EQ(crc16(digits, sizeof digits), 0x31C3);
    // The host's Open block with flag 0 carries the check bytes EE 21.
    const RawBlock open = makeBlock(kGroupCartridge, kOpOpen);
    EXPECT_EQ(open[510], 0xEE);
    EXPECT_EQ(open[511], 0x21);
    EXPECT_EQ(decodeBlock(open.data()).fault, BlockFault::None);
}

TEST(Blocks, BadMarkBadCheckAndUnknownCommandsAreIgnoredAndCounted) {
    struct Row {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*spoil)(RawBlock&);
        uint64_t DeviceCounters::*counter;
    };
    // The rows for unknown commands rebuild the whole block, which gives it a valid check.
    // Changing the opcode in place would trip the check first and raise the wrong counter.
    const std::vector<Row> rows = {
        {"bad mark", [](RawBlock& b) { b[0] = 'Y'; }, &DeviceCounters::badMark},
        {"unmarked", [](RawBlock& b) { b[0] = 0; }, &DeviceCounters::badMark},
        {"bad check", [](RawBlock& b) { b[511] ^= 1; }, &DeviceCounters::badCheck},
        {"payload changed after the check", [](RawBlock& b) { b[12] ^= 0x80; },
         &DeviceCounters::badCheck},
        {"unknown opcode",
         [](RawBlock& b) { b = makeBlock(kGroupCartridge, 0x07, 0x8000, 1, {6}); },
         &DeviceCounters::unknownCommand},
        {"unknown group", [](RawBlock& b) { b = makeBlock(0x0F, kOpCpuWrite, 0x8000, 1, {6}); },
         &DeviceCounters::unknownCommand},
        {"SessionKey opcode in the cartridge group",
         [](RawBlock& b) { b = makeBlock(kGroupCartridge, kOpSessionKey); },
         &DeviceCounters::unknownCommand},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Rig rig;
        // Left unspoiled, this block would put one cycle on the board, so an empty list shows that
        // the block was really dropped.
        RawBlock b = cartWrite(kOpCpuWrite, 0x8000, 6);
        r.spoil(b);
        rig.send(b);
        EXPECT_TRUE(rig.board->cycles.empty());
        EXPECT_EQ(rig.device.counters().*r.counter, 1u);
        // The total of one shows that the block was not counted under a second reason as well.
        EXPECT_EQ(rig.device.counters().ignored(), 1u);
        EXPECT_EQ(rig.device.counters().blocksExecuted, 0u);
    }
}

TEST(Commands, SingleByteWritesReachTheirBus) {
    using C = RecordingBoard::Cycle;
    struct Row {
        uint8_t op;
        uint32_t addr;
        C expected;
    };
    const std::vector<Row> rows = {
        {kOpCpuWrite, 0x8001, {RecordingBoard::Cpu, 0x8001, 0x5A}},
        {kOpCpuWrite, 0x6000, {RecordingBoard::Cpu, 0x6000, 0x5A}},
        {kOpCpuFlashWrite, 0xD555, {RecordingBoard::CpuFlash, 0xD555, 0x5A}},
        {kOpPpuWrite, 0x1FFF, {RecordingBoard::Ppu, 0x1FFF, 0x5A}},
        {kOpPpuWrite, 0x5FFF, {RecordingBoard::Ppu, 0x1FFF, 0x5A}}, // 14-bit PPU bus
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.addr);
        Rig rig;
        // The second byte lies beyond the length of 1 and must not reach the bus.
        rig.send(makeBlock(kGroupCartridge, r.op, r.addr, 1, {0x5A, 0x77}));
        ASSERT_EQ(rig.board->cycles.size(), 1u);
        EXPECT_TRUE(rig.board->cycles[0] == r.expected);
    }
}

TEST(Commands, OpenRecordsTheAdapterFlagAndResetsFlashConfig) {
    Rig rig;
    // Four 32-bit little-endian addresses in the order prg1, prg2, chr1, chr2: 55 D5 00 00 reads
    // as 0xD555. The last one is two bytes short, and the zero fill of the block completes it.
    rig.send(makeBlock(kGroupCartridge, kOpFlashConfig, 0, 0,
                       {0x55, 0xD5, 0, 0, 0xAA, 0xC2, 0, 0, 0x55, 0x15, 0, 0, 0xAA, 0x12}));
    EXPECT_EQ(rig.device.flashUnlock().prg1, 0xD555);
    EXPECT_EQ(rig.device.flashUnlock().prg2, 0xC2AA);
    EXPECT_EQ(rig.device.flashUnlock().chr1, 0x1555);
    EXPECT_EQ(rig.device.flashUnlock().chr2, 0x12AA);
    // After this Open the unlock addresses must be back at the defaults, 0x8555 and 0x02AA among
    // them, and no longer those configured above.
    rig.send(makeBlock(kGroupCartridge, kOpOpen, 0, 0, {1}, 1));
    EXPECT_TRUE(rig.device.oldAdapter());
    EXPECT_EQ(rig.device.flashUnlock().prg1, 0x8555);
    EXPECT_EQ(rig.device.flashUnlock().chr2, 0x02AA);
    EXPECT_TRUE(rig.board->cycles.empty()) << "Open leaves the cartridge alone";
    // An Open without the flag clears it again, so the state follows the latest Open.
    rig.send(makeBlock(kGroupCartridge, kOpOpen));
    EXPECT_FALSE(rig.device.oldAdapter());
}

TEST(Commands, SessionKeyHandsOutFreshBytes) {
    Rig rig;
    uint8_t before[16], first[16], second[16], identity[16];
    // Until the first SessionKey command the key area at the start of the file reads as zeros.
    ASSERT_EQ(rig.device.read(DeviceFile::Identity, 0, before, 16), 16);
    EXPECT_TRUE(std::all_of(before, before + 16, [](uint8_t b) { return b == 0; }));
    rig.send(makeBlock(kGroupDevice, kOpSessionKey));
    rig.device.read(DeviceFile::Identity, 0, first, 16);
    rig.send(makeBlock(kGroupDevice, kOpSessionKey));
    rig.device.read(DeviceFile::Identity, 0, second, 16);
    EXPECT_FALSE(std::equal(first, first + 16, before));
    // The second command must replace the key, not just leave the first one standing.
    EXPECT_FALSE(std::equal(first, first + 16, second));
    rig.device.read(DeviceFile::Identity, kIdentityAt, identity, 16);
    // Building the string from a bare pointer needs the terminating zero within the 16 bytes read,
    // so this holds only for an identity of up to 15 characters.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(identity)), kDefaultIdentity);
}

// The Blowfish test vector with key 30 00 .. 00, plaintext 10 00 00 00
// 00 00 00 01, ciphertext 7D856F9A 613063F2, carried with little-endian halves.
TEST(Commands, FlashDataIsDecipheredWithTheSessionKeyHalvesLittleEndian) {
    Rig rig;
    rig.send(makeBlock(kGroupDevice, kOpSessionKey));
    // Fetched after the command, since the data below has to be scrambled with the key now in
    // force.
    const uint8_t* session = rig.device.sessionData();
    uint8_t key[8] = {0x30, 0, 0, 0, 0, 0, 0, 0};
    // Each 32-bit half is stored low byte first: 0x10000000 becomes 00 00 00 10 and 0x00000001
    // becomes 01 00 00 00. The expected bytes follow the same rule, 7D856F9A turning into 9A 6F 85
    // 7D.
    uint8_t block[8] = {0, 0, 0, 0x10, 0x01, 0, 0, 0};
    scramble(key, block);
    const uint8_t expected[8] = {0x9A, 0x6F, 0x85, 0x7D, 0xF2, 0x63, 0x30, 0x61};
    EXPECT_TRUE(std::equal(block, block + 8, expected)) << "test scrambler matches the vector";

    // Ten bytes, of which only the first eight are scrambled below. The last two travel as they
    // are and must be programmed unchanged.
    std::vector<uint8_t> data = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA};
    std::vector<uint8_t> sent = data;
    scramble(session, sent.data());
    rig.send(makeBlock(kGroupCartridge, kOpPrgFlashData, 0x8000, 10, sent));
    std::vector<uint8_t> programmed;
    // Each programmed byte takes four cycles, three of command sequence and then the data, so the
    // data sits at indexes 3, 7, 11 and so on.
    for (size_t i = 3; i < rig.board->cycles.size(); i += 4)
        programmed.push_back(rig.board->cycles[i].value);
    EXPECT_EQ(programmed, data);
}

TEST(Commands, FlashDataRunsTheByteProgramCycleAtTheConfiguredAddresses) {
    using C = RecordingBoard::Cycle;
    struct Row {
        const char* what;
        uint8_t op;
        std::vector<uint8_t> config; // FlashConfig payload, empty: defaults
        uint32_t addr;
        std::vector<C> expected;
    };
    const auto F = RecordingBoard::CpuFlash;
    const auto P = RecordingBoard::Ppu;
    // Each row programs two bytes, which shows that the command sequence is repeated for every
    // byte and that the address moves on by one. The first row starts at 0xFFFF, so its second
    // byte wraps round to 0x0000. The configured rows use the same payload layout for PRG and CHR
    // and check that each command picks its own pair of addresses.
    const std::vector<Row> rows = {
        {"PRG, defaults",
         kOpPrgFlashData,
         {},
         0xFFFF,
         {{F, 0x8555, 0xAA},
          {F, 0x82AA, 0x55},
          {F, 0x8555, 0xA0},
          {F, 0xFFFF, 0xD0},
          {F, 0x8555, 0xAA},
          {F, 0x82AA, 0x55},
          {F, 0x8555, 0xA0},
          {F, 0x0000, 0xD1}}},
        {"CHR, defaults",
         kOpChrFlashData,
         {},
         0x1000,
         {{P, 0x0555, 0xAA},
          {P, 0x02AA, 0x55},
          {P, 0x0555, 0xA0},
          {P, 0x1000, 0xD0},
          {P, 0x0555, 0xAA},
          {P, 0x02AA, 0x55},
          {P, 0x0555, 0xA0},
          {P, 0x1001, 0xD1}}},
        {"PRG, configured",
         kOpPrgFlashData,
         {0x55, 0xD5, 0, 0, 0xAA, 0xAA, 0, 0, 0x55, 0x15, 0, 0, 0xAA, 0x0A},
         0xC000,
         {{F, 0xD555, 0xAA},
          {F, 0xAAAA, 0x55},
          {F, 0xD555, 0xA0},
          {F, 0xC000, 0xD0},
          {F, 0xD555, 0xAA},
          {F, 0xAAAA, 0x55},
          {F, 0xD555, 0xA0},
          {F, 0xC001, 0xD1}}},
        {"CHR, configured",
         kOpChrFlashData,
         {0x55, 0xD5, 0, 0, 0xAA, 0xAA, 0, 0, 0x55, 0x15, 0, 0, 0xAA, 0x0A},
         0x0000,
         {{P, 0x1555, 0xAA},
          {P, 0x0AAA, 0x55},
          {P, 0x1555, 0xA0},
          {P, 0x0000, 0xD0},
          {P, 0x1555, 0xAA},
          {P, 0x0AAA, 0x55},
          {P, 0x1555, 0xA0},
          {P, 0x0001, 0xD1}}},
    };
    const uint8_t zeroKey[8] = {};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Rig rig;
        if (!r.config.empty()) rig.send(makeBlock(kGroupCartridge, kOpFlashConfig, 0, 0, r.config));
        // The length sent is 2, but the cipher works on eight bytes at once. The payload therefore
        // carries a full scrambled block, of which only D0 and D1 are programmed.
        std::vector<uint8_t> payload = {0xD0, 0xD1, 0, 0, 0, 0, 0, 0};
        scramble(zeroKey, payload.data()); // no SessionKey yet: the key is all zeros
        rig.send(makeBlock(kGroupCartridge, r.op, r.addr, 2, payload));
        EXPECT_EQ(rig.board->cycles, r.expected);
    }
}

TEST(Commands, FlashDataLengthsOutsideOneToFourHundredEightyAreIgnored) {
    // Zero and 481 sit just outside the accepted range. A refused block must not program even a
    // part of its data.
    for (uint32_t len : {0u, 481u, 0x10000u}) {
        SCOPED_TRACE(len);
        Rig rig;
        rig.send(makeBlock(kGroupCartridge, kOpPrgFlashData, 0x8000, len, {1, 2, 3}));
        EXPECT_TRUE(rig.board->cycles.empty());
        EXPECT_EQ(rig.device.counters().badLength, 1u);
    }
    Rig rig;
    // The largest accepted length, which makes 480 times 4, or 1920 cycles. The payload can stay
    // empty because the block is filled with zeros.
    rig.send(makeBlock(kGroupCartridge, kOpPrgFlashData, 0x8000, 480, {}));
    EXPECT_EQ(rig.board->cycles.size(), 480u * 4);
}

TEST(Commands, FlashDataWhileTheChipErasesIsRefusedNotLost) {
    auto made = createBoard(*findBoard("flash-nrom"), CartImage{});
    Device device(std::move(made.board));
    // Refers to a chip inside the board that the device now owns, so it is valid only as long as
    // the device is.
    NorFlash& chip = *device.board()->prgFlash();
    // With an hour to go the chip is still erasing when the data arrives, however slowly the test
    // runs.
    chip.setChipEraseTime(std::chrono::hours(1));
    // The standard six-cycle chip erase: unlock, 0x80, unlock again, then 0x10. A missing or
    // reordered cycle would leave the chip idle, which the assertion below catches before the real
    // check.
    for (auto [a, v] : std::initializer_list<std::pair<uint16_t, uint8_t>>{{0x8555, 0xAA},
                                                                           {0x82AA, 0x55},
                                                                           {0x8555, 0x80},
                                                                           {0x8555, 0xAA},
                                                                           {0x82AA, 0x55},
                                                                           {0x8555, 0x10}})
        device.executeBlock(cartWrite(kOpCpuFlashWrite, a, v).data());
    ASSERT_TRUE(chip.busy());
    device.executeBlock(makeBlock(kGroupCartridge, kOpPrgFlashData, 0x8000, 8, {}).data());
    EXPECT_EQ(device.counters().chipBusy, 1u);
}

TEST(Batches, BlocksRunAsTheirBytesArriveInPieces) {
    Rig rig;
    const auto b = batch({cartWrite(kOpCpuWrite, 0x8000, 1), cartWrite(kOpCpuWrite, 0x8000, 2),
                          cartWrite(kOpCpuWrite, 0x8000, 3)});
    struct Piece {
        size_t from, to;
        size_t executedAfter;
    };
    // Each piece starts where the one before ended, and the count is the number of whole 512-byte
    // blocks received so far. At byte 800 that is one block with 288 bytes waiting, and byte 1024
    // completes the second.
    for (const Piece& p :
         {Piece{0, 100, 0}, Piece{100, 800, 1}, Piece{800, 1024, 2}, Piece{1024, 1536, 3}}) {
        EXPECT_EQ(rig.device.writeCommand(p.from, b.data() + p.from, p.to - p.from),
                  static_cast<int64_t>(p.to - p.from));
        EXPECT_EQ(rig.board->cycles.size(), p.executedAfter) << "after byte " << p.to;
    }
    EXPECT_EQ(rig.device.fileSize(DeviceFile::Command), 1536u);
    uint8_t back[16];
    // The command file can be read back, here from the start of the second block.
    EXPECT_EQ(rig.device.read(DeviceFile::Command, 512, back, 16), 16);
    EXPECT_TRUE(std::equal(back, back + 16, b.begin() + 512));
    EXPECT_EQ(rig.board->cycles[2].value, 3);
}

TEST(Batches, ANewBatchDropsAPartialBlockAndRewritesDoNotRerun) {
    Rig rig;
    const auto b = batch({cartWrite(kOpCpuWrite, 0x8000, 1), cartWrite(kOpCpuWrite, 0x8000, 2)});
    // One whole block, which runs at once, and 200 bytes of the second, which have to wait.
    rig.device.writeCommand(0, b.data(), 512 + 200);
    rig.device.newBatch();
    EXPECT_EQ(rig.device.fileSize(DeviceFile::Command), 0u);
    // The second block is sent complete from offset 0. Had the 200 old bytes been kept, the new
    // ones would be joined to them and no valid block would come out.
    rig.device.writeCommand(0, b.data() + 512, 512);
    ASSERT_EQ(rig.board->cycles.size(), 2u);
    EXPECT_EQ(rig.board->cycles[1].value, 2) << "the new batch starts at a block boundary";
    // The same bytes at the same offset, this time without a new batch, so they count as already
    // received.
    rig.device.writeCommand(0, b.data() + 512, 512);
    EXPECT_EQ(rig.board->cycles.size(), 2u) << "bytes already received run only once";
}

TEST(Files, DumpRomIsTheBusAndNDriverHoldsTheIdentity) {
    const CartImage img = makeTestCart(4, 128 * 1024, 128 * 1024);
    Device device(createBoard(*findBoard("txrom"), img).board);
    std::vector<uint8_t> buf(0x2000);
    ASSERT_EQ(device.read(DeviceFile::DumpRom, 0xE000, buf.data(), buf.size()), 0x2000);
    // At power-on this board shows the last 8 KiB of PRG at $E000, so the dump must match the end
    // of the image.
    EXPECT_TRUE(std::equal(buf.begin(), buf.end(), img.prg.end() - 0x2000));
    ASSERT_EQ(device.read(DeviceFile::DumpRom, 0x0000, buf.data(), 0x400), 0x400);
    // The chunk markers run on from PRG into CHR, so after 128 KiB of PRG the first CHR chunk is
    // marked 128 KiB.
    EXPECT_EQ(chunkMarker(buf.data()), 128u * 1024) << "PPU $0000 is CHR chunk 0";
    // From $4000 to $5FFF this cartridge has nothing to show, and the dump fills the range with
    // 0xFF.
    device.read(DeviceFile::DumpRom, 0x4000, buf.data(), 0x2000);
    EXPECT_TRUE(std::all_of(buf.begin(), buf.end(), [](uint8_t v) { return v == 0xFF; }));
    // Only 0x400 bytes remain between 0xFC00 and 0x10000, so the read comes back short. One that
    // starts at the end returns 0, the usual sign for end of file, not an error.
    EXPECT_EQ(device.read(DeviceFile::DumpRom, 0xFC00, buf.data(), 0x800), 0x400)
        << "ends at 64 KiB";
    EXPECT_EQ(device.read(DeviceFile::DumpRom, 0x10000, buf.data(), 16), 0);
    std::vector<uint8_t> id(kIdentityBytes);
    ASSERT_EQ(device.read(DeviceFile::Identity, 0, id.data(), id.size()),
              static_cast<int64_t>(id.size()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(id.data() + kIdentityAt)), kDefaultIdentity);
    // With the identity record blanked out, whatever is still nonzero lies outside it.
    std::fill(id.begin() + kIdentityAt, id.begin() + kIdentityAt + kIdentityRecordBytes, 0);
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](uint8_t v) { return v == 0; }))
        << "zeros elsewhere";
}

TEST(Failures, FailAfterAndVanishAfterCountTransactions) {
    struct Row {
        const char* what;
        std::optional<uint64_t> failAfter, vanishAfter;
        std::vector<bool> okPerTransaction;
        bool presentAtEnd;
    };
    // The two options count differently. failAfter names the first transaction that fails, so 3
    // lets two through; vanishAfter is the number that still succeed, so 2 lets two through and 0
    // none. Once either has struck, later transactions fail too.
    const std::vector<Row> rows = {
        {"--fail-after 3", 3, std::nullopt, {true, true, false, false}, true},
        {"--fail-after 1", 1, std::nullopt, {false, false}, true},
        {"--vanish-after 2", std::nullopt, 2, {true, true, false, false}, false},
        {"--vanish-after 0", std::nullopt, 0, {false}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        DeviceOptions o;
        o.failAfter = r.failAfter;
        o.vanishAfter = r.vanishAfter;
        // No cartridge is needed, since reads and commands succeed without one until the option
        // strikes.
        Device device(nullptr, o);
        const auto block = makeBlock(kGroupCartridge, kOpOpen);
        for (size_t i = 0; i < r.okPerTransaction.size(); ++i) {
            uint8_t buf[16];
            // Alternate reads and command writes: both count.
            const int64_t n = i % 2 ? device.writeCommand(0, block.data(), block.size())
                                    : device.read(DeviceFile::DumpRom, 0xE000, buf, sizeof buf);
            EXPECT_EQ(n >= 0, r.okPerTransaction[i]) << "transaction " << i + 1;
            if (n < 0) {
                // It has to be an error code, because a result of 0 would look like the end of the
                // file.
                EXPECT_EQ(n, -EIO);
            }
        }
        // Only vanishing removes the device; after failAfter it is still there but keeps failing.
        EXPECT_EQ(device.present(), r.presentAtEnd);
    }
}

TEST(Failures, EmptyReadsFFAndUnstableReadsDiffer) {
    Device empty(nullptr);
    std::vector<uint8_t> a(0x2000), b(0x2000);
    empty.read(DeviceFile::DumpRom, 0xE000, a.data(), a.size());
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](uint8_t v) { return v == 0xFF; }));
    empty.executeBlock(cartWrite(kOpCpuWrite, 0x8000, 1).data());
    EXPECT_EQ(empty.counters().blocksExecuted, 1u) << "commands still run, on no cartridge";

    const CartImage img = makeTestCart(0, 32 * 1024, 8 * 1024);
    DeviceOptions o;
    o.unstable = true;
    o.seed = 7;
    Device shaky(createBoard(*findBoard("nrom"), img).board, o);
    int differing = 0;
    // Two reads in a row may happen to agree, so up to two of the twenty rounds are allowed to
    // show no difference.
    for (int round = 0; round < 20; ++round) {
        shaky.read(DeviceFile::DumpRom, 0xE000, a.data(), a.size());
        shaky.read(DeviceFile::DumpRom, 0xE000, b.data(), b.size());
        if (a != b) ++differing;
        int wrongBytes = 0;
        // $E000 is 0x6000 bytes into the 32 KiB mapped at $8000. Comparing with the image limits
        // how far a read may stray: fewer than 40 of its 8192 bytes.
        for (size_t i = 0; i < a.size(); ++i)
            wrongBytes += a[i] != img.prg[0x6000 + i];
        EXPECT_LT(wrongBytes, 40) << "occasional flips, not noise";
    }
    EXPECT_GE(differing, 18);
}

TEST(Log, OneJsonLinePerEvent) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    {
        // The inner scope ends the log and the rig before the file is read back. The log is
        // declared first so that it outlives the device, which holds a pointer to it.
        EventLog log(f);
        Rig rig({}, &log);
        const auto good = cartWrite(kOpCpuWrite, 0x8000, 6);
        RawBlock bad = good;
        bad[511] ^= 1;
        rig.device.newBatch();
        const auto b = batch({good, bad});
        // Both blocks go in with one write, so the log shows a single write line of 1024 bytes
        // followed by a line for each block, the refused one included.
        rig.device.writeCommand(0, b.data(), b.size());
        uint8_t buf[4];
        rig.device.read(DeviceFile::DumpRom, 0xE000, buf, 4);
        // Handed directly to the executor, so this block has no write line of its own. The four
        // little-endian words appear in the log as the numbers 1 to 4.
        rig.send(makeBlock(kGroupCartridge, kOpFlashConfig, 0, 0,
                           {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}));
    }
    std::rewind(f);
    std::string text;
    // A line longer than the buffer would arrive in pieces, and appending them gives the same
    // text.
    char line[512];
    while (std::fgets(line, sizeof line, f))
        text += line;
    std::fclose(f);
    // The comparison is exact, so a changed field name, field order or event order fails here.
    // Addresses and offsets are logged in decimal: 32768 is $8000 and 57344 is $E000.
    EXPECT_EQ(
        text,
        "{\"t\":\"batch\"}\n"
        "{\"t\":\"write\",\"offset\":0,\"size\":1024}\n"
        "{\"t\":\"block\",\"group\":14,\"op\":5,\"name\":\"CpuWrite\",\"addr\":32768,\"len\":1,"
        "\"value\":6,\"ok\":true}\n"
        "{\"t\":\"block\",\"group\":14,\"op\":5,\"name\":\"CpuWrite\",\"addr\":32768,\"len\":1,"
        "\"value\":6,\"ok\":false,\"reason\":\"bad check\"}\n"
        "{\"t\":\"read\",\"file\":\"DUMP.ROM\",\"offset\":57344,\"size\":4}\n"
        "{\"t\":\"block\",\"group\":14,\"op\":11,\"name\":\"FlashConfig\",\"addr\":0,\"len\":0,"
        "\"config\":[1,2,3,4],\"ok\":true}\n");
}

} // namespace
