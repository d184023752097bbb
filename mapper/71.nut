// Mapper 71: Camerica/Codemasters BF9093 and BF9097 boards (CAMERICA-BF9093,
// CAMERICA-BF9097, CODEMASTERS-NR8N). A write to $C000-$FFFF selects the
// 16 KiB PRG bank at $8000; the last bank is fixed at $C000. The BF9097
// takes writes to $8000-$9FFF as its one-screen page, so none go there. CHR
// is RAM.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0xC000;
const SWITCH_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(job, BANK_SELECT, bank);
        cpu_read(job, SWITCH_WINDOW, PRG_BANK);
    }
    if (banks >= 2) {
        cpu_write(job, BANK_SELECT, banks - 2);
        cpu_read(job, SWITCH_WINDOW, 2 * PRG_BANK);
    } else {
        cpu_read(job, FIXED_WINDOW, size);
    }
}
