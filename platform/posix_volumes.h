// SPDX-License-Identifier: GPL-3.0-or-later
// Removable volumes of a Linux system, found through the mount table and the
// block-device attributes in sysfs.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct MountEntry {
    std::string device; // "MAJ:MIN"
    std::string mountPoint;
};

// Parses the text of /proc/self/mountinfo; mount points are unescaped.
std::vector<MountEntry> parseMountInfo(const std::string& text);

// Mount points of filesystems on removable disks, in sorted path order.
// `sysRoot` is the sysfs mount ("/sys" on a live system).
std::vector<std::string> removableMountPoints(const std::string& mountInfoText,
                                              const std::string& sysRoot);

} // namespace platform
