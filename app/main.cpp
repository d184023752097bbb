// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"
#include "app/tabdialog.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("fusion"));
    QApplication::setFont(interfaceFont(QApplication::font()));

    // The program's texts and Qt's own (file dialogs, standard buttons) in
    // the same language.
    const InstalledTranslations translations(QLocale(), QCoreApplication::applicationDirPath());

    // Qt's own texts (standard buttons, file dialogs) where they ship beside
    // the program, as on Windows, which has no system copy of them.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QCoreApplication::applicationDirPath()))
        app.installTranslator(&qtTranslator);

    TabDialog window;
    window.show();
    return app.exec();
}
