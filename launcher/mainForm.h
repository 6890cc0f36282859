// TmainForm: the launcher's one window. The upper panel chooses a level and a
// display mode and starts the game; three tabs below show the publisher's
// pages, first from local files, then online once a page proves itself by a
// long enough title, and the fourth lists the levels with the player's
// record. Closing the form closes every game it started.
#pragma once

#include "gameWatch.h"
#include "userLanguage.h"

#include <QByteArray>
#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class LevelChooser;
class LevelTab;
class QTabWidget;
class QToolButton;
class QWebEngineView;
class QUrl;
class QWebEngineDownloadRequest;
class QProgressDialog;
class LevelFetcher;
struct KeptLevel;

class TmainForm : public QWidget {
    Q_OBJECT

public:
    TmainForm();

    // What the form asks of the system, replaceable by tests.
    std::function<GameProcess(const QByteArray& program, const QByteArray& argument, QString* failure)> startProgram;
    std::function<int(const QString& className, long pid)> closeWindowsOfClass;
    std::function<void(const QString& address)> openAddress;
    std::function<QByteArray()> chooseLevelFile;  // a file's bytes; empty when the user cancels
    std::function<void(const QString& text)> showWarning;
    // Detached, on the level (bytes, absolute); false and *failure when it failed.
    std::function<bool(const QByteArray& program, const QByteArray& level, QString* failure)> startEditor;

    // Sets the form up from the program folder (with its trailing "/") and
    // the launcher's first command-line argument, the bytes of a level path
    // which, when not empty, is started at once.
    void FormCreate(const QString& programFolder, const QByteArray& firstArgument);
    void FormShow();
    void FormResize();
    void FormClose();

    // Starts the game on level (a file name's bytes) with the mode selected
    // now. Returns -1 when the program folder or the level path cannot be
    // passed on and nothing was started; a program that cannot be started
    // is reported, and counts as a start.
    int launchGame(const QByteArray& level);

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void EditorButtonClick(); // "关卡编辑器": the level editor from the program folder, on the current level
    // The level that "开始游戏" starts, as "选择关卡..." and the level list choose it.
    void setCurrentLevel(const QByteArray& level);
    void Label3Click();
    void Label4Click();

    // Web tabs, index 0 to 2: the local view finished a document; the online
    // view reported its title; the online view finished loading.
    void localDocumentComplete(int tab);
    void onlineTitleChange(int tab, const QString& title);
    void onlineLoadFinished(int tab, bool ok);
    // The views of page tab 0 to 2, once: when the tab is first shown, or
    // for the tab shown at start just after the window's first paint.
    void createPages(int tab);

    // The level world (mainFormSite.cpp): "关卡世界地址..." sets its address
    // and every tab follows at once; "更多关卡..." shows its scene list; a
    // level file downloaded in a tab is fetched into 我的关卡 and chosen,
    // any other download goes to the user's browser.
    void SiteButtonClick();
    void followSite();
    void showSceneList();
    void downloadRequested(QWebEngineDownloadRequest* download);
    void fetchLevel(const QUrl& url, QString name);  // name empty: the site's own
    void watchDownloads();
    void useSitePage(QWebEngineView* view);  // its links to level files fetch them
    void levelFetched(const KeptLevel& kept);
    // The shown online page's title names its tab (the whole title is the
    // tab's tool tip); restoreTabTitle gives back the tab's own name.
    void showPageTitle(int tab, const QString& title);
    void restoreTabTitle(int tab);
    std::array<QString, 3> ownTabTitles;  // while a page's title is shown
    std::function<void(const QString& text)> showInformation;
    QToolButton* SiteButton;
    LevelFetcher* fetcher;
    QProgressDialog* fetchProgress = nullptr;

    QString exeDir;
    QByteArray currentLevel;
    QByteArray launchedLevel;
    QString windowClassBase;
    QString webSiteBase;  // checked once at creation
    UserLanguage language = userLanguage();  // of the local pages
    int launchCount = 0;
    GameWatch* gameWatch;  // every start, in start order; its pollGame is a seam too
    std::array<bool, 3> titleSeen{};

    QWidget* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Image1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* EditorButton;
    QLabel* Label3;
    QLabel* Label4;
    QGroupBox* RadioGroup1;
    QButtonGroup* radioItems;
    QTabWidget* PageControl1;
    std::array<QWidget*, 3> tabSheets;
    // Made when their tab is first shown (createPages), null before; a view
    // that will never be shown again (the local one replaced, the online one
    // failed) is deleted and its pointer null.
    std::array<QWebEngineView*, 3> localViews{};   // CppWebBrowser11, 21, 31
    std::array<QWebEngineView*, 3> onlineViews{};  // CppWebBrowser1, 2, 3
    // "选择关卡...", made when first asked for: the window comes first.
    LevelChooser* levelChooser();
    LevelTab* levelTab;  // the fourth tab, "关卡"

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor's parts, in the order it calls them.
    void useTheSystem();
    void buildUpperPanel();
    void buildButtons();
    void buildModeChoice();
    void buildPageTabs();
    void buildLevelTab();
    void watchGamesAndDownloads();

    void showCurrentLevel();
    void gameEnded(const WatchedGame& game, GameEnd end, const QString& report);
    void replaceLocalView(int tab);
    void dropView(QWebEngineView** view);  // deleted later; the pointer cleared now

    // Per online view: -1 load failed, 0 loading, 1 loaded; and the first
    // title waiting for a successful load.
    std::array<int, 3> onlineLoadState{};
    std::array<QString, 3> firstTitle;
    std::array<bool, 3> replaced{};
    std::array<bool, 3> pagesMade{};
    bool pagesAfterPaint = false;  // shown; the shown tab's pages wait for the first paint

    LevelChooser* openDialog = nullptr;
};
