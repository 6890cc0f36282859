// editor: the Brinko level editor. Started with a level path, it opens it.
#include "editorWindow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brinko"));
    QCoreApplication::setApplicationName(QStringLiteral("editor"));

    EditorWindow window(QCoreApplication::applicationDirPath() + QStringLiteral("/"));
    const QStringList arguments = QCoreApplication::arguments();
    window.show();
    QTimer::singleShot(0, &window, [&window, arguments] {
        if (arguments.size() > 1)
            window.openLevel(arguments.at(1));
        window.greet();
    });
    return application.exec();
}
