#include "jobs/famicomthread.h"

#include "device/device.h"
#include "jobs/deviceaccess.h"
#include "jobs/identify.h"
#include "jobs/images.h"
#include "jobs/search.h"
#include "records/crc32.h"
#include "script/driver.h"
#include "script/scripthost.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int kSessionDataSize = 16;
constexpr int kScrambleKeySize = 8;

QString hexNoPadding(uint32_t value) {
    return QString::number(value, 16);
}

} // namespace

std::string pathUtf8(const QString& path) {
    return path.toStdString();
}

QString pathText(const JobPath& path) {
    return QString::fromStdString(path.utf8());
}

FamicomThread::FamicomThread() : QThread(nullptr) {
    events = this;
}

FamicomThread::~FamicomThread() {
    abortRequested = true;
    cancel = 1;
    wait();
}

void FamicomThread::canceled() {
    cancel = 1;
}

void FamicomThread::logLine(const std::string& utf8) {
    emit log(QString::fromStdString(utf8));
}

void FamicomThread::progress(int done, int total) {
    emit set_progress(done, total);
}

void FamicomThread::startJob() {
    // The outcome signal can arrive while run() is still returning.
    wait();
    abortRequested = false;
    start(QThread::NormalPriority);
}

QString FamicomThread::incompleteTransfer() const {
    // A transfer that moved fewer bytes than the job needs must not become a
    // file or a success: a short read would shift every later byte.
    const bool image = operate == kJobDump || operate == kJobFlash;
    const int prgStart = image ? kInesHeaderSize : 0;
    const int chrStart = prgStart + prgSize;
    auto line = [this](int moved, int wanted, const char* memory) {
        return tr("Transfer incomplete: %1 of %2 bytes of %3 moved.")
            .arg(moved)
            .arg(wanted)
            .arg(memory);
    };
    if (cpuPos != chrStart) return line(cpuPos - prgStart, prgSize, image ? "PRG" : "SRAM");
    if (image && chrSize != 0 && ppuPos != chrStart + chrSize)
        return line(ppuPos - chrStart, chrSize, "CHR");
    return QString();
}

QString FamicomThread::boardTooSmallFailure(const uint8_t* header) {
    // Before the erase: an image past the chips would be cut off after the
    // cartridge was already wiped.
    const FlashLimits limits =
        flashLimitsOf(QFile::encodeName(pathText(scriptFile)).toStdString(), this);
    const int64_t prg = int64_t(header[4]) * kPrgUnit;
    const int64_t chr = int64_t(header[5]) * kChrUnit;
    if (!limits.stated)
        emit log(tr("The mapper script does not state its board's chip sizes (flash_limits): "
                    "the image's size is not checked against the board."));
    else if (prg > limits.prgBytes || chr > limits.chrBytes)
        return tr("The image (%1 KiB PRG, %2 KiB CHR) is larger than the board's flash chips "
                  "(%3 KiB PRG, %4 KiB CHR): nothing was erased.")
            .arg(prg / 1024)
            .arg(chr / 1024)
            .arg(limits.prgBytes / 1024)
            .arg(limits.chrBytes / 1024);
    return QString();
}

