#include "mainForm.h"

#include "closeGameWindows.h"
#include "detachedProgram.h"
#include "launchLine.h"
#include "levelChooser.h"
#include "levelFetch.h"
#include "levelFolder.h"
#include "levelTab.h"
#include "pictureFiles.h"
#include "publisherPages.h"
#include "screenLayout.h"
#include "siteAddress.h"
#include "userFolders.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QQuickWidget>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <algorithm>

namespace {

const int FORM_WIDTH = 700;
const int FORM_HEIGHT = 580;
const int LABEL2_RIGHT_MARGIN = 8;  // between the current-level text and the form's edge

// The local page of each tab, in Chinese and in English; the online page
// may replace it.
const char* const LOCAL_PAGES[3] = {"defaultGameHtml.htm", "defaultMobileHtml.htm", "defaultSongHtml.htm"};
const char* const ENGLISH_LOCAL_PAGES[3] = {"defaultGameHtml.en.htm", "defaultMobileHtml.en.htm", "defaultSongHtml.en.htm"};

// Pictures made for the launcher, in the program folder.
const char* const PICTURE_FILE = "launcherPicture.jpg";
const char* const ICON_FILE = "brinko.png";

// "宋体" where it exists, else the CJK font the project installs.
QFont songFont(int cellHeight, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), // not translated: a font's name
                      QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Zen Hei")});
    font.setBold(bold);
    font.setUnderline(false);
    // The height counts the whole character cell, as the form's fonts were
    // designed: the largest em size whose line fits it. Each size tried
    // loads the font anew, slow for a big CJK font: the size is first
    // scaled by the measured height, then stepped.
    auto fits = [&font, cellHeight](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font).height() <= cellHeight;
    };
    int size = cellHeight;
    if (!fits(size)) {
        size = std::max(1, size * cellHeight / QFontMetrics(font).height());
        while (size > 1 && !fits(size))
            --size;
        while (size < cellHeight && fits(size + 1))
            ++size;
    }
    font.setPixelSize(size);
    return font;
}

QPalette withTextColour(QPalette palette, const QColor& colour)
{
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    return palette;
}

QToolButton* flatButton(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(left, top, 81, 25);
    return button;
}

QLabel* linkLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setPalette(withTextColour(label->palette(), Qt::cyan));
    label->setCursor(Qt::PointingHandCursor);
    label->setGeometry(left, top, width, label->sizeHint().height());
    return label;
}

// A game that ended by a signal or with a failing status after its start:
// how, and the end of what it wrote (the report is the status alone when it
// wrote nothing).
QString endedText(int waitStatus, const QString& report)
{
    const QString how = gameEndText(waitStatus);
    const QString text = QCoreApplication::translate("TmainForm", "游戏意外结束（%1）。").arg(how);
    return report == how ? text : text + QCoreApplication::translate("TmainForm", "它最后写的是：\n") + report;
}

QWebEngineView* webView(QWidget* parent, const QString& name)
{
    auto* view = new QWebEngineView(parent);
    view->setObjectName(name);
    return view;
}

}  // namespace

TmainForm::TmainForm()
    : windowClassBase(::windowClassBase)
{
    useTheSystem();
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(tr("Zantor系列之Brinko"));
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setUnderline(true);
    setFont(formFont);
    setPalette(withTextColour(palette(), Qt::red));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildUpperPanel();
    layout->addWidget(Panel1, 1);
    buildButtons();
    buildModeChoice();
    buildPageTabs();
    layout->addWidget(PageControl1);

    // The web views draw through OpenGL, and a window shown for plain
    // drawing is made anew (a new X window) when the first of them comes:
    // with a widget that draws through OpenGL from the start, it stays one.
    auto* openGlFromTheStart = new QQuickWidget(this);
    openGlFromTheStart->setGeometry(0, 0, 0, 0);
    watchGamesAndDownloads();
}

// The seams' real calls; tests replace them.
void TmainForm::useTheSystem()
{
    startProgram = startGameProcess;
    closeWindowsOfClass = closeGameWindows;
    openAddress = [this](const QString& address) { openInBrowser(address, this); };
    // The chooser opens in the current level's folder, or among the
    // shipped levels when that folder is gone.
    chooseLevelFile = [this] {
        LevelChooser* chooser = levelChooser();
        if (!chooser->showFolder(folderOf(currentLevel), lastName(currentLevel)))
            chooser->showFolder(shippedLevelsFolder(exeDir));
        return chooser->exec() == QDialog::Accepted ? chooser->chosenPath() : QByteArray();
    };
    showWarning = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
    showInformation = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    startEditor = [this](const QByteArray& program, const QByteArray& level, QString* failure) {
        return startDetachedProgram(program, level, QFile::encodeName(exeDir), failure);
    };
}

