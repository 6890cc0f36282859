// The launcher's side of the level world: its address, its scene list,
// and fetching levels from its pages into 我的关卡.
#include "levelFetch.h"
#include "levelTab.h"
#include "mainForm.h"
#include "publisherPages.h"
#include "screenLayout.h"
#include "siteAddress.h"
#include "userFolders.h"

#include <QInputDialog>
#include <QLayout>
#include <QProgressDialog>
#include <QTabWidget>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

const int LEVEL_TAB = 3;
const int SCENE_LIST_TAB = 0;
const int TAB_TITLE_CHARACTERS = 10;

// A page that does not follow a link to a level file of the site: the form
// fetches the level into 我的关卡 instead, and the page stays as it was.
// Downloads a page starts itself reach downloadRequested.
class SitePage : public QWebEnginePage {
public:
    SitePage(TmainForm* form, QObject* parent)
        : QWebEnginePage(parent)
        , form(form)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame || !isSiteLevelFile(url, form->webSiteBase))
            return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        QMetaObject::invokeMethod(form, [form = form, url] { form->fetchLevel(url, QString()); }, Qt::QueuedConnection);
        return false;
    }

private:
    TmainForm* form;
};

}  // namespace

void TmainForm::useSitePage(QWebEngineView* view)
{
    view->setPage(new SitePage(this, view));
}

void TmainForm::watchDownloads()
{
    connect(QWebEngineProfile::defaultProfile(), &QWebEngineProfile::downloadRequested, this,
            &TmainForm::downloadRequested);
}

void TmainForm::SiteButtonClick()
{
    QString note = tr("关卡世界的网址（http:// 或 https:// 加主机名，可带端口），留空则用内置的网址：");
    if (siteFromEnvironment())
        note += tr("\n（现在由环境变量 BRINKO_WEB_SITE 决定：%1）").arg(webSiteBase);
    bool ok = false;
    const QString typed = QInputDialog::getText(this, tr("关卡世界地址"), note, QLineEdit::Normal,
                                                savedSiteAddress().isEmpty() ? webSiteBase : savedSiteAddress(), &ok);
    if (!ok)
        return;
    if (!saveSiteAddress(typed)) {
        showWarning(tr("这不是一个网址：%1\n请输入 http:// 或 https:// 开头、带主机名的地址，例如 http://127.0.0.1:8080")
                        .arg(typed));
        return;
    }
    followSite();
}

// Every made tab starts again on the new site; tabs not yet shown load it
// when they are.
void TmainForm::followSite()
{
    passSiteAddressOn();
    const QString now = webSite();
    if (now == webSiteBase)
        return;
    webSiteBase = now;
    for (int tab = 0; tab < 3; ++tab) {
        if (!pagesMade[tab])
            continue;
        dropView(&localViews[tab]);
        dropView(&onlineViews[tab]);
        pagesMade[tab] = false;
        replaced[tab] = false;
        titleSeen[tab] = false;
        onlineLoadState[tab] = 0;
        firstTitle[tab].clear();
        restoreTabTitle(tab);
    }
    createPages(PageControl1->currentIndex());
}

// The site's titles run "PAGE · Brinko 关卡世界 · ...": the tab shows the
// page's own part, short enough for four tabs in the form's width.
void TmainForm::showPageTitle(int tab, const QString& title)
{
    const QString name = title.section(QStringLiteral(" · "), 0, 0).trimmed();
    if (name.isEmpty())
        return;
    if (PageControl1->tabToolTip(tab).isEmpty())
        ownTabTitles[tab] = PageControl1->tabText(tab);
    PageControl1->setTabText(tab, name.size() > TAB_TITLE_CHARACTERS ? name.left(TAB_TITLE_CHARACTERS - 1) + QStringLiteral("…") : name);
    PageControl1->setTabToolTip(tab, title);
}

void TmainForm::restoreTabTitle(int tab)
{
    if (PageControl1->tabToolTip(tab).isEmpty())
        return;
    PageControl1->setTabText(tab, ownTabTitles[tab]);
    PageControl1->setTabToolTip(tab, QString());
}

void TmainForm::showSceneList()
{
    PageControl1->setCurrentIndex(SCENE_LIST_TAB);
    createPages(SCENE_LIST_TAB);
    QWebEngineView* online = onlineViews[SCENE_LIST_TAB];
    const QUrl address(webSiteBase + QString::fromLatin1(PAGE_SCENE_LIST));
    if (!online) {
        showWarning(tr("打不开关卡世界 %1。\n请检查“关卡世界地址...”的设置和网络。").arg(webSiteBase));
        return;
    }
    // Not yet shown: it takes the local page's place once it proves itself.
    if (!replaced[SCENE_LIST_TAB]) {
        titleSeen[SCENE_LIST_TAB] = false;
        onlineLoadState[SCENE_LIST_TAB] = 0;
        firstTitle[SCENE_LIST_TAB].clear();
    }
    online->load(address);
}

void TmainForm::downloadRequested(QWebEngineDownloadRequest* download)
{
    // Not accepted here, the web engine drops the download itself.
    const QUrl url = download->url();
    if (!isSiteLevelFile(url, webSiteBase)) {
        openAddress(url.toString(QUrl::FullyEncoded));
        return;
    }
    fetchLevel(url, download->downloadFileName());
}

void TmainForm::fetchLevel(const QUrl& url, QString name)
{
    // The site's own name for it: "levelID.peboMap".
    if (name.isEmpty())
        name = QStringLiteral("level%1.peboMap").arg(url.path().section(QLatin1Char('/'), 3, 3));
    if (fetcher->busy()) {
        showWarning(tr("正在下载另一个关卡，请稍候。"));
        return;
    }
    fetchProgress = new QProgressDialog(tr("正在下载关卡：%1").arg(name),
                                        tr("取消"), 0, 0, this);
    fetchProgress->setObjectName(QStringLiteral("FetchProgress"));
    fetchProgress->setWindowTitle(tr("下载关卡"));
    fetchProgress->setMinimumDuration(300);
    fetchProgress->setAutoClose(false);
    fetchProgress->setAutoReset(false);
    // Its button, and Escape, which only rejects the dialog.
    connect(fetchProgress, &QProgressDialog::canceled, fetcher, &LevelFetcher::cancel);
    connect(fetchProgress, &QDialog::rejected, fetcher, &LevelFetcher::cancel);
    connect(fetcher, &LevelFetcher::progress, fetchProgress, [progress = fetchProgress](qint64 received, qint64 total) {
        if (total > 0) {
            progress->setMaximum(int(total));
            progress->setValue(int(std::min(received, total)));
        }
    });
    fetcher->fetch(url, name, QByteArray::fromStdString(userLevelsFolder()));
}

void TmainForm::levelFetched(const KeptLevel& kept)
{
    if (fetchProgress) {
        fetchProgress->deleteLater();
        fetchProgress = nullptr;
    }
    if (kept.path.isEmpty()) {
        if (!fetcher->wasCancelled())  // the player knows
            showWarning(kept.message);
        return;
    }
    // The list is read again beside the window: the level is chosen in it
    // once it is there.
    levelTab->refresh();
    PageControl1->setCurrentIndex(LEVEL_TAB);
    levelTab->selectLevel(kept.path);
    setCurrentLevel(kept.path);
    levelTab->setToolTip(kept.message);
}
