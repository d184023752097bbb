// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/checkboard.h"

#include "device/device.h"
#include "inprocess/devicesystem.h"
#include "jobs/famicomthread.h"
#include "jobs/images.h"
#include "records/crc32.h"
#include "sim/device.h"
#include "sim/registry.h"
#include "sim/testimage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Runs a mapper script's dump job against a simulated cartridge and compares the result with the
// image that cartridge was built from. checkOnBoard settles the board, the sizes and the mapper,
// then builds the test image and the device. dumpThrough puts the device behind the platform
// calls, runs the job and brings back its log and the dumped file. reportBanks compares that file
// with the image bank by bank, and sourceOf tells where a bank really came from. The log and the
// bank table are printed as they are reached, while problems are returned for the caller to print.
constexpr int kBankBytes = 8 * 1024;
// 8 KiB from here end at $FFFF, the top of the CPU's address space.
constexpr uint32_t kLastBankAddress = 0xE000;

QString text(const char* source) {
    return QCoreApplication::translate("CheckScript", source);
}

void out(const QString& line) {
    checkOut(line);
}

QString hex(uint32_t value, int digits) {
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// ---- the dump through the virtual device -----------------------------------

struct DumpResult {
    // Set only when the job reports 1. The file can still be empty then, if it could not be
    // opened, so callers must check its size too.
    bool ok = false;
    QStringList log;
    std::vector<uint8_t> file;
};

// Blocks until the job has ended. The device is installed before findDevice and openDevice, as
// these are to reach the virtual one. The scratch folder is deleted on return, so the dump has to
// be in memory by then.
DumpResult dumpThrough(zsim::Device& device, const QString& script, int prgBytes, int chrBytes,
                       int mapper) {
    DumpResult result;
    inprocess::DeviceSystem system(device);
    inprocess::Installed installed(system);
    QTemporaryDir scratch;
    if (!findDevice() || openDevice(0) == 0) {
        result.log << text(QT_TRANSLATE_NOOP("CheckScript", "The virtual device did not answer."));
        return result;
    }
    // The job's settings carry the CRC-32 of the last bank, so the bank is read directly from the
    // device before the job starts.
    std::vector<uint8_t> lastBank(kBankBytes);
    deviceOperations().readCpu(kLastBankAddress, lastBank.data(), kBankBytes);

    FamicomThread job;
    job.settings.kind = kJobDump;
    job.settings.scriptFile = script;
    job.settings.fileName = scratch.filePath(QStringLiteral("dump.nes"));
    job.settings.mmcType = mapper;
    job.settings.prgSize = prgBytes;
    job.settings.chrSize = chrBytes;
    job.settings.lastBankCrc = crc32(lastBank.data(), lastBank.size());
    QMutex guard;
    // Stays -1 if no error signal arrives, which counts as a failed dump like any value but 1.
    int outcome = -1;
    // A direct connection calls the lambda in the thread that emits. This thread sits in wait()
    // without an event loop, so a queued call would not arrive before the result is read. The
    // mutex covers lines logged from the job's thread.
    QObject::connect(
        &job, &FamicomThread::log, &job,
        [&](const QString& line) {
            QMutexLocker lock(&guard);
            result.log << line.trimmed();
        },
        Qt::DirectConnection);
    QObject::connect(
        &job, &FamicomThread::error, &job, [&](int value) { outcome = value; },
        Qt::DirectConnection);
    job.startJob();
    job.wait();
    result.ok = outcome == 1;
    if (result.ok) {
        QFile dumped(pathText(job.settings.fileName));
        if (dumped.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = dumped.readAll();
            result.file.assign(bytes.begin(), bytes.end());
        }
    }
    return result;
}

// Where the 8 KiB at `bank` came from, by the marker at the start of each
// 1 KiB of the test image.
QString sourceOf(const zsim::CartImage& image, const uint8_t* bank) {
    // The marker is an offset into PRG followed by CHR: with 0x20000 bytes of PRG, marker 0x22000
    // means CHR offset 0x02000.
    const uint32_t marker = zsim::chunkMarker(bank);
    const uint32_t prg = uint32_t(image.prg.size());
    const uint32_t chr = uint32_t(image.chr.size());
    const uint8_t* from = nullptr;
    QString name;
    // The bank must fit before it is compared, or std::equal would read past the vector. Marker
    // 0x1F000 in 0x20000 bytes of PRG would end at 0x21000, so it gets no source. Testing the
    // marker alone first keeps a huge value from wrapping round in the sum.
    if (marker < prg && marker + kBankBytes <= prg) {
        from = image.prg.data() + marker;
        name = text(QT_TRANSLATE_NOOP("CheckScript", "image PRG $%1")).arg(hex(marker, 5));
    } else if (marker >= prg && marker - prg < chr && marker - prg + kBankBytes <= chr) {
        from = image.chr.data() + (marker - prg);
        name = text(QT_TRANSLATE_NOOP("CheckScript", "image CHR $%1")).arg(hex(marker - prg, 5));
    }
    // The marker vouches for the first KiB only; a bank put together from several places fails
    // this full comparison.
    if (!from || !std::equal(bank, bank + kBankBytes, from))
        return text(QT_TRANSLATE_NOOP("CheckScript", "not 8 KiB of the image"));
    return name;
}

// Prints the banks; the number that are not where they belong.
int reportBanks(const zsim::CartImage& image, const std::vector<uint8_t>& file) {
    // Relies on the caller having checked that the file holds the header, PRG and CHR in full; no
    // bounds are tested here.
    int wrong = 0;
    auto memory = [&](const char* label, const std::vector<uint8_t>& expected, size_t at) {
        for (size_t offset = 0; offset + kBankBytes <= expected.size(); offset += kBankBytes) {
            const uint8_t* bank = file.data() + at + offset;
            const QString from = sourceOf(image, bank);
            const QString self =
                QStringLiteral("%1 $%2").arg(QLatin1String(label), hex(uint32_t(offset), 5));
            // Decided by content alone, so a bank is right even if the same bytes also occur
            // elsewhere in the image.
            const bool right = std::equal(bank, bank + kBankBytes, expected.data() + offset);
            if (!right) ++wrong;
            out(QStringLiteral("  %1  CRC-32 %2  %3%4")
                    .arg(self, hex(crc32(bank, kBankBytes), 8), from,
                         right
                             ? QString()
                             : text(QT_TRANSLATE_NOOP("CheckScript", "  expected %1")).arg(self)));
        }
    };
    memory("PRG", image.prg, kInesHeaderSize);
    memory("CHR", image.chr, kInesHeaderSize + image.prg.size());
    return wrong;
}

// 4.nut gives mapper 4. mapper4.nut is no number, so the board's first mapper is taken, or 0 if
// the board lists none.
int mapperFromName(const QString& path, const zsim::BoardInfo& board) {
    bool number = false;
    const int fromName = QFileInfo(path).completeBaseName().toInt(&number);
    if (number) return fromName;
    return board.mappers.empty() ? 0 : board.mappers.front();
}

} // namespace

