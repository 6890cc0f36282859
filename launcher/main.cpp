// launcher: chooses a Brinko level and display mode, starts the game with
// them and shows the publisher's pages.
#include "mainForm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The web views share OpenGL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);

    TmainForm mainForm;
    QStringList arguments = QCoreApplication::arguments();
    mainForm.FormCreate(QCoreApplication::applicationDirPath() + QStringLiteral("/"),
        arguments.size() > 1 ? arguments.at(1) : QString());
    mainForm.show();
    return application.exec();
}
