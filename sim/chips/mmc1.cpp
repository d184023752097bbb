// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/mmc1.h"

namespace zsim {

namespace {
constexpr uint8_t kResetPort = 0x80;
constexpr int kPortBits = 5;
constexpr int kRegisterShift = 13; // A14-A13 pick the register
} // namespace

bool Mmc1::write(uint16_t addr, uint8_t value) {
    if (value & kResetPort) {
        shift_ = 0;
        count_ = 0;
        const uint8_t before = control_;
        control_ |= kControlPrgMode;
        return control_ != before;
    }
    shift_ = static_cast<uint8_t>(shift_ | ((value & 1) << count_));
    if (++count_ < kPortBits) return false;
    switch ((addr >> kRegisterShift) & 3) {
    case 0:
        control_ = shift_;
        break;
    case 1:
        chr0_ = shift_;
        break;
    case 2:
        chr1_ = shift_;
        break;
    default:
        prg_ = shift_;
        break;
    }
    shift_ = 0;
    count_ = 0;
    return true;
}

} // namespace zsim
