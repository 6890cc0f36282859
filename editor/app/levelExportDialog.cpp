/*
 * Leads the user through one export: ask for a folder, derive both file names from the document's
 * path, refuse or ask before replacing, write, and report. The order matters, as the check for a
 * shipped level comes before the question about replacing, and the document is told of a write to
 * its own file only after both files were written. Cancelling either question ends the export
 * without a message.
 */
#include "levelExportDialog.h"

#include "editorDocument.h"
#include "fileAccess.h"
#include "fileNameBytes.h"
#include "levelExport.h"
#include "warningBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace {

const char* const LEVEL_ENDING = ".peboMap";

// Named after the level's file; an untitled level as a new one is saved.
QByteArray exportName(const EditorDocument& doc)
{
    if (doc.path().isEmpty())
        return QFile::encodeName(QCoreApplication::translate("LevelExportDialog", "我的关卡"));
    // "/a/b/x.peboMap" gives "x". A path without a slash works too, since lastIndexOf returns -1
    // and the cut then starts at 0. A name with another ending is kept whole.
    QByteArray name = doc.path().mid(doc.path().lastIndexOf('/') + 1);
    if (name.endsWith(LEVEL_ENDING))
        name.chop(static_cast<int>(qstrlen(LEVEL_ENDING)));
    return name;
}

bool mayReplace(QWidget* window, const QString& folder, const QByteArray& name)
{
    QMessageBox box(QMessageBox::Question, window->windowTitle(),
                    QCoreApplication::translate("LevelExportDialog", "“%1”里已经有“%2”或“%3”。要覆盖吗？")
                        .arg(folder, shownPath(name + LEVEL_ENDING), shownPath(name + ".png")),
                    QMessageBox::Save | QMessageBox::Cancel, window);
    box.setObjectName(QStringLiteral("exportClash"));
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("LevelExportDialog", "覆盖"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("LevelExportDialog", "取消"));
    // Closing the box or pressing Escape counts as Cancel, so files are replaced only after an
    // explicit click on the save button.
    return box.exec() == QMessageBox::Save;
}

} // namespace

void exportFromWindow(QWidget* window, EditorDocument* doc, const QString& programFolder, const StatusLine& say)
{
    QSettings settings;
    QString start = settings.value(QStringLiteral("exportFolder")).toString();
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath(); // the last folder is gone (a removed stick)
    const QString chosen = QFileDialog::getExistingDirectory(window, QCoreApplication::translate("LevelExportDialog", "导出关卡到文件夹"), start);
    if (chosen.isEmpty())
        return;
    // Stored before the export runs, so the folder is offered again even when this export is
    // refused or fails.
    settings.setValue(QStringLiteral("exportFolder"), chosen);
    const QByteArray name = exportName(*doc);
    const ExportFiles files = exportFiles(chosenFileBytes(chosen), name);
    // Over the open level's own file an export is a save, so that the title
    // and the question on closing keep telling the truth about that file.
    const bool ownFile = doc->isOwnFile(files.level);
    // Asked before exportReplaces, because no answer to that question could allow this write.
    if (ownFile && doc->isShipped()) {
        showWarning(window, QStringLiteral("shippedFolder"),
                    QCoreApplication::translate("LevelExportDialog", "不能导出到游戏自带关卡所在的文件夹，那会改写这个关卡。请选别的文件夹。"));
        return;
    }
    if (exportReplaces(files) && !mayReplace(window, chosen, name))
        return;
    QString error;
    // The text in `error` already names the reason, so it goes to the box unchanged, while the
    // status line only says that nothing was exported.
    if (!exportLevel(programFolder, doc->level(), files, &error)) {
        say(QCoreApplication::translate("LevelExportDialog", "没有导出"), 10000);
        showWarning(window, QStringLiteral("exportError"), error);
        return;
    }
    // Reached only when the level file holds the current level; announcing it earlier would mark a
    // failed write as saved.
    if (ownFile)
        doc->wroteOwnFile();
    say(QCoreApplication::translate("LevelExportDialog", "已导出 %1 和 %2").arg(shownPath(files.level), shownPath(files.picture)), 8000);
}