// The black panel with the title, the current level and the picture.
void TmainForm::buildUpperPanel()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    QPalette panelPalette = Panel1->palette();
    panelPalette.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(panelPalette);
    Panel1->setMinimumHeight(232);
    Panel1->installEventFilter(this);

    Label1 = new QLabel(QStringLiteral("Brinko"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(songFont(48, true));
    Label1->setGeometry(248, 16, 196, 48);

    Label2 = new QLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(songFont(14, true));
    Label2->setGeometry(472, 40, 76, 14);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(24, 32, 180, 150);
    Image1->setScaledContents(true);
}

// The panel's buttons and link labels, each to its action.
void TmainForm::buildButtons()
{
    SpeedButton1 = flatButton(Panel1, "SpeedButton1", tr("开始游戏"), 304, 72);
    SpeedButton3 = flatButton(Panel1, "SpeedButton3", tr("选择关卡..."), 304, 112);
    SpeedButton2 = flatButton(Panel1, "SpeedButton2", tr("退出游戏"), 304, 152);
    // Beside "退出游戏", below the two links: the form's controls stay where they were.
    EditorButton = flatButton(Panel1, "EditorButton", tr("关卡编辑器"), 400, 152);
    connect(SpeedButton1, &QToolButton::clicked, this, &TmainForm::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TmainForm::SpeedButton3Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TmainForm::SpeedButton2Click);
    connect(EditorButton, &QToolButton::clicked, this, &TmainForm::EditorButtonClick);
    SiteButton = flatButton(Panel1, "SiteButton", tr("关卡世界地址..."), 490, 152);
    SiteButton->resize(110, SiteButton->height());
    connect(SiteButton, &QToolButton::clicked, this, &TmainForm::SiteButtonClick);

    Label3 = linkLabel(Panel1, "Label3", tr("下载新关卡"), 400, 120, 80);
    Label4 = linkLabel(Panel1, "Label4", tr("自己制作关卡"), 480, 120, 90);
    Label3->installEventFilter(this);
    Label4->installEventFilter(this);
}

// The display mode, one radio button a launch mode, remembered when chosen.
void TmainForm::buildModeChoice()
{
    RadioGroup1 = new QGroupBox(tr("选择游戏运行模式"), Panel1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(136, 184, 441, 41);
    auto* columns = new QGridLayout(RadioGroup1);
    columns->setContentsMargins(8, 0, 8, 0);
    radioItems = new QButtonGroup(RadioGroup1);
    // In the order of the launch modes (screenLayout.h).
    const QString items[LAUNCH_MODE_COUNT] = {tr("全屏模式(32位色彩)"), tr("全屏模式(16位色彩)"),
                                              tr("窗口模式")};
    for (int i = 0; i < LAUNCH_MODE_COUNT; ++i) {
        auto* item = new QRadioButton(items[i], RadioGroup1);
        radioItems->addButton(item, i);
        columns->addWidget(item, 0, i);
    }
    radioItems->button(0)->setChecked(true);
    connect(radioItems, &QButtonGroup::idToggled, this, [](int mode, bool on) {
        if (on)
            writeSetting(QStringLiteral("launcher/mode"), mode);
    });
}

// The three page tabs, their views made later (createPages), and the level tab.
void TmainForm::buildPageTabs()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFixedHeight(305);
    const QString tabTitles[3] = {tr("游戏关卡下载"), tr("手机游戏下载"), tr("手机图铃下载")};
    for (int tab = 0; tab < 3; ++tab) {
        QWidget* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(tab + 1));
        auto* fill = new QVBoxLayout(sheet);
        fill->setContentsMargins(0, 0, 0, 0);
        PageControl1->addTab(sheet, tabTitles[tab]);
        tabSheets[tab] = sheet;
    }
    buildLevelTab();
    PageControl1->setCurrentIndex(0);
    // A tab's web views are made when it is first shown: each view costs a
    // page in a web-engine process.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TmainForm::createPages);
}

