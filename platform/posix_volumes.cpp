// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix_volumes.h"

#include <algorithm>
#include <fstream>
#include <limits.h>
#include <sstream>
#include <stdlib.h>
#include <sys/stat.h>

namespace platform {

namespace {

// mountinfo escapes space, tab, newline and backslash as three octal digits.
std::string unescapeOctal(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(),
                            [](char c) { return c >= '0' && c <= '7'; })) {
                out.push_back(static_cast<char>(std::stoi(digits, nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.push_back(field[i]);
    }
    return out;
}

bool readFirstLine(const std::string& path, std::string& line) {
    std::ifstream in(path);
    return static_cast<bool>(std::getline(in, line));
}

bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::string canonical(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) return std::string();
    return resolved;
}

// The sysfs directory of the whole disk that holds the block device MAJ:MIN.
std::string diskDirectory(const std::string& sysRoot, const std::string& device) {
    std::string dir = canonical(sysRoot + "/dev/block/" + device);
    if (dir.empty()) return dir;
    if (exists(dir + "/partition")) dir = dir.substr(0, dir.rfind('/'));
    return dir;
}

bool isRemovableDisk(const std::string& sysDir, const std::string& diskDir) {
    std::string flag;
    if (readFirstLine(diskDir + "/removable", flag) && flag == "1") return true;
    // Many USB sticks and card readers report a fixed medium; being on the USB
    // bus is what makes them removable for the user.
    return diskDir.find("/usb", sysDir.size()) != std::string::npos;
}

} // namespace

std::vector<MountEntry> parseMountInfo(const std::string& text) {
    std::vector<MountEntry> entries;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // id parent MAJ:MIN root mount-point options ...
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint;
        if (!(fields >> id >> parent >> device >> root >> mountPoint)) continue;
        entries.push_back({device, unescapeOctal(mountPoint)});
    }
    return entries;
}

std::vector<std::string> removableMountPoints(const std::string& mountInfoText,
                                              const std::string& sysRoot) {
    std::vector<std::string> points;
    const std::string sysDir = canonical(sysRoot);
    for (const MountEntry& entry : parseMountInfo(mountInfoText)) {
        const std::string disk = diskDirectory(sysRoot, entry.device);
        if (!disk.empty() && isRemovableDisk(sysDir, disk)) points.push_back(entry.mountPoint);
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

} // namespace platform
