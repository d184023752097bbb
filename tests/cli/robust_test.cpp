// SPDX-License-Identifier: GPL-3.0-or-later
// Files another program holds locked while the tool waits for them, and a
// stop that arrives meanwhile: the wait says what it waits for, ends at once
// on the signal with the stop's exit status, and leaves the file as it was.
#include "catalogued.h"
#include "clirun.h"
#include "jobrunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "requiresim.h"

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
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
            args = QStringList{"dump", q(scratch) + "/locked-dump.nes", "--auto", "--manifest",
                               manifestPath, "--device", q(sim->root())};
        }
        CliChild child(args, environment);
        QVERIFY(child.waitForError("Waiting for "));
        if (signalNumber != 0) child.signal(signalNumber);
        else holder.release();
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
};

QTEST_GUILESS_MAIN(RobustTest)
#include "robust_test.moc"
