// SPDX-License-Identifier: GPL-3.0-or-later
#include "support.h"

#include "device/device.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Builds the surroundings of the device tests: scratch folders, device folders filled with a
// computable byte pattern, an override of the variable that names the search roots, and a platform
// layer that counts calls and injects failures before it hands them to the native one. Scratch
// folders, the override and the scripted layer undo their effect in their destructors, so tests
// hold them as scoped objects. The last two act on the whole process.
std::atomic<unsigned> scratchCounter{0};

// Must not be zero: tests expect zeros past a short read, and this value shows when the reader
// failed to clear them.
constexpr uint8_t kScribble = 0xEE;

void setEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}

void clearEnvironment(const char* name) {
#ifdef _WIN32
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}

} // namespace

ScratchDir::ScratchDir() {
    // The clock value keeps runs apart, and the counter keeps apart folders made within one clock
    // tick.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = fs::current_path() / "device-test-scratch" /
            (std::to_string(stamp) + "-" + std::to_string(scratchCounter++));
    fs::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// A second call with the same name returns the same folder with its contents.
fs::path ScratchDir::sub(const std::string& name) const {
    const fs::path dir = path_ / name;
    fs::create_directories(dir);
    return dir;
}

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Stream buffer iterators skip no whitespace, so the bytes arrive unchanged. A missing file gives
// an empty vector.
std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

uint8_t patternByte(uint32_t offset) {
    // The product binds tighter than the XOR, and the cast keeps the low byte. Offset 0xE000 gives
    // 0xE0 * 0x3B = 0x33A0, so 0xA0, and 0xE001 gives 0xA1. As 0x3B is odd, the same position in
    // two 256-byte pages differs throughout 64 KiB, so a read from the wrong page is noticed.
    return static_cast<uint8_t>(offset ^ (offset >> 8) * 0x3B);
}

std::vector<uint8_t> patternBytes(uint32_t size) {
    std::vector<uint8_t> bytes(size);
    for (uint32_t i = 0; i < size; ++i)
        bytes[i] = patternByte(i);
    return bytes;
}

FakeDeviceDir::FakeDeviceDir(const fs::path& root) : root_(root) {
    fs::create_directories(root_);
    // Both files carry the same pattern, so patternByte(offset) is the expected value for a read
    // from either.
    writeFile(root_ / "DUMP.ROM", patternBytes(kDeviceFileSize));
    writeFile(root_ / "N-DRIVER.DMP", patternBytes(kDeviceFileSize));
    // The device always has its command file; the host never creates one.
    writeFile(root_ / "CMD.CMD", {});
}

void FakeDeviceDir::setSession(const std::vector<uint8_t>& sixteenBytes) {
    std::vector<uint8_t> identity = readFile(root_ / "N-DRIVER.DMP");
    // Overwrites the start of the identity file and leaves the rest of the pattern. std::copy
    // checks no bounds, so the input must not be longer than the file.
    std::copy(sixteenBytes.begin(), sixteenBytes.end(), identity.begin());
    writeFile(root_ / "N-DRIVER.DMP", identity);
}

std::vector<uint8_t> FakeDeviceDir::commandFile() const {
    return readFile(root_ / "CMD.CMD");
}

RootsOverride::RootsOverride(const std::vector<std::string>& roots) {
    const char* value = std::getenv(platform::kRootsVariable);
    // Kept apart from the value, so the destructor can tell a variable that was unset from one
    // that was empty.
    hadValue_ = value != nullptr;
    // Copied now, because the pointer from getenv may not survive the change of the variable
    // below.
    if (hadValue_) previous_ = value;
    std::string list;
    for (size_t i = 0; i < roots.size(); ++i) {
        if (i != 0) list += platform::kRootsSeparator;
        list += roots[i];
    }
#ifdef _WIN32
    // The C runtime of Windows removes a variable set to the empty string.
    if (list.empty()) list = std::string(1, platform::kRootsSeparator);
#endif
    // Elsewhere an empty list leaves the variable set to an empty string, which is not the same as
    // clearing it.
    setEnvironment(platform::kRootsVariable, list);
}

RootsOverride::~RootsOverride() {
    if (hadValue_)
        setEnvironment(platform::kRootsVariable, previous_);
    else
        clearEnvironment(platform::kRootsVariable);
}

ScriptedSystem::ScriptedSystem() {
    platform::replace(this);
}

ScriptedSystem::~ScriptedSystem() {
    // Passes null, not the layer that was active before, so two of these objects must not be
    // nested.
    platform::replace(nullptr);
}

std::vector<platform::Volume> ScriptedSystem::volumes() {
    // An empty list means "not scripted" and falls back to the native search, which honours
    // RootsOverride. To script a search without candidates, use RootsOverride with no roots.
    if (!scriptedVolumes.empty()) return scriptedVolumes;
    return platform::native().volumes();
}

std::string ScriptedSystem::filePath(const std::string& root, const char* fileName) {
    return platform::native().filePath(root, fileName);
}

platform::FileHandle ScriptedSystem::openUnbuffered(const char* path) {
    // Counted before the rejection, so readOpens counts attempts, while closes counts only handles
    // given back.
    ++readOpens;
    if (rejectOpenForRead) return platform::kNoFile;
    return platform::native().openUnbuffered(path);
}

bool ScriptedSystem::readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer,
                            uint32_t count, uint32_t& delivered) {
    ++reads;
    // The three lists grow together and before a failure is injected, so one index describes one
    // read, failed ones included.
    readPositions.push_back(position);
    readCounts.push_back(count);
    readBuffers.push_back(buffer);
    delivered = 0;
    if (rejectRead) return false;
    if (!platform::native().readAt(file, position, buffer, count, delivered)) return false;
    // A negative limit means none. The native read fills the buffer first and is then cut: with
    // limit 3000 and 8192 bytes read, bytes 3000 to 8191 are overwritten and 3000 is reported,
    // still as a success.
    if (readLimit >= 0 && delivered > readLimit) {
        for (uint32_t i = static_cast<uint32_t>(readLimit); i < delivered; ++i)
            buffer[i] = scribblePastLimit ? kScribble : 0;
        delivered = static_cast<uint32_t>(readLimit);
    }
    return true;
}