void FamicomThread::run() {
    cancel = 0;
    cpuPos = 0;
    ppuPos = 0;
    deviceWriteFailed = false;
    std::unique_ptr<uint8_t[]> owned;

    auto finish = [this, &owned](bool success) {
        // A reader that vanished or was replaced during the job leaves no
        // success, whatever the script returned.
        if (success && deviceLost()) {
            emit log(tr("Device lost."));
            success = false;
        }
        unlockReader();
        emit set_progress(1, 1);
        emit error(success ? 1 : 0);
        owned.reset();
        buffer = nullptr;
    };
    auto fail = [this, &finish](const char* text) {
        emit log(tr(text));
        finish(false);
    };
    auto allocate = [this, &owned](int bytes) {
        owned.reset(new (std::nothrow) uint8_t[bytes > 0 ? bytes : 1]);
        buffer = owned.get();
        if (buffer) std::memset(buffer, 0, bytes > 0 ? bytes : 1);
        return buffer != nullptr;
    };

    const QString unopened = reopenPreparedDeviceFailure(oldAdapter);
    if (!unopened.isEmpty()) {
        emit log(unopened);
        return finish(false);
    }
    if (operate == kJobSearch)
        return finish(searchCatalogue(builtInCatalogue(), *this, scriptFile.utf8()));

    switch (operate) {
    case kJobDump:
        cpuPos = kInesHeaderSize;
        ppuPos = kInesHeaderSize + prgSize;
        length = kInesHeaderSize + prgSize + chrSize;
        if (!allocate(length)) return fail(QT_TR_NOOP("Alloc memory failed."));
        break;
    case kJobFlash: {
        // The header is checked against the file's size before any more is
        // read: a huge image is refused, not loaded, and bytes past the PRG
        // and CHR are never loaded.
        uint8_t header[kInesHeaderSize] = {};
        const qint64 fileLength = QFileInfo(pathText(fileName)).size();
        if (fileLength < kInesHeaderSize ||
            readLocalFile(pathText(fileName), header, kInesHeaderSize, 0) < kInesHeaderSize)
            return fail(QT_TR_NOOP("Load file failed."));
        const QString refused = imageHeaderFailure(header, fileLength);
        if (!refused.isEmpty()) {
            emit log(refused);
            return finish(false);
        }
        if (inesImageLength(header) > INT32_MAX) return fail(QT_TR_NOOP("Load file failed."));
        length = static_cast<int>(inesImageLength(header));
        if (!allocate(length)) return fail(QT_TR_NOOP("Alloc memory failed."));
        if (readLocalFile(pathText(fileName), buffer, length, 0) < static_cast<uint32_t>(length))
            return fail(QT_TR_NOOP("Load file failed."));
        const QString tooLarge = boardTooSmallFailure(header);
        if (!tooLarge.isEmpty()) {
            emit log(tooLarge);
            return finish(false);
        }
        uint8_t session[kSessionDataSize] = {};
        // Without fresh session data the host would scramble with a key the
        // device does not hold, and every chunk would be programmed wrong.
        if (!readSessionKey(session, kSessionDataSize))
            return fail(QT_TR_NOOP("Read session key failed."));
        setScrambleKey(session);
        static_assert(kScrambleKeySize <= kSessionDataSize, "the key is the session data's head");
        prgSize = buffer[4] * kPrgUnit;
        chrSize = buffer[5] * kChrUnit;
        cpuPos = kInesHeaderSize;
        ppuPos = kInesHeaderSize + prgSize;
        break;
    }
    case kJobReadRam:
    case kJobWriteRam:
        cpuPos = 0;
        prgSize = ramSize;
        length = ramSize;
        if (!allocate(length)) return fail(QT_TR_NOOP("Alloc memory failed."));
        if (operate == kJobWriteRam &&
            readLocalFile(pathText(fileName), buffer, length, 0) < static_cast<uint32_t>(length))
            return fail(QT_TR_NOOP("Load file failed."));
        break;
    default:
        return fail(QT_TR_NOOP("Unknow operate."));
    }

    const bool scriptOk = runMapperScript(this);
    if (deviceLost()) return fail(QT_TR_NOOP("Device lost."));
    if (!scriptOk) return finish(false);

    const QString shortfall = incompleteTransfer();
    if (!shortfall.isEmpty()) {
        emit log(shortfall);
        return finish(false);
    }

    if (operate == kJobDump) {
        writeInesHeader(*this, buffer);
        const uint32_t prgCrc = crc32(buffer + kInesHeaderSize, prgSize);
        const uint32_t chrCrc = crc32(buffer + kInesHeaderSize + prgSize, chrSize);
        emit log(tr("PRG CRC: 0x") + hexNoPadding(prgCrc));
        emit log(tr("CHR CRC: 0x") + hexNoPadding(chrCrc));
        emit log(dumpVerificationLine(prgCrc, prgSize, chrCrc, chrSize));
        const QString unremembered =
            rememberDumpedKey(buffer + kInesHeaderSize, prgSize, prgCrc, chrCrc, chrSize);
        if (!unremembered.isEmpty()) emit log(unremembered);
    }
    if (operate == kJobDump || operate == kJobReadRam) {
        if (writeLocalFile(pathText(fileName), buffer, length) != static_cast<uint32_t>(length))
            return fail(QT_TR_NOOP("Save file error."));
    }
    finish(true);
}
