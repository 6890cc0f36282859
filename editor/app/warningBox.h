// A warning over the editor's window, titled as the window is; tests find
// the box by its object name.
#pragma once
#include <QString>

class QWidget;

void showWarning(QWidget* window, const QString& objectName, const QString& text);
