// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

QString translationFileFor(const QLocale& locale, const QString& appDir) {
    const QString chinese = appDir + QStringLiteral("/di3_chs.qm");
    const QString japanese = appDir + QStringLiteral("/di3_jpn.qm");
    const QString english = appDir + QStringLiteral("/di3_en.qm");
    QString candidate;
    switch (locale.language()) {
    case QLocale::Japanese:
        candidate = japanese;
        break;
    case QLocale::Chinese:
        candidate = chinese;
        break;
    default:
        candidate = english;
        break;
    }
    return QFileInfo::exists(candidate) ? candidate : QString();
}

QString qtTranslationFileFor(const QLocale& locale, const QStringList& dirs) {
    QString name;
    switch (locale.language()) {
    case QLocale::Japanese:
        name = QStringLiteral("qtbase_ja.qm");
        break;
    case QLocale::Chinese:
        name = QStringLiteral("qtbase_zh_CN.qm");
        break;
    default:
        return QString();
    }
    for (const QString& dir : dirs) {
        const QString candidate = QDir(dir).filePath(name);
        if (QFileInfo::exists(candidate)) return candidate;
    }
    return QString();
}

QStringList qtTranslationDirs(const QString& appDir) {
    return {appDir, appDir + QStringLiteral("/translations"),
            QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
}

InstalledTranslations::InstalledTranslations(const QLocale& locale, const QString& appDir) {
    const QString qtCandidate = qtTranslationFileFor(locale, qtTranslationDirs(appDir));
    if (!qtCandidate.isEmpty() && qt.load(qtCandidate) && QCoreApplication::installTranslator(&qt))
        qtPath = qtCandidate;
    const QString ownCandidate = translationFileFor(locale, appDir);
    if (!ownCandidate.isEmpty() && program.load(ownCandidate) &&
        QCoreApplication::installTranslator(&program))
        programPath = ownCandidate;
}

InstalledTranslations::~InstalledTranslations() {
    if (!programPath.isEmpty()) QCoreApplication::removeTranslator(&program);
    if (!qtPath.isEmpty()) QCoreApplication::removeTranslator(&qt);
}
