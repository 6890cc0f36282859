/*
 * Turns files dragged over a window into level paths and hands them to a callback.
 * acceptLevelDrops installs an application-wide filter, which narrows the events by type, then by
 * window, then by the level names that levelFiles keeps from draggedFiles. A drag without a level
 * passes through untouched; a mixed one is taken, but only its levels are delivered.
 */
#include "levelDrops.h"

#include "levelFolder.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

QList<QByteArray> levelFiles(const QMimeData* data)
{
    QList<QByteArray> levels;
    for (const QByteArray& file : draggedFiles(data))
        if (isLevelName(lastName(file)))
            levels.append(file);
    return levels;
}

// Sees the drag events of every widget, and takes those over its window.
class LevelDropFilter : public QObject {
public:
    LevelDropFilter(QWidget* window, std::function<void(const QList<QByteArray>&)> dropped)
        : QObject(window), window(window), dropped(std::move(dropped))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window)
            return false;
        // The enter and move events derive from QDropEvent, so one cast serves all three types.
        auto* drag = static_cast<QDropEvent*>(event);
        const QList<QByteArray> levels = levelFiles(drag->mimeData());
        if (levels.isEmpty())
            return false;  // not ours: the widget decides
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        if (type == QEvent::Drop)
            dropped(levels);
        return true;
    }

private:
    QWidget* window;
    std::function<void(const QList<QByteArray>&)> dropped;
};

}  // namespace

QList<QByteArray> draggedFiles(const QMimeData* data)
{
    QList<QByteArray> files;
    const QByteArray list = data->data(QStringLiteral("text/uri-list"));
    if (list.isEmpty()) {
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files.append(QFile::encodeName(url.toLocalFile()));
        return files;
    }
    for (QByteArray line : list.split('\n')) {
        // The lines of a URI list end in CR LF; splitting at LF leaves a CR that would otherwise
        // become part of the name.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#') || !line.startsWith("file://"))
            continue;
        const qsizetype slash = line.indexOf('/', 7);
        const QByteArray host = line.mid(7, slash - 7);
        if (slash < 0 || !(host.isEmpty() || host == "localhost"))
            continue;
        files.append(QByteArray::fromPercentEncoding(line.mid(slash)));
    }
    return files;
}

void acceptLevelDrops(QWidget* window, std::function<void(const QList<QByteArray>&)> dropped)
{
    window->setAcceptDrops(true);
    // The window is the filter's parent, so the filter is deleted with it.
    qApp->installEventFilter(new LevelDropFilter(window, std::move(dropped)));
}
