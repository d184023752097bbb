// SPDX-License-Identifier: GPL-3.0-or-later
// Files another program holds locked while the tool waits for them, and a
// stop that arrives meanwhile: the wait says what it waits for, ends at once
// on the signal with the stop's exit status, and leaves the file as it was.
#include "catalogued.h"
#include "clirun.h"
#include "jobrunner.h"
#include "jobs/keystore.h"
#include "jobs/naming.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "requiresim.h"

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another process holding an exclusive lock on a file until it is let go or
// ends; flock is what the tool takes, so this is what a second tool would hold.
class LockHolder {
  public:
    explicit LockHolder(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        int ready[2];
        if (::pipe(ready) != 0) return;
        child = ::fork();
        if (child == 0) {
            // Only calls that are safe after a fork.
            const int fd = ::open(name.constData(), O_RDWR | O_CREAT, 0644);
            const char byte = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'L' : 'F';
            [[maybe_unused]] const ssize_t put = ::write(ready[1], &byte, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        locked = child > 0 && ::read(ready[0], &byte, 1) == 1 && byte == 'L';
        ::close(ready[0]);
    }
    ~LockHolder() { release(); }
    void release() {
        if (child <= 0) return;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        child = -1;
    }
    bool locked = false;

  private:
    pid_t child = -1;
};

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class RobustTest : public QObject {
    Q_OBJECT
  private slots:
    // The manifest after a dump, and the key file of `keys forget`; a holder
    // that ends lets the wait finish, a signal ends it.
    void locksHeldWhileAStopArrives_data() {
        QTest::addColumn<bool>("manifest");
        QTest::addColumn<int>("signalNumber"); // 0: the holder ends instead
        QTest::addColumn<int>("exitCode");
        for (bool manifest : {true, false}) {
            const char* what = manifest ? "manifest" : "key file";
            QTest::addRow("%s, SIGINT", what) << manifest << int(SIGINT) << 130;
            QTest::addRow("%s, SIGTERM", what) << manifest << int(SIGTERM) << 143;
            QTest::addRow("%s, SIGHUP", what) << manifest << int(SIGHUP) << 129;
            QTest::addRow("%s, holder ends", what) << manifest << 0 << 0;
        }
    }
    void locksHeldWhileAStopArrives() {
        QFETCH(bool, manifest);
        QFETCH(int, signalNumber);
        QFETCH(int, exitCode);
        const QTemporaryDir data;
        QProcessEnvironment environment = cliEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        const QString keyFile = data.path() + "/norvo/lastbank-keys.txt";
        QVERIFY(QDir().mkpath(data.path() + "/norvo"));
        const std::string scratch = SimMount::scratchDir();
        const QString manifestPath = q(scratch) + "/locked.csv";
        const QByteArray before = "date,kept\n";
        {
            QFile file(manifest ? manifestPath : keyFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(manifest ? before : QByteArray("# mine\n12345678 1 32768 2 8192\n"));
        }
        const QByteArray keysBefore = contentOf(keyFile);
        LockHolder holder(manifest ? manifestPath : keyFile + ".lock");
        QVERIFY(holder.locked);

        std::unique_ptr<SimMount> sim;
        QStringList args = {"keys", "forget", "--all"};
        if (manifest) {
            const CataloguedCart cart = makeCataloguedNrom();
            QVERIFY(cart.found);
            const std::string image = scratch + "/locked.nes";
            QVERIFY(writeBinaryFile(image, cart.image));
            sim = std::make_unique<SimMount>(std::vector<std::string>{"--cart", image});
            REQUIRE_SIM(*sim);
            QFile::remove(q(scratch) + "/locked-dump.nes");
            args = QStringList{"dump",        q(scratch) + "/locked-dump.nes",
                               "--auto",      "--manifest",
                               manifestPath,  "--device",
                               q(sim->root())};
        }
        CliChild child(args, environment);
        QVERIFY(child.waitForError("Waiting for "));
        if (signalNumber != 0)
            child.signal(signalNumber);
        else
            holder.release();
        const CliResult r = child.finish();
        QVERIFY2(r.exitCode == exitCode, qPrintable(details(r)));
        if (manifest) {
            // The dump is kept either way; its row only when the wait ended well.
            QVERIFY(QFileInfo::exists(q(scratch) + "/locked-dump.nes"));
            const QByteArray after = contentOf(manifestPath);
            QCOMPARE(after == before, signalNumber != 0);
            QVERIFY(after.startsWith(before));
        } else {
            QCOMPARE(contentOf(keyFile) == keysBefore, signalNumber != 0);
            // A comment of the user's survives the rewrite.
            QVERIFY(contentOf(keyFile).contains("# mine\n"));
        }
        if (signalNumber != 0)
            QVERIFY2(r.err.contains("stopped while another program held") ||
                         r.out.contains("Stopped while another program held"),
                     qPrintable(details(r)));
    }

    // A FIFO, a device or a link to one at each path the tool opens by a name
    // it did not make: refused (or passed by) at once, with a line saying
    // what to do, before the device is touched. The hang guard is the only
    // clock.
    void everyPathAtAFifoADeviceOrALink_data() {
        QTest::addColumn<QString>("board"); // the virtual device's cartridge; empty: none
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line");
        const QString unreadableImage = "cannot be read: it does not exist, or is no file you may "
                                        "read. Choose the .nes image to flash.";
        const QString unreadableSave = "cannot be read: it does not exist, or is no regular file "
                                       "you may read. Choose the .sav file to write.";
        const QString flash = "flash-nrom";
        QTest::newRow("flash, FIFO")
            << flash << QStringList{"flash", "@fifo"} << 1 << unreadableImage;
        QTest::newRow("flash, /dev/zero")
            << flash << QStringList{"flash", "/dev/zero"} << 1 << unreadableImage;
        QTest::newRow("flash, link to a FIFO")
            << flash << QStringList{"flash", "@links/fifo.nes"} << 1 << unreadableImage;
        QTest::newRow("write-ram, FIFO")
            << flash << QStringList{"write-ram", "@fifo", "--mapper", "0", "--ram", "8"} << 1
            << unreadableSave;
        QTest::newRow("write-ram, link to /dev/zero")
            << flash << QStringList{"write-ram", "@links/zero.nes", "--mapper", "0", "--ram", "8"}
            << 1 << unreadableSave;
        QTest::newRow("manifest, FIFO")
            << flash << QStringList{"dump", "@out",  "--mapper", "0",          "--prg",
                                    "32",   "--chr", "8",        "--manifest", "@fifo"}
            << 1 << "is not a regular file (a folder, a device or a FIFO): choose another file.";
        const QString skipped = ": not a readable iNES image; skipped.";
        QTest::newRow("keys import, FIFO")
            << "" << QStringList{"keys", "import", "@fifo"} << 1 << skipped;
        QTest::newRow("keys import, /dev/zero")
            << "" << QStringList{"keys", "import", "/dev/zero"} << 1 << skipped;
        QTest::newRow("keys import, links in a folder")
            << "" << QStringList{"keys", "import", "@links"} << 1 << "zero.nes" + skipped;
        QTest::newRow("key file, FIFO") << "" << QStringList{"keys", "forget", "--all"} << 1
                                        << "is not a regular file: move it away, then run the job "
                                           "again.";
        QTest::newRow("check-script, FIFO")
            << "" << QStringList{"check-script", "@fifo"} << 1 << "is not a file.";
        // The check for identical bytes passes the FIFO by: the dump takes the next name.
        QTest::newRow("dump into a folder, FIFO under the catalogue name")
            << "@catalogued" << QStringList{"dump", "@box/", "--auto"} << 0 << " (2).nes";
    }
    void everyPathAtAFifoADeviceOrALink() {
        QFETCH(QString, board);
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        const QTemporaryDir scratch;
        const QString dir = scratch.path();
        const QString fifo = dir + "/a.fifo";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QDir().mkpath(dir + "/links"));
        QVERIFY(QFile::link(fifo, dir + "/links/fifo.nes"));
        QVERIFY(QFile::link("/dev/zero", dir + "/links/zero.nes"));
        QProcessEnvironment environment = cliEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir + "/data");
        QVERIFY(QDir().mkpath(dir + "/data/norvo"));
        if (QTest::currentDataTag() == QLatin1String("key file, FIFO"))
            QCOMPARE(::mkfifo(QFile::encodeName(dir + "/data/norvo/lastbank-keys.txt").constData(),
                              0600),
                     0);

        std::unique_ptr<SimMount> sim;
        if (board == "@catalogued") {
            const CataloguedCart cart = makeCataloguedNrom();
            QVERIFY(cart.found);
            QVERIFY(writeBinaryFile((dir + "/cart.nes").toStdString(), cart.image));
            QVERIFY(QDir().mkpath(dir + "/box"));
            const QString taken = dir + "/box/" + safeFileName(cart.title(), "nes");
            QCOMPARE(::mkfifo(QFile::encodeName(taken).constData(), 0600), 0);
            sim = std::make_unique<SimMount>(
                std::vector<std::string>{"--cart", (dir + "/cart.nes").toStdString()});
        } else if (!board.isEmpty()) {
            sim = std::make_unique<SimMount>(
                std::vector<std::string>{"--board", board.toStdString()});
        }
        if (sim) {
            REQUIRE_SIM(*sim);
            args << "--device" << q(sim->root());
        }
        for (QString& arg : args)
            arg.replace("@fifo", fifo)
                .replace("@links", dir + "/links")
                .replace("@out", dir + "/out.nes")
                .replace("@box", dir + "/box");
        const CliResult r = runCli(args, environment);
        QVERIFY2(r.exitCode == exitCode, qPrintable(details(r)));
        QVERIFY2(r.out.contains(line) || r.err.contains(line), qPrintable(details(r)));
        // A refusal before the job: nothing was sent that started one.
        if (exitCode != 0) QVERIFY2(!r.out.contains(">Operation failure."), qPrintable(details(r)));
    }

    // A holder that never lets go and never changes the file ends the wait
    // with Stalled (the bound is a second here, a minute in the programs);
    // the stop flag ends it at the next try, whatever holds the lock.
    void aStalledHolderOrAStopEndsTheWait() {
        const QTemporaryDir scratch;
        const QString path = scratch.path() + "/held";
        LockHolder holder(path);
        QVERIFY(holder.locked);
        const std::string name = QFile::encodeName(path).toStdString();
        platform::FileHandle file = platform::kNoFile;
        bool created = false;
        QCOMPARE(int(platform::openRegularForAppend(name, file, created)),
                 int(platform::OpenResult::Opened));
        int told = 0;
        const platform::LockWatch watch{[](void* count) { ++*static_cast<int*>(count); }, &told};
        int error = 0;
        QCOMPARE(int(platform::lockExclusively(file, name, 1, watch, error)),
                 int(platform::LockResult::Stalled));
        QCOMPARE(told, 1);
        platform::stopWaits();
        const platform::LockResult stopped =
            platform::lockExclusively(file, name, platform::kLockStallSeconds, watch, error);
        platform::resumeWaits();
        QCOMPARE(int(stopped), int(platform::LockResult::Stopped));
        holder.release();
        QCOMPARE(int(platform::lockExclusively(file, name, 1, watch, error)),
                 int(platform::LockResult::Locked));
        platform::closeFile(file);
    }

    // A key file past any real size is read no further and never rewritten:
    // its keys before the limit are used, and nothing of it is lost.
    void aKeyFileTooLargeIsReadNoFurtherAndKept() {
        const QTemporaryDir scratch;
        const QString path = scratch.path() + "/lastbank-keys.txt";
        QByteArray text = "12345678 1 32768 2 8192\n";
        text += QByteArray(9 << 20, '#');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(text), qint64(text.size()));
        }
        KeyStore store(path);
        QStringList warnings;
        QCOMPARE(store.load(&warnings).size(), 1);
        QVERIFY2(!warnings.filter("too large for a key file").isEmpty(),
                 qPrintable(warnings.join('\n')));
        QString error;
        QCOMPARE(store.remember({{0x11111111, 1, 32768, 2, 8192}}, &error), -1);
        QVERIFY2(error.contains("too large for a key file"), qPrintable(error));
        QCOMPARE(contentOf(path), text);
    }

    // A folder the key file cannot be written in is named as a permission
    // problem, not as a lock another program holds. Root passes the
    // permission bits; /sys refuses new files to root as well.
    void aKeyFileThatMayNotBeWrittenIsNamedSo() {
        const QTemporaryDir scratch;
        QString folder = scratch.path() + "/locked";
        if (::geteuid() == 0) {
            folder = "/sys/kernel";
            if (!QFileInfo(folder).isDir()) QSKIP("no /sys/kernel to refuse root");
        } else {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        KeyStore store(folder + "/lastbank-keys.txt");
        QString error;
        QCOMPARE(store.remember({{0x11111111, 1, 32768, 2, 8192}}, &error), -1);
        QVERIFY2(error.startsWith("Permission denied: " + folder +
                                  "/lastbank-keys.txt.lock may "
                                  "not be written by this user"),
                 qPrintable(error));
        QVERIFY(!error.contains("Another program"));
    }
};

QTEST_GUILESS_MAIN(RobustTest)
#include "robust_test.moc"
