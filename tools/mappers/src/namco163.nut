//! Namco 129/163 and Namco 175/340: the same PRG and CHR registers. The 163
//! (flag n163) also takes the nametable select in the PRG register at $E800
//! and guards its save RAM with a write protect; the 175 has a RAM enable.
//! SPDX-License-Identifier: GPL-3.0-or-later
// $E000, $E800 and $F000 switch 8 KiB of PRG at $8000, $A000 and $C000; the
// last bank is fixed at $E000. $8000-$B800 (one register per 2 KiB) switch
//@if n163
// 1 KiB of CHR each. CHR banks $E0-$FF select the console's nametable RAM
// unless $E800 bits 6 (PPU $0000-$0FFF) and 7 (PPU $1000-$1FFF) are set.
// The 8 KiB save RAM at $6000 is always readable; writes reach it only while
// $F800 holds $40. The chip's own 128 bytes of RAM, which some games use for
// their saves instead, are not part of the save file.
//@else
// 1 KiB of CHR each. Both chips bank alike, so one dump serves both; on the
// 340 the PRG writes also change the mirroring (bits 6-7 of $E000), which the
// reader does not see.
// Only the 175 carries save RAM (2 KiB on its one battery board, repeated
// across $6000-$7FFF), enabled by $C000 bit 0. A 340 has no register at
// $C000 and no RAM; its save-RAM jobs read open bus.
//@end

const PRG_SELECT0 = 0xE000;
const PRG_SELECT1 = 0xE800;
const PRG_SELECT2 = 0xF000;
//@if n163
const KEEP_CHR_ROM = 0xC0; // $E800 bits 6-7
//@end
const CHR_SELECT0 = 0x8000;
const CHR_SELECT_STEP = 0x0800; // one CHR register per 2 KiB of address space
//@if n163
const WRITE_PROTECT = 0xF800;
const WRITES_ALLOWED = 0x40; // high nibble 0100, no quarter protected
const WRITES_REFUSED = 0x00;
//@else
const RAM_CONTROL = 0xC000;
const RAM_ENABLE = 0x01;
const RAM_DISABLE = 0x00;
//@end

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

//@use below-fixed
//@use save-ram

//@if n163
// The register and value that put `bank` into PRG window 0, 1 or 2.
function prgPair(window, bank) {
    if (window == 0) return [PRG_SELECT0, bank];
    if (window == 1) return [PRG_SELECT1, bank | KEEP_CHR_ROM];
    return [PRG_SELECT2, bank];
}
//@else
PRG_SELECTS <- [PRG_SELECT0, PRG_SELECT1, PRG_SELECT2];
//@use prg-selects
//@end

function cpu_dump(job, size, lastBankCrc) {
    dumpBelowFixed(job, size, prgPair);
}

function ppu_dump(job, size, lastBankCrc) {
//@if n163
    cpu_write(job, PRG_SELECT1, KEEP_CHR_ROM);
//@end
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SET / CHR_1K; slot++)
            pairs.extend([CHR_SELECT0 + slot * CHR_SELECT_STEP, offset / CHR_1K + slot]);
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
//@if n163
    dumpSaveRam(job, size, [WRITE_PROTECT, WRITES_ALLOWED], [WRITE_PROTECT, WRITES_REFUSED]);
//@else
    dumpSaveRam(job, size, [RAM_CONTROL, RAM_ENABLE], [RAM_CONTROL, RAM_DISABLE]);
//@end
}
