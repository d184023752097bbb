// Device discovery and the unbuffered reader of device files.
#include "device/device.h"
#include "device/protocol.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstring>

namespace {

std::string rememberedDevice;
SearchResult searchResult;
uint8_t identityRecord[protocol::kIdentitySize];

// One unbuffered read of the range [offset, offset + count) through an aligned
// buffer covering it in whole read units. True when the file was opened and
// read, however few bytes it held; `delivered` counts the requested bytes that
// the device actually delivered. Bytes it did not deliver are zero.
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

    platform::System& system = platform::current();
    const platform::FileHandle file = system.openUnbuffered(path);
    if (file == platform::kNoFile) return false;
    platform::AlignedBuffer bounce(static_cast<size_t>(transfer));
    uint32_t got = 0;
    const bool read = bounce.valid() && system.readAt(file, start, bounce.data(),
                                                      static_cast<uint32_t>(transfer), got);
    system.close(file);
    if (!read) return false;

    got = std::min(got, static_cast<uint32_t>(transfer));
    delivered = got > skip ? std::min(got - skip, count) : 0;
    if (count != 0) std::memcpy(buffer, bounce.data() + skip, count);
    return true;
}

// Why a volume the user named is no device; the first such volume is the one
// reported.
SearchMiss namedVolumeMiss(const std::string& root) {
    switch (platform::current().entryKind(root)) {
    case platform::EntryKind::Missing:
        return SearchMiss::FolderMissing;
    case platform::EntryKind::OtherFile:
        return SearchMiss::NotAFolder;
    case platform::EntryKind::Folder:
        break;
    }
    return SearchMiss::NotAReader;
}

} // namespace

bool findDevice() {
    searchResult = SearchResult{};
    for (const platform::Volume& volume : platform::current().volumes()) {
        rememberedDevice = volume.root;
        if (!volume.removable) continue;
        // Only the success of the read counts: the identity file of a real
        // device may be shorter than the offset of the record.
        uint32_t delivered = 0;
        if (readCovering(devicePath(protocol::kIdentityFile).c_str(), identityRecord,
                         protocol::kIdentitySize, protocol::kIdentityOffset, delivered)) {
            searchResult = SearchResult{SearchMiss::None, std::string()};
            return true;
        }
        if (volume.named && searchResult.miss == SearchMiss::NoReader)
            searchResult = SearchResult{namedVolumeMiss(volume.root), volume.root};
    }
    return false;
}

const SearchResult& lastSearch() {
    return searchResult;
}

const std::string& deviceLetter() {
    return rememberedDevice;
}

std::string devicePath(const char* fileName) {
    // Before the first search there is no device to name; an empty path makes
    // every device file operation fail instead of reaching another volume.
    if (rememberedDevice.empty()) return std::string();
    return platform::current().filePath(rememberedDevice, fileName);
}

uint32_t readDeviceFile(const char* path, uint8_t* buffer, uint32_t count, uint32_t offset) {
    if (buffer == nullptr || path == nullptr) return 0;
    uint32_t delivered = 0;
    return readCovering(path, buffer, count, offset, delivered) ? delivered : 0;
}
