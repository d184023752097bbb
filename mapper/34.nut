// Mapper 34: NES-BNROM, IREM-BNROM (32 KiB PRG banks selected by any write
// to $8000-$FFFF, CHR RAM) and AVE NINA-001 (Impossible Mission II: 64 KiB
// PRG, 32 KiB bank at $7FFD; 64 KiB CHR ROM, 4 KiB banks at $7FFE/$7FFF).
// Only NINA-001 has CHR ROM. The PRG dump does not know the CHR size, so
// where both boards are possible (64 KiB) each bank is selected both ways:
// BNROM does not decode $7FFD and NINA-001 does not decode $8000-$FFFF.
// SPDX-License-Identifier: GPL-3.0-or-later

const BNROM_SELECT = 0x8000;
const NINA_PRG_SELECT = 0x7FFD;
const NINA_CHR_LOW = 0x7FFE;       // 4 KiB at PPU $0000
const NINA_CHR_HIGH = 0x7FFF;      // 4 KiB at PPU $1000

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const LAST_SELECT = 0xFF; // every bank bit set: the last 32 KiB
const NINA_PRG_SIZE = 0x10000;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x1000;
const CHR_READ = 0x2000;

function selectPrg(job, size, bank) {
    if (size <= NINA_PRG_SIZE)
        cpu_write(job, NINA_PRG_SELECT, bank, BNROM_SELECT, bank);
    else
        cpu_write(job, BNROM_SELECT, bank);
}

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    if (banks <= 1) {
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    // Ends on the last bank, the power-on view.
    for (local bank = 0; bank < banks; bank++) {
        selectPrg(job, size, bank);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
}

// Only NINA-001 images have CHR.
function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_READ) {
        local low = offset / CHR_BANK;
        cpu_write(job, NINA_CHR_LOW, low, NINA_CHR_HIGH, low + 1);
        ppu_read(job, CHR_WINDOW, CHR_READ);
    }
}

// Every bank bit set selects the last 32 KiB on either board, as at power-on.
function power_on(job) {
    cpu_write(job, NINA_PRG_SELECT, LAST_SELECT, BNROM_SELECT, LAST_SELECT);
}
