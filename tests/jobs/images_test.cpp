// iNES header writing, the image header check before a flash, and the local
// file helpers that must never destroy a previous file.
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "jobs/images.h"
#include "jobs/prepare.h"
#include "records/joblog.h"
#include "simmount.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstring>

#include <csignal>
#include <sys/resource.h>
#include <vector>

namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

} // namespace

class ImagesTest : public QObject {
    Q_OBJECT
  private slots:
    void header_data() {
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("mirroring");
        QTest::addColumn<int>("prg");
        QTest::addColumn<int>("chr");
        QTest::addColumn<int>("ram");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray tail(9, '\0');
        QTest::newRow("mmc3 vertical battery")
            << 4 << 0 << 131072 << 131072 << 8192
            << bytes({0x4E, 0x45, 0x53, 0x1A, 0x08, 0x10, 0x43}) + tail;
        QTest::newRow("gxrom horizontal")
            << 66 << 1 << 32768 << 8192 << 0
            << bytes({0x4E, 0x45, 0x53, 0x1A, 0x02, 0x01, 0x20, 0x40}) + QByteArray(8, '\0');
        QTest::newRow("auto mirroring writes no bit")
            << 1 << 3 << 262144 << 0 << 0
            << bytes({0x4E, 0x45, 0x53, 0x1A, 0x10, 0x00, 0x10}) + tail;
        QTest::newRow("four-screen sets bit 3 only")
            << 4 << 4 << 65536 << 65536 << 0
            << bytes({0x4E, 0x45, 0x53, 0x1A, 0x04, 0x08, 0x48}) + tail;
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
        job.mmcType = mapper;
        job.mirType = mirroring;
        job.prgSize = prg;
        job.chrSize = chr;
        job.ramSize = ram;
        uint8_t header[16];
        std::memset(header, 0xAA, sizeof header);
        writeInesHeader(job, header);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(header), 16).toHex(' '), expected.toHex(' '));
    }

    void imageCheck_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("mapper");
        const QByteArray sig = bytes({0x4E, 0x45, 0x53, 0x1A});
        QTest::newRow("empty") << QByteArray() << "ROM file length error." << -1;
        QTest::newRow("10 bytes with signature")
            << sig + QByteArray(6, '\0') << "ROM file length error." << -1;
        QTest::newRow("16 bytes without signature")
            << QByteArray(16, 'x') << "ROM File format not suppor." << -1;
        // A header of no PRG would have the flash erase the cartridge and write nothing.
        QTest::newRow("header only, no PRG")
            << sig + QByteArray(12, '\0') << "ROM File format not suppor." << -1;
        // Byte 6 = 0x41, byte 7 = 0x0F: the low bits of byte 7 are not mapper bits.
        QTest::newRow("mapper from the high nibbles")
            << sig + bytes({0x01, 0x00, 0x41, 0x0F}) + QByteArray(8, '\0') + QByteArray(16384, '\1')
            << "" << 4;
        QTest::newRow("image shorter than its header says")
            << sig + bytes({0x02, 0x01, 0x00, 0x00}) + QByteArray(8, '\0') + QByteArray(32768, '\1')
            << "ROM file length error." << -1;
    }
    void imageCheck() {
        QFETCH(QByteArray, file);
        QFETCH(QString, line);
        QFETCH(int, mapper);
        const QString path = QString::fromStdString(SimMount::scratchDir()) + "/image.nes";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        CollectingLog log;
        int found = -1;
        const bool ok = checkImageHeader(path, &found, log);
        QCOMPARE(ok, line.isEmpty());
        QCOMPARE(log.lines, line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(log.separators, 0);
        if (ok) QCOMPARE(found, mapper);
    }

    void missingImageIsALengthError() {
        CollectingLog log;
        int mapper = -1;
        QVERIFY(!checkImageHeader("/nonexistent/x.nes", &mapper, log));
        QCOMPARE(log.lines, QStringList{"ROM file length error."});
    }

    void readLocalFileAtOffset() {
        const QString path = QString::fromStdString(SimMount::scratchDir()) + "/data.bin";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
        f.close();
        uint8_t buffer[8] = {};
        QCOMPARE(readLocalFile(path, buffer, 4, 3), 4u);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 4), QByteArray("3456"));
        QCOMPARE(readLocalFile(path, buffer, 8, 7), 3u); // short file: what is there
        QCOMPARE(readLocalFile(path, nullptr, 4, 0), 0u);
        QCOMPARE(readLocalFile(path + ".missing", buffer, 4, 0), 0u);
    }

    void writeLocalFileReplacesWholeFile() {
        const QString dir = QString::fromStdString(SimMount::scratchDir());
        const QString path = dir + "/out.sav";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100, 'o'));
        f.close();
        const uint8_t data[4] = {1, 2, 3, 4};
        QCOMPARE(writeLocalFile(path, data, 4), 4u);
        QFile back(path);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), bytes({1, 2, 3, 4}));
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
        struct rlimit small = saved;
        small.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::vector<uint8_t> data(4096, 9);
        const uint32_t written = writeLocalFile(path, data.data(), data.size());
        ::setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(written, 0u);
        QFile back(path);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("previous"));
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"keep.nes"});
    }

    void saveIntoMissingFolderFails() {
        const uint8_t data[1] = {0};
        QCOMPARE(writeLocalFile("/nonexistent-folder/x.nes", data, 1), 0u);
    }
};

QTEST_GUILESS_MAIN(ImagesTest)
#include "images_test.moc"
