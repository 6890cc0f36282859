/*
 * Shows a modal warning with an OK button and returns once it is closed.
 */
#include "warningBox.h"

#include <QMessageBox>

void showWarning(QWidget* window, const QString& objectName, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, window->windowTitle(), text, QMessageBox::Ok, window);
    box.setObjectName(objectName);
    box.exec();
}
