//! The MMC1's serial register port: five writes of bit 0, least significant
//! bit first, the fifth write's address picking the register; a write with
//! bit 7 set resets the shift register.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@use pairs
const REG_CONTROL = 0x8000;
const REG_CHR0 = 0xA000;
const REG_PRG = 0xE000;
const SHIFT_RESET = 0x80;

// The five writes that load `value` into the register at `reg`.
function load(job, reg, value) {
    cpu_write(job, reg, value & 1, reg, (value >> 1) & 1, reg, (value >> 2) & 1,
              reg, (value >> 3) & 1, reg, (value >> 4) & 1);
}

// A shift register reset before the control value, in one batch of six
// writes. The reset also sets PRG mode 3, so only the control register is
// loaded after one.
function control(job, value) {
    cpu_write(job, REG_CONTROL, SHIFT_RESET, REG_CONTROL, value & 1, REG_CONTROL, (value >> 1) & 1,
              REG_CONTROL, (value >> 2) & 1, REG_CONTROL, (value >> 3) & 1,
              REG_CONTROL, (value >> 4) & 1);
}

// The same writes as address/value pairs, for a setup sent with others.
function loadPairs(reg, value) {
    local pairs = [];
    for (local bit = 0; bit < 5; bit++)
        pairs.extend([reg, (value >> bit) & 1]);
    return pairs;
}

function controlPairs(value) {
    local pairs = [REG_CONTROL, SHIFT_RESET];
    pairs.extend(loadPairs(REG_CONTROL, value));
    return pairs;
}
