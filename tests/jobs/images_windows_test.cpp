// SPDX-License-Identifier: GPL-3.0-or-later
// The save writer on Windows: bytes as they are, an existing file replaced in
// one step with its attributes kept, and a failed save that leaves the old
// file and no temporary one.
#include "jobs/images.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>
#include <windows.h>

namespace {

// Every byte value, twice: 0x0A must not become 0D 0A, nor 0x1A end the file.
std::vector<uint8_t> everyByte() {
    std::vector<uint8_t> data(512);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i);
    return data;
}

// An unreadable file comes back as "(missing)" and not as empty bytes, so a lost file cannot pass
// for an empty one. Without QIODevice::Text the bytes arrive untranslated, CR and LF included.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(missing)";
    return file.readAll();
}

// QVERIFY and QCOMPARE return from the enclosing function when they fail, so this helper has to
// stay void, and a failure here ends the helper but not the test that called it.
void createFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

std::wstring native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

// Each test has a temporary folder of its own, so a listing of that folder at the end shows
// whatever the writer left beside the expected file.
class ImagesWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void writesBytesExactly_data() {
        QTest::addColumn<QByteArray>("previous");
        QTest::newRow("new file") << QByteArray();
        // 4096 old bytes against 512 new ones: a writer that did not cut the file would leave 3584
        // bytes of 'o' at the end.
        QTest::newRow("longer file replaced") << QByteArray(4096, 'o');
        QTest::newRow("shorter file replaced") << QByteArray("\r\n");
    }

    void writesBytesExactly() {
        QFETCH(QByteArray, previous);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("game.sav");
        // An empty previous content stands for no file at all.
        if (!previous.isEmpty()) createFile(path, previous);
        const std::vector<uint8_t> data = everyByte();
        QCOMPARE(writeLocalFile(path, data.data(), uint32_t(data.size())), uint32_t(data.size()));
        // The length is passed explicitly because the data starts with a zero byte, where a C
        // string would end at once.
        QCOMPARE(contentOf(path),
                 QByteArray(reinterpret_cast<const char*>(data.data()), int(data.size())));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"game.sav"});
    }

    void replacedFileKeepsItsAttributesAndCreationTime() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("kept.sav");
        createFile(path, "old");
        // 2001-01-01, long before this run.
        const FILETIME created{0x2B3C8000, 0x01C07385};
        // SetFileTime needs a handle with FILE_WRITE_ATTRIBUTES access.
        const HANDLE file = CreateFileW(native(path).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(file != INVALID_HANDLE_VALUE);
        QVERIFY(SetFileTime(file, &created, nullptr, nullptr));
        CloseHandle(file);
        // wine on a Linux file system keeps no creation time of its own.
        WIN32_FILE_ATTRIBUTE_DATA before{};
        QVERIFY(GetFileAttributesExW(native(path).c_str(), GetFileExInfoStandard, &before));
        // The time is read back before the save, and the later comparison runs only if the file
        // system really stored it.
        const bool keepsCreationTime = CompareFileTime(&before.ftCreationTime, &created) == 0;
        QVERIFY(SetFileAttributesW(native(path).c_str(), FILE_ATTRIBUTE_HIDDEN));

        const uint8_t data[3] = {0x0A, 0x1A, 0x0D};
        QCOMPARE(writeLocalFile(path, data, 3), 3u);
        QCOMPARE(contentOf(path), QByteArray("\x0A\x1A\x0D"));
        WIN32_FILE_ATTRIBUTE_DATA after{};
        QVERIFY(GetFileAttributesExW(native(path).c_str(), GetFileExInfoStandard, &after));
        QVERIFY(after.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN);
        if (keepsCreationTime) QCOMPARE(CompareFileTime(&after.ftCreationTime, &created), 0);
        // The file is hidden by now, so without QDir::Hidden the listing would not show it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.sav"});
    }

    void symbolicLinkKeepsPointingAtTheSave() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString real = dir.filePath("real.sav");
        const QString link = dir.filePath("link.sav");
        createFile(real, "old");
        // Creating a link can need a privilege. Reading through it also catches a link that was
        // made but does not resolve, where contentOf gives "(missing)".
        if (!CreateSymbolicLinkW(native(link).c_str(), native(real).c_str(), 0) ||
            contentOf(link) != "old")
            QSKIP("no working symbolic links here");
        const uint8_t data[2] = {7, 8};
        QCOMPARE(writeLocalFile(link, data, 2), 2u);
        QCOMPARE(contentOf(real), QByteArray("\x07\x08"));
        // GetFileAttributesW describes the link itself, not its target, so a plain file put in the
        // link's place would lack this flag.
        QVERIFY(GetFileAttributesW(native(link).c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    }

    void failedReplaceKeepsThePreviousFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("busy.nes");
        createFile(path, "previous");
        // Held open without delete sharing, as another program may hold it:
        // the file cannot be replaced.
        const HANDLE holder = CreateFileW(native(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(holder != INVALID_HANDLE_VALUE);
        const std::vector<uint8_t> data(4096, 9);
        const uint32_t written = writeLocalFile(path, data.data(), uint32_t(data.size()));
        // Closed before the checks: a failing QCOMPARE returns at once and would leave the handle
        // open, which keeps the folder from being removed.
        CloseHandle(holder);
        QCOMPARE(written, 0u);
        QCOMPARE(contentOf(path), QByteArray("previous"));
        // QDir::Hidden makes a hidden temporary file count as a leftover too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"busy.nes"});
    }

    void saveIntoMissingFolderFails() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const uint8_t data[1] = {0};
        QCOMPARE(writeLocalFile(dir.filePath("missing/x.nes"), data, 1), 0u);
        // The folder exists this time, so the 0 comes from the null data with a size of 1.
        QCOMPARE(writeLocalFile(dir.filePath("x.nes"), nullptr, 1), 0u);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(ImagesWindowsTest)
#include "images_windows_test.moc"
