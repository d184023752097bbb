// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual device mounted for one run of a harness: the tests' fixture,
// ready once the mount point is mounted rather than once the device's files
// show, so that a device that is gone from the start (--vanish-after 0) can
// be mounted too.
#pragma once

#include "simmount.h"

#include <string>
#include <vector>

namespace measure {

class DeviceMount : public SimMount {
  public:
    DeviceMount(const std::string& simPath, const std::vector<std::string>& options)
        : SimMount(simPath, options, Ready::Mounted) {}
};

} // namespace measure