QStringList checkOnBoard(const CliOptions& options) {
    const QString& path = options.file;
    QStringList problems;
    const zsim::BoardInfo* board = zsim::findBoard(options.board.toStdString());
    if (!board) {
        problems << text(QT_TRANSLATE_NOOP(
                             "CheckScript",
                             "no board named %1 (zuvuzu-sim --list-boards lists them)"))
                        .arg(options.board);
    } else {
        // A size left out on the command line becomes the largest the board takes.
        const uint32_t prg = options.prgGiven ? uint32_t(options.settings.prgSize) : board->prgMax;
        const uint32_t chr = options.chrGiven ? uint32_t(options.settings.chrSize) : board->chrMax;
        // CHR may be 0, which is reported as CHR RAM, but without PRG there is nothing to dump.
        if (!zsim::acceptsSizes(*board, prg, chr) || prg == 0) {
            problems << text(QT_TRANSLATE_NOOP(
                                 "CheckScript",
                                 "board %1 does not take PRG %2 KiB with CHR %3 KiB: give "
                                 "--prg and --chr that it takes"))
                            .arg(options.board)
                            .arg(prg / 1024)
                            .arg(chr / 1024);
        } else {
            const int mapper = mapperFromName(path, *board);
            const zsim::CartImage image = zsim::makeTestCart(mapper, prg, chr);
            zsim::BoardResult made = zsim::createBoard(*board, image);
            if (!made.board) {
                problems << QString::fromStdString(made.message);
            } else {
                zsim::Device device(std::move(made.board));
                out(text(QT_TRANSLATE_NOOP(
                             "CheckScript",
                             "Dump through the virtual device: board %1, PRG %2 KiB, %3"))
                        .arg(options.board)
                        .arg(prg / 1024)
                        .arg(chr ? text(QT_TRANSLATE_NOOP("CheckScript", "CHR %1 KiB"))
                                       .arg(chr / 1024)
                                 : text(QT_TRANSLATE_NOOP("CheckScript", "CHR RAM"))));
                const DumpResult dump = dumpThrough(device, path, int(prg), int(chr), mapper);
                for (const QString& line : dump.log)
                    if (!line.isEmpty()) out(QStringLiteral("  ") + line);
                // The exact size matters as much as the job's success, because reportBanks indexes
                // the file by the sizes of the image.
                if (!dump.ok || dump.file.size() != kInesHeaderSize + prg + chr) {
                    problems << text(
                        QT_TRANSLATE_NOOP("CheckScript", "the dump failed (see its log above)"));
                } else {
                    out(text(QT_TRANSLATE_NOOP(
                        "CheckScript", "Banks read, 8 KiB each, and where they came from:")));
                    const int wrong = reportBanks(image, dump.file);
                    // 128 KiB of PRG and 32 KiB of CHR make 20 banks.
                    const int banks = int((prg + chr) / kBankBytes);
                    if (wrong != 0)
                        problems << text(QT_TRANSLATE_NOOP(
                                             "CheckScript",
                                             "%1 of %2 banks are not where the image has them"))
                                        .arg(wrong)
                                        .arg(banks);
                    else
                        out(text(QT_TRANSLATE_NOOP("CheckScript",
                                                   "The dump is the image: all %1 banks in place."))
                                .arg(banks));
                }
            }
        }
    }
    return problems;
}
