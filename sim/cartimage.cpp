// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/cartimage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zsim {

namespace {
constexpr uint8_t kSignature[4] = {'N', 'E', 'S', 0x1A};
constexpr uint8_t kFlag6Vertical = 0x01;
constexpr uint8_t kFlag6Battery = 0x02;
constexpr uint8_t kFlag6Trainer = 0x04;
constexpr uint8_t kFlag6FourScreen = 0x08;
constexpr uint8_t kFlag7FormatMask = 0x0C;
constexpr uint8_t kFlag7Nes20 = 0x08;

constexpr int kLinkLimit = 40;

size_t namedLength(const uint8_t* h) {
    return kInesHeaderBytes + ((h[6] & kFlag6Trainer) ? kInesTrainerBytes : 0) +
           size_t{h[4]} * kPrgUnitBytes + size_t{h[5]} * kChrUnitBytes;
}

// The file a write to `path` lands on: symbolic links followed, also one to a
// file not made yet, so that the link stays and its target gets the data.
std::string followLinks(std::string path) {
    for (int i = 0; i < kLinkLimit; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return path;
        target.resize(static_cast<size_t>(n));
        const size_t slash = path.rfind('/');
        path = target.front() == '/' || slash == std::string::npos
                   ? target
                   : path.substr(0, slash + 1) + target;
    }
    return path;
}

ImageResult failure(std::string message) {
    ImageResult r;
    r.message = std::move(message);
    return r;
}
} // namespace

ImageResult parseNes(const std::vector<uint8_t>& file) {
    if (file.size() < kInesHeaderBytes || std::memcmp(file.data(), kSignature, 4) != 0)
        return failure("not an iNES image (no \"NES\\x1A\" signature)");
    const uint8_t* h = file.data();
    ImageResult r;
    CartImage& img = r.image;
    const bool nes20 = (h[7] & kFlag7FormatMask) == kFlag7Nes20;
    // Old tools wrote text into bytes 7-15; a mapper high nibble is only
    // trusted when the tail of the header is clean.
    const bool cleanTail = h[12] == 0 && h[13] == 0 && h[14] == 0 && h[15] == 0;
    img.mapper = (h[6] >> 4) | ((nes20 || cleanTail) ? (h[7] & 0xF0) : 0);
    img.battery = (h[6] & kFlag6Battery) != 0;
    img.vertical = (h[6] & kFlag6Vertical) != 0;
    img.fourScreen = (h[6] & kFlag6FourScreen) != 0;
    const size_t prgBytes = size_t{h[4]} * kPrgUnitBytes;
    const size_t chrBytes = size_t{h[5]} * kChrUnitBytes;
    size_t pos = kInesHeaderBytes + ((h[6] & kFlag6Trainer) ? kInesTrainerBytes : 0);
    if (prgBytes == 0) return failure("the header lists no PRG ROM");
    if (file.size() < pos + prgBytes + chrBytes)
        return failure("the file is shorter than its header says (" + std::to_string(file.size()) +
                       " bytes, need " + std::to_string(pos + prgBytes + chrBytes) + ")");
    img.prg.assign(file.begin() + pos, file.begin() + pos + prgBytes);
    pos += prgBytes;
    img.chr.assign(file.begin() + pos, file.begin() + pos + chrBytes);
    r.ok = true;
    return r;
}

ImageResult loadNes(const std::string& path) {
    std::vector<uint8_t> data;
    std::string error;
    // The header first, then only as much as it names.
    if (!readWholeFile(path, data, error, kInesHeaderBytes)) return failure(error);
    if (data.size() == kInesHeaderBytes && std::memcmp(data.data(), kSignature, 4) == 0 &&
        !readWholeFile(path, data, error, namedLength(data.data())))
        return failure(error);
    ImageResult r = parseNes(data);
    if (!r.ok) r.message = path + ": " + r.message;
    return r;
}

std::vector<uint8_t> encodeNes(const CartImage& image) {
    std::vector<uint8_t> out(kInesHeaderBytes, 0);
    std::memcpy(out.data(), kSignature, 4);
    out[4] = static_cast<uint8_t>(image.prg.size() / kPrgUnitBytes);
    out[5] = static_cast<uint8_t>(image.chr.size() / kChrUnitBytes);
    out[6] = static_cast<uint8_t>((image.mapper & 0x0F) << 4);
    out[7] = static_cast<uint8_t>(image.mapper & 0xF0);
    if (image.vertical) out[6] |= kFlag6Vertical;
    if (image.battery) out[6] |= kFlag6Battery;
    if (image.fourScreen) out[6] |= kFlag6FourScreen;
    out.insert(out.end(), image.prg.begin(), image.prg.end());
    out.insert(out.end(), image.chr.begin(), image.chr.end());
    return out;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& data, std::string& error,
                   size_t limit) {
    // O_NONBLOCK: a FIFO or a device is refused, never waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        error = path + ": not a regular file";
        return false;
    }
    data.clear();
    uint8_t chunk[65536];
    bool failed = false;
    while (data.size() < limit) {
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - data.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        data.insert(data.end(), chunk, chunk + n);
    }
    ::close(fd);
    if (failed) error = path + ": read error";
    return !failed;
}

bool writeFileAtomic(const std::string& chosen, const std::vector<uint8_t>& data,
                     std::string& error) {
    const std::string path = followLinks(chosen);
    std::string tmp = path + ".XXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) {
        error = path + ": cannot create a temporary file: " + std::strerror(errno);
        return false;
    }
    // mkstemp makes the file private; a save file gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const bool written = done == data.size() && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ::close(fd);
    if (!written || std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = path + ": " + std::strerror(written ? errno : writeErrno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace zsim
