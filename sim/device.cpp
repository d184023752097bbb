// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/device.h"

#include "sim/chips/norflash.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zsim {

namespace {
// The byte-program cycle of the 29F040 family.
constexpr uint8_t kUnlockData1 = 0xAA;
constexpr uint8_t kUnlockData2 = 0x55;
constexpr uint8_t kProgramCommand = 0xA0;

constexpr uint32_t kCpuAddressMask = 0xFFFF;
constexpr uint32_t kPpuAddressMask = 0x3FFF;

// --unstable: on average one flipped bit per this many bytes read, so two
// 8 KiB reads of the same bank almost never agree.
constexpr unsigned kFlipOneIn = 2048;
} // namespace

Device::Device(std::unique_ptr<Board> board, DeviceOptions options, EventLog* log)
    : board_(std::move(board)), options_(std::move(options)), log_(log),
      noise_(options_.seed ? options_.seed : std::random_device{}()),
      faults_(options_.faults, options_.seed) {
    std::memcpy(identity_, options_.identity.data(),
                std::min<size_t>(options_.identity.size(), kIdentityRecordBytes));
}

bool Device::present() const {
    return !options_.vanishAfter || counters_.transactions < *options_.vanishAfter;
}

uint64_t Device::fileSize(DeviceFile f) const {
    switch (f) {
    case DeviceFile::DumpRom:
        return kDumpRomBytes;
    case DeviceFile::Identity:
        return kIdentityBytes;
    case DeviceFile::Command:
        return batch_.size();
    }
    return 0;
}

int Device::beginTransaction() {
    // A device that is gone answers nothing, not even through open handles.
    const bool gone = !present();
    ++counters_.transactions;
    if (gone || (options_.failAfter && counters_.transactions >= *options_.failAfter)) {
        ++counters_.failedTransactions;
        return EIO;
    }
    return 0;
}

namespace {
const char* fileName(DeviceFile f) {
    return f == DeviceFile::DumpRom    ? kDumpRomName
           : f == DeviceFile::Identity ? kIdentityName
                                       : kCommandName;
}
} // namespace

void Device::noteOpen(DeviceFile f) {
    if (log_) log_->line("open").str("file", fileName(f)).write();
}

void Device::noteFsync(DeviceFile f) {
    if (log_) log_->line("fsync").str("file", fileName(f)).write();
}

int64_t Device::read(DeviceFile f, uint64_t offset, uint8_t* out, size_t size) {
    const char* name = fileName(f);
    // Reading back the command file is not a device transaction.
    const int err = f == DeviceFile::Command ? 0 : beginTransaction();
    if (log_) {
        auto l = log_->line("read").str("file", name).num("offset", static_cast<int64_t>(offset));
        l.num("size", static_cast<int64_t>(size));
        if (err) l.flag("ok", false).str("error", "EIO");
        l.write();
    }
    if (err) return -err;
    const uint64_t end = fileSize(f);
    if (offset >= end) return 0;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(size, end - offset));
    switch (f) {
    case DeviceFile::DumpRom:
        readBus(offset, out, n);
        break;
    case DeviceFile::Identity:
        for (size_t i = 0; i < n; ++i) {
            const uint64_t a = offset + i;
            out[i] = a - kSessionAt < kSessionBytes           ? session_[a - kSessionAt]
                     : a - kIdentityAt < kIdentityRecordBytes ? identity_[a - kIdentityAt]
                                                              : 0;
        }
        break;
    case DeviceFile::Command:
        std::memcpy(out, batch_.data() + offset, n);
        break;
    }
    return static_cast<int64_t>(n);
}

void Device::readBus(uint64_t offset, uint8_t* out, size_t size) {
    if (!board_) {
        std::memset(out, kOpenBus, size);
        return;
    }
    Board& b = *board_;
    for (size_t i = 0; i < size; ++i) {
        const auto a = static_cast<uint16_t>(offset + i);
        if (!faults_.empty())
            out[i] = faultyRead(a);
        else
            out[i] = a >= kPpuBusEnd ? b.cpuRead(a) : b.ppuRead(a);
    }
    if (options_.unstable) flipBits(out, size);
}

