// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filenames.h"

#include <QRegularExpression>

QString filterExtension(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString withDefaultExtension(const QString& path, const QString& extension) {
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    if (extension.isEmpty() || nameStart >= path.size()) return path;
    QString stem = path;
    while (stem.size() > nameStart + 1 && stem.endsWith(QLatin1Char('.')))
        stem.chop(1);
    if (stem.indexOf(QLatin1Char('.'), nameStart + 1) >= 0) return path;
    return stem + QLatin1Char('.') + extension;
}
