// editor: the Brinko level editor. Started with a level path, it opens it.
#include "editorLanguage.h"
#include "editorWindow.h"
#include "terminationSignals.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brinko"));
    QCoreApplication::setApplicationName(QStringLiteral("editor"));
    installEditorLanguage(&application, userLanguage());

    EditorWindow window(QCoreApplication::applicationDirPath() + QStringLiteral("/"));
    // The level path as the bytes it was given (QApplication has removed its
    // own options from argv): a file name need not be UTF-8.
    const QByteArray level = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    onTerminationSignal([&window] {
        window.editorDocument()->leaveBackupForNextStart();
        QCoreApplication::exit(0); // quit() would close the window, which asks first
    });
    window.show();
    QTimer::singleShot(0, &window, [&window, level] {
        if (!level.isEmpty())
            window.openLevel(level);
        window.greet();
    });
    return application.exec();
}
