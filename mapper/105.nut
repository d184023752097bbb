// Mapper 105: MMC1 on NES-EVENT (Nintendo World Championships 1990).
// Generated from tools/mappers/src/nes-event.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// Two 128 KiB PRG EPROMs and 8 KiB CHR RAM. MMC1 CHR register 0 ($A000)
// steers the board: bit 4 holds the game timer cleared, bit 3 picks the chip,
// bits 1-2 a 32 KiB bank of the first chip; in the second chip the MMC1 PRG
// register banks as usual. Until bit 4 has been written 0 and then 1, the
// first 32 KiB is wired in whatever the registers say, and that is also the
// view the reader has at power-on: the first chip's bank 0, not the last
// bank. The dump leaves the board showing it again.
// The MMC1 takes its registers serially: five writes of bit 0, least
// significant bit first; a write with bit 7 set resets the shift register.

const CONTROL_PRG_32K = 0x00;      // PRG mode 0: 32 KiB at $8000
const TIMER_RUN = 0x00;
const TIMER_CLEAR = 0x10;
const SECOND_CHIP = 0x08;
const FIRST_CHIP_SHIFT = 1;

const PRG_WINDOW = 0x8000;
const PRG_READ = 0x8000;
const PRG_BANK = 0x4000;           // the PRG register counts 16 KiB banks
const CHIP_SIZE = 0x20000;

const MAX_PAIRS = 8; // one cpu_write call

// Sends address/value pairs, eight to a call.
function writePairs(job, pairs) {
    for (local i = 0; i < pairs.len(); i += 2 * MAX_PAIRS) {
        local end = i + 2 * MAX_PAIRS < pairs.len() ? i + 2 * MAX_PAIRS : pairs.len();
        local args = [this, job];
        args.extend(pairs.slice(i, end));
        cpu_write.acall(args);
    }
}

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

// The board powers on in the first 32 KiB, so the dump ends with a load
// that selects it again.
function cpu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += PRG_READ) {
        local pairs = [];
        if (offset == 0) {
            pairs = controlPairs(CONTROL_PRG_32K);
            // Unlocks the banking and leaves the timer held cleared.
            pairs.extend(loadPairs(REG_CHR0, TIMER_RUN));
            pairs.extend(loadPairs(REG_CHR0, TIMER_CLEAR));
        }
        if (offset < CHIP_SIZE) {
            pairs.extend(loadPairs(REG_CHR0,
                                   TIMER_CLEAR | ((offset / PRG_READ) << FIRST_CHIP_SHIFT)));
        } else {
            // The chip select stays for every bank of the second chip.
            if (offset == CHIP_SIZE) pairs.extend(loadPairs(REG_CHR0, TIMER_CLEAR | SECOND_CHIP));
            pairs.extend(loadPairs(REG_PRG, (offset - CHIP_SIZE) / PRG_BANK));
        }
        writePairs(job, pairs);
        cpu_read(job, PRG_WINDOW, size < PRG_READ ? size : PRG_READ);
    }
    load(job, REG_CHR0, TIMER_CLEAR);
}

function ppu_dump(job, size, lastBankCrc) {
    throw "NES-EVENT carries CHR RAM only: dump with CHR size 0";
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
