// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/options.h"

#include "sim/chips/norflash.h"

#include "sim/device.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace zsim {

namespace {
bool parseCount(const std::string& s, uint64_t& out) {
    if (s.empty() || s[0] == '-') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (errno || *end) return false;
    out = v;
    return true;
}

// The mount point field of /proc/self/mountinfo escapes space, tab, newline
// and backslash as three octal digits.
std::string unescapeMountField(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto octal = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '7'; };
        if (s[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Field 5 of each line is the mount point.
bool listedAsMounted(const std::string& dir, const std::string& mountTable) {
    std::ifstream table(mountTable);
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string field;
        for (int k = 0; k < 5 && fields >> field; ++k) {
            if (k == 4 && unescapeMountField(field) == dir) return true;
        }
    }
    return false;
}

bool parseSeconds(const std::string& s, double& out) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end || !std::isfinite(v) || v < 0 || v > 3600) return false;
    out = v;
    return true;
}
} // namespace

std::string fuseProblem(const std::string& devFuse, const std::string& searchPath, bool root) {
    if (::access(devFuse.c_str(), F_OK) != 0)
        return devFuse + " is missing (is the fuse kernel module loaded?)";
    if (::access(devFuse.c_str(), R_OK | W_OK) != 0) return devFuse + ": " + std::strerror(errno);
    if (root) return {};
    size_t start = 0;
    while (start <= searchPath.size()) {
        size_t end = searchPath.find(':', start);
        if (end == std::string::npos) end = searchPath.size();
        const std::string dir = searchPath.substr(start, end - start);
        if (!dir.empty() && ::access((dir + "/fusermount3").c_str(), X_OK) == 0) return {};
        start = end + 1;
    }
    return "fusermount3 is not installed (package fuse3)";
}

std::string mountPointProblem(const std::string& dir, const std::string& mountTable) {
    const std::string unmount = " (fusermount3 -u " + dir + ")";
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        if (errno == ENOENT) return dir + " does not exist: create an empty directory to mount on";
        if (errno == ENOTCONN)
            return dir + " is a mount whose server has gone: unmount it first" + unmount;
        return dir + ": " + std::strerror(errno);
    }
    if (!S_ISDIR(st.st_mode)) return dir + " is not a directory: give an empty directory";
    char real[PATH_MAX];
    const std::string resolved = ::realpath(dir.c_str(), real) ? std::string(real) : dir;
    struct stat parent {};
    const bool otherDevice = resolved != "/" && ::stat((resolved + "/..").c_str(), &parent) == 0 &&
                             parent.st_dev != st.st_dev;
    if (otherDevice || listedAsMounted(resolved, mountTable))
        return dir + " is already a mount point: unmount it first" + unmount +
               " or choose another directory";
    DIR* d = ::opendir(dir.c_str());
    if (!d) return dir + ": " + std::strerror(errno);
    bool empty = true;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(d);
    if (!empty)
        return dir + " is not empty: mount on an empty directory, the device would hide its files";
    return {};
}

std::string boardList(const std::vector<BoardInfo>& boards) {
    struct Row {
        std::string name, mappers, pcbs;
    };
    std::vector<Row> rows = {{"BOARD", "MAPPER", "BOARDS IT STANDS FOR"}};
    for (const BoardInfo& b : boards) {
        std::string mappers;
        for (int m : b.mappers)
            mappers += (mappers.empty() ? "" : ",") + std::to_string(m);
        rows.push_back({b.name, mappers.empty() ? "-" : mappers, b.pcbs});
    }
    size_t nameWidth = 0, mapperWidth = 0;
    for (const Row& r : rows) {
        nameWidth = std::max(nameWidth, r.name.size());
        mapperWidth = std::max(mapperWidth, r.mappers.size());
    }
    constexpr size_t kGap = 2;
    std::string out;
    for (const Row& r : rows) {
        out += r.name + std::string(nameWidth - r.name.size() + kGap, ' ');
        out += r.mappers + std::string(mapperWidth - r.mappers.size() + kGap, ' ');
        out += r.pcbs + "\n";
    }
    return out;
}

