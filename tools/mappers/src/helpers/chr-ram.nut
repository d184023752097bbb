//! The CHR stage of boards with CHR RAM only. The program runs it whenever a
//! job is given a CHR size; without it the job would fail without a word.
//! SPDX-License-Identifier: GPL-3.0-or-later

function ppu_dump(job, size, lastBankCrc) {
    throw "Mapper @NUMBER@ boards carry CHR RAM only: dump with CHR size 0";
}
