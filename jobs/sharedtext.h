// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// A line that the preparation and Info show as the main tab's text ("MainTab"
// translation context) and the worker as its own ("FamicomThread"): each is
// marked in both, so that either finds its translation.
enum class TextsOf { MainTab, Worker };

struct SharedLine {
    const char* mainTab; // QT_TRANSLATE_NOOP("MainTab", ...)
    const char* worker;  // QT_TRANSLATE_NOOP("FamicomThread", ...), the same text
};

inline QString sharedText(TextsOf whose, const SharedLine& line) {
    return whose == TextsOf::Worker ? QCoreApplication::translate("FamicomThread", line.worker)
                                    : QCoreApplication::translate("MainTab", line.mainTab);
}