platform::FileHandle ScriptedSystem::createForWrite(const char* path) {
    ++createOpens;
    if (rejectCreate) return platform::kNoFile;
    return platform::native().createForWrite(path);
}

bool ScriptedSystem::writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                              uint32_t& written) {
    ++writes;
    written = 0;
    if (rejectWrite) return false;
    // Shortens the request itself, so the excess never reaches the file: limit 100 and count 300
    // write 100 bytes, and the result is the native one for those 100.
    if (writeLimit >= 0 && count > writeLimit) count = static_cast<uint32_t>(writeLimit);
    return platform::native().writeAll(file, data, count, written);
}

void ScriptedSystem::close(platform::FileHandle file) {
    ++closes;
    platform::native().close(file);
}

bool ScriptedSystem::volumeOf(const std::string& directory, uint64_t& volume, uint64_t& node) {
    return platform::native().volumeOf(directory, volume, node);
}

bool ScriptedSystem::volumeOfFile(platform::FileHandle file, uint64_t& volume) {
    return platform::native().volumeOfFile(file, volume);
}

std::vector<std::vector<uint8_t>> splitBlocks(const std::vector<uint8_t>& batch) {
    std::vector<std::vector<uint8_t>> blocks;
    // Only whole blocks are returned, and a shorter rest at the end is dropped.
    for (size_t at = 0; at + kBlockSize <= batch.size(); at += kBlockSize)
        blocks.emplace_back(batch.begin() + static_cast<std::ptrdiff_t>(at),
                            batch.begin() + static_cast<std::ptrdiff_t>(at + kBlockSize));
    return blocks;
}

uint32_t littleEndian32(const uint8_t* at) {
    // Each byte is widened before its shift: a plain uint8_t would become a signed int, which a
    // top byte of 0x80 or more would overflow. Bytes 78 56 34 12 give 0x12345678.
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

} // namespace testing_support
