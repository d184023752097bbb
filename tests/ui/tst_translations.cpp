// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (file dialogs, standard buttons) come in the language of the
// program's translation, from Qt's base translations.
#include "uitest.h"

#include "app/startup.h"
#include "ui/tababout.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QString qtTranslationsDir() {
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

bool qtBaseTranslationsInstalled() {
    return QFile::exists(qtTranslationsDir() + "/qtbase_ja.qm") &&
           QFile::exists(qtTranslationsDir() + "/qtbase_zh_CN.qm");
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
  private slots:
    void qtFileFollowsTheProgramsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("beside");   // files beside the executable
        QTest::addColumn<QStringList>("qtFolder"); // files in Qt's folder
        QTest::addColumn<QString>("expected");     // "beside/..." or "qt/..."
        const QStringList both{"qtbase_ja.qm", "qtbase_zh_CN.qm", "qtbase_zh_TW.qm",
                               "qtbase_de.qm"};
        QTest::newRow("Japanese") << "ja_JP" << QStringList{} << both << "qt/qtbase_ja.qm";
        QTest::newRow("Chinese, China") << "zh_CN" << QStringList{} << both << "qt/qtbase_zh_CN.qm";
        // The program's Chinese is Simplified for every region; Qt's follows.
        QTest::newRow("Chinese, Taiwan")
            << "zh_TW" << QStringList{} << both << "qt/qtbase_zh_CN.qm";
        QTest::newRow("Chinese, Hong Kong")
            << "zh_Hant_HK" << QStringList{} << both << "qt/qtbase_zh_CN.qm";
        // The program shows English there; Qt's German would mix languages.
        QTest::newRow("German") << "de_DE" << QStringList{} << both << "";
        QTest::newRow("English") << "en_US" << QStringList{} << both << "";
        QTest::newRow("a portable copy's own file first")
            << "ja_JP" << QStringList{"qtbase_ja.qm"} << both << "beside/qtbase_ja.qm";
        QTest::newRow("only beside the executable") << "zh_CN" << QStringList{"qtbase_zh_CN.qm"}
                                                    << QStringList{} << "beside/qtbase_zh_CN.qm";
        QTest::newRow("not installed")
            << "ja_JP" << QStringList{} << QStringList{"qtbase_de.qm"} << "";
    }
    void qtFileFollowsTheProgramsLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, beside);
        QFETCH(QStringList, qtFolder);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QString besideDir = root.filePath("beside");
        const QString qtDir = root.filePath("qt");
        QVERIFY(QDir().mkpath(besideDir) && QDir().mkpath(qtDir));
        for (const QString& name : beside)
            QVERIFY(QFile(besideDir + "/" + name).open(QIODevice::WriteOnly));
        for (const QString& name : qtFolder)
            QVERIFY(QFile(qtDir + "/" + name).open(QIODevice::WriteOnly));
        const QString chosen = qtTranslationFileFor(QLocale(locale), {besideDir, qtDir});
        QCOMPARE(chosen, expected.isEmpty() ? QString() : root.filePath(expected));
    }

    void qtFolderIsSearchedAfterTheExecutablesOwn() {
        const QStringList dirs = qtTranslationDirs("/opt/norvo");
        QCOMPARE(dirs.first(), QStringLiteral("/opt/norvo"));
        QCOMPARE(dirs.last(), qtTranslationsDir());
    }

    // The program's own texts and Qt's, with the files the build and Debian
    // install.
    void qtTextsComeInTheProgramsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("about");  // the program's own tab label
        QTest::addColumn<QString>("yes");    // a standard button
        QTest::addColumn<QString>("lookIn"); // the file dialog's folder label
        QTest::newRow("Japanese") << "ja_JP"
                                  << "バージョン情報"
                                  << "はい(&Y)"
                                  << "アドレス:";
        QTest::newRow("Chinese") << "zh_CN"
                                 << "关于"
                                 << "是(&Y)"
                                 << "查找范围：";
        QTest::newRow("English") << "en_US"
                                 << "About"
                                 << "&Yes"
                                 << "Look in:";
    }
    void qtTextsComeInTheProgramsLanguage() {
        if (!qtBaseTranslationsInstalled())
            QSKIP("Qt's base translations are not installed: install qttranslations5-l10n "
                  "(tools/setup.sh does)");
        QFETCH(QString, locale);
        QFETCH(QString, about);
        QFETCH(QString, yes);
        QFETCH(QString, lookIn);
        const InstalledTranslations translations(QLocale(locale),
                                                 QCoreApplication::applicationDirPath());
        QCOMPARE(QCoreApplication::translate("TabAbout", "About"), about);
        QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), yes);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
    }

    // The licence notices are translated, licence names and versions kept.
    void aboutNoticesAreTranslated_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("Japanese") << "ja_JP";
        QTest::newRow("Chinese") << "zh_CN";
    }
    void aboutNoticesAreTranslated() {
        QFETCH(QString, locale);
        const InstalledTranslations translations(QLocale(locale),
                                                 QCoreApplication::applicationDirPath());
        QVERIFY(!translations.programFile().isEmpty());
        TabAbout tab;
        QLayout* labels = tab.groupBox()->layout();
        const QString credits = qobject_cast<QLabel*>(labels->itemAt(0)->widget())->text();
        const QString maker = qobject_cast<QLabel*>(labels->itemAt(2)->widget())->text();
        QVERIFY(credits.contains("* Qt " + QString::fromLatin1(qVersion())));
        for (const char* english : {"Free software", "without any warranty", "shared alike"})
            QVERIFY2(!maker.contains(QLatin1String(english)), english);
        for (const char* kept :
             {"GPL-3.0-or-later", "MIT", "LGPL-3.0", "CC BY-SA 4.0", "CC0-1.0", "GPL-2.0-or-later"})
            QVERIFY2(maker.contains(QLatin1String(kept)), kept);
        QVERIFY(maker.endsWith(licenceFile(QCoreApplication::applicationDirPath())));
    }

    void translationsGoWithTheirObject() {
        if (!qtBaseTranslationsInstalled()) QSKIP("qttranslations5-l10n is not installed");
        {
            const InstalledTranslations translations(QLocale("ja_JP"),
                                                     QCoreApplication::applicationDirPath());
            QVERIFY(translations.qtFile().endsWith("/qtbase_ja.qm"));
            QVERIFY(translations.programFile().endsWith("/di3_jpn.qm"));
        }
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        QCOMPARE(QCoreApplication::translate("TabAbout", "About"), QStringLiteral("About"));
    }
};

NORVO_UI_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
