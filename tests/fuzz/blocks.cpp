// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual device's command executor fed random batches: chunks written
// into "CMD.CMD" at the end or at a random offset, new batches now and then,
// some chunks with their blocks given the right mark and check so that the
// commands behind them run. Every complete block must be either executed or
// counted as ignored, and the device must keep answering reads.
#include "fuzzcheck.h"

#include "sim/device.h"
#include "sim/protocol.h"
#include "sim/registry.h"
#include "sim/testimage.h"

#include <cstdio>
#include <memory>

namespace {

constexpr size_t kMaxChunk = 4096;

uint16_t crc16(const uint8_t* data, size_t length) {
    // CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection.
    uint16_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        crc ^= uint16_t(data[i] << 8);
        for (int b = 0; b < 8; ++b)
            crc = crc & 0x8000 ? uint16_t(crc << 1 ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

void seal(uint8_t* block) {
    block[zsim::kMarkAt] = zsim::kBlockMark;
    const uint16_t check = crc16(block, zsim::kCheckedBytes);
    block[zsim::kCheckAt] = uint8_t(check >> 8);
    block[zsim::kCheckAt + 1] = uint8_t(check);
}

std::unique_ptr<zsim::Board> boardFor(uint8_t choice) {
    static const zsim::CartImage mmc3 = zsim::makeTestCart(4, 128 * 1024, 128 * 1024);
    static const zsim::CartImage nrom = zsim::makeTestCart(0, 32 * 1024, 8 * 1024);
    static const zsim::CartImage blank = zsim::makeTestCart(4, 0, 0);
    switch (choice % 4) {
    case 0:
        return zsim::createBoard(*zsim::findBoard("txrom"), mmc3).board;
    case 1:
        return zsim::createBoard(*zsim::findBoard("nrom"), nrom).board;
    case 2:
        return zsim::createBoard(*zsim::findBoard("flash-mmc3"), blank).board;
    default:
        return nullptr; // no cartridge
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FILE* sink = std::fopen("/dev/null", "w");
    static zsim::EventLog log(sink);
    if (size == 0) return 0;
    zsim::Device device(boardFor(data[0]), {}, &log);
    size_t at = 1;
    uint64_t blocksSent = 0;
    auto closeBatch = [&] {
        blocksSent += device.fileSize(zsim::DeviceFile::Command) / zsim::kBlockBytes;
    };
    device.newBatch();
    while (at + 3 <= size) {
        const uint8_t control = data[at];
        const size_t length =
            std::min<size_t>((size_t(data[at + 1]) << 8 | data[at + 2]) % kMaxChunk, size - at - 3);
        at += 3;
        std::vector<uint8_t> chunk(data + at, data + at + length);
        at += length;
        if (control & 1) {
            for (size_t b = 0; b + zsim::kBlockBytes <= chunk.size(); b += zsim::kBlockBytes)
                seal(chunk.data() + b);
        }
        const uint64_t end = device.fileSize(zsim::DeviceFile::Command);
        // Mostly at the end of the batch, as a host writes; sometimes before
        // it or past it.
        const uint64_t offset = control & 2 ? (end + (control >> 4) * 64) % (end + 1024) : end;
        if (control & 4) {
            closeBatch();
            device.newBatch();
        }
        const int64_t taken =
            device.writeCommand(control & 4 ? 0 : offset, chunk.data(), chunk.size());
        FUZZ_CHECK(taken == int64_t(chunk.size()), "a present device takes every write");
        uint8_t bus[64];
        const uint64_t readAt = (uint64_t(control) << 8) | uint64_t(length & 0xFF);
        FUZZ_CHECK(device.read(zsim::DeviceFile::DumpRom, readAt, bus, sizeof bus) >= 0,
                   "reads keep working");
    }
    closeBatch();
    const zsim::DeviceCounters& c = device.counters();
    FUZZ_CHECK(c.blocksExecuted + c.ignored() == blocksSent,
               "every complete block executed or counted as ignored");
    return 0;
}
