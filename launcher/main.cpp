// launcher: chooses a Brinko level and display mode, starts the game with
// them and shows the publisher's pages.
#include "launcherLanguage.h"
#include "levelFolder.h"
#include "levelOpening.h"
#include "mainForm.h"
#include "singleLauncher.h"
#include "userFolders.h"

#include <QApplication>

// Chromium's process model, set before the web engine starts: the pages of
// one site share one renderer process (the local pages one, the online ones
// one per site), at most two renderers run, no GPU process (the pages are
// drawn on the processor), and where the sandbox is off
// (as root) renderers start without the two zygote processes that only
// the sandbox needs.
static void shareWebEngineProcesses()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --process-per-site --renderer-process-limit=2 --disable-gpu";
    if (qgetenv("QTWEBENGINE_DISABLE_SANDBOX") == "1" || flags.contains("--no-sandbox"))
        flags += " --no-zygote";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

// The pages are pictures and text, drawn on the processor as well as by
// OpenGL: without OpenGL the launcher is spared the shared context and the
// driver that Qt would load before its window (half its start-up time and
// about 100 MB). A setting given in the environment is kept.
static void drawPagesWithoutOpenGL()
{
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

int main(int argc, char** argv)
{
    shareWebEngineProcesses();
    drawPagesWithoutOpenGL();
    // The web views share OpenGL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    speakTheUsersLanguage(&application);

    // The level path is taken as the bytes it was given (QApplication has
    // removed its own options from argv): a file name need not be UTF-8.
    const QByteArray level = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    LauncherPlace place;
    if (takeLauncherPlace(level.isEmpty() ? level : absolutePath(level), &place) == HANDED_OVER)
        return 0;
    TmainForm mainForm;
    mainForm.FormCreate(QCoreApplication::applicationDirPath() + QStringLiteral("/"), level);
    auto* opening = new LevelOpening(&mainForm, QByteArray::fromStdString(userLevelsFolder()));
    if (!place.socketPath.isEmpty() && place.lockFile >= 0)
        listenForLevels(&place, &mainForm, [opening](const QByteArray& given) { opening->handedOver(given); });
    mainForm.show();
    if (!level.isEmpty())
        opening->opened(level);
    return application.exec();
}
