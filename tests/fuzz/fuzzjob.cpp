// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzjob.h"

#include "simmount.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

// Runs jobs on the calling thread against plain files in one folder per process. A job's signals
// are gathered while it runs, and its command batch is read back from the device folder
// afterwards. That folder is announced through the environment, so a FolderDevice has to exist
// before the device link looks for its roots.
DirectJob::DirectJob() {
    // Write RAM backs the save up into the data folder: the fuzz folder's,
    // which goes with the process.
    ::setenv("XDG_DATA_HOME", (fuzzDir() + "/data").c_str(), 1);
    // A direct connection calls the lambda inside the emit, so no event loop is needed.
    QObject::connect(
        this, &FamicomThread::log, this, [this](const QString& text) { log << text; },
        Qt::DirectConnection);
    QObject::connect(
        this, &FamicomThread::error, this, [this](int err) { outcome = err; },
        Qt::DirectConnection);
}

int DirectJob::runNow() {
    log.clear();
    // Stays -1 if the run emits no error signal.
    outcome = -1;
    run();
    return outcome;
}

namespace {
constexpr const char* kMemoryFolder = "/dev/shm";
constexpr size_t kBusBytes = 65536;
} // namespace

const std::string& fuzzDir() {
    static const std::string dir = [] {
        std::string pattern = std::string(kMemoryFolder) + "/norvo-fuzz-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a writable, terminated copy.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        std::string made = ::mkdtemp(name.data()) ? name.data() : SimMount::scratchDir();
        // The exit handler can capture nothing, so it takes the path from a static, which is built
        // before the handler is registered and therefore outlives it.
        static const std::string removed = made;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removed, ignored);
        });
        return made;
    }();
    return dir;
}

FolderDevice::FolderDevice() : root_(fuzzDir() + "/device") {
    ::mkdir(root_.c_str(), 0755);
    const std::vector<uint8_t> bus(kBusBytes, 0xFF), identity(kBusBytes, 0);
    putFile(root_ + "/DUMP.ROM", bus.data(), bus.size());
    putFile(root_ + "/N-DRIVER.DMP", identity.data(), identity.size());
    clearBatch();
    ::setenv("ZUVUZU_ROOTS", root_.c_str(), 1);
}

std::vector<uint8_t> FolderDevice::lastBatch() const {
    return getFile(root_ + "/CMD.CMD");
}

void FolderDevice::clearBatch() const {
    putFile(root_ + "/CMD.CMD", nullptr, 0);
}

void putFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<uint8_t> getFile(const std::string& path) {
    // One read of the whole file: the batches run to megabytes per input.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opened at the end, the stream's position is the file size; a file that does not open gives
    // an empty vector.
    std::vector<uint8_t> bytes(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}
