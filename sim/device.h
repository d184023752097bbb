// SPDX-License-Identifier: GPL-3.0-or-later
// The device itself: its three files, the command executor behind
// "CMD.CMD", and the failure behaviours a host has to survive.
#pragma once

#include "sim/board.h"
#include "sim/decipher.h"
#include "sim/eventlog.h"
#include "sim/faults.h"
#include "sim/protocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zsim {

enum class DeviceFile { DumpRom, Identity, Command };

constexpr const char* kDumpRomName = "DUMP.ROM";
constexpr const char* kIdentityName = "N-DRIVER.DMP";
constexpr const char* kCommandName = "CMD.CMD";

constexpr uint64_t kDumpRomBytes = 0x10000; // one byte per bus address
constexpr uint64_t kIdentityBytes = 0x10000;
constexpr uint32_t kPpuBusEnd = 0x4000; // DUMP.ROM offsets below this are PPU addresses
constexpr uint32_t kSessionAt = 0;      // in N-DRIVER.DMP
constexpr uint32_t kSessionBytes = 16;
constexpr uint32_t kIdentityAt = 0x8000; // in N-DRIVER.DMP
constexpr uint32_t kIdentityRecordBytes = 16;
constexpr const char* kDefaultIdentity = "ZUVUZU-SIM 1.0";

// Flash unlock addresses the device uses for its byte-program cycles.
struct FlashUnlock {
    uint16_t prg1 = 0x8555, prg2 = 0x82AA; // CPU bus
    uint16_t chr1 = 0x0555, chr2 = 0x02AA; // PPU bus
};

struct DeviceOptions {
    bool unstable = false;               // occasional flipped bits in DUMP.ROM reads
    std::optional<uint64_t> failAfter;   // transaction N and later fail with EIO
    std::optional<uint64_t> vanishAfter; // after N transactions the files are gone
    std::string identity = kDefaultIdentity;
    uint32_t seed = 0;         // for --unstable and --fault; 0 picks one
    std::vector<Fault> faults; // --fault: damage on the cartridge's read lines
};

struct DeviceCounters {
    uint64_t transactions = 0;
    uint64_t failedTransactions = 0;
    uint64_t blocksExecuted = 0;
    uint64_t badMark = 0;
    uint64_t badCheck = 0;
    uint64_t unknownCommand = 0;
    uint64_t badLength = 0;
    uint64_t chipBusy = 0;
    uint64_t ignored() const { return badMark + badCheck + unknownCommand + badLength + chipBusy; }
};

class Device {
  public:
    // board null: no cartridge inserted, every DUMP.ROM byte reads 0xFF.
    Device(std::unique_ptr<Board> board, DeviceOptions options = {}, EventLog* log = nullptr);

    // Whether the files are there (false once the device has vanished).
    bool present() const;
    uint64_t fileSize(DeviceFile f) const;

    // One read transaction. Returns the bytes delivered or -errno.
    int64_t read(DeviceFile f, uint64_t offset, uint8_t* out, size_t size);
    // One write transaction into "CMD.CMD". Each block executes as soon as
    // its 512 bytes have arrived. Returns the bytes taken or -errno.
    int64_t writeCommand(uint64_t offset, const uint8_t* data, size_t size);
    // "CMD.CMD" was created or truncated: a new batch begins.
    void newBatch();
    // A file was opened, or a file's data was flushed to the device: on a USB
    // mass-storage reader each is a request of its own, so the log keeps them.
    void noteOpen(DeviceFile f);
    void noteFsync(DeviceFile f);

    // Executes one raw block outside any transaction.
    void executeBlock(const uint8_t* raw);

    Board* board() { return board_.get(); }
    const DeviceCounters& counters() const { return counters_; }
    const uint8_t* sessionData() const { return session_; }
    const FlashUnlock& flashUnlock() const { return unlock_; }
    bool oldAdapter() const { return oldAdapter_; }

  private:
    // Counts a transaction; the error it must fail with, or 0.
    int beginTransaction();
    void readBus(uint64_t offset, uint8_t* out, size_t size);
    void flipBits(uint8_t* out, size_t size);
    uint8_t faultyRead(uint16_t addr);
    void programBytes(const Block& b);
    void logBlock(const Block& b, bool ok, const char* reason);

    std::unique_ptr<Board> board_;
    DeviceOptions options_;
    EventLog* log_;
    DeviceCounters counters_;
    PayloadDecipher decipher_;
    FlashUnlock unlock_;
    bool oldAdapter_ = false;
    uint8_t session_[kSessionBytes] = {};
    uint8_t identity_[kIdentityRecordBytes] = {};
    std::vector<uint8_t> batch_; // bytes of the current batch, as received
    std::minstd_rand noise_;
    FaultSet faults_;
};

} // namespace zsim
