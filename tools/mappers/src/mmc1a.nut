//! The MMC1A on SxROM boards with CHR ROM (mapper 155): no save RAM disable.
//! SPDX-License-Identifier: GPL-3.0-or-later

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

//@use mmc1-serial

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
