// SPDX-License-Identifier: GPL-3.0-or-later
// The extension that the save dialogs add to a name without one.
#include "ui/filenames.h"

#include <QtTest>

class FileNamesTest : public QObject {
    Q_OBJECT
  private slots:
    void extensionIsAddedOnlyWhereTheNameHasNone_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare name") << "demo-dump"
                                   << "nes"
                                   << "demo-dump.nes";
        QTest::newRow("in a folder") << "/home/user/dumps/demo-dump"
                                     << "nes"
                                     << "/home/user/dumps/demo-dump.nes";
        QTest::newRow("save file") << "/tmp/battery"
                                   << "sav"
                                   << "/tmp/battery.sav";
        QTest::newRow("own extension in capitals") << "/tmp/a.NES"
                                                   << "nes"
                                                   << "/tmp/a.NES";
        QTest::newRow("another extension") << "/tmp/game.txt"
                                           << "nes"
                                           << "/tmp/game.txt";
        QTest::newRow("two extensions") << "/tmp/game.nes.bak"
                                        << "nes"
                                        << "/tmp/game.nes.bak";
        QTest::newRow("dot in the folder only") << "/tmp/dir.d/name"
                                                << "nes"
                                                << "/tmp/dir.d/name.nes";
        QTest::newRow("relative, dot in the folder") << "dir.d/name"
                                                     << "nes"
                                                     << "dir.d/name.nes";
        QTest::newRow("trailing dot") << "/tmp/name."
                                      << "nes"
                                      << "/tmp/name.nes";
        QTest::newRow("trailing dots") << "/tmp/name..."
                                       << "sav"
                                       << "/tmp/name.sav";
        QTest::newRow("hidden name") << "/tmp/.hidden"
                                     << "nes"
                                     << "/tmp/.hidden.nes";
        QTest::newRow("hidden name with extension") << "/tmp/.hidden.sav"
                                                    << "sav"
                                                    << "/tmp/.hidden.sav";
        QTest::newRow("blanks in the name") << "/tmp/Demo Dump"
                                            << "nes"
                                            << "/tmp/Demo Dump.nes";
        QTest::newRow("cancelled dialog") << ""
                                          << "nes"
                                          << "";
        QTest::newRow("a folder") << "/tmp/dumps/"
                                  << "nes"
                                  << "/tmp/dumps/";
        QTest::newRow("no extension to add") << "/tmp/name"
                                             << ""
                                             << "/tmp/name";
    }
    void extensionIsAddedOnlyWhereTheNameHasNone() {
        QFETCH(QString, chosen);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QCOMPARE(withDefaultExtension(chosen, extension), expected);
    }

    void extensionComesFromTheFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("extension");
        QTest::newRow("ROM") << "FC/NES Rom (*.nes)"
                             << "nes";
        QTest::newRow("save") << "FC/NES Save (*.sav)"
                              << "sav";
        QTest::newRow("translated") << "FC/NES 存档 (*.sav)"
                                    << "sav";
        QTest::newRow("every file") << "All files (*)"
                                    << "";
    }
    void extensionComesFromTheFilter() {
        QFETCH(QString, filter);
        QFETCH(QString, extension);
        QCOMPARE(filterExtension(filter), extension);
    }
};

QTEST_APPLESS_MAIN(FileNamesTest)
#include "tst_filenames.moc"
