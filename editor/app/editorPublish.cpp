// The editor's side of the level world: publishing the open level and
// removing it again.
#include "editorWindow.h"
#include "levelProof.h"
#include "mapView.h"
#include "publishDialog.h"
#include "searchPanel.h"
#include "siteAddress.h"

#include <QCoreApplication>
#include <QStatusBar>

// Works in up to two passes. With no proof at hand it waits for the search panel and returns; when
// the search ends with a proof, it calls itself and starts again from the top, so checkBefore()
// runs on the level as it is by then.
void EditorWindow::publish()
{
    if (!checkBefore(QCoreApplication::translate("EditorPublish", "发布", "what the checks hold back")))
        return;
    const LevelProof* proof = searchPanel->proof();
    if (!proof) {
        // F6 first; publishing goes on when it found a run.
        if (!searchPanel->searching())
            searchPanel->check(doc->level());
        statusBar()->showMessage(QCoreApplication::translate("EditorPublish", "正在检查能否通关，完成后接着发布……"));
        // The connection is on the heap because the lambda must outlive this call and still find
        // the handle to disconnect itself. While the search runs, each signal is ignored; the
        // first one after it ends frees the handle, so nothing may use once below that point.
        auto* once = new QMetaObject::Connection;
        *once = connect(searchPanel, &SearchPanel::changed, this, [this, once] {
            if (searchPanel->searching())
                return;
            disconnect(*once);
            delete once;
            if (searchPanel->proof())
                publish();
        });
        return;
    }
    if (proof->result.outcome != SEARCH_FINISHED) {
        warn(QStringLiteral("publishUnfinished"),
             QCoreApplication::translate("EditorPublish", "“检查能否通关”没有找到通关的路线，关卡世界不会接受这个关卡。\n请看“检查”列表和地图上的红线。"));
        return;
    }
    std::string text, error;
    if (levelDocumentText(doc->level(), &text, &error) != 0) {
        warn(QStringLiteral("publishUnwritable"), QCoreApplication::translate("EditorPublish", "无法写出这个关卡：%1").arg(QString::fromStdString(error)));
        return;
    }
    PublishDialog dialog(PublishDialog::PUBLISH, siteAddress(), doc->path(), QByteArray::fromStdString(text), this);
    connect(&dialog, &PublishDialog::refused, this, &EditorWindow::markColumn);
    dialog.exec();
}

void EditorWindow::removeFromSite()
{
    PublishDialog dialog(PublishDialog::REMOVE, siteAddress(), doc->path(), QByteArray(), this);
    dialog.exec();
}

// The whole column, as a checks line marks its place.
void EditorWindow::markColumn(int column)
{
    session.hasRegion = true;
    session.regionA = CellPosition{0, column};
    // Rows count from 0, so LEVEL_ROWS - 1 is the last one and the region covers the full height.
    session.regionB = CellPosition{LEVEL_ROWS - 1, column};
    scrollToLevelX(column * TILE_SIZE + TILE_SIZE / 2);
    map->update();
}
