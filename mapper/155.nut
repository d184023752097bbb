// Mapper 155: MMC1A on SxROM boards with CHR ROM (up to 256 KiB PRG).
// Generated from tools/mappers/src/mmc1a.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// The MMC1A has no PRG RAM disable bit: the save RAM at $6000 stays enabled.
// The MMC1 takes its registers serially: five writes of bit 0, least
// significant bit first; a write with bit 7 set resets the shift register.
// The fifth write's address picks the register.

const CONTROL_PRG_32K = 0x00;      // PRG mode 0: 32 KiB at $8000, CHR mode 0: 8 KiB
const CONTROL_FIX_LAST = 0x0C;     // PRG mode 3: last 16 KiB fixed at $C000

const PRG_WINDOW = 0x8000;
const PRG_READ = 0x8000;
const PRG_BANK = 0x4000;           // the PRG register counts 16 KiB banks
const CHR_WINDOW = 0x0000;
const CHR_READ = 0x2000;
const CHR_BANK = 0x1000;           // CHR0 counts 4 KiB banks
const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;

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

// PRG mode 0 shows 32 KiB per PRG register load. The last 32 KiB are read
// in mode 3, which a shift register reset alone sets: the switched bank at
// $8000 and the last bank fixed at $C000, as the reader shows the board at
// power-on.
function cpu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += PRG_READ) {
        local pairs = [];
        if (offset + PRG_READ >= size)
            pairs = [REG_CONTROL, SHIFT_RESET];
        else if (offset == 0)
            pairs = controlPairs(CONTROL_PRG_32K);
        pairs.extend(loadPairs(REG_PRG, offset / PRG_BANK));
        writePairs(job, pairs);
        cpu_read(job, PRG_WINDOW, size < PRG_READ ? size : PRG_READ);
    }
}

// The control write that sets CHR mode 0 goes with the first bank.
function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_READ) {
        local pairs = offset == 0 ? controlPairs(CONTROL_FIX_LAST) : [];
        pairs.extend(loadPairs(REG_CHR0, offset / CHR_BANK));
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_READ);
    }
}

function ram_dump(job, size, unused) {
    if (size > SRAM_SIZE) throw "MMC1A SxROM boards have 8 KiB of save RAM";
    ram_read_write(job, SRAM_WINDOW, size);
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
