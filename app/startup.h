// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The translation file for the locale's language from the program's folder:
// "/di3_jpn.qm" for Japanese, "/di3_chs.qm" for Chinese of any script or
// region, "/di3_en.qm" otherwise. Empty when that file does not exist; no
// other file is tried.
QString translationFileFor(const QLocale& locale, const QString& appDir);

// Qt's base translation (its dialogs and standard buttons) in the language of
// the program's own: "qtbase_ja.qm" for Japanese, "qtbase_zh_CN.qm" for
// Chinese of any script or region, as the program's Chinese is Simplified.
// Empty for every other language, whose texts stay in Qt's English like the
// program's, and when none of `dirs` holds the file; the first that does wins.
QString qtTranslationFileFor(const QLocale& locale, const QStringList& dirs);

// Where Qt's base translations are looked for: beside the executable, where a
// portable copy carries its own, then Qt's translation folder (Debian's
// qttranslations5-l10n).
QStringList qtTranslationDirs(const QString& appDir);

// The program's and Qt's translations for the locale, installed into the
// running application for as long as this object lives. A file that fails to
// load translates nothing; the English texts stay.
class InstalledTranslations {
  public:
    InstalledTranslations(const QLocale& locale, const QString& appDir);
    ~InstalledTranslations();
    InstalledTranslations(const InstalledTranslations&) = delete;
    InstalledTranslations& operator=(const InstalledTranslations&) = delete;

    // The files that were loaded and installed; empty when none was.
    const QString& programFile() const { return programPath; }
    const QString& qtFile() const { return qtPath; }

  private:
    QTranslator program;
    QTranslator qt;
    QString programPath;
    QString qtPath;
};
