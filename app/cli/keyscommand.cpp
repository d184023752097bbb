// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/keyscommand.h"

#include "app/cli/exitstatus.h"
#include "app/cli/signalwatch.h"
#include "jobs/identify.h"
#include "jobs/keystore.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Number base of the key that forgetKeys reads from the command line.
constexpr int kHex = 16;

// Uses the CommandLine context, which has to match the marks on this file's strings for a
// translation to be found.
QString text(const char* source) {
    return QCoreApplication::translate("CommandLine", source);
}

// A path that is not a folder is returned as it stands, whatever its extension. Folders are
// searched with their subfolders, and the result is sorted because the iterator promises no order.
QStringList imagesUnder(const QString& path) {
    if (!QFileInfo(path).isDir()) return {path};
    QStringList files;
    QDirIterator it(path, {QStringLiteral("*.nes"), QStringLiteral("*.NES")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Gathers the keys of all arguments first and writes them in one go, so stopping halfway leaves
// the key file as it was. A missing path or an unreadable image does not end the run: the other
// keys are still remembered, and only the exit status tells of the failure.
int importKeys(const CliOptions& options, CliOutput& output, KeyStore& store) {
    QVector<RememberedKey> learnt;
    bool unreadable = false;
    for (const QString& argument : options.keysArgs) {
        if (!QFileInfo::exists(argument)) {
            output.line(text(QT_TRANSLATE_NOOP("CommandLine", "%1: no such file or folder."))
                            .arg(QDir::toNativeSeparators(argument)));
            unreadable = true;
            continue;
        }
        for (const QString& path : imagesUnder(argument)) {
            // Asked before each image, so a stop during a long folder takes effect once the
            // current image has been read.
            if (platform::waitsStopped()) {
                output.line(text(
                    QT_TRANSLATE_NOOP("CommandLine", "Stopped: the key file was not changed.")));
                return kExitFailure;
            }
            const ImageKey image = keyFromImage(path);
            const QString shown = QDir::toNativeSeparators(path);
            switch (image.kind) {
            case ImageKey::Learnt:
                // Only this case adds to the store. A built-in key or an image outside the
                // catalogue is reported but does not make the command fail.
                learnt.push_back(
                    {image.key, image.prgCrc, image.prgSize, image.chrCrc, image.chrSize});
                output.line(text(QT_TRANSLATE_NOOP("CommandLine", "%1: key %2 for \"%3\"."))
                                .arg(shown, keyText(image.key), image.name));
                break;
            case ImageKey::BuiltIn:
                output.line(text(QT_TRANSLATE_NOOP("CommandLine",
                                                   "%1: \"%2\", its key %3 is built in already."))
                                .arg(shown, image.name, keyText(image.key)));
                break;
            case ImageKey::NotCatalogued:
                output.line(text(QT_TRANSLATE_NOOP(
                                     "CommandLine",
                                     "%1: PRG and CHR are no catalogue row; nothing to learn."))
                                .arg(shown));
                break;
            case ImageKey::Unreadable:
                output.line(text(QT_TRANSLATE_NOOP("CommandLine",
                                                   "%1: not a readable iNES image; skipped."))
                                .arg(shown));
                unreadable = true;
                break;
            }
        }
    }
    QString error;
    // With nothing learnt the store is not called and the count is 0. A negative count means
    // failure, with the reason in error.
    const int changed = learnt.isEmpty() ? 0 : store.remember(learnt, &error);
    if (changed < 0) {
        output.line(error);
        return kExitFailure;
    }
    output.line(text(QT_TRANSLATE_NOOP("CommandLine", "%1 new keys remembered in %2."))
                    .arg(changed)
                    .arg(QDir::toNativeSeparators(store.path())));
    return unreadable ? kExitFailure : kExitSuccess;
}

// Warnings from loading are printed ahead of the keys and do not change the status, which is
// success even for an empty list.
int listKeys(CliOutput& output, const KeyStore& store) {
    QStringList warnings;
    const QVector<RememberedKey> keys = store.load(&warnings);
    for (const QString& warning : warnings)
        output.line(warning);
    for (const RememberedKey& key : keys) {
        // The stored entry holds checksums and sizes but its name is looked up on each listing, so
        // a key without a catalogue row is still shown, with a placeholder.
        QString name = rememberedName(key.prgCrc, key.prgSize, key.chrCrc, key.chrSize);
        if (name.isEmpty())
            name = text(QT_TRANSLATE_NOOP("CommandLine", "(no row of this catalogue)"));
        if (key.ambiguous)
            name += text(QT_TRANSLATE_NOOP(
                "CommandLine", " (ambiguous: another cartridge has this key; Info reads the "
                               "cartridge instead)"));
        output.line(QStringLiteral("%1  PRG %2 %3 KiB  CHR %4 %5 KiB  %6")
                        .arg(keyText(key.key), keyText(key.prgCrc))
                        .arg(key.prgSize / 1024)
                        .arg(keyText(key.chrCrc))
                        .arg(key.chrSize / 1024)
                        .arg(name));
    }
    output.line(text(QT_TRANSLATE_NOOP("CommandLine", "%1 keys remembered in %2."))
                    .arg(keys.size())
                    .arg(QDir::toNativeSeparators(store.path())));
    return kExitSuccess;
}

// Needs at least one argument: --all or a key in hexadecimal, where 1A2B is read as 0x1A2B. With
// --all the key is passed as 0 beside the flag.
int forgetKeys(const CliOptions& options, CliOutput& output, KeyStore& store) {
    const bool all = options.keysArgs.first() == QLatin1String("--all");
    const uint32_t key = all ? 0 : options.keysArgs.first().toUInt(nullptr, kHex);
    QString error;
    const int dropped = store.forget(key, all, &error);
    if (dropped < 0) {
        output.line(error);
        return kExitFailure;
    }
    // A single key that is not there is a failure, while --all on an empty store succeeds with 0
    // keys forgotten.
    if (!all && dropped == 0) {
        output.line(text(QT_TRANSLATE_NOOP("CommandLine",
                                           "Key %1 is not remembered; keys list shows the keys."))
                        .arg(keyText(key)));
        return kExitFailure;
    }
    output.line(text(QT_TRANSLATE_NOOP("CommandLine", "%1 keys forgotten.")).arg(dropped));
    return kExitSuccess;
}

} // namespace

// Runs one keys action to its end and returns the exit status. The store is told how to report a
// wait before any action uses it, and the watch lives until the return so that signals are noticed
// throughout.
int runKeysCommand(const CliOptions& options, CliOutput& output) {
    KeyStore store;
    store.setWaitNotice([&output](const QString& line) { output.note(line); });
    // A stop ends a wait for the key file's lock; the handler alone sees it,
    // as no event loop runs here.
#ifdef _WIN32
    const SignalWatch watch({SIGINT, SIGTERM});
#else
    const SignalWatch watch({SIGINT, SIGTERM, SIGHUP});
#endif
    // Holds for an action that has no case below.
    int status = kExitFailure;
    switch (options.keysAction) {
    case KeysAction::Import:
        status = importKeys(options, output, store);
        break;
    case KeysAction::List:
        status = listKeys(output, store);
        break;
    case KeysAction::Forget:
        status = forgetKeys(options, output, store);
        break;
    }
    // A signal outweighs the action's own result, even one that had succeeded: SIGINT, number 2,
    // gives 130.
    return SignalWatch::lastSignal() != 0 ? kExitSignalBase + SignalWatch::lastSignal() : status;
}
