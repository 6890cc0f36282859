// launcherShot: the launcher's screenshot for the software centres, made by
// the build from the real form (offscreen): the tab "关卡" with the shipped
// levels' pictures.
//   launcherShot PROGRAM_DIR OUT.png
// XDG_DATA_HOME and XDG_CACHE_HOME should name empty folders: no records
// and no levels of a player show.
#include "levelTab.h"
#include "mainForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTabWidget>

#include <cstdio>

namespace {

const int PAINTING_MS = 60000;  // the level pictures are painted one by one

// Whether every level in the list has its painted picture.
bool picturesPainted(const QString& folder, int levels)
{
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files).size() >= levels;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: launcherShot PROGRAM_DIR OUT.png\n");
        return 2;
    }
    TmainForm form;
    form.FormCreate(QFile::decodeName(argv[1]) + QStringLiteral("/"), QByteArray());
    form.PageControl1->setCurrentWidget(form.levelTab);
    form.show();
    QElapsedTimer clock;
    clock.start();
    const QString pictures = levelPictureFolder();
    while (!picturesPainted(pictures, form.levelTab->levels.size()) && clock.elapsed() < PAINTING_MS)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    // The painted pictures come into the list from the event loop.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    form.levelTab->list->setCurrentRow(1);
    QCoreApplication::processEvents();
    if (!form.grab().save(QFile::decodeName(argv[2]), "PNG")) {
        std::fprintf(stderr, "launcherShot: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
