// SPDX-License-Identifier: GPL-3.0-or-later
// The device's drive as a FUSE filesystem: a root directory holding
// "DUMP.ROM", "N-DRIVER.DMP" and "CMD.CMD", served by one Device.
#pragma once

#define FUSE_USE_VERSION 31
#include <fuse3/fuse.h>

#include "sim/device.h"
#include "sim/usblink.h"

namespace zsim {

struct FuseContext {
    Device* device;
    uid_t uid;
    gid_t gid;
    time_t mounted;
    UsbLink* link; // null: requests cost no time
};

// The operations; each call finds the FuseContext in fuse_get_context().
const fuse_operations& deviceOperations();

} // namespace zsim
