// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/mmc5.h"

namespace zsim {

namespace {
constexpr uint16_t kPpuControl = 0x2000;
constexpr uint16_t kPpuRegisterMask = 0xE007; // $2000-$3FFF repeat every 8 bytes
constexpr uint8_t kSprites8x16 = 0x20;

constexpr uint16_t kPrgModeReg = 0x5100;
constexpr uint16_t kChrModeReg = 0x5101;
constexpr uint16_t kProtect1 = 0x5102;
constexpr uint16_t kProtect2 = 0x5103;
constexpr uint16_t kExramModeReg = 0x5104;
constexpr uint16_t kNametableReg = 0x5105;
constexpr uint16_t kPrgRamBank = 0x5113;
constexpr uint16_t kPrgBankLast = 0x5117;
constexpr uint16_t kChrA0 = 0x5120;
constexpr uint16_t kChrA7 = 0x5127;
constexpr uint16_t kChrB0 = 0x5128;
constexpr uint16_t kChrB3 = 0x512B;
constexpr uint16_t kChrUpperReg = 0x5130;
constexpr uint16_t kMultiplierLow = 0x5205;
constexpr uint16_t kMultiplierHigh = 0x5206;
constexpr uint16_t kExramStart = 0x5C00;
constexpr uint16_t kExramMask = 0x03FF;

constexpr uint8_t kModeMask = 0x03;
constexpr uint8_t kProtect1Key = 0x02; // writes need $5102 = %10 and $5103 = %01
constexpr uint8_t kProtect2Key = 0x01;
constexpr uint8_t kExramCpuRam = 2;      // read and write from the CPU
constexpr uint8_t kExramCpuReadOnly = 3; // read-only from the CPU
constexpr uint8_t kRomSelect = 0x80;     // $5114-$5116: 1 ROM, 0 RAM
constexpr uint8_t kBankMask = 0x7F;
constexpr uint8_t k16kMask = 0x7E; // 16 KiB windows ignore the low bit
constexpr uint8_t k32kMask = 0x7C;
constexpr int kUpperShift = 8;
// 1 KiB slots in the CHR banks of modes 0, 1 and 2 (8, 4 and 2 KiB).
constexpr int kSlots8k = 8;
constexpr int kSlots4k = 4;
constexpr int kSlots2k = 2;

enum PrgReg { RamBank = 0, Bank8000 = 1, BankA000 = 2, BankC000 = 3, BankE000 = 4 };
} // namespace

void Mmc5::write(uint16_t addr, uint8_t value) {
    if ((addr & kPpuRegisterMask) == kPpuControl) {
        sprites8x16_ = value & kSprites8x16;
        return;
    }
    if (addr >= kExramStart && addr < kExramStart + sizeof exram_) {
        if (exramMode_ == kExramCpuRam) exram_[addr & kExramMask] = value;
        return;
    }
    if (addr >= kPrgRamBank && addr <= kPrgBankLast) {
        prg_[addr - kPrgRamBank] = value;
        return;
    }
    if (addr >= kChrA0 && addr <= kChrA7) {
        chrA_[addr - kChrA0] = static_cast<uint16_t>(value | (chrUpper_ << kUpperShift));
        lastSetB_ = false;
        return;
    }
    if (addr >= kChrB0 && addr <= kChrB3) {
        chrB_[addr - kChrB0] = static_cast<uint16_t>(value | (chrUpper_ << kUpperShift));
        lastSetB_ = true;
        return;
    }
    switch (addr) {
    case kPrgModeReg:
        prgMode_ = value & kModeMask;
        break;
    case kChrModeReg:
        chrMode_ = value & kModeMask;
        break;
    case kProtect1:
        protect1_ = value & kModeMask;
        break;
    case kProtect2:
        protect2_ = value & kModeMask;
        break;
    case kExramModeReg:
        exramMode_ = value & kModeMask;
        break;
    case kNametableReg:
        nametables_ = value;
        break;
    case kChrUpperReg:
        chrUpper_ = value & kModeMask;
        break;
    case kMultiplierLow:
        factorA_ = value;
        break;
    case kMultiplierHigh:
        factorB_ = value;
        break;
    default:
        break;
    }
}

bool Mmc5::read(uint16_t addr, uint8_t& value) const {
    if (addr >= kExramStart && addr < kExramStart + sizeof exram_) {
        if (exramMode_ != kExramCpuRam && exramMode_ != kExramCpuReadOnly) return false;
        value = exram_[addr & kExramMask];
        return true;
    }
    const unsigned product = unsigned(factorA_) * factorB_;
    if (addr == kMultiplierLow) {
        value = static_cast<uint8_t>(product);
        return true;
    }
    if (addr == kMultiplierHigh) {
        value = static_cast<uint8_t>(product >> 8);
        return true;
    }
    return false;
}

bool Mmc5::ramWritable() const {
    return protect1_ == kProtect1Key && protect2_ == kProtect2Key;
}

Mmc5::PrgWindow Mmc5::prgWindow(int slot) const {
    // Bank numbers count 8 KiB in every mode; larger windows ignore low bits.
    const uint8_t last = prg_[BankE000];
    switch (prgMode_) {
    case 0:
        return {true, (last & k32kMask) + slot};
    case 1:
        if (slot < 2)
            return {(prg_[BankA000] & kRomSelect) != 0, (prg_[BankA000] & k16kMask) + slot};
        return {true, (last & k16kMask) + slot - 2};
    case 2:
        if (slot < 2)
            return {(prg_[BankA000] & kRomSelect) != 0, (prg_[BankA000] & k16kMask) + slot};
        if (slot == 2) return {(prg_[BankC000] & kRomSelect) != 0, prg_[BankC000] & kBankMask};
        return {true, last & kBankMask};
    default:
        if (slot < 3) {
            const uint8_t reg = prg_[Bank8000 + slot];
            return {(reg & kRomSelect) != 0, reg & kBankMask};
        }
        return {true, last & kBankMask};
    }
}

int Mmc5::chrBank(int slot) const {
    // Register values count banks of the mode's size.
    if (backgroundSetInUse()) {
        switch (chrMode_) {
        case 0:
            return chrB_[3] * kSlots8k + slot;
        case 1:
            return chrB_[3] * kSlots4k + slot % kSlots4k;
        case 2:
            return chrB_[(slot & 2) | 1] * kSlots2k + slot % kSlots2k;
        default:
            return chrB_[slot & 3];
        }
    }
    switch (chrMode_) {
    case 0:
        return chrA_[7] * kSlots8k + slot;
    case 1:
        return chrA_[slot < kSlots4k ? 3 : 7] * kSlots4k + slot % kSlots4k;
    case 2:
        return chrA_[slot | 1] * kSlots2k + slot % kSlots2k;
    default:
        return chrA_[slot];
    }
}

} // namespace zsim