// A read through the cartridge's damaged lines: the PRG chip at $8000-$FFFF,
// the save RAM at $6000-$7FFF and the CHR chip at PPU $0000-$1FFF, each only
// while a flash chip there returns its array.
uint8_t Device::faultyRead(uint16_t a) {
    Board& b = *board_;
    const bool cpu = a >= kPpuBusEnd;
    FaultChip chip = FaultChip::Prg;
    NorFlash* flash = nullptr;
    if (cpu && a >= kPrgStart) {
        flash = b.prgFlash();
    } else if (cpu && a >= kSaveRamStart) {
        chip = FaultChip::Ram;
    } else if (!cpu && a < kPpuPatternEnd) {
        chip = FaultChip::Chr;
        flash = b.chrFlash();
    } else {
        return cpu ? b.cpuRead(a) : b.ppuRead(a);
    }
    if (flash && !flash->readingArray()) return cpu ? b.cpuRead(a) : b.ppuRead(a);
    if (chip != FaultChip::Ram) b.setReadAddressForce(chip, faults_.addressForce(chip));
    const uint8_t byte = cpu ? b.cpuRead(a) : b.ppuRead(a);
    if (chip != FaultChip::Ram) b.setReadAddressForce(chip, AddressForce{});
    return faults_.read(chip, byte);
}

void Device::flipBits(uint8_t* out, size_t size) {
    for (size_t i = 0; i < size; ++i)
        if (noise_() % kFlipOneIn == 0) out[i] ^= static_cast<uint8_t>(1u << (noise_() % 8));
}

void Device::newBatch() {
    batch_.clear();
    if (log_) log_->line("batch").write();
}

int64_t Device::writeCommand(uint64_t offset, const uint8_t* data, size_t size) {
    const int err = beginTransaction();
    if (log_) {
        auto l = log_->line("write").num("offset", static_cast<int64_t>(offset));
        l.num("size", static_cast<int64_t>(size));
        if (err) l.flag("ok", false).str("error", "EIO");
        l.write();
    }
    if (err) return -err;
    // A gap before the data reads as zeros, as in a sparse file; bytes that
    // land on blocks already received cannot undo them and are dropped.
    const uint64_t end = offset + size;
    if (end <= batch_.size()) return static_cast<int64_t>(size);
    const size_t skip = offset < batch_.size() ? static_cast<size_t>(batch_.size() - offset) : 0;
    const size_t before = batch_.size();
    if (offset > batch_.size()) batch_.resize(static_cast<size_t>(offset), 0);
    batch_.insert(batch_.end(), data + skip, data + size);
    const size_t firstBlock = before / kBlockBytes;
    const size_t fullBlocks = batch_.size() / kBlockBytes;
    for (size_t blk = firstBlock; blk < fullBlocks; ++blk)
        executeBlock(batch_.data() + blk * kBlockBytes);
    return static_cast<int64_t>(size);
}

void Device::logBlock(const Block& b, bool ok, const char* reason) {
    if (!log_) return;
    auto l = log_->line("block").num("group", b.group).num("op", b.opcode);
    l.str("name", commandName(b.command)).num("addr", b.address).num("len", b.length);
    switch (b.command) {
    case Command::Open:
        l.num("value", b.flag);
        break;
    case Command::CpuWrite:
    case Command::CpuFlashWrite:
    case Command::PpuWrite:
        l.num("value", b.payload[0]);
        break;
    case Command::FlashConfig: {
        std::vector<int64_t> v;
        for (size_t at : kFlashConfigAt)
            v.push_back(readLe16(b.payload + at));
        l.nums("config", v);
        break;
    }
    default:
        break;
    }
    l.flag("ok", ok);
    if (!ok) l.str("reason", reason);
    l.write();
}

