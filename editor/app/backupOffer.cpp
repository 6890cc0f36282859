/*
 * Shows the orphan backups in a modal dialog and hands the chosen one to the document. The backups
 * are read once; from then on row n of the list stands for entry n of that vector, and a deletion
 * takes the same row out of both. Leaving the dialog without recovering keeps the remaining
 * backups on disk.
 */
#include "backupOffer.h"

#include "backupFile.h"
#include "editorDocument.h"
#include "editorLanguage.h"
#include "fileAccess.h"
#include "warningBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A line of the list: the level's file name (or that it is new), its
// caption, and when the backup was last written.
QString backupLine(const BackupRecord& r)
{
    LevelDocument level;
    std::string message;
    readLevelDocument(r.text.toStdString(), &level, &message);
    // The name starts after the last slash: "/a/b.peboMap" has it at index 2, so mid(3) gives
    // "b.peboMap". Without a slash lastIndexOf is -1 and the whole path is kept.
    QString name = r.levelPath.isEmpty() ? QCoreApplication::translate("BackupOffer", "未命名的新关卡")
                                         : shownPath(r.levelPath.mid(r.levelPath.lastIndexOf('/') + 1));
    if (!level.caption.empty())
        name += QCoreApplication::translate("BackupOffer", "（%1）").arg(QString::fromStdString(captionAsUtf8(level.caption)));
    // One arg call fills both places, so a "%2" inside a level's name stays text and does not take
    // the date.
    return QCoreApplication::translate("BackupOffer", "%1    最后修改：%2")
        .arg(name, shownLocale().toString(r.changed, QLocale::LongFormat));
}

} // namespace

BackupOfferEnd offerBackups(QWidget* window, EditorDocument* doc)
{
    std::vector<BackupRecord> found = orphanBackups();
    if (found.empty())
        return BackupOfferEnd::NOTHING_RECOVERED;
    QDialog dialog(window);
    dialog.setObjectName(QStringLiteral("recoveryDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("BackupOffer", "恢复没有保存的关卡"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QCoreApplication::translate("BackupOffer", "这些关卡上次没有保存，编辑器就中断了。选一个恢复，或者删掉不要的备份：")));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("recoveryList"));
    for (const BackupRecord& r : found)
        list->addItem(backupLine(r));
    list->setCurrentRow(0);
    list->setMinimumWidth(560);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* recover = buttons->addButton(QCoreApplication::translate("BackupOffer", "恢复"), QDialogButtonBox::AcceptRole);
    recover->setObjectName(QStringLiteral("recoverButton"));
    recover->setDefault(true);
    QPushButton* remove = buttons->addButton(QCoreApplication::translate("BackupOffer", "删除备份"), QDialogButtonBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("deleteButton"));
    QPushButton* later = buttons->addButton(QCoreApplication::translate("BackupOffer", "以后再说"), QDialogButtonBox::RejectRole);
    later->setObjectName(QStringLiteral("laterButton"));
    layout->addWidget(buttons);
    QObject::connect(recover, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(later, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
        const int row = list->currentRow();
        if (row < 0)
            return;
        if (QMessageBox::question(&dialog, dialog.windowTitle(),
                                  QCoreApplication::translate("BackupOffer", "删除这个备份？里面没有保存的改动就找不回来了。")) != QMessageBox::Yes)
            return;
        // The path is read from the entry before the entry is erased. The list must lose the same
        // row, or later clicks would act on the wrong backup.
        deleteOrphanBackup(found[row].file);
        found.erase(found.begin() + row);
        // takeItem hands the item over to the caller, so it is deleted here.
        delete list->takeItem(row);
        if (found.empty())
            dialog.reject();
    });
    list->setFocus();
    // An emptied list also ends here, through the reject above.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return BackupOfferEnd::NOTHING_RECOVERED;
    QString error;
    // After a failure the document is either as it was (the backup's text could not be read) or a
    // new level (the backup could not be adopted).
    if (!doc->recover(found[list->currentRow()], &error)) {
        showWarning(window, QStringLiteral("recoveryError"), error);
        return BackupOfferEnd::FAILED;
    }
    return BackupOfferEnd::RECOVERED;
}
