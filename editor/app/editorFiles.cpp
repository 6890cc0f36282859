// The window's questions and messages about files: new, open, save, save
// as, the question before unsaved work is left, the checks before a level
// leaves the editor, and the recently opened files.
#include "editorWindow.h"

#include "fileAccess.h"
#include "fileNameBytes.h"
#include "levelChecks.h"
#include "levelChooser.h"
#include "levelFolder.h"
#include "userFolders.h"
#include "warningBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>

namespace {

constexpr int RECENT_LIMIT = 8;
const char* const LEVEL_ENDING = ".peboMap";

QByteArray levelsFolder()
{
    return QByteArray::fromStdString(userLevelsFolder());
}

} // namespace

void EditorWindow::warn(const QString& objectName, const QString& text)
{
    showWarning(this, objectName, text);
}

void EditorWindow::newLevel()
{
    if (!maybeSave())
        return;
    doc->startNew();
}

void EditorWindow::chooseAndOpen()
{
    if (!maybeSave())
        return;
    // The launcher's chooser: it lists names as bytes, so a level whose name
    // is not UTF-8 is listed and opened like any other.
    LevelChooser chooser(this);
    chooser.setWindowTitle(QCoreApplication::translate("EditorWindow", "打开关卡"));
    const QByteArray shipped = shippedLevelsFolder(exeDir);
    chooser.setPlaces(shipped, levelsFolder());
    const QByteArray current = doc->path();
    // The first folder that can be shown wins: the open file's own, then the user's levels, then
    // the shipped ones. The && stops at a success, so a later folder does not replace it.
    if ((current.isEmpty() || !chooser.showFolder(folderOfPath(current), lastName(current)))
        && !chooser.showFolder(levelsFolder()))
        chooser.showFolder(shipped);
    if (chooser.exec() == QDialog::Accepted && !chooser.chosenPath().isEmpty())
        openLevel(chooser.chosenPath());
}

bool EditorWindow::openLevel(const QByteArray& given)
{
    QByteArray path = given;
    // Made absolute at once, because the path goes into the recent list, where a relative one
    // would depend on the folder the editor is started from.
    if (!path.startsWith('/'))
        path = QFile::encodeName(QDir::currentPath()) + "/" + path;
    QString error, notes;
    if (!doc->open(path, &error, &notes)) {
        warn(QStringLiteral("openError"), error);
        return false;
    }
    rememberRecent(path);
    if (doc->isShipped())
        statusBar()->showMessage(QCoreApplication::translate("EditorWindow", "这是游戏自带的关卡，不能直接改写：保存时会另存为我的关卡。"), 10000);
    if (!notes.isEmpty()) {
        QMessageBox box(QMessageBox::Information, windowTitle(),
                        QCoreApplication::translate("EditorWindow", "“%1”里有游戏会丢掉或关卡文件存不下的内容。第一次保存时会这样改：\n\n%2")
                            .arg(doc->displayName(), notes),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("openNotes"));
        box.exec();
    }
    return true;
}

bool EditorWindow::save()
{
    // Recovered work also goes through saveAs, with its former file only as the suggestion.
    return doc->needsNewPlace() ? saveAs() : saveTo(doc->path());
}

bool EditorWindow::saveAs()
{
    const bool shipped = doc->isShipped();
    // A new or shipped level starts in the user's levels folder, any other beside its present
    // file.
    QByteArray folder = doc->path().isEmpty() || shipped ? levelsFolder() : folderOfPath(doc->path());
    makeFolders(levelsFolder());
    const QString name = doc->path().isEmpty() ? QCoreApplication::translate("EditorWindow", "我的关卡.peboMap") : doc->displayName();
    const QString chosen = QFileDialog::getSaveFileName(
        this, shipped ? QCoreApplication::translate("EditorWindow", "另存为我的关卡") : QCoreApplication::translate("EditorWindow", "保存关卡"),
        QFile::decodeName(folder) + QStringLiteral("/") + name, QCoreApplication::translate("EditorWindow", "Brinko 关卡 (*.peboMap);;所有文件 (*)"));
    if (chosen.isEmpty())
        return false;
    QByteArray path = chosenFileBytes(chosen);
    if (!path.mid(path.lastIndexOf('/') + 1).contains('.'))
        path += LEVEL_ENDING;
    // Tested on the final path, since the user can walk from the suggested folder into the shipped
    // one. The refusal ends the save; the dialog is not shown again.
    if (doc->isShippedPath(path)) {
        warn(QStringLiteral("shippedFolder"),
             QCoreApplication::translate("EditorWindow", "游戏自带的关卡文件夹不能保存，请存到我的关卡文件夹：\n%1").arg(shownPath(levelsFolder())));
        return false;
    }
    return saveTo(path);
}

