// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tababout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtGlobal>

namespace {

// Builds a page of fixed texts in the constructor: the strings are assembled first, then each gets
// its own label, and the labels are stacked in one group box that fills the tab. Nothing is
// rebuilt later, so the wording stays in the language tr() gave at construction. The two addresses
// stay outside tr(), so a translation cannot alter them.
const char* const kWebAddress = "https://norvo.example/";
const char* const kMailAddress = "support@norvo.example";

// Where each kind of copy keeps the licences, relative to the program: the
// Windows installer beside it, an installed Linux package in its share/doc
// (the program lives in lib/norvo), a build tree beside it.
const char* const kLicenceFiles[] = {"NOTICE.txt", "../../share/doc/norvo/copyright", "copyright"};
#ifdef _WIN32
const char* const kPackagedLicence = "NOTICE.txt";
#else
const char* const kPackagedLicence = "../../share/doc/norvo/copyright";
#endif

} // namespace

QString licenceFile(const QString& appDir) {
    const QDir dir(appDir);
    for (const char* name : kLicenceFiles) {
        const QString path = QDir::cleanPath(dir.absoluteFilePath(QString::fromLatin1(name)));
        if (QFileInfo(path).isFile()) return QDir::toNativeSeparators(path);
    }
    return QDir::toNativeSeparators(
        QDir::cleanPath(dir.absoluteFilePath(QString::fromLatin1(kPackagedLicence))));
}

TabAbout::TabAbout(QWidget* parent) : QWidget(parent) {
    tabLayout = new QVBoxLayout(this);
    setWindowTitle(tr("About"));
    group = new QGroupBox(tr("Norvo Cartridge Driver/Dumper"), this);
    groupLayout = new QVBoxLayout(group);

    // The Qt library the program runs with, which a packaged program takes
    // from the system; a version number is not translated.
    const QString credits =
        tr("* Squirrel 3.1 stable\nCopyright (c) 2003-2016\nAlberto Demichelis\n\n") + tr("* Qt ") +
        QString::fromLatin1(qVersion()) + tr("\nCopyright (C) 2016\nThe Qt Company Ltd.");
    // The licences in short, as the package's copyright file states them in
    // full. Qt is linked in statically on Windows: the shipped source is what
    // lets users relink the program against another Qt, as the LGPL asks.
    const QString maker = tr("Copyright (c) 2016-") + tr("2026") + tr("\nNorvo Project") +
#ifdef _WIN32
                          tr("\nFree software: GPL-3.0-or-later, without any warranty.\n"
                             "Squirrel: MIT licence. Qt: LGPL-3.0, linked in; its source\n"
                             "ships with the program, so it can be rebuilt against another Qt.\n"
                             "Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;\n"
                             "MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.\n"
                             "Every licence in full: %1")
                              .arg(licenceFile(QCoreApplication::applicationDirPath()));
#else
                          tr("\nFree software: GPL-3.0-or-later, without any warranty.\n"
                             "Squirrel: MIT licence. Qt: LGPL-3.0, linked dynamically.\n"
                             "Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;\n"
                             "MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.\n"
                             "Every licence in full: %1")
                              .arg(licenceFile(QCoreApplication::applicationDirPath()));
#endif
    const QString web =
        tr("Web site: ") +
        QStringLiteral("<a href=\"%1\">%1</a>").arg(QString::fromLatin1(kWebAddress));
    const QString mail =
        tr("Email: ") +
        QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(QString::fromLatin1(kMailAddress));
    const QString description =
        tr("This program and device, called set, enables to:\n"
           "- make game backups from owned cartridges and play them on PC,\n"
           "- transfer game saves between cartridge and PC,\n"
           "- test written by yourself games directly on console \n"
           "  (rewritable cartridge required).\n");

    auto* creditsLabel = new QLabel(credits, group);
    auto* nameLabel = new QLabel(tr("ZU Vidozuvur Ivarov"), group);
    auto* makerLabel = new QLabel(maker, group);
    auto* webLabel = new QLabel(web, group);
    auto* mailLabel = new QLabel(mail, group);
    auto* descriptionLabel = new QLabel(description, group);
    for (QLabel* link : {webLabel, mailLabel}) {
        link->setTextFormat(Qt::RichText);
        link->setOpenExternalLinks(true);
    }
    for (QLabel* label :
         {creditsLabel, nameLabel, makerLabel, webLabel, mailLabel, descriptionLabel})
        groupLayout->addWidget(label);
    // The texts are long, longer still in translation: they scroll rather
    // than hold the whole window taller than a small or scaled screen.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(group);
    // Only downwards: the page is as wide as its widest line.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(group->minimumSizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    tabLayout->addWidget(scroll);
}
