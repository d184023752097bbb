// SPDX-License-Identifier: GPL-3.0-or-later
// Fills the device operation table; openDevice does it before its command.
#pragma once

void installDeviceOperations();
