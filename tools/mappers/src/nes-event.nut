//! The MMC1 on NES-EVENT (mapper 105): two PRG chips steered by CHR register 0.
//! SPDX-License-Identifier: GPL-3.0-or-later

const CONTROL_PRG_32K = 0x00;      // PRG mode 0: 32 KiB at $8000
const TIMER_RUN = 0x00;
const TIMER_CLEAR = 0x10;
const SECOND_CHIP = 0x08;
const FIRST_CHIP_SHIFT = 1;

const PRG_WINDOW = 0x8000;
const PRG_READ = 0x8000;
const PRG_BANK = 0x4000;           // the PRG register counts 16 KiB banks
const CHIP_SIZE = 0x20000;

//@use mmc1-serial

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
