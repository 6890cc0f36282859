// editorShot: the editor's screenshot for the software centres, made by the
// build from the real window (offscreen) with the first level open.
//   editorShot PROGRAM_DIR OUT.png
#include "editorWindow.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: editorShot PROGRAM_DIR OUT.png\n");
        return 2;
    }
    const QString programDir = QFile::decodeName(argv[1]) + QStringLiteral("/");
    EditorWindow window(programDir);
    window.resize(1280, 800);
    window.show();
    if (!window.openLevel(QFile::encodeName(programDir) + "maps/peboMap1.peboMap"))
        return 1;
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.grab().save(QFile::decodeName(argv[2]), "PNG")) {
        std::fprintf(stderr, "editorShot: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
