// Mapper 185: HVC-CNROM with a protected CHR ROM (16 or 32 KiB PRG, 8 KiB
// CHR). The latch's two low bits go to CHR ROM pins 26 and 27, which this
// mask ROM takes as chip enables whose polarity was chosen per cartridge:
// one latch value of four shows the CHR, the other three leave the PPU data
// bus floating. A script sees no data, so it cannot tell which value it is.
// The PRG is not banked and reads exactly; the CHR cannot be read honestly.
// SPDX-License-Identifier: GPL-3.0-or-later

const PRG_WINDOW = 0x8000;

function cpu_dump(job, size, lastBankCrc) {
    cpu_read(job, PRG_WINDOW, size);
}

function ppu_dump(job, size, lastBankCrc) {
    throw "mapper 185: the CHR ROM answers only to a cartridge-specific latch value, which this " +
          "reader cannot find; the CHR of these boards cannot be dumped";
}

// No PRG banking: $E000-$FFFF never move.
function power_on(job) {}
