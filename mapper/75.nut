// Mapper 75: Konami VRC1 (KONAMI-VRC-1, JALECO-JF-20, JALECO-JF-22).
// Generated from tools/mappers/src/vrc1.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// $8000, $A000 and $C000 switch 8 KiB of PRG; the last bank is fixed at
// $E000. $E000 and $F000 hold CHR A12-A15 of the 4 KiB banks at PPU $0000 and
// $1000; their CHR A16 are bits 1 and 2 of $9000, whose bit 0 is the
// mirroring.

const PRG_SELECT0 = 0x8000;
const PRG_SELECT1 = 0xA000;
const PRG_SELECT2 = 0xC000;
const CONTROL = 0x9000;
const CHR_SELECT0 = 0xE000;
const CHR_SELECT1 = 0xF000;
const CHR_LOW_BITS = 0x0F;
const CHR_HIGH_SHIFT = 4;
const CHR0_HIGH = 1; // bit of $9000 holding CHR0's A16
const CHR1_HIGH = 2;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_4K = 0x1000;

PRG_SELECTS <- [PRG_SELECT0, PRG_SELECT1, PRG_SELECT2];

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

const PRG_WINDOWS = 3; // switchable windows below the fixed bank

function dumpBelowFixed(job, size, pairsFor) {
    local last = size / PRG_BANK - 1;
    for (local bank = 0; bank < last; bank += PRG_WINDOWS) {
        local count = last - bank < PRG_WINDOWS ? last - bank : PRG_WINDOWS;
        // A short final group goes into the windows right below the fixed
        // bank, so that one read takes it together with the last bank.
        local first = PRG_WINDOWS - count;
        local pairs = [];
        for (local i = 0; i < count; i++)
            pairs.extend(pairsFor(first + i, bank + i));
        writePairs(job, pairs);
        local withFixed = bank + count == last ? 1 : 0;
        cpu_read(job, PRG_WINDOW + first * PRG_BANK, (count + withFixed) * PRG_BANK);
    }
}

function prgPair(window, bank) {
    return [PRG_SELECTS[window], bank];
}

function cpu_dump(job, size, lastBankCrc) {
    dumpBelowFixed(job, size, prgPair);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local low = offset / CHR_4K, high = low + 1;
        local control =
            ((low >> CHR_HIGH_SHIFT) << CHR0_HIGH) | ((high >> CHR_HIGH_SHIFT) << CHR1_HIGH);
        cpu_write(job, CONTROL, control, CHR_SELECT0, low & CHR_LOW_BITS,
                  CHR_SELECT1, high & CHR_LOW_BITS);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
