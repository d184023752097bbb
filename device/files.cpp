// SPDX-License-Identifier: GPL-3.0-or-later
// Device discovery and the unbuffered reader of device files.
#include "device/device.h"
#include "device/protocol.h"
#include "device/volumecheck.h"
#include "platform/platform.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

std::string rememberedDevice;
FindResult findResult;
uint8_t identityRecord[protocol::kIdentitySize];
// The volume of the remembered device's root when findDevice found it.
bool volumeKnown = false;
uint64_t rememberedVolume = 0;
uint64_t rememberedNode = 0;
// Whether the last findDevice found a device (the remembered root is one).
bool found = false;
std::atomic<bool> lost{false};
platform::ExclusiveLock readerLock;

} // namespace

// A device file opened elsewhere than on the remembered volume, or a root
// that now is another volume (an empty mount point after an unplug), marks
// the device lost.
bool onDeviceVolume(platform::FileHandle file) {
    if (!volumeKnown) return true;
    uint64_t volume = 0;
    // A system that cannot tell the file's volume (a test's stand-in) passes.
    if (!platform::current().volumeOfFile(file, volume) || volume == rememberedVolume) return true;
    lost = true;
    return false;
}

void noteFailedDeviceOpen() {
    if (!volumeKnown) return;
    uint64_t volume = 0;
    uint64_t node = 0;
    // A root that cannot be reached any more (a mount whose server is gone),
    // or that is another volume now (the empty mount point, a remount,
    // another reader), is not the device.
    if (!platform::current().volumeOf(rememberedDevice, volume, node) ||
        volume != rememberedVolume || node != rememberedNode)
        lost = true;
}

namespace {

static_assert(kDeviceReadAlignment % platform::kMemoryAlignment == 0,
              "memory the device link calls aligned is aligned for the system");

// One unbuffered read of the range [offset, offset + count) in whole read
// units: straight into `buffer` when the request already is such a range in
// transfer-aligned memory, else through a bounce buffer covering it. True
// when the file was opened and read, however few bytes it held; `delivered`
// counts the requested bytes that the device actually delivered. Bytes it did
// not deliver are zero.
bool readCovering(const char* path, uint8_t* buffer, uint32_t count, uint32_t offset,
                  uint32_t& delivered) {
    using protocol::kReadUnit;
    delivered = 0;
    const uint32_t start = offset - offset % kReadUnit;
    const uint32_t skip = offset - start;
    const uint64_t covering = (uint64_t{skip} + count + kReadUnit - 1) / kReadUnit * kReadUnit;
    const uint64_t transfer = count < kReadUnit ? uint64_t{protocol::kBounceSize}
                                                : std::max<uint64_t>(covering, kReadUnit);
    if (transfer > UINT32_MAX) return false;
    // The same transfer either way: the device sees no difference.
    const bool inPlace = skip == 0 && transfer == count &&
                         reinterpret_cast<uintptr_t>(buffer) % kDeviceReadAlignment == 0;

    if (lost) return false;
    platform::System& system = platform::current();
    const platform::FileHandle file = system.openUnbuffered(path);
    if (file == platform::kNoFile) {
        noteFailedDeviceOpen();
        return false;
    }
    if (!onDeviceVolume(file)) {
        system.close(file);
        return false;
    }
    std::optional<platform::AlignedBuffer> bounce;
    if (!inPlace)
        bounce.emplace(static_cast<size_t>(transfer), platform::AlignedBuffer::Fill::None);
    uint8_t* const target = inPlace ? buffer : bounce->data();
    uint32_t got = 0;
    const bool read = target != nullptr &&
                      system.readAt(file, start, target, static_cast<uint32_t>(transfer), got);
    system.close(file);
    if (!read) return false;

    got = std::min(got, static_cast<uint32_t>(transfer));
    delivered = got > skip ? std::min(got - skip, count) : 0;
    // What the read left past its count is undefined (a device may transfer
    // whole sectors); the caller sees zeros there.
    if (!inPlace && delivered != 0) std::memcpy(buffer, target + skip, delivered);
    if (delivered < count) std::memset(buffer + delivered, 0, count - delivered);
    return true;
}

// Why a volume the user named is no device; the first such volume is the one
// reported.
FindMiss namedVolumeMiss(const std::string& root) {
    switch (platform::current().entryKind(root)) {
    case platform::EntryKind::Missing:
        return FindMiss::FolderMissing;
    case platform::EntryKind::OtherFile:
        return FindMiss::NotAFolder;
    case platform::EntryKind::Folder:
        break;
    }
    return FindMiss::NotAReader;
}

bool probeRemembered() {
    // Only the success of the read counts: the identity file of a real
    // device may be shorter than the offset of the record.
    uint32_t delivered = 0;
    return readCovering(devicePath(protocol::kIdentityFile).c_str(), identityRecord,
                        protocol::kIdentitySize, protocol::kIdentityOffset, delivered);
}

} // namespace

