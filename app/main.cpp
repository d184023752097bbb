#include "app/startup.h"
#include "app/tabdialog.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("fusion"));

    // The program's texts and Qt's own (file dialogs, standard buttons) in
    // the same language.
    const InstalledTranslations translations(QLocale(), QCoreApplication::applicationDirPath());

    TabDialog window;
    window.show();
    return app.exec();
}
