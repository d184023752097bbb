// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/userfiles.h"

#include "platform/files.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int kHeaderBytes = 16;
constexpr uint8_t kSignature[4] = {'N', 'E', 'S', 0x1A};
constexpr int kPrgUnitsAt = 4;
constexpr int kChrUnitsAt = 5;
constexpr int kFlags6At = 6;
constexpr int kFlags7At = 7;
constexpr int kSizeHighAt = 9; // NES 2.0: PRG (low nibble) and CHR size bits 8-11
constexpr uint8_t kTrainerFlag = 0x04;
constexpr uint8_t kFormatBits = 0x0C;
constexpr uint8_t kFormatNes20 = 0x08;
constexpr int64_t kTrainerBytes = 512;
constexpr int64_t kPrgUnit = 16384;
constexpr int64_t kChrUnit = 8192;
constexpr int kUnitHighShift = 8;
constexpr int kNibble = 4;
constexpr uint8_t kLowNibble = 0x0F;
constexpr int64_t kCompareChunk = 1 << 16;

// An open regular file, closed with the scope.
struct OpenFile {
    explicit OpenFile(const QString& path) {
        opened = platform::openRegularForRead(QFile::encodeName(path).toStdString(), handle,
                                              size) == platform::OpenResult::Opened;
    }
    ~OpenFile() { platform::closeFile(handle); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    platform::FileHandle handle = platform::kNoFile;
    int64_t size = 0;
    bool opened = false;
};

int64_t namedLength(const uint8_t* header) {
    int64_t prgUnits = header[kPrgUnitsAt];
    int64_t chrUnits = header[kChrUnitsAt];
    if ((header[kFlags7At] & kFormatBits) == kFormatNes20) {
        prgUnits |= int64_t(header[kSizeHighAt] & kLowNibble) << kUnitHighShift;
        chrUnits |= int64_t(header[kSizeHighAt] >> kNibble) << kUnitHighShift;
    }
    return kHeaderBytes + ((header[kFlags6At] & kTrainerFlag) ? kTrainerBytes : 0) +
           prgUnits * kPrgUnit + chrUnits * kChrUnit;
}

} // namespace

QByteArray readInesImage(const QString& path) {
    OpenFile file(path);
    if (!file.opened) return QByteArray();
    uint8_t header[kHeaderBytes] = {};
    size_t got = 0;
    if (!platform::readFileAt(file.handle, 0, header, sizeof header, got) || got != sizeof header ||
        std::memcmp(header, kSignature, sizeof kSignature) != 0)
        return QByteArray();
    const int64_t length = std::min(namedLength(header), file.size);
    QByteArray bytes(int(std::max<int64_t>(length, kHeaderBytes)), '\0');
    if (!platform::readFileAt(file.handle, 0, bytes.data(), size_t(bytes.size()), got))
        return QByteArray();
    bytes.truncate(int(got));
    return bytes;
}

uint32_t readRegularFile(const QString& path, uint8_t* buffer, uint32_t count, uint32_t offset) {
    if (!buffer) return 0;
    OpenFile file(path);
    size_t got = 0;
    if (!file.opened || !platform::readFileAt(file.handle, offset, buffer, count, got)) return 0;
    return uint32_t(got);
}

bool isReadableRegularFile(const QString& path) {
    return OpenFile(path).opened;
}

bool regularFileHolds(const QString& path, const uint8_t* buffer, uint32_t count) {
    OpenFile file(path);
    if (!file.opened || file.size != int64_t(count)) return false;
    std::unique_ptr<char[]> chunk(new char[kCompareChunk]);
    int64_t at = 0;
    while (at < int64_t(count)) {
        size_t got = 0;
        const size_t ask = size_t(std::min(kCompareChunk, int64_t(count) - at));
        if (!platform::readFileAt(file.handle, at, chunk.get(), ask, got) || got != ask ||
            std::memcmp(chunk.get(), buffer + at, got) != 0)
            return false;
        at += int64_t(got);
    }
    return true;
}