void TmainForm::buildLevelTab()
{
    levelTab = new LevelTab;
    PageControl1->addTab(levelTab, tr("关卡"));
    connect(levelTab, &LevelTab::levelChosen, this, &TmainForm::setCurrentLevel);
    connect(levelTab, &LevelTab::moreLevelsAsked, this, &TmainForm::showSceneList);
    connect(levelTab, &LevelTab::levelStarted, this, [this](const QByteArray& level) {
        setCurrentLevel(level);
        launchGame(currentLevel);
    });
}

// Downloads in the tabs go to the fetcher; started games to the watch.
void TmainForm::watchGamesAndDownloads()
{
    fetcher = new LevelFetcher(this);
    // Queued: a cancel from the progress dialog ends the fetch at once, and
    // a message box must not open inside the dialog's own closing.
    connect(fetcher, &LevelFetcher::finished, this, &TmainForm::levelFetched, Qt::QueuedConnection);
    watchDownloads();

    gameWatch = new GameWatch(this);
    connect(gameWatch, &GameWatch::gameEnded, this, &TmainForm::gameEnded);
}

void TmainForm::FormCreate(const QString& programFolder, const QByteArray& firstArgument)
{
    QRect screen = this->screen()->geometry();
    setGeometry(screen.width() / 2 - FORM_WIDTH / 2, screen.height() / 2 - FORM_HEIGHT / 2, FORM_WIDTH, FORM_HEIGHT);

    exeDir = programFolder;
    passSiteAddressOn();
    webSiteBase = webSite();
    currentLevel = QFile::encodeName(exeDir) + "maps/peboMap1.peboMap";
    // The mode and the level of the last run, while that level is still there.
    const QByteArray lastLevel = readSetting(QStringLiteral("launcher/level")).toByteArray();
    if (!lastLevel.isEmpty() && QFileInfo(QFile::decodeName(lastLevel)).isFile())
        currentLevel = lastLevel;
    if (QAbstractButton* mode = radioItems->button(readSetting(QStringLiteral("launcher/mode")).toInt()))
        mode->setChecked(true);
    showCurrentLevel();
    Image1->setPixmap(pictureFile(exeDir + QString::fromLatin1(PICTURE_FILE)));
    setWindowIcon(QIcon(pictureFile(exeDir + QString::fromLatin1(ICON_FILE))));

    levelTab->setFolders(exeDir, QByteArray::fromStdString(userDataFolder()));

    if (!firstArgument.isEmpty()) {
        setCurrentLevel(firstArgument);
        launchGame(currentLevel);
    }
}

void TmainForm::FormShow()
{
    resize(FORM_WIDTH, FORM_HEIGHT);
    // The web engine starts with the first view and holds the program for
    // a while: the window is up and painted first (eventFilter).
    pagesAfterPaint = true;
}

void TmainForm::FormResize()
{
    int w = width();
    Label1->move(w / 2 - Label1->width() + 80, Label1->y());
    Label2->move(Label1->x() + Label1->width(), Label2->y());
    SpeedButton1->move(Label1->x() + 60, SpeedButton1->y());
    SpeedButton3->move(SpeedButton1->x(), SpeedButton3->y());
    SpeedButton2->move(SpeedButton1->x(), SpeedButton2->y());
    Label3->move(SpeedButton3->x() + SpeedButton3->width() + 15, Label3->y());
    Label4->move(Label3->x() + Label3->width(), Label4->y());
    EditorButton->move(Label3->x(), EditorButton->y());
    SiteButton->move(EditorButton->x() + EditorButton->width() + 8, SiteButton->y());
    RadioGroup1->move(Label1->x() - 108, RadioGroup1->y());
}

void TmainForm::FormClose()
{
    gameWatch->pollNow();
    for (const WatchedGame& game : gameWatch->games) {
        if (game.running)
            closeWindowsOfClass(game.className, game.process.pid);
    }
}

int TmainForm::launchGame(const QByteArray& level)
{
    const QByteArray folder = QFile::encodeName(exeDir);
    if (!fitsLaunchLine(folder)) {
        showWarning(tr("程序文件夹的路径中不能含有“*”，无法启动游戏：\n") + exeDir);
        return -1;
    }
    if (!fitsLaunchLine(level)) {
        showWarning(tr("关卡路径中不能含有“*”，无法启动游戏：\n") + QFile::decodeName(level));
        return -1;
    }
    launchedLevel = level;
    const QString className = windowClassBase + QString::number(launchCount);
    QByteArray line = buildLaunchLine(folder, launchedLevel, className, radioItems->checkedId());
    QString failure;
    const GameProcess game = startProgram(folder + "pebo", line, &failure);
    gameWatch->watch(game, className);
    ++launchCount;
    if (game.pid < 0)
        showWarning(tr("无法启动游戏 %1：%2").arg(exeDir + QStringLiteral("pebo"), failure));
    return 0;
}

