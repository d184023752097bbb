//! The value a one-register latch takes for a PRG or a CHR bank: the bank
//! number moved to its bits, and the bits held fixed meanwhile. With flag
//! chr_high the CHR bank's top bit sits apart from the others.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs PRG_SHIFT PRG_FIXED

function prgValue(bank) {
    return (bank << PRG_SHIFT) | PRG_FIXED;
}
//@if chr_high
//@needs CHR_LOW_BITS CHR_HIGH_BIT CHR_HIGH_SHIFT CHR_FIXED

function chrValue(bank) {
    return (bank & CHR_LOW_BITS) | ((bank & CHR_HIGH_BIT) << CHR_HIGH_SHIFT) | CHR_FIXED;
}
//@else
//@if chr
//@needs CHR_SHIFT CHR_FIXED

function chrValue(bank) {
    return (bank << CHR_SHIFT) | CHR_FIXED;
}
//@end
//@end