const char* usageLine() {
    return "usage: zuvuzu-sim MOUNTPOINT [--cart FILE.nes] [--board NAME] [--sav FILE.sav] "
           "[--save-flash FILE.nes] [--empty] [--unstable] [--fail-after N] [--vanish-after N] "
           "[--erase-seconds S] [--latency-us N] [--kbps M] [--log FILE] [--identity TEXT] "
           "[--seed N] [--fault KIND]... [--bus-conflicts] [--flash-chip NAME] [-f] "
           "[--list-boards]";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    ServerOptions& o = r.options;
    o.identity = kDefaultIdentity;
    auto fail = [&r](std::string message) {
        r.ok = false;
        r.error = std::move(message);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "-f" || a == "--foreground") {
            o.foreground = true;
        } else if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--list-boards") {
            o.listBoards = true;
        } else if (a == "--empty") {
            o.empty = true;
        } else if (a == "--unstable") {
            o.unstable = true;
        } else if (a == "--bus-conflicts") {
            o.busConflicts = true;
        } else if (a == "--cart" || a == "--board" || a == "--sav" || a == "--save-flash" ||
                   a == "--log" || a == "--identity") {
            if (!value(v) || v.empty()) return fail(a + " needs a value");
            std::string& field = a == "--cart"         ? o.cart
                                 : a == "--board"      ? o.board
                                 : a == "--sav"        ? o.sav
                                 : a == "--save-flash" ? o.saveFlash
                                 : a == "--log"        ? o.log
                                                       : o.identity;
            field = v;
        } else if (a == "--fail-after" || a == "--vanish-after") {
            uint64_t n = 0;
            if (!value(v) || !parseCount(v, n)) return fail(a + " needs a whole number");
            if (a == "--fail-after") {
                if (n == 0) return fail("--fail-after counts from 1");
                o.failAfter = n;
            } else {
                o.vanishAfter = n;
            }
        } else if (a == "--flash-chip") {
            if (!value(v) || !findNorFlashVariant(v.c_str())) {
                std::string names;
                for (const NorFlashVariant* chip : kNorFlashVariants)
                    names += std::string(names.empty() ? "" : ", ") + chip->name;
                return fail("--flash-chip needs a chip name: " + names);
            }
            o.flashChip = v;
        } else if (a == "--erase-seconds") {
            if (!value(v) || !parseSeconds(v, o.eraseSeconds))
                return fail("--erase-seconds needs a number of seconds from 0 to 3600");
        } else if (a == "--latency-us") {
            uint64_t n = 0;
            if (!value(v) || !parseCount(v, n) || n > kMaxLatencyUs)
                return fail("--latency-us needs a whole number of microseconds from 0 to " +
                            std::to_string(kMaxLatencyUs));
            o.link.latencyUs = static_cast<uint32_t>(n);
        } else if (a == "--kbps") {
            uint64_t n = 0;
            if (!value(v) || !parseCount(v, n) || n < 1 || n > kMaxKbps)
                return fail("--kbps needs a whole number of kilobits per second from 1 to " +
                            std::to_string(kMaxKbps));
            o.link.kbps = static_cast<uint32_t>(n);
        } else if (a == "--fault") {
            Fault fault;
            std::string why;
            if (!value(v) || !parseFault(v, fault, why))
                return fail(why.empty() ? std::string("--fault needs a kind: ") + faultUsage()
                                        : why);
            o.faults.push_back(fault);
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!value(v) || !parseCount(v, n) || n > UINT32_MAX)
                return fail("--seed needs a 32-bit number");
            o.seed = static_cast<uint32_t>(n);
        } else if (!a.empty() && a[0] == '-') {
            return fail("unknown option " + a);
        } else if (o.mountpoint.empty()) {
            o.mountpoint = a;
        } else {
            return fail("more than one mount point: " + a);
        }
    }
    if (o.help || o.listBoards) {
        r.ok = true;
        return r;
    }
    if (o.mountpoint.empty()) return fail("no mount point");
    if (o.identity.size() > kIdentityRecordBytes) return fail("--identity takes at most 16 bytes");
    if (o.empty && !o.cart.empty()) return fail("--empty and --cart exclude each other");
    r.ok = true;
    return r;
}

} // namespace zsim
