#include "jobs/images.h"

#include "records/jobrecord.h"
#include "records/mirroring.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
constexpr uint8_t kSignature[4] = {0x4E, 0x45, 0x53, 0x1A}; // "NES" and MS-DOS end of file
constexpr uint8_t kFlagVertical = 0x01;
constexpr uint8_t kFlagBattery = 0x02;
constexpr uint8_t kFlagFourScreen = 0x08;
} // namespace

void writeInesHeader(const JobRecord& job, uint8_t* header) {
    std::memset(header, 0, kInesHeaderSize);
    std::memcpy(header, kSignature, sizeof kSignature);
    header[4] = static_cast<uint8_t>(job.prgSize / kPrgUnit);
    header[5] = static_cast<uint8_t>(job.chrSize / kChrUnit);
    header[6] = static_cast<uint8_t>(job.mmcType << 4);
    header[7] = static_cast<uint8_t>(job.mmcType & 0xF0);
    if (job.mirType == kMirrorVertical)
        header[6] |= kFlagVertical;
    else if (job.mirType == kMirrorFourScreen)
        header[6] |= kFlagFourScreen;
    if (job.ramSize != 0) header[6] |= kFlagBattery;
}

bool hasInesSignature(const uint8_t* header) {
    return std::memcmp(header, kSignature, sizeof kSignature) == 0;
}

int inesMapper(const uint8_t* header) {
    return (header[7] & 0xF0) | (header[6] >> 4);
}

int64_t inesImageLength(const uint8_t* header) {
    return kInesHeaderSize + int64_t(header[4]) * kPrgUnit + int64_t(header[5]) * kChrUnit;
}

uint32_t readLocalFile(const QString& path, uint8_t* buffer, uint32_t count, uint32_t offset) {
    if (!buffer) return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    if (!file.seek(offset)) return 0;
    const qint64 got = file.read(reinterpret_cast<char*>(buffer), count);
    return got > 0 ? static_cast<uint32_t>(got) : 0;
}

// The Windows writer is in images_windows.cpp.
#ifndef _WIN32
uint32_t writeLocalFile(const QString& path, const uint8_t* buffer, uint32_t count) {
    if (!buffer) return 0;
    // Not QSaveFile: it reports success for a file cut short by a size limit.
    const QByteArray target = QFile::encodeName(path);
    static std::atomic<unsigned> serial{0};
    const QByteArray temporary =
        target + ".partial-" + QByteArray::number(::getpid()) + "-" + QByteArray::number(serial++);
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return 0;
    uint32_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(fd, buffer + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        done += static_cast<uint32_t>(put);
    }
    // The data must be on the disk before the name points at it.
    const bool synced = done == count && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return 0;
    }
    return count;
}
#endif