bool findDevice() {
    findResult = FindResult{};
    for (const platform::Volume& volume : platform::current().volumes()) {
        rememberedDevice = volume.root;
        volumeKnown = false;
        lost = false;
        if (!volume.removable) continue;
        volumeKnown = platform::current().volumeOf(volume.root, rememberedVolume, rememberedNode);
        if (probeRemembered()) {
            findResult = FindResult{FindMiss::None, std::string()};
            return found = true;
        }
        if (volume.named && findResult.miss == FindMiss::NoReader)
            findResult = FindResult{namedVolumeMiss(volume.root), volume.root};
    }
    // Nothing found: the last volume examined is no device to check against.
    volumeKnown = false;
    return found = false;
}

bool deviceFound() {
    return found;
}

bool deviceLost() {
    return lost;
}

bool deviceStillThere() {
    if (!found || lost) return false;
    if (!volumeKnown) return true;
    // No device transaction: the command that follows finds out whether the
    // reader answers; this only tells whether it is the one that was found.
    uint64_t volume = 0;
    uint64_t node = 0;
    return platform::current().volumeOf(rememberedDevice, volume, node) &&
           volume == rememberedVolume && node == rememberedNode;
}

ReaderLock lockReader(std::string& holder) {
    holder.clear();
    if (rememberedDevice.empty()) return ReaderLock::Failed;
    // A system that cannot tell the volume is a stand-in inside this process
    // (a test's, the tool's built-in virtual device): no other program can
    // reach it.
    if (!volumeKnown) return ReaderLock::Acquired;
    // The volume and its root folder name the reader, however the path to it
    // is spelled.
    char key[48];
    std::snprintf(key, sizeof key, "%llx-%llx", static_cast<unsigned long long>(rememberedVolume),
                  static_cast<unsigned long long>(rememberedNode));
    switch (readerLock.acquire(key, holder)) {
    case platform::ExclusiveLock::Result::Acquired:
        return ReaderLock::Acquired;
    case platform::ExclusiveLock::Result::Busy:
        return ReaderLock::Busy;
    default:
        return ReaderLock::Failed;
    }
}

void unlockReader() {
    readerLock.release();
}

bool readerLocked() {
    return readerLock.held();
}

const FindResult& lastFind() {
    return findResult;
}

const std::string& deviceLetter() {
    return rememberedDevice;
}

std::string devicePath(const char* fileName) {
    // Before the first findDevice there is no device to name; an empty path makes
    // every device file operation fail instead of reaching another volume.
    if (rememberedDevice.empty()) return std::string();
    return platform::current().filePath(rememberedDevice, fileName);
}

uint32_t readDeviceFile(const char* path, uint8_t* buffer, uint32_t count, uint32_t offset) {
    if (buffer == nullptr || path == nullptr) return 0;
    uint32_t delivered = 0;
    return readCovering(path, buffer, count, offset, delivered) ? delivered : 0;
}
