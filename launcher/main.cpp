// launcher: chooses a Brinko level and display mode, starts the game with
// them and shows the publisher's pages.
#include "mainForm.h"
#include "qtTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The web views share OpenGL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    installQtChineseTranslations(&application);

    // The level path is taken as the bytes it was given (QApplication has
    // removed its own options from argv): a file name need not be UTF-8.
    TmainForm mainForm;
    mainForm.FormCreate(QCoreApplication::applicationDirPath() + QStringLiteral("/"),
        argc > 1 ? QByteArray(argv[1]) : QByteArray());
    mainForm.show();
    return application.exec();
}
