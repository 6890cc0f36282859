/*
 * Brings levels from outside the launcher into the form and its level tab. Each path is first
 * looked up in the two levels folders; a level found there is used where it lies. For any other,
 * opened() asks through a non-modal question whose answer comes later, while dropped() keeps the
 * file at once. Both ways of keeping go through keepLevelFile and end in choose(), which selects
 * the level but does not start it.
 */
#include "levelOpening.h"

#include "levelDrops.h"
#include "levelFolder.h"
#include "levelImport.h"
#include "levelTab.h"
#include "mainForm.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// In a form 600 high, a question 120 high gets its top at 600 - 120 - 80 = 400.
const int OFFER_BOTTOM_MARGIN = 80;  // from the form's lower edge to the question's

}  // namespace

LevelOpening::LevelOpening(TmainForm* form, const QByteArray& levelsFolder)
    : QObject(form), form(form), levelsFolder(levelsFolder)
{
    acceptLevelDrops(form, [this](const QList<QByteArray>& files) { dropped(files); });
}

void LevelOpening::opened(const QByteArray& level)
{
    // Made absolute before it is captured for the answer, which may come much later.
    const QByteArray path = absolutePath(level);
    QByteArray seen;
    // seen is the path spelled through the levels folder, even when the level was given through a
    // link; the list builds its paths from the folder in the same way.
    if (levelInFolders(path, {shippedLevelsFolder(form->exeDir), levelsFolder}, &seen)) {
        form->levelTab->selectLevel(seen);
        return;
    }
    std::string bytes;
    if (levelsFolder.isEmpty() || !readLevelBytes(path, &bytes))
        return;  // the game says what is wrong with it
    // One question at a time: a newer level replaces an unanswered one. The delete runs the
    // destroyed handler below, which clears offer before the new box is assigned.
    delete offer;
    offer = new QMessageBox(QMessageBox::Question, form->windowTitle(),
        tr("“%1”不在关卡文件夹里。要在“我的关卡”里保存一份，以后在“关卡”页里找到它吗？")
            .arg(QFile::decodeName(lastName(path))),
        QMessageBox::NoButton, form);
    offer->setObjectName(QStringLiteral("keepCopyOffer"));
    QPushButton* keep = offer->addButton(tr("保存一份"), QMessageBox::AcceptRole);
    offer->addButton(tr("不用了"), QMessageBox::RejectRole);
    offer->setDefaultButton(keep);
    offer->setAttribute(Qt::WA_DeleteOnClose);
    // Over the pages, low in the form: the level, mode and start controls
    // stay free to use.
    offer->adjustSize();
    offer->move(form->mapToGlobal(
        QPoint((form->width() - offer->width()) / 2, form->height() - offer->height() - OFFER_BOTTOM_MARGIN)));
    // Not modal (a message box is, unless told): the launcher stays usable
    // while the question waits.
    offer->setWindowModality(Qt::NonModal);
    // path is captured by value, so the answer concerns the level asked about. Any button but keep
    // leaves everything as it is.
    connect(offer, &QMessageBox::buttonClicked, this, [this, keep, path](QAbstractButton* button) {
        if (button == keep)
            keepCopy(path);
    });
    // The box deletes itself on closing; without this reset the next delete offer would hit a dead
    // pointer.
    connect(offer, &QObject::destroyed, this, [this] { offer = nullptr; });
    offer->show();
}

void LevelOpening::handedOver(const QByteArray& level)
{
    // Done before the check for an empty level, so a later launcher without a file still brings
    // this window forward.
    form->showNormal();
    form->raise();
    form->activateWindow();
    if (level.isEmpty())
        return;
    form->setCurrentLevel(level);
    // Started before opened(), so the game does not wait for an answer about the copy.
    form->launchGame(level);
    opened(level);
}

void LevelOpening::keepCopy(const QByteArray& level)
{
    const KeptLevel kept = keepLevelFile(level, levelsFolder);
    // Both results carry a path in the levels folder; only the other two are failures.
    if (kept.result == KEPT_NEW || kept.result == KEPT_ALREADY)
        choose(kept.path);
    else
        form->showWarning(tr("无法把“%1”保存到我的关卡：%2").arg(QFile::decodeName(lastName(level)), kept.message));
}

void LevelOpening::dropped(const QList<QByteArray>& files)
{
    QByteArray first;
    QStringList refused;
    for (const QByteArray& file : files) {
        QByteArray seen;
        if (levelInFolders(file, {shippedLevelsFolder(form->exeDir), levelsFolder}, &seen)) {
            // Only the first usable file of the drop is remembered, whether it was already in a
            // folder or has just been kept.
            first = first.isEmpty() ? seen : first;
            continue;
        }
        KeptLevel kept;
        // A fresh KeptLevel already says KEEP_FAILED, so setting the message is enough to land in
        // refused below.
        if (levelsFolder.isEmpty())
            kept.message = tr("没有我的关卡文件夹（HOME 和 XDG_DATA_HOME 都不能用）");
        else
            kept = keepLevelFile(file, levelsFolder);
        if (kept.result == KEPT_NEW || kept.result == KEPT_ALREADY)
            first = first.isEmpty() ? kept.path : first;
        else
            refused.append(kept.result == KEEP_NOT_A_LEVEL
                    ? tr("%1（不是游戏能读的关卡）").arg(QFile::decodeName(lastName(file)))
                    : tr("%1：%2").arg(QFile::decodeName(lastName(file)), kept.message));
    }
    // A mixed drop does both: its first good level is chosen and the refused files are listed in
    // one warning.
    if (!first.isEmpty())
        choose(first);
    if (!refused.isEmpty())
        form->showWarning(tr("这些文件没有保存到我的关卡：\n") + refused.join('\n'));
}

void LevelOpening::choose(const QByteArray& level)
{
    form->setCurrentLevel(level);
    form->PageControl1->setCurrentWidget(form->levelTab);
    form->levelTab->selectLevel(level);
}
