// SPDX-License-Identifier: GPL-3.0-or-later
// iNES header writing, the image header check before a flash, and the local
// file helpers that must never destroy a previous file.
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/images.h"
#include "jobs/operations.h"
#include "jobs/prepare.h"
#include "records/joblog.h"
#include "simmount.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstring>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Takes ints so that values above 0x7F, such as 0xF0, can stand in a braced list; the cast then
// keeps the low eight bits whatever the sign of char.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Drops every selection, so prepareOperation can be called with no window behind it.
struct NullSelector : SettingsSelector {
    void selectMmcType(int) override {}
    void selectPrgSize(int) override {}
    void selectChrSize(int) override {}
    void selectMirType(int) override {}
    void selectRamSize(int) override {}
    void setPrgCrc(uint32_t) override {}
};

} // namespace

// Qt Test runs each private slot as a test and feeds a slot the rows of the slot with the same
// name plus _data. Tests that list their folder's files expect SimMount::scratchDir() to hand them
// a folder with nothing else in it.
class ImagesTest : public QObject {
    Q_OBJECT
  private slots:
    // A flash chip larger than the image shows it at every address line the
    // image does not use: the image is repeated across what the board
    // reaches, PRG and CHR each on their own.
    void flashImageRepeatsAcrossTheWindow_data() {
        QTest::addColumn<int>("prg");
        QTest::addColumn<int>("chr");
        QTest::addColumn<int>("prgWindow");
        QTest::addColumn<int>("chrWindow");
        QTest::addColumn<bool>("even");
        QTest::addColumn<int>("prgShown");
        QTest::addColumn<int>("chrShown");
        // 16384 bytes go twice into 32768, so the PRG is shown twice; the CHR fills its window
        // once.
        QTest::newRow("NROM-128 on a 32 KiB window")
            << 16384 << 8192 << 32768 << 8192 << true << 32768 << 8192;
        QTest::newRow("fills its window")
            << 32768 << 8192 << 32768 << 8192 << true << 32768 << 8192;
        // Both parts repeat four times: 4 x 131072 = 524288 and 4 x 65536 = 262144.
        QTest::newRow("MMC3 image on 512 + 256 KiB chips")
            << 131072 << 65536 << 524288 << 262144 << true << 524288 << 262144;
        // A window of 0 falls back to the image's own size, so the image is shown once.
        QTest::newRow("a board that states no window")
            << 65536 << 8192 << 0 << 0 << true << 65536 << 8192;
        // With no CHR in the image the shown CHR is 0, even though the board states 8192; the PRG
        // still doubles to 65536.
        QTest::newRow("CHR RAM: no CHR window")
            << 32768 << 0 << 65536 << 8192 << true << 65536 << 0;
        // 32768 is one and a third times 24576, so even is false. The windows are still reported
        // in full, and the CHR fitting exactly does not make up for the PRG.
        QTest::newRow("does not repeat evenly")
            << 24576 << 8192 << 32768 << 8192 << false << 32768 << 8192;
    }
    void flashImageRepeatsAcrossTheWindow() {
        QFETCH(int, prg);
        QFETCH(int, chr);
        QFETCH(int, prgWindow);
        QFETCH(int, chrWindow);
        QFETCH(bool, even);
        QFETCH(int, prgShown);
        QFETCH(int, chrShown);
        const FlashSpread spread = flashSpread(prg, chr, prgWindow, chrWindow);
        QCOMPARE(spread.even, even);
        QCOMPARE(spread.prgWindow, prgShown);
        QCOMPARE(spread.chrWindow, chrShown);
        // An uneven spread has no whole number of copies to compare, so these rows check the sizes
        // only.
        if (!even) return;
        std::vector<uint8_t> image(size_t(kInesHeaderSize + prg + chr));
        // i * 7 alone repeats every 256 bytes, which would make all banks alike. The i / 251 term
        // breaks that: byte 0 is 0 but byte 256 is 1. A copy taken from the wrong bank therefore
        // shows up. The header bytes get the same pattern, so the sizes can only come from the
        // arguments.
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = uint8_t(i * 7 + i / 251);
        // The buffer is exactly as long as the spread, and its 0xA5 fill makes a gap that
        // spreadImage left unwritten differ from the pattern.
        std::vector<uint8_t> out(size_t(kInesHeaderSize + prgShown + chrShown), 0xA5);
        spreadImage(image.data(), prg, chr, spread, out.data());
        // The header is copied once and unchanged; only the data after it repeats.
        QVERIFY(std::equal(image.begin(), image.begin() + kInesHeaderSize, out.begin()));
        // Every copy holds the image's bytes, the last one its last banks.
        for (int at = 0; at < prgShown; ++at)
            QCOMPARE(out[size_t(kInesHeaderSize + at)], image[size_t(kInesHeaderSize + at % prg)]);
        // The CHR copies start behind the whole PRG window, not behind the image's PRG: in the
        // MMC3 row at 16 + 524288 in the output, against 16 + 131072 in the image. With no CHR,
        // chrShown is 0 and the loop never reaches the division by chr.
        for (int at = 0; at < chrShown; ++at)
            QCOMPARE(out[size_t(kInesHeaderSize + prgShown + at)],
                     image[size_t(kInesHeaderSize + prg + at % chr)]);
    }

