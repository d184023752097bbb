// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/norflash.h"

#include <algorithm>
#include <string>

namespace zsim {

namespace {
constexpr uint8_t kUnlockData1 = 0xAA;
constexpr uint8_t kUnlockData2 = 0x55;
constexpr uint8_t kCmdProgram = 0xA0;
constexpr uint8_t kCmdEraseSetup = 0x80;
constexpr uint8_t kCmdChipErase = 0x10;
constexpr uint8_t kCmdSectorErase = 0x30;
constexpr uint8_t kCmdAutoselect = 0x90;
constexpr uint8_t kCmdReset = 0xF0;

constexpr uint8_t kStatusToggle = 0x40;      // DQ6: toggles on every read while busy
constexpr uint8_t kStatusEraseTimer = 0x08;  // DQ3: the sector erase time-out has ended
constexpr uint8_t kStatusEraseToggle = 0x04; // DQ2: toggles when reading an erasing sector

// Autoselect codes appear at A1-A0.
constexpr uint32_t kAutoselectAddrMask = 0x03;
constexpr uint32_t kAutoselectManufacturer = 0x00;
constexpr uint32_t kAutoselectDevice = 0x01;
} // namespace

const NorFlashVariant* findNorFlashVariant(const char* name) {
    for (const NorFlashVariant* v : kNorFlashVariants)
        if (std::string(v->name) == name) return v;
    return nullptr;
}

NorFlash::NorFlash(std::function<Clock::time_point()> now)
    : now_(std::move(now)), array_(kAm29f040.bytes, 0xFF) {}

void NorFlash::setVariant(const NorFlashVariant& variant) {
    variant_ = &variant;
    array_.assign(variant.bytes, 0xFF);
    state_ = State::Read;
    autoselect_ = false;
    erasing_ = false;
}

void NorFlash::load(const std::vector<uint8_t>& data, uint32_t offset) {
    const uint32_t size = bytes();
    if (offset >= size) return;
    const size_t n = std::min<size_t>(data.size(), size - offset);
    std::copy(data.begin(), data.begin() + static_cast<long>(n), array_.begin() + offset);
}

std::vector<uint8_t> NorFlash::contents() const {
    std::vector<uint8_t> now = array_;
    if (erasing_ && now_() >= eraseDone_)
        std::fill(now.begin() + eraseFirst_, now.begin() + eraseEnd_, 0xFF);
    return now;
}

void NorFlash::finishEraseIfDue() {
    if (!erasing_ || now_() < eraseDone_) return;
    std::fill(array_.begin() + eraseFirst_, array_.begin() + eraseEnd_, 0xFF);
    erasing_ = false;
    state_ = State::Read;
}

bool NorFlash::busy() {
    finishEraseIfDue();
    return erasing_;
}

bool NorFlash::readingArray() {
    return !busy() && !autoselect_;
}

uint8_t NorFlash::status(uint32_t addr) {
    toggle_ = !toggle_;
    // DQ7 reads 0 during an erase (the complement of erased data); DQ5 stays
    // 0 because the model never exceeds its timing limits.
    uint8_t s = kStatusEraseTimer;
    if (toggle_) {
        s |= kStatusToggle;
        if (addr >= eraseFirst_ && addr < eraseEnd_) s |= kStatusEraseToggle;
    }
    return s;
}

uint8_t NorFlash::read(uint32_t addr) {
    addr %= bytes();
    if (busy()) return status(addr);
    if (autoselect_) {
        switch (addr & kAutoselectAddrMask) {
        case kAutoselectManufacturer:
            return variant_->manufacturerId;
        case kAutoselectDevice:
            return variant_->deviceId;
        default:
            return 0x00; // sector not protected
        }
    }
    return array_[addr];
}

void NorFlash::write(uint32_t addr, uint8_t value) {
    addr %= bytes();
    // An embedded erase ignores every command (no erase suspend here).
    if (busy()) return;
    const uint32_t cmdAddr = addr & variant_->commandMask;
    const uint32_t unlock1 = variant_->unlock1;
    const uint32_t unlock2 = variant_->unlock2;
    if (value == kCmdReset && state_ != State::Program) {
        state_ = State::Read;
        autoselect_ = false;
        return;
    }
    switch (state_) {
    case State::Read:
        state_ = (cmdAddr == unlock1 && value == kUnlockData1) ? State::Unlocked1 : State::Read;
        break;
    case State::Unlocked1:
        state_ = (cmdAddr == unlock2 && value == kUnlockData2) ? State::Unlocked2 : State::Read;
        break;
    case State::Unlocked2:
        state_ = State::Read;
        if (cmdAddr != unlock1) break;
        if (value == kCmdProgram)
            state_ = State::Program;
        else if (value == kCmdEraseSetup)
            state_ = State::EraseSetup;
        else if (value == kCmdAutoselect)
            autoselect_ = true;
        break;
    case State::Program:
        if ((array_[addr] & value) != value) ++programConflicts_;
        array_[addr] &= value;
        state_ = State::Read;
        break;
    case State::EraseSetup:
        state_ =
            (cmdAddr == unlock1 && value == kUnlockData1) ? State::EraseUnlocked1 : State::Read;
        break;
    case State::EraseUnlocked1:
        state_ =
            (cmdAddr == unlock2 && value == kUnlockData2) ? State::EraseUnlocked2 : State::Read;
        break;
    case State::EraseUnlocked2:
        state_ = State::Read;
        if (value == kCmdChipErase && cmdAddr == unlock1) {
            eraseFirst_ = 0;
            eraseEnd_ = bytes();
            eraseDone_ = now_() + chipErase_;
            erasing_ = true;
        } else if (value == kCmdSectorErase) {
            const uint32_t sector = variant_->sectorBytes;
            eraseFirst_ = addr / sector * sector;
            eraseEnd_ = eraseFirst_ + sector;
            eraseDone_ = now_() + chipErase_ / (bytes() / sector);
            erasing_ = true;
        }
        autoselect_ = false;
        break;
    }
}

} // namespace zsim
