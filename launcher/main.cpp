// launcher: chooses a Brinko level and display mode, starts the game with
// them and shows the publisher's pages.
#include "mainForm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The web views share OpenGL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);

    TmainForm form;
    mainForm = &form;
    QStringList arguments = QCoreApplication::arguments();
    form.FormCreate(QCoreApplication::applicationDirPath() + QStringLiteral("/"),
        arguments.size() > 1 ? arguments.at(1) : QString());
    form.show();
    return application.exec();
}
