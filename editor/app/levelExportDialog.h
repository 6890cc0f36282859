// 「导出关卡...」 from the window: the folder asked for (the last one is
// remembered), a question before replacing files there, the export itself
// (levelExport.h), and the result in the status line.
#pragma once
#include <QString>

#include <functional>

class EditorDocument;
class QWidget;

// Shows a line in the window's status bar for so many milliseconds.
using StatusLine = std::function<void(const QString& text, int milliseconds)>;

// The level is exported as it is; the window has run its checks first.
// Failures are reported over `window`.
void exportFromWindow(QWidget* window, EditorDocument* doc, const QString& programFolder, const StatusLine& say);