// The box waits for the user while the watch goes on polling. A game may
// fail at any time: a crash in the middle of a level is said as well.
void TmainForm::gameEnded(const WatchedGame& game, GameEnd end, const QString& report)
{
    // A game that ended may have passed its level.
    levelTab->refresh();
    if (end == GAME_FAILED_AT_START)
        showWarning(tr("游戏没能启动：\n") + report);
    else if (end == GAME_FAILED_LATER)
        showWarning(endedText(game.process.waitStatus, report));
}

void TmainForm::SpeedButton1Click()
{
    launchGame(currentLevel);
}

void TmainForm::SpeedButton2Click()
{
    close();
}

void TmainForm::SpeedButton3Click()
{
    const QByteArray chosen = chooseLevelFile();
    if (chosen.isEmpty())
        return;
    setCurrentLevel(chosen);
    launchGame(currentLevel);
}

LevelChooser* TmainForm::levelChooser()
{
    if (!openDialog) {
        openDialog = new LevelChooser(this);
        openDialog->setPlaces(shippedLevelsFolder(exeDir), QByteArray::fromStdString(userLevelsFolder()));
    }
    return openDialog;
}

void TmainForm::setCurrentLevel(const QByteArray& level)
{
    currentLevel = level;
    showCurrentLevel();
    // Remembered absolute: the next run may start in another folder.
    writeSetting(QStringLiteral("launcher/level"), absolutePath(level));
}

void TmainForm::EditorButtonClick()
{
    // The editor runs in the program folder: a level path relative to the
    // launcher's working directory is made absolute first.
    const QByteArray editor = QFile::encodeName(exeDir) + "editor";
    QString failure;
    if (!startEditor(editor, absolutePath(currentLevel), &failure))
        showWarning(tr("无法启动关卡编辑器 %1：%2").arg(QFile::decodeName(editor), failure));
}

void TmainForm::Label3Click()
{
    openAddress(webSiteBase + QString::fromLatin1(PAGE_SCENE_LIST));
}

void TmainForm::Label4Click()
{
    openAddress(webSiteBase + QString::fromLatin1(PAGE_MAKE_SCENE));
}

// The local and the online view of a page tab, the local one loading its
// page; the online view lies behind and is not in the layout: the local view
// fills the sheet until the online page replaces it.
void TmainForm::createPages(int tab)
{
    if (tab < 0 || tab >= 3 || pagesMade[tab])
        return;
    pagesMade[tab] = true;
    QWidget* sheet = tabSheets[tab];
    onlineViews[tab] = webView(sheet, QStringLiteral("CppWebBrowser%1").arg(tab + 1));
    onlineViews[tab]->setGeometry(0, 0, 0, 0);
    localViews[tab] = webView(sheet, QStringLiteral("CppWebBrowser%1%2").arg(tab + 1).arg(1));
    useSitePage(onlineViews[tab]);
    useSitePage(localViews[tab]);
    sheet->layout()->addWidget(localViews[tab]);

    connect(localViews[tab], &QWebEngineView::loadFinished, this, [this, tab] { localDocumentComplete(tab); });
    connect(onlineViews[tab], &QWebEngineView::loadFinished, this, [this, tab](bool ok) { onlineLoadFinished(tab, ok); });
    QWebEngineView* online = onlineViews[tab];
    connect(online, &QWebEngineView::titleChanged, this, [this, tab, online](const QString& title) {
        // Until a document has a title of its own, the view reports its
        // address as the title; that is not the page's title.
        if (titleIsAddress(title, online->url()))
            return;
        onlineTitleChange(tab, title);
        if (replaced[tab])
            showPageTitle(tab, title);
    });
    const char* const name = language == LANGUAGE_ENGLISH ? ENGLISH_LOCAL_PAGES[tab] : LOCAL_PAGES[tab];
    const QString page = exeDir + QString::fromLatin1(name);
    if (isReadablePage(page))
        localViews[tab]->load(QUrl::fromLocalFile(page));
    else
        localDocumentComplete(tab);  // an empty page; the online one may still come
    localViews[tab]->show();
}

