// SPDX-License-Identifier: GPL-3.0-or-later
// Random command blocks for the virtual device: noise, well-formed blocks
// with commands the device does not know, and flash data with impossible
// lengths, all in one batch. The device must ignore every one of them, count
// it in its log, and still serve a good dump afterwards.
#include "badinput.h"

#include "common/devicelog.h"
#include "common/process.h"
#include "common/scratch.h"
#include "device/device.h"
#include "device/protocol.h"
#include "simmount.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>

namespace measure {

namespace {

// Builds one batch of command blocks that the device must refuse, writes it to the command file of
// a mounted device and reads the device log to see that each whole block was decoded and ignored.
// The batch is plain noise, then sealed blocks with unknown commands, then sealed flash data with
// bad lengths, and half a block at the end. A dump by the command line program then shows whether
// the device still works. The log must be counted before that dump, which sends blocks of its own.
constexpr int KiB = 1024;
constexpr int kNoiseBlocks = 1000;
constexpr size_t kBlock = 512;

// Call this last, once the block's other fields are set, because a later change to a checked byte
// would make the check wrong. The check is stored high byte first: 0x1234 goes in as 0x12, 0x34.
void seal(uint8_t* block) {
    block[protocol::kMarkOffset] = protocol::kMark;
    const uint16_t check = crc16(block, protocol::kCheckedBytes);
    block[protocol::kCheckOffset] = uint8_t(check >> 8);
    block[protocol::kCheckOffset + 1] = uint8_t(check);
}

// Low byte first, unlike the check: 481 is 0x1E1 and is stored as E1 01 00 00.
void putLe32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(v >> (8 * i));
}

// Well-formed blocks whose group and opcode name no command.
std::vector<std::pair<uint8_t, uint8_t>> unknownCommands() {
    std::vector<std::pair<uint8_t, uint8_t>> out;
    for (uint8_t op : {0x00, 0x02, 0x03, 0x0C, 0x0D, 0x10, 0x7F, 0xFF})
        out.push_back({protocol::kCartridgeGroup, op});
    for (uint8_t op : {0x00, 0x01, 0x02, 0x03, 0x05, 0xFF})
        out.push_back({protocol::kDeviceGroup, op});
    // These opcodes are real ones, so the group alone makes the block unknown. The list comes to 8
    // + 6 + 5 * 3 = 29 pairs.
    for (uint8_t group : {0x00, 0x01, 0x0F, 0xEF, 0xFF})
        for (uint8_t op : {protocol::kOpen, protocol::kCpuWrite, protocol::kPrgFlashData})
            out.push_back({group, op});
    return out;
}

// Searches each line as text instead of parsing it, and takes what stands between the key and the
// next quote. Lines without a reason are skipped, and a log that can't be opened gives an empty
// map.
std::map<std::string, int> reasons(const std::string& log) {
    std::map<std::string, int> out;
    std::ifstream in(log);
    std::string line;
    const std::string key = "\"reason\":\"";
    while (std::getline(in, line)) {
        const size_t at = line.find(key);
        if (at == std::string::npos) continue;
        const size_t start = at + key.size();
        ++out[line.substr(start, line.find('"', start) - start)];
    }
    return out;
}

} // namespace

int randomBlocks(const std::string& binDir) {
    ScratchDir dir;
    const ImageFile cart = writeTestImage(dir.file("cart.nes"), 4, 128 * KiB, 128 * KiB, 19);
    const std::string log = dir.file("device.jsonl");
    SimMount sim({"--cart", cart.path, "--log", log});
    if (!sim.ok()) {
        std::fprintf(stderr, "measure-robust badinput: %s\n", sim.error().c_str());
        return 1;
    }
    std::vector<uint8_t> batch = noise(kNoiseBlocks * kBlock, 23);
    int crafted = 0;
    for (const auto& command : unknownCommands()) {
        // The block starts as noise so that the fields not set below hold arbitrary bytes. The
        // seal makes it well-formed, which leaves the command as the reason to ignore it.
        std::vector<uint8_t> block = noise(kBlock, 100 + crafted);
        block[protocol::kGroupOffset] = command.first;
        block[protocol::kOpcodeOffset] = command.second;
        seal(block.data());
        batch.insert(batch.end(), block.begin(), block.end());
        ++crafted;
    }
    // Nothing at all, one byte more than a payload holds, and the largest 32-bit value. With two
    // opcodes each this adds 6 blocks, so crafted ends at 35.
    for (uint32_t length : {0u, uint32_t(protocol::kPayloadSize) + 1, 0xFFFFFFFFu}) {
        for (uint8_t op : {protocol::kPrgFlashData, protocol::kChrFlashData}) {
            std::vector<uint8_t> block = noise(kBlock, 200 + crafted);
            block[protocol::kGroupOffset] = protocol::kCartridgeGroup;
            block[protocol::kOpcodeOffset] = op;
            putLe32(block.data() + protocol::kLengthOffset, length);
            seal(block.data());
            batch.insert(batch.end(), block.begin(), block.end());
            ++crafted;
        }
    }
    // A last block cut short: the device must wait for the rest, not run it.
    const std::vector<uint8_t> partial = noise(kBlock / 2, 300);
    batch.insert(batch.end(), partial.begin(), partial.end());

    const std::string command = sim.root() + "/" + protocol::kCommandFile;
    const int fd = ::open(command.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The whole batch goes out in one write, and a partial write counts as a failure, since the
    // block counts below would then mean nothing.
    const bool written =
        fd >= 0 && ::write(fd, batch.data(), batch.size()) == ssize_t(batch.size());
    if (fd >= 0) ::close(fd);
    const DeviceLogCounts counts = countDeviceLog(log);
    // 1000 + 35 = 1035 blocks. The half block is left out, so a device that ran it would decode
    // one more than this.
    const int sent = kNoiseBlocks + crafted;

    const std::string out = dir.file("dump.nes");
    const ProgramRun dump = runProgram({binDir + "/norvo-cli", "dump", out, "--mapper", "4",
                                        "--prg", "128", "--chr", "128", "--device", sim.root()});
    const std::vector<uint8_t> got = fileBytes(out);
    // The sizes are compared first, which keeps std::equal inside both buffers. The first 16
    // bytes, the iNES header, are not compared, so only the ROM contents decide.
    const bool dumpOk = dump.exitCode == 0 && got.size() == cart.bytes.size() &&
                        std::equal(got.begin() + 16, got.end(), cart.bytes.begin() + 16);
    sim.stop();
    // Both counts must match: a decoded block that was not ignored is as wrong as one that never
    // reached the decoder.
    const bool ok = written && counts.blocks == sent && counts.ignoredBlocks == sent && dumpOk;

    std::printf("### Random command blocks\n\n");
    std::printf("One batch of %d blocks of noise, %d well-formed blocks (right mark and check) "
                "with unknown commands or flash data of length 0, 481 or 0xFFFFFFFF, and half a "
                "block, written straight into \"CMD.CMD\" of a mounted txrom cartridge: the "
                "device decoded %d blocks and ignored %d; a dump through norvo-cli afterwards: "
                "%s.\n\n",
                kNoiseBlocks, crafted, counts.blocks, counts.ignoredBlocks,
                dumpOk ? "bit-exact" : "**wrong**");
    Table t({"reason in the device log", "blocks"});
    for (const auto& r : reasons(log))
        t.add({r.first, std::to_string(r.second)});
    std::printf("%s\n", t.markdown().c_str());
    return ok ? 0 : 1;
}

} // namespace measure
