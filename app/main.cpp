#include "app/startup.h"
#include "app/tabdialog.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("fusion"));

    QTranslator translator;
    const QString file = translationFileFor(QLocale(), QCoreApplication::applicationDirPath());
    if (!file.isEmpty()) {
        // A file that fails to load translates nothing; the English texts stay.
        (void)translator.load(file);
        app.installTranslator(&translator);
    }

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
