//! The PRG pair for dumpBelowFixed on chips with one register per window,
//! listed in PRG_SELECTS.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs PRG_SELECTS

function prgPair(window, bank) {
    return [PRG_SELECTS[window], bank];
}
