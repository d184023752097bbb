// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the device link: every device file that is opened is checked to be
// on the volume of the device findDevice found.
#pragma once

#include "platform/platform.h"

// True when `file` lies on the remembered device's volume; otherwise marks the
// device lost and returns false (the caller closes the file).
bool onDeviceVolume(platform::FileHandle file);

// After a device file failed to open: marks the device lost when its root is
// no longer the remembered volume.
void noteFailedDeviceOpen();