    // The sizes are given in bytes, while the header counts PRG in units of 16384 (byte 4) and CHR
    // in units of 8192 (byte 5).
    void header_data() {
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("mirroring");
        QTest::addColumn<int>("prg");
        QTest::addColumn<int>("chr");
        QTest::addColumn<int>("ram");
        QTest::addColumn<QByteArray>("expected");
        // Nine zeros fill up a row that spells out seven bytes; rows that also spell out byte 7
        // append eight.
        const QByteArray tail(9, '\0');
        // 131072 / 16384 = 8 and 131072 / 8192 = 0x10. Byte 6 is 0x43: mapper 4 in the high
        // nibble, bit 1 because there is save RAM, bit 0 for mirroring 0.
        QTest::newRow("mmc3 vertical battery")
            << 4 << 0 << 131072 << 131072 << 8192
            << bytes({0x4E, 0x45, 0x53, 0x1A, 0x08, 0x10, 0x43}) + tail;
        // Mapper 66 is 0x42, split over two bytes: the low nibble gives 0x20 in byte 6, the high
        // nibble 0x40 in byte 7. Mirroring 1 leaves bit 0 clear.
        QTest::newRow("gxrom horizontal")
            << 66 << 1 << 32768 << 8192 << 0
            << bytes({0x4E, 0x45, 0x53, 0x1A, 0x02, 0x01, 0x20, 0x40}) + QByteArray(8, '\0');
        // Byte 6 is 0x10, the mapper nibble alone, so in the header mirroring 3 looks the same as
        // mirroring 1. A CHR size of 0 gives a zero in byte 5.
        QTest::newRow("auto mirroring writes no bit")
            << 1 << 3 << 262144 << 0 << 0
            << bytes({0x4E, 0x45, 0x53, 0x1A, 0x10, 0x00, 0x10}) + tail;
        // 0x48 is mapper 4 in the high nibble plus 0x08; bit 0 stays clear.
        QTest::newRow("four-screen sets bit 3 only")
            << 4 << 4 << 65536 << 65536 << 0
            << bytes({0x4E, 0x45, 0x53, 0x1A, 0x04, 0x08, 0x48}) + tail;
        // 0xF5 splits into 0x50 for byte 6 and 0xF0 for byte 7. Mirroring 2 sets no bit either.
        QTest::newRow("high mapper bits in byte 7")
            << 0xF5 << 2 << 16384 << 8192 << 0
            << bytes({0x4E, 0x45, 0x53, 0x1A, 0x01, 0x01, 0x50, 0xF0}) + QByteArray(8, '\0');
    }
    void header() {
        QFETCH(int, mapper);
        QFETCH(int, mirroring);
        QFETCH(int, prg);
        QFETCH(int, chr);
        QFETCH(int, ram);
        QFETCH(QByteArray, expected);
        FamicomThread job;
        job.settings.mmcType = mapper;
        job.settings.mirType = mirroring;
        job.settings.prgSize = prg;
        job.settings.chrSize = chr;
        job.settings.ramSize = ram;
        uint8_t header[16];
        // A header byte that writeInesHeader skips would keep 0xAA and fail the comparison, so the
        // zeros up to byte 15 must really be written.
        std::memset(header, 0xAA, sizeof header);
        writeInesHeader(job, header);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(header), 16).toHex(' '), expected.toHex(' '));
    }

    // The line column holds the exact text logged on a refusal; an empty one means the image is
    // accepted. The mapper is compared only for accepted images, so the -1 of the refused rows is
    // never looked at.
    void imageCheck_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("mapper");
        const QByteArray sig = bytes({0x4E, 0x45, 0x53, 0x1A});
        // An empty file has no signature either, yet the length is what gets reported: that check
        // comes first.
        QTest::newRow("empty") << QByteArray()
                               << "ROM file length error.\nThe file is shorter than an iNES header "
                                  "(16 bytes): choose a .nes image."
                               << -1;
        QTest::newRow("10 bytes with signature")
            << sig + QByteArray(6, '\0')
            << "ROM file length error.\nThe file is shorter than an iNES header (16 bytes): choose "
               "a .nes image."
            << -1;
        // Exactly 16 bytes, enough to pass the length check and reach the signature check.
        QTest::newRow("16 bytes without signature")
            << QByteArray(16, 'x')
            << "ROM File format not suppor.\nThe file is not an iNES image (it does not begin with "
               "\"NES\" and 1A): choose a .nes image."
            << -1;
        // A header of no PRG would have the flash erase the cartridge and write nothing.
        QTest::newRow("header only, no PRG") << sig + QByteArray(12, '\0')
                                             << "ROM File format not suppor.\nThe image's header "
                                                "gives no PRG: there is nothing to flash."
                                             << -1;
        // Byte 6 = 0x41, byte 7 = 0x0F: the low bits of byte 7 are not mapper bits.
        QTest::newRow("mapper from the high nibbles")
            << sig + bytes({0x01, 0x00, 0x41, 0x0F}) + QByteArray(8, '\0') + QByteArray(16384, '\1')
            << "" << 4;
        // The header names two PRG banks and one CHR bank: 16 + 2 x 16384 + 8192 = 40976. The file
        // stops after the PRG, at 16 + 32768 = 32784.
        QTest::newRow("image shorter than its header says")
            << sig + bytes({0x02, 0x01, 0x00, 0x00}) + QByteArray(8, '\0') + QByteArray(32768, '\1')
            << "ROM file length error.\nThe file holds 32784 bytes, its header announces 40976: "
               "the image is cut short."
            << -1;
        // One full bank, matching the count of 1 in byte 4 of the rows below, so that a short file
        // is not what decides them.
        const QByteArray prg(16384, '\1');
        // A flash would write the 512 trainer bytes as the start of the PRG.
        QTest::newRow("trainer")
            << sig + bytes({0x01, 0x00, 0x04, 0x00}) + QByteArray(8, '\0') + QByteArray(512, '\2') +
                   prg
            << "The image has a 512-byte trainer, which no cartridge holds: remove it (the 512 "
               "bytes after the header, and bit 2 of byte 6) and flash again."
            << -1;
        // NES 2.0 (byte 7 bits 2-3 = 10): byte 8's low nibble holds mapper bits 8-11.
        QTest::newRow("NES 2.0 mapper 256")
            << sig + bytes({0x01, 0x00, 0x00, 0x08, 0x01}) + QByteArray(7, '\0') + prg
            << "The image names mapper 256 (NES 2.0): only mappers 0 to 255 can be flashed." << -1;
        // Byte 8 is 0x10: its low nibble adds nothing to the mapper, which stays 4, and a
        // submapper in the high nibble is no reason to refuse.
        QTest::newRow("NES 2.0 mapper 4, submapper set")
            << sig + bytes({0x01, 0x00, 0x40, 0x08, 0x10}) + QByteArray(7, '\0') + prg << "" << 4;
        // Byte 9 puts a 1 above byte 4's count, making 0x101 = 257 banks. The file holds only one
        // bank, so the refusal must come before the length is compared with the header, or the
        // line would say the image is cut short.
        QTest::newRow("NES 2.0 PRG above 255 banks")
            << sig + bytes({0x01, 0x00, 0x00, 0x08, 0x00, 0x01}) + QByteArray(6, '\0') + prg
            << "The image's PRG or CHR is larger than 255 banks (NES 2.0 byte 9): no board here "
               "holds it."
            << -1;
        // Old tools wrote their name into bytes 7-15: byte 7 is then no mapper nibble.
        QTest::newRow("DiskDude! in bytes 7-15")
            << sig + bytes({0x01, 0x00, 0x10}) + QByteArray("DiskDude!") + prg << "" << 1;
        // The counterpart of the row above: with zeros at the end of the header, byte 7 supplies
        // the high nibble, so 0x10 and 0x40 give mapper 0x41.
        QTest::newRow("byte 7 counts while bytes 12-15 are zero")
            << sig + bytes({0x01, 0x00, 0x10, 0x40}) + QByteArray(8, '\0') + prg << "" << 0x41;
    }
    void imageCheck() {
        QFETCH(QByteArray, file);
        QFETCH(QString, line);
        QFETCH(int, mapper);
        const QString path = QString::fromStdString(SimMount::scratchDir()) + "/image.nes";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        // QFile buffers its writes; closing it puts the bytes on disk before checkImageHeader
        // opens the same path.
        f.close();
        CollectingLog log;
        int found = -1;
        const bool ok = checkImageHeader(path, &found, log);
        QCOMPARE(ok, line.isEmpty());
        // A refusal logs exactly one line and an accepted image logs none, so the caller need not
        // add or filter anything.
        QCOMPARE(log.lines, line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(log.separators, 0);
        if (ok) QCOMPARE(found, mapper);
    }

    // The old text first, then what to do.
    void missingImageIsALengthErrorThatNamesTheFile() {
        CollectingLog log;
        int mapper = -1;
        QVERIFY(!checkImageHeader("/nonexistent/x.nes", &mapper, log));
        QCOMPARE(log.lines,
                 QStringList{"ROM file length error.\n/nonexistent/x.nes cannot be read: it does "
                             "not exist, or is no file you may read. Choose the .nes image to "
                             "flash."});
    }

    void readLocalFileAtOffset() {
        const QString path = QString::fromStdString(SimMount::scratchDir()) + "/data.bin";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
        f.close();
        uint8_t buffer[8] = {};
        // The arguments after the buffer are the count and then the offset: four bytes from offset
        // 3 are "3456".
        QCOMPARE(readLocalFile(path, buffer, 4, 3), 4u);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 4), QByteArray("3456"));
        QCOMPARE(readLocalFile(path, buffer, 8, 7), 3u); // short file: what is there
        // A null buffer gives 0, the same result as a missing file, so the return value alone does
        // not tell the causes apart.
        QCOMPARE(readLocalFile(path, nullptr, 4, 0), 0u);
        QCOMPARE(readLocalFile(path + ".missing", buffer, 4, 0), 0u);
    }

    void writeLocalFileReplacesWholeFile() {
        const QString dir = QString::fromStdString(SimMount::scratchDir());
        const QString path = dir + "/out.sav";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Longer than the new content on purpose: a write over the old bytes without cutting the
        // file would leave 96 of them behind.
        f.write(QByteArray(100, 'o'));
        f.close();
        const uint8_t data[4] = {1, 2, 3, 4};
        QCOMPARE(writeLocalFile(path, data, 4), 4u);
        QFile back(path);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), bytes({1, 2, 3, 4}));
        // The finished file is the only one listed: the temporary file has taken its name and not
        // stayed beside it.
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"out.sav"});
    }

    void failedSaveKeepsThePreviousFile() {
        const QString dir = QString::fromStdString(SimMount::scratchDir());
        const QString path = dir + "/keep.nes";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous");
        f.close();
        // A file size limit makes the write fail part way, as a full disk does
        // (and it binds root too, unlike folder permissions).
        struct rlimit saved;
        ::getrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, so the process may raise it again afterwards. With
        // SIGXFSZ ignored, a write past the limit returns an error instead of ending the test
        // program.
        struct rlimit small = saved;
        small.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::vector<uint8_t> data(4096, 9);
        const uint32_t written = writeLocalFile(path, data.data(), data.size());
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // The limit is restored before this check because a failing QCOMPARE returns from the
        // function at once, which would leave later tests with a 1024-byte limit.
        QCOMPARE(written, 0u);
        QFile back(path);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("previous"));
        // The unfinished temporary file must be removed on failure too.
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"keep.nes"});
    }

    // Targets that the rename of a finished temporary file would destroy or
    // could not reach, refused by name before any device work.
    void outputTargets_data() {
        // The kind tells outputTargets what to set up at the path. An empty line means that the
        // target is accepted and the write must succeed.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line"); // %1: the chosen path, %2: its folder
        QTest::newRow("FIFO") << "fifo"
                              << "%1 is not a regular file (a folder, a device or a FIFO): choose "
                                 "another file.";
        QTest::newRow("folder") << "folder"
                                << "%1 is not a regular file (a folder, a device or a FIFO): "
                                   "choose another file.";
        // A link is judged by what it points at, so it gets the FIFO's refusal under the link's
        // own name.
        QTest::newRow("link to a FIFO") << "link to fifo"
                                        << "%1 is not a regular file (a folder, a device or a "
                                           "FIFO): choose another file.";
        QTest::newRow("read-only file")
            << "read-only"
            << "%1 may not be written by this user: choose another file, or allow "
               "writing it.";
        QTest::newRow("missing folder")
            << "missing folder"
            << "The folder %2 does not exist: create it, or choose another "
               "folder.";
        QTest::newRow("new file") << "new"
                                  << "";
        // The link's target does not exist yet but its folder does, so writing through the link
        // can create it.
        QTest::newRow("dangling link") << "dangling link"
                                       << "";
    }
    void outputTargets() {
        QFETCH(QString, kind);
        QFETCH(QString, line);
        const QString dir = QString::fromStdString(SimMount::scratchDir());
        QString path = dir + "/out.nes";
        // Encoded before the path may change below; the kinds that use it all keep out.nes as
        // their path.
        const QByteArray native = QFile::encodeName(path);
        if (kind == "fifo") QCOMPARE(::mkfifo(native.constData(), 0644), 0);
        if (kind == "folder") QVERIFY(QDir(dir).mkdir("out.nes"));
        if (kind == "link to fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(dir + "/fifo").constData(), 0644), 0);
            QVERIFY(QFile::link(dir + "/fifo", path));
        }
        if (kind == "read-only") {
            QVERIFY(writeBinaryFile(path.toStdString(), {1}));
            QCOMPARE(::chmod(native.constData(), 0444), 0);
        }
        if (kind == "missing folder") path = dir + "/absent/out.nes";
        if (kind == "dangling link") QVERIFY(QFile::link(dir + "/later.nes", path));
        // A line without a marker passes through unchanged, so the empty line of an accepted
        // target stays empty, which is also what outputFileFailure returns for it.
        const QString expected =
            QString(line).replace("%1", path).replace("%2", QFileInfo(path).absolutePath());
        QCOMPARE(outputFileFailure(path), expected);

        // The writer refuses the same targets on its own, and leaves them.
        const uint8_t data[2] = {7, 8};
        // Opening a FIFO for writing normally blocks until a reader comes, and there is none here:
        // the writer has to refuse it before such an open, or the test would hang.
        QCOMPARE(writeLocalFile(path, data, 2), line.isEmpty() ? 2u : 0u);
        // stat follows links, so both kinds look at the FIFO itself; a regular file renamed over
        // the path would fail S_ISFIFO.
        if (kind == "fifo" || kind == "link to fifo") {
            struct stat info;
            QCOMPARE(::stat(native.constData(), &info), 0);
            QVERIFY(S_ISFIFO(info.st_mode));
        }
        // The two bytes must land in later.nes, the name the link points at, with the link still
        // in place.
        if (kind == "dangling link") {
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(readBinaryFile((dir + "/later.nes").toStdString()),
                     (std::vector<uint8_t>{7, 8}));
        }
    }

    // A dump onto a link writes the file it points at and keeps the link; a
    // replaced file keeps its permission bits; a name near the 255-byte limit
    // still has room for the temporary file.
    void replacedFileKeepsLinkModeAndName() {
        const QString dir = QString::fromStdString(SimMount::scratchDir());
        const QString real = dir + "/real.sav";
        QVERIFY(writeBinaryFile(real.toStdString(), {1, 1, 1}));
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0600), 0);
        const QString link = dir + "/link.sav";
        QVERIFY(QFile::link(real, link));
        const uint8_t data[2] = {5, 6};
        QCOMPARE(writeLocalFile(link, data, 2), 2u);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readBinaryFile(real.toStdString()), (std::vector<uint8_t>{5, 6}));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(real).constData(), &info), 0);
        // The mask drops the file type bits and keeps the permission, set-ID and sticky bits.
        QCOMPARE(int(info.st_mode & 07777), 0600);

        // 251 letters and ".nes" make exactly 255 bytes. A temporary name built by adding a suffix
        // to this one would be too long to create.
        const QString longName = dir + "/" + QString(251, 'n') + ".nes";
        QCOMPARE(writeLocalFile(longName, data, 2), 2u);
        QCOMPARE(readBinaryFile(longName.toStdString()), (std::vector<uint8_t>{5, 6}));
        // The real file, the link and the long name: no temporary file left.
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
    }

    // The refusal comes before the device is looked for: no device is present,
    // and the line is the target's, not "Can not open DE Zuvuzu.".
    void unwritableDumpIsRefusedBeforeTheDevice() {
        const QString dir = QString::fromStdString(SimMount::scratchDir());
        // The folder is never created, so a search for a device there finds nothing.
        qputenv("ZUVUZU_ROOTS", QFile::encodeName(dir + "/no-device"));
        const QString path = dir + "/fifo.nes";
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        FamicomThread job;
        SettingsRecord settings;
        CollectingLog log;
        NullSelector select;
        QVERIFY(!prepareOperation(jobKindRow(kJobDump), job, settings, select, path,
                                  QCoreApplication::applicationDirPath(), log));
        // One line means that preparation stopped at the target; going on to the device would have
        // added or substituted another message.
        QCOMPARE(log.lines.size(), 1);
        QVERIFY2(log.lines[0].contains("is not a regular file"), qPrintable(log.lines[0]));
    }

    // A flash image is loaded as far as its header's sizes, never whole: a
    // 2 GiB sparse file whose header names 32 KiB of PRG.
    void hugeImageIsNotLoadedWhole() {
        const std::string dir = SimMount::scratchDir();
        const std::string path = dir + "/huge.nes";
        // Byte 4 names two PRG banks, 2 x 16384 = 32768 bytes, and byte 5 no CHR.
        std::vector<uint8_t> header = {0x4E, 0x45, 0x53, 0x1A, 2, 0, 0, 0};
        // Only eight header bytes are given above, so the 0xEA fill covers header bytes 8 to 15 as
        // well as the PRG.
        header.resize(16 + 32768, 0xEA);
        QVERIFY(writeBinaryFile(path, header));
        // Growing a file with truncate adds a hole that takes no disk space. At 2047 MiB the size
        // still fits in a signed 32-bit integer.
        QCOMPARE(::truncate(path.c_str(), off_t{2047} * 1024 * 1024), 0);
        StaticDevice device;
        FamicomThread job;
        job.settings.kind = kJobFlash;
        // The script is empty and defines no functions, so the test asks only that the job ends,
        // not that the flash succeeds.
        job.settings.scriptFile = QString::fromStdString(writeTextFile(dir, "f.nut", ""));
        job.settings.fileName = QString::fromStdString(path);
        const JobReport report = findDeviceAndRunJob(job);
        QVERIFY(report.finished);
        // The value read from it is the peak of the whole process and never falls, so a load that
        // was freed again before this point still counts. The bound of 512 * 1024 KiB is 512 MiB,
        // a quarter of the file.
        struct rusage usage;
        QCOMPARE(::getrusage(RUSAGE_SELF, &usage), 0);
        // ru_maxrss is in KiB: the whole file would be 2 GiB.
        QVERIFY2(usage.ru_maxrss < 512 * 1024, qPrintable(QString::number(usage.ru_maxrss)));
    }

    void saveIntoMissingFolderFails() {
        const uint8_t data[1] = {0};
        // Called directly, without outputFileFailure first: the writer itself reports the missing
        // folder by returning 0.
        QCOMPARE(writeLocalFile("/nonexistent-folder/x.nes", data, 1), 0u);
    }
};

// Creates a QCoreApplication and needs no display; applicationDirPath in the tests above relies on
// that object.
QTEST_GUILESS_MAIN(ImagesTest)
#include "images_test.moc"
