//! The power_on of a family that defines none. Most of these boards fix
//! their last bank at $E000-$FFFF; the multicart latches keep whatever block
//! a stopped job selected, until power is cycled.
//! SPDX-License-Identifier: GPL-3.0-or-later

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