void Device::executeBlock(const uint8_t* raw) {
    const Block b = decodeBlock(raw);
    if (b.fault != BlockFault::None) {
        ++(b.fault == BlockFault::BadMark ? counters_.badMark : counters_.badCheck);
        logBlock(b, false, faultReason(b.fault));
        return;
    }
    const auto cpuAddr = static_cast<uint16_t>(b.address & kCpuAddressMask);
    const uint8_t value = b.payload[0];
    switch (b.command) {
    case Command::Open:
        // Resets the interface only; the cartridge keeps its state.
        oldAdapter_ = b.flag != 0;
        unlock_ = FlashUnlock{};
        break;
    case Command::SessionKey: {
        std::random_device rd;
        for (uint8_t& s : session_)
            s = static_cast<uint8_t>(rd());
        decipher_.setKey(session_);
        break;
    }
    case Command::CpuWrite:
        if (board_) board_->cpuWrite(cpuAddr, value);
        break;
    case Command::CpuFlashWrite:
        if (board_) board_->cpuFlashWrite(cpuAddr, value);
        break;
    case Command::PpuWrite:
        if (board_) board_->ppuWrite(static_cast<uint16_t>(b.address & kPpuAddressMask), value);
        break;
    case Command::FlashConfig:
        unlock_.prg1 = readLe16(b.payload + kFlashConfigAt[0]);
        unlock_.prg2 = readLe16(b.payload + kFlashConfigAt[1]);
        unlock_.chr1 = readLe16(b.payload + kFlashConfigAt[2]);
        unlock_.chr2 = readLe16(b.payload + kFlashConfigAt[3]);
        break;
    case Command::PrgFlashData:
    case Command::ChrFlashData: {
        if (b.length == 0 || b.length > kPayloadBytes) {
            ++counters_.badLength;
            return logBlock(b, false, "bad length");
        }
        NorFlash* chip = !board_                              ? nullptr
                         : b.command == Command::PrgFlashData ? board_->prgFlash()
                                                              : board_->chrFlash();
        // A program cycle sent while the chip erases would be ignored by the
        // chip and the data lost; say so instead.
        if (chip && chip->busy()) {
            ++counters_.chipBusy;
            return logBlock(b, false, "chip busy");
        }
        programBytes(b);
        break;
    }
    case Command::Unknown:
        ++counters_.unknownCommand;
        return logBlock(b, false, "unknown command");
    }
    ++counters_.blocksExecuted;
    logBlock(b, true, "");
}

void Device::programBytes(const Block& b) {
    uint8_t data[kPayloadBytes];
    std::memcpy(data, b.payload, kPayloadBytes);
    // The head is always one whole cipher block, even for shorter chunks.
    decipher_.decipher(data);
    if (!board_) return;
    Board& board = *board_;
    const bool prg = b.command == Command::PrgFlashData;
    for (uint32_t i = 0; i < b.length; ++i) {
        if (prg) {
            board.cpuFlashWrite(unlock_.prg1, kUnlockData1);
            board.cpuFlashWrite(unlock_.prg2, kUnlockData2);
            board.cpuFlashWrite(unlock_.prg1, kProgramCommand);
            board.cpuFlashWrite(static_cast<uint16_t>((b.address + i) & kCpuAddressMask), data[i]);
        } else {
            board.ppuWrite(unlock_.chr1 & kPpuAddressMask, kUnlockData1);
            board.ppuWrite(unlock_.chr2 & kPpuAddressMask, kUnlockData2);
            board.ppuWrite(unlock_.chr1 & kPpuAddressMask, kProgramCommand);
            board.ppuWrite(static_cast<uint16_t>((b.address + i) & kPpuAddressMask), data[i]);
        }
        // The model programs a byte within the write cycle, so the device's
        // wait for the chip ends at once.
    }
}

} // namespace zsim
