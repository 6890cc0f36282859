// launcher: chooses a Brinko level and display mode, starts the game with
// them and shows the publisher's pages.
#include "mainForm.h"
#include "qtTranslations.h"

#include <QApplication>

// Chromium's process model, set before the web engine starts: the pages of
// one site share one renderer process (the local pages one, the online ones
// one per site), at most two renderers run, and where the sandbox is off
// (as root) renderers start without the two zygote processes that only
// the sandbox needs.
static void shareWebEngineProcesses()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --process-per-site --renderer-process-limit=2";
    if (qgetenv("QTWEBENGINE_DISABLE_SANDBOX") == "1" || flags.contains("--no-sandbox"))
        flags += " --no-zygote";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

int main(int argc, char** argv)
{
    shareWebEngineProcesses();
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
