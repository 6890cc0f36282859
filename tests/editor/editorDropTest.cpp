// A level file dropped on the editor's window opens there; a drag of other
// files is left to the widgets. The window runs offscreen; the drop carries
// a real text/uri-list, as a file manager's drop delivers it.
#include "editorWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

namespace {

QApplication* application()
{
    static int argc = 1;
    static char name[] = "editorDropTest";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

// Drags `file` over the window and drops it when the drag is taken.
bool drop(QWidget* window, const QByteArray& file)
{
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), "file://" + file.toPercentEncoding("/") + "\r\n");
    const QPoint inside(window->width() / 2, window->height() / 2);
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->childAt(inside) ? window->childAt(inside) : window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(inside), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->childAt(inside) ? window->childAt(inside) : window, &dropped);
    return dropped.isAccepted();
}

TEST(EditorDrop, OpensADroppedLevel)
{
    application();
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    EditorWindow window(QStringLiteral(BRINKO_DIST_DIR "/"));
    window.resize(1000, 700);
    window.show();

    const QByteArray notes = QFile::encodeName(home.path()) + "/notes.txt";
    QFile(QFile::decodeName(notes)).open(QIODevice::WriteOnly);
    EXPECT_FALSE(drop(&window, notes));
    EXPECT_TRUE(window.editorDocument()->path().isEmpty());

    const QByteArray level = QFile::encodeName(home.path()) + "/a dropped level.peboMap";
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRINKO_DIST_DIR "/maps/peboMap3.peboMap"), QFile::decodeName(level)));
    EXPECT_TRUE(drop(&window, level));
    EXPECT_EQ(window.editorDocument()->path(), level);
}

}  // namespace
