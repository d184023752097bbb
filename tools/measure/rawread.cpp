// SPDX-License-Identifier: GPL-3.0-or-later
// The raw reader the dump is measured against: reads as many bytes as a dump
// of PRG and CHR does, from the same "DUMP.ROM", with O_DIRECT in 8 KiB reads
// through one open descriptor (or, with --reopen, opening and closing the
// file around every read, as the device link does). Prints the seconds its
// read loop took.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr size_t kReadBytes = 8192;
constexpr size_t kAlignment = 4096;
// The cartridge's PRG answers at CPU $8000-$FFFF, its CHR at PPU $0000-$1FFF.
constexpr off_t kPrgWindow = 0x8000;
constexpr off_t kPrgWindowBytes = 0x8000;
constexpr off_t kChrWindow = 0x0000;
constexpr off_t kChrWindowBytes = 0x2000;

struct Reader {
    const char* path;
    bool reopen;
    int fd = -1;

    bool readAt(unsigned char* buf, off_t at) {
        if (reopen) fd = ::open(path, O_RDONLY | O_DIRECT);
        if (fd < 0) return false;
        const bool ok = ::pread(fd, buf, kReadBytes, at) == ssize_t(kReadBytes);
        if (reopen) ::close(fd);
        return ok;
    }
};

bool readSpan(Reader& r, unsigned char* buf, long long bytes, off_t window, off_t windowBytes) {
    for (long long done = 0; done < bytes; done += kReadBytes)
        if (!r.readAt(buf, window + off_t(done % windowBytes))) return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bool reopen = argc == 5 && std::string(argv[4]) == "--reopen";
    if (argc != 4 && !reopen) {
        std::fprintf(stderr, "usage: measure-rawread DEVICE_DIR PRG_BYTES CHR_BYTES [--reopen]\n");
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/DUMP.ROM";
    const long long prg = std::atoll(argv[2]);
    const long long chr = std::atoll(argv[3]);
    void* mem = nullptr;
    if (::posix_memalign(&mem, kAlignment, kReadBytes) != 0) return 1;
    auto* buf = static_cast<unsigned char*>(mem);

    const auto start = std::chrono::steady_clock::now();
    Reader reader{path.c_str(), reopen};
    if (!reopen) reader.fd = ::open(path.c_str(), O_RDONLY | O_DIRECT);
    const bool ok = readSpan(reader, buf, prg, kPrgWindow, kPrgWindowBytes) &&
                    readSpan(reader, buf, chr, kChrWindow, kChrWindowBytes);
    if (!reopen && reader.fd >= 0) ::close(reader.fd);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::free(mem);
    if (!ok) {
        std::fprintf(stderr, "measure-rawread: %s: cannot read\n", path.c_str());
        return 1;
    }
    std::printf("seconds %.6f\n", seconds);
    return 0;
}
