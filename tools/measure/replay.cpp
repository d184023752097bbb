// SPDX-License-Identifier: GPL-3.0-or-later
// Sends a recorded job's device traffic again with the fewest system calls:
// every batch by create or truncate, one write and close; every read through
// one O_DIRECT descriptor per file, opened once. Runs in a process of its own
// so that nothing of the recording process weighs on it. Prints the seconds
// the traffic took.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Replays a file of recorded device operations against a directory and times only the replay. load
// parses the whole file into Op records first, and main then allocates one aligned buffer big
// enough for the largest read, so neither step falls within the measured time. The operations run
// in file order, because a read may depend on the batch written before it, and the first failure
// ends the loop.
constexpr size_t kAlignment = 4096;
constexpr const char* kCommandFile = "CMD.CMD";

// A batch uses only bytes; a read uses only file, position and size.
struct Op {
    bool batch = false;
    std::string file;
    uint32_t position = 0, size = 0;
    std::vector<uint8_t> bytes;
};

bool get32(std::ifstream& in, uint32_t& v) {
    unsigned char b[4];
    if (!in.read(reinterpret_cast<char*>(b), 4)) return false;
    // Assembled low byte first whatever the host's byte order: 00 20 00 00 gives 8192.
    v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
}

bool load(const char* path, std::vector<Op>& ops) {
    std::ifstream in(path, std::ios::binary);
    char tag;
    // The file may end only between records; an end inside one makes a read fail and load return
    // false.
    while (in.get(tag)) {
        Op op;
        op.batch = tag == 'B';
        uint32_t n = 0;
        if (!get32(in, n)) return false;
        if (op.batch) {
            op.bytes.resize(n);
            if (!in.read(reinterpret_cast<char*>(op.bytes.data()), n)) return false;
        } else {
            op.file.resize(n);
            if (!in.read(op.file.data(), n) || !get32(in, op.position) || !get32(in, op.size))
                return false;
        }
        ops.push_back(std::move(op));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: measure-replay OPS_FILE DEVICE_DIR\n");
        return 2;
    }
    std::vector<Op> ops;
    if (!load(argv[1], ops)) {
        std::fprintf(stderr, "measure-replay: %s: unreadable\n", argv[1]);
        return 1;
    }
    // Starting at 1 keeps the allocation from being asked for zero bytes when there are no reads.
    uint32_t largest = 1;
    for (const Op& op : ops)
        if (!op.batch && op.size > largest) largest = op.size;
    void* mem = nullptr;
    if (::posix_memalign(&mem, kAlignment, largest) != 0) return 1;
    const std::string root = argv[2];
    const std::string command = root + "/" + kCommandFile;
    std::map<std::string, int> readers;
    bool ok = true;
    const auto start = std::chrono::steady_clock::now();
    for (const Op& op : ops) {
        if (op.batch) {
            const int fd = ::open(command.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ok = fd >= 0 &&
                 ::write(fd, op.bytes.data(), op.bytes.size()) == ssize_t(op.bytes.size());
            if (fd >= 0) ::close(fd);
        } else {
            // A new name enters the map as 0, which here means not opened yet; later reads of that
            // file reuse the descriptor.
            int& fd = readers[op.file];
            if (fd == 0) fd = ::open((root + "/" + op.file).c_str(), O_RDONLY | O_DIRECT);
            // A short read or one at the end of the file still counts as served, whereas a batch
            // must be written in full.
            ok = fd > 0 && ::pread(fd, mem, op.size, op.position) >= 0;
        }
        if (!ok) break;
    }
    // The clock stops before the readers are closed, so those closes are not part of the result.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& r : readers)
        if (r.second > 0) ::close(r.second);
    std::free(mem);
    if (!ok) {
        std::fprintf(stderr, "measure-replay: the device refused the traffic\n");
        return 1;
    }
    std::printf("seconds %.6f\n", seconds);
    return 0;
}