void TmainForm::localDocumentComplete(int tab)
{
    if (!onlineViews[tab])
        return;  // its online page failed or replaced it
    onlineLoadState[tab] = 0;
    onlineViews[tab]->load(QUrl(webSiteBase + QString::fromLatin1(ONLINE_PAGES[tab])));
}

void TmainForm::onlineTitleChange(int tab, const QString& title)
{
    if (titleSeen[tab])
        return;
    titleSeen[tab] = true;
    firstTitle[tab] = onlineLoadState[tab] < 0 ? QString() : title;
    if (onlineLoadState[tab] > 0 && titleReplacesLocalPage(firstTitle[tab]))
        replaceLocalView(tab);
}

void TmainForm::onlineLoadFinished(int tab, bool ok)
{
    // Once shown, the online view stays: a later load that fails (a dead
    // link, a level link the form fetches instead) is the page's own business.
    if (replaced[tab])
        return;
    onlineLoadState[tab] = ok ? 1 : -1;
    // An error page's title must never count as the page's own.
    if (!ok) {
        firstTitle[tab].clear();
        // Never shown: the view goes, and with it its renderer process.
        dropView(&onlineViews[tab]);
    }
    if (ok && titleReplacesLocalPage(firstTitle[tab]))
        replaceLocalView(tab);
}

void TmainForm::dropView(QWebEngineView** view)
{
    if (!*view)
        return;
    (*view)->hide();
    (*view)->deleteLater();
    *view = nullptr;
}

void TmainForm::replaceLocalView(int tab)
{
    if (replaced[tab] || !onlineViews[tab] || !localViews[tab])
        return;
    replaced[tab] = true;
    QWebEngineView* local = localViews[tab];
    QWebEngineView* online = onlineViews[tab];
    // The online view takes the local view's place in the sheet's layout,
    // so it also follows later size changes; the local view goes.
    tabSheets[tab]->layout()->replaceWidget(local, online);
    online->setGeometry(local->geometry());
    online->raise();
    dropView(&localViews[tab]);
    showPageTitle(tab, online->title());
}

// Label2 reaches to the form's right edge. A level path too long for it
// loses its beginning, so that the file name stays in view; when even the
// file name does not fit beside the caption, it gets a second line of its
// own. The whole text is the label's tool tip.
void TmainForm::showCurrentLevel()
{
    const QString level = QFile::decodeName(currentLevel);
    const QString whole = levelLabelText(level);
    const QFontMetrics metrics(Label2->font());
    const int width = std::max(0, this->width() - Label2->x() - LABEL2_RIGHT_MARGIN);
    const QString fileName = QFileInfo(level).fileName() + QStringLiteral(")");
    const QString caption = levelLabelText(QString()).chopped(1);  // "(当前关卡:"
    QString shown = whole;
    int lines = 1;
    if (metrics.horizontalAdvance(whole) > width) {
        const int room = width - metrics.horizontalAdvance(caption + QStringLiteral(")"));
        if (metrics.horizontalAdvance(QStringLiteral("…") + fileName) <= width - metrics.horizontalAdvance(caption)) {
            shown = caption + metrics.elidedText(level, Qt::ElideLeft, room) + QStringLiteral(")");
        } else {
            const QString folder = level.chopped(fileName.size() - 1);
            shown = caption + metrics.elidedText(folder, Qt::ElideLeft, room) + QStringLiteral("\n")
                + metrics.elidedText(fileName, Qt::ElideMiddle, width);
            lines = 2;
        }
    }
    Label2->setText(shown);
    Label2->setToolTip(whole);
    Label2->resize(width, metrics.height() * lines);
}

// The form is set to its size when the program shows it, not when the
// window system shows it again after it was minimised: that would undo the
// user's own resizing.
void TmainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TmainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
    showCurrentLevel();
}

void TmainForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

// The first paint of the upper panel lets the shown tab's pages be made
// once the window's first picture is on the screen. A link label opens its
// page when the left button is released over it; a press that slides off
// the label before its release opens nothing.
bool TmainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel1 && event->type() == QEvent::Paint && pagesAfterPaint) {
        pagesAfterPaint = false;
        QTimer::singleShot(0, this, [this] { createPages(PageControl1->currentIndex()); });
    }
    if (event->type() != QEvent::MouseButtonRelease || watched == Panel1)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* label = static_cast<QWidget*>(watched);
    if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
        if (watched == Label3)
            Label3Click();
        else if (watched == Label4)
            Label4Click();
    }
    return QWidget::eventFilter(watched, event);
}