// Shared by save and saveAs. Each refusal returns false before the document is settled as saved,
// and maybeSave passes that on to stop whatever would have replaced the level.
bool EditorWindow::saveTo(const QByteArray& path)
{
    // The word is put into checkBefore's messages; the third argument only tells translators how
    // it is used.
    if (!checkBefore(QCoreApplication::translate("EditorWindow", "保存", "what the checks hold back")))
        return false;
    // The stamp describes the level's own file, so only a save to that same path is compared with
    // it.
    if (path == doc->path() && doc->changedOnDisk()) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        QCoreApplication::translate("EditorWindow", "“%1”在打开之后被别的程序改过了。\n覆盖它，那些改动就没有了。要覆盖吗？")
                            .arg(shownPath(path)),
                        QMessageBox::Save | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("changedOnDisk"));
        box.button(QMessageBox::Save)->setText(QCoreApplication::translate("EditorWindow", "覆盖"));
        if (box.exec() != QMessageBox::Save)
            return false;
    }
    QString error;
    if (!doc->saveTo(path, &error)) {
        statusBar()->showMessage(QCoreApplication::translate("EditorWindow", "没有保存"), 10000);
        warn(QStringLiteral("saveError"), error);
        return false;
    }
    rememberRecent(path);
    statusBar()->showMessage(QCoreApplication::translate("EditorWindow", "已保存 %1").arg(shownPath(path)), 5000);
    return true;
}

// True means the present level may be left: it has no unsaved work, was saved, or was given up.
// Callers must stop on false.
bool EditorWindow::maybeSave()
{
    if (!doc->isModified())
        return true;
    QMessageBox box(QMessageBox::Question, windowTitle(), QCoreApplication::translate("EditorWindow", "关卡已修改，要保存吗？"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("saveQuestion"));
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("EditorWindow", "保存"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("EditorWindow", "不保存"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("EditorWindow", "取消"));
    switch (box.exec()) {
    case QMessageBox::Save:
        // A cancelled file dialog or a failed write gives false here, so choosing to save does not
        // lose the level.
        return save();
    case QMessageBox::Discard:
        doc->dropBackup();
        return true;
    // Cancel, which Qt also returns for Escape and for closing the box.
    default:
        return false;
    }
}

bool EditorWindow::checkBefore(const QString& action)
{
    // The list is refreshed first, as both messages below send the user to it.
    updateChecks();
    std::vector<LevelProblem> problems = checkLevel(doc->level());
    if (problems.empty())
        return true;
    // Blocking problems are looked for before the question is asked: two harmless ones and a
    // blocking one refuse at once, whatever their order.
    for (const LevelProblem& p : problems) {
        if (p.blocksSaving) {
            warn(QStringLiteral("checkRefusal"),
                 QCoreApplication::translate("EditorWindow", "关卡有游戏不接受的问题，不能%1。请看“检查”列表。").arg(action));
            return false;
        }
    }
    // With three problems, none of them blocking, the question names 3. Any answer but Yes holds
    // the action back.
    return QMessageBox::question(this, windowTitle(),
                                 QCoreApplication::translate("EditorWindow", "关卡有 %1 个问题（见“检查”列表）。仍要%2吗？")
                                     .arg(problems.size())
                                     .arg(action)) == QMessageBox::Yes;
}

void EditorWindow::rememberRecent(const QByteArray& path)
{
    QSettings settings;
    QVariantList recent = settings.value(QStringLiteral("recentLevels")).toList();
    // Removing before prepending moves a known path to the front instead of listing it twice: with
    // A, B, C, opening C gives C, A, B. An unknown path on a full list makes nine entries, and the
    // ninth is dropped.
    recent.removeAll(QVariant(path));
    recent.prepend(QVariant(path));
    while (recent.size() > RECENT_LIMIT)
        recent.removeLast();
    settings.setValue(QStringLiteral("recentLevels"), recent);
    fillRecentMenu();
}

void EditorWindow::fillRecentMenu()
{
    recentMenu->clear();
    const QVariantList recent = QSettings().value(QStringLiteral("recentLevels")).toList();
    for (const QVariant& entry : recent) {
        const QByteArray path = entry.toByteArray();
        // The path is captured by value, as the loop's variable is gone when the entry is clicked.
        connect(recentMenu->addAction(shownPath(path)), &QAction::triggered, this, [this, path] {
            if (maybeSave())
                openLevel(path);
        });
    }
    recentMenu->setEnabled(!recent.isEmpty());
}
