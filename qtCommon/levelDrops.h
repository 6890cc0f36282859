// Level files dropped on a window from a file manager. Shared by the
// launcher and the editor.
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

class QMimeData;
class QWidget;

// The local files a drag carries, as file-system bytes: read from the raw
// "text/uri-list" (so a name that is not UTF-8 keeps its bytes), else from
// the decoded addresses.
QList<QByteArray> draggedFiles(const QMimeData* data);

// Lets `window` and every widget in it (the web views too, which would
// otherwise load the file as a page) take drags that carry level files
// ("*.peboMap"); a drop hands them, in their order, to `dropped`.
void acceptLevelDrops(QWidget* window, std::function<void(const QList<QByteArray>&)> dropped);
