#include "editorWindow.h"

#include "searchPanel.h"

#include "badges.h"
#include "captionPreview.h"
#include "catalogue.h"
#include "enemies.h"
#include "fileAccess.h"
#include "fileNameBytes.h"
#include "gameLayout.h"
#include "launchLine.h"
#include "leftovers.h"
#include "levelChecks.h"
#include "levelChooser.h"
#include "levelDrops.h"
#include "levelExport.h"
#include "levelFolder.h"
#include "mapView.h"
#include "objectEdits.h"
#include "objectFields.h"
#include "overviewStrip.h"
#include "palette.h"
#include "playFromColumn.h"
#include "userFolders.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int RECENT_LIMIT = 8;
constexpr int GAME_POLL_MS = 200;
constexpr int GAME_WATCH_POLLS = 25; // a game that fails within 5 s is reported
const char* const TEST_CLASS_BASE = "ZANTORPEBOEDITOR";
const char* const FILE_FILTER = "Brinko 关卡 (*.peboMap);;所有文件 (*)";
const char* const LEVEL_ENDING = ".peboMap";

// Caption bytes as the game shows them.
QString captionText(const std::string& bytes)
{
    return QString::fromStdString(captionAsUtf8(bytes));
}

// What the caption field may hold: no section marks or line breaks, at most
// the writer's limit in UTF-8 bytes.
QString allowedCaption(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[#*\\r\\n\\x1a]")));
    while (text.toUtf8().size() > CAPTION_BYTE_LIMIT)
        text.chop(1);
    return text;
}

QString helpText()
{
    QStringList tiles, pipes, objects;
    for (const PaletteEntry& e : paletteEntries()) {
        QStringList* list = e.kind == PaletteEntry::TILE ? &tiles : e.kind == PaletteEntry::PIPE ? &pipes : &objects;
        list->append(QStringLiteral("%1 %2").arg(QString::fromUtf8(e.name), QString::fromLatin1(e.key)));
    }
    return QStringLiteral(
               "<h3>Brinko 关卡编辑器</h3>"
               "<p><b>画图：</b>在左边选一种方块（%1）、水管（%2）或物体（%3），括号里是它的键。"
               "左键画，拖动画一条线；按住 Shift 拖动填满一个矩形。右键擦除（Shift+右键拖动擦除矩形）。"
               "水管总是整根放下：点的格子是水管的左下角。</p>"
               "<p><b>物体：</b>左键点物体选中它，拖动移动它，Delete 删除；右键点物体修改它的属性。一关最多 %4 个物体。"
               "物体对齐格子并站到下面的地面上；按住 Shift 可以随意摆放。</p>"
               "<p><b>取色和填充：</b>中键（或 Alt+左键）选中鼠标下的方块、水管或物体；"
               "Ctrl+Shift+左键把相连的同一种方块换成选中的方块。</p>"
               "<p><b>复制：</b>按住 Ctrl 拖动圈出一块，Ctrl+C 复制，Ctrl+V 粘贴到鼠标所在的格子。</p>"
               "<p><b>查看：</b>滚轮左右滚动，Shift+滚轮上下滚动，Ctrl+1/2/3 放大，G 显示或隐藏网格；"
               "点上方的整关缩略图跳到那里。</p>"
               "<p><b>试玩：</b>F5 在窗口里开始游戏，编辑器不关；Shift+F5 从地图左边看到的那一列开始试玩"
               "（玩家站在那里的地面上，前面的部分不玩，关卡本身不变）。Ctrl+Z 撤销，Ctrl+Y 重做，Ctrl+S 保存。</p>"
               "<p><b>能否通关：</b>F6 在后台寻找一条通关路线，找到后画在地图上，“观看”按游戏的速度播放；"
               "找不到时在“检查”里写出最远到哪一列、被什么挡住。</p>"
               "<p><b>导出：</b>Ctrl+E 把关卡文件和整关的图片一起存到选定的文件夹，方便发给别人。</p>"
               "<p><b>我的关卡：</b>新关卡存在“%5”。游戏自带的关卡只能另存为我的关卡。"
               "没保存的改动每隔两秒备份一次，编辑器意外关掉后，下次启动时可以恢复。</p>"
               "<p>起点和终点由游戏固定：玩家从左边出发，跑到右端的终点杆。保存和试玩之前会检查关卡，"
               "问题列在“检查”里，点一下就能看到位置。</p>")
        .arg(tiles.join(QStringLiteral("、")), pipes.join(QStringLiteral("、")), objects.join(QStringLiteral("、")))
        .arg(ENEMY_LIST_SIZE)
        .arg(QString::fromLocal8Bit(QByteArray::fromStdString(userLevelsFolder())));
}

QByteArray levelsFolder()
{
    return QByteArray::fromStdString(userLevelsFolder());
}

} // namespace

EditorWindow::EditorWindow(const QString& programFolder)
    : exeDir(programFolder), pictures(programFolder),
      doc(new EditorDocument(shippedLevelsFolder(programFolder) + "/", this)),
      testFolder(testPlayFolderPattern())
{
    removeLeftovers();
    setObjectName(QStringLiteral("editorWindow"));
    setWindowIcon(QIcon(exeDir + QStringLiteral("brinko.png")));

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    overview = new OverviewStrip(&doc->level(), &pictures, central);
    column->addWidget(overview, 0, Qt::AlignHCenter);
    map = new MapView(doc, &session, &pictures);
    scroll = new QScrollArea(central);
    scroll->setObjectName(QStringLiteral("mapScroll"));
    scroll->setWidget(map);
    scroll->viewport()->installEventFilter(this);
    column->addWidget(scroll, 1);
    setCentralWidget(central);

    addToolBar(static_cast<QToolBar*>(buildCaptionBar()));
    addDockWidget(Qt::LeftDockWidgetArea, buildPalette());
    addDockWidget(Qt::RightDockWidgetArea, buildChecks());
    addDockWidget(Qt::RightDockWidgetArea, buildSearch());
    pointerLabel = new QLabel(this);
    pointerLabel->setObjectName(QStringLiteral("pointerLabel"));
    statusBar()->addPermanentWidget(pointerLabel);
    buildMenus();

    // A level file dropped on the window opens, as Ctrl+O would.
    acceptLevelDrops(this, [this](const QList<QByteArray>& files) {
        if (maybeSave())
            openLevel(files.first());
    });
    connect(doc, &EditorDocument::levelChanged, this, &EditorWindow::levelChanged);
    connect(doc, &EditorDocument::fileChanged, this, &EditorWindow::fileChanged);
    connect(doc, &EditorDocument::backupFailed, this, &EditorWindow::backupFailed);
    connect(map, &MapView::objectFieldsRequested, this, &EditorWindow::editObject);
    connect(map, &MapView::toolPicked, this, &EditorWindow::chooseTool);
    connect(map, &MapView::refused, this, [this](const QString& why) { statusBar()->showMessage(why, 8000); });
    connect(map, &MapView::pointerMoved, this, [this](int column, int row, int x, int y) {
        pointerLabel->setText(column < 0 ? QString()
                                         : QStringLiteral("列 %1  行 %2   (x %3, y %4)").arg(column).arg(row).arg(x).arg(y));
    });
    connect(overview, &OverviewStrip::columnChosen, this, &EditorWindow::scrollToLevelX);
    connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EditorWindow::updateOverviewSpan);
    gameTimer.setInterval(GAME_POLL_MS);
    connect(&gameTimer, &QTimer::timeout, this, &EditorWindow::watchGames);

    if (!pictures.missingFiles().isEmpty())
        statusBar()->showMessage(QStringLiteral("缺少图片：") + pictures.missingFiles().join(QStringLiteral("、")));
    resize(screen()->availableGeometry().size() * 0.9);
    levelChanged();
    fileChanged();
    scrollToGround();
}

// Games of test play run on; their output pipes close with the editor, which
// they survive (they ignore SIGPIPE).
EditorWindow::~EditorWindow() = default;

QWidget* EditorWindow::buildCaptionBar()
{
    auto* captionBar = new QToolBar(QStringLiteral("标题"), this);
    captionBar->setObjectName(QStringLiteral("captionBar"));
    captionBar->addWidget(new QLabel(QStringLiteral(" 关卡标题：")));
    captionField = new QLineEdit(captionBar);
    captionField->setObjectName(QStringLiteral("captionField"));
    captionField->setToolTip(QStringLiteral("不能有“#”、“*”和换行，最多 %1 字节").arg(CAPTION_BYTE_LIMIT));
    captionField->setMaximumWidth(320);
    captionBar->addWidget(captionField);
    captionPreview = new CaptionPreview(pictures, captionBar);
    captionBar->addWidget(captionPreview);
    captionLimit = new QLabel(captionBar);
    captionLimit->setObjectName(QStringLiteral("captionLimit"));
    captionBar->addWidget(captionLimit);
    connect(captionField, &QLineEdit::textEdited, this, &EditorWindow::captionTyped);
    return captionBar;
}

QDockWidget* EditorWindow::buildPalette()
{
    auto* dock = new QDockWidget(QStringLiteral("画板"), this);
    dock->setObjectName(QStringLiteral("paletteDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    palette = new QListWidget(dock);
    palette->setObjectName(QStringLiteral("palette"));
    palette->setIconSize(QSize(TILE_SIZE, TILE_SIZE));
    for (const PaletteEntry& e : paletteEntries()) {
        QImage picture;
        if (e.kind == PaletteEntry::TILE) {
            picture = pictures.tile(e.tile);
            if (!picture.isNull()) {
                QPainter painter(&picture);
                paintBadge(&painter, pictures, e.tile, picture.rect());
            }
        }
        else if (e.kind == PaletteEntry::PIPE)
            picture = pictures.slot(SLOT_PIPE_FIRST + e.value - 2);
        else
            picture = pictures.slot(gameLayout().kinds[e.value].slot);
        palette->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(picture)),
                                             QString::fromLatin1(e.key) + QStringLiteral("  ") + QString::fromUtf8(e.name)));
    }
    palette->setCurrentRow(0);
    connect(palette, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            session.tool = row;
    });
    dock->setWidget(palette);
    return dock;
}

QDockWidget* EditorWindow::buildSearch()
{
    auto* dock = new QDockWidget(QStringLiteral("能否通关"), this);
    dock->setObjectName(QStringLiteral("searchDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    searchPanel = new SearchPanel(dock);
    dock->setWidget(searchPanel);
    map->showSearch(searchPanel);
    connect(searchPanel, &SearchPanel::changed, this, [this] {
        map->update();
        updateChecks();
    });
    connect(searchPanel, &SearchPanel::follow, this, &EditorWindow::scrollToLevelX);
    return dock;
}

QDockWidget* EditorWindow::buildChecks()
{
    auto* dock = new QDockWidget(QStringLiteral("检查"), this);
    dock->setObjectName(QStringLiteral("checksDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    checks = new QListWidget(dock);
    checks->setObjectName(QStringLiteral("checks"));
    checks->setWordWrap(true);
    connect(checks, &QListWidget::itemClicked, this, &EditorWindow::showProblem);
    dock->setWidget(checks);
    return dock;
}

void EditorWindow::buildMenus()
{
    auto add = [this](QMenu* menu, const QString& text, const QList<QKeySequence>& keys, auto slot) {
        QAction* action = menu->addAction(text);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    add(file, QStringLiteral("新建关卡"), {QKeySequence::New}, &EditorWindow::newLevel);
    add(file, QStringLiteral("打开..."), {QKeySequence::Open}, &EditorWindow::chooseAndOpen);
    recentMenu = file->addMenu(QStringLiteral("最近打开"));
    add(file, QStringLiteral("保存"), {QKeySequence::Save}, &EditorWindow::save);
    add(file, QStringLiteral("另存为..."), {QKeySequence(QStringLiteral("Ctrl+Shift+S"))}, &EditorWindow::saveAs);
    add(file, QStringLiteral("导出关卡..."), {QKeySequence(QStringLiteral("Ctrl+E"))}, &EditorWindow::exportToFolder);
    add(file, QStringLiteral("发布到关卡世界..."), {QKeySequence(QStringLiteral("Ctrl+Shift+P"))}, &EditorWindow::publish);
    add(file, QStringLiteral("从关卡世界删除..."), {}, &EditorWindow::removeFromSite);
    file->addSeparator();
    add(file, QStringLiteral("试玩"), {QKeySequence(Qt::Key_F5)}, [this] { testPlay(doc->level()); });
    add(file, QStringLiteral("从这里试玩"), {QKeySequence(QStringLiteral("Shift+F5"))}, &EditorWindow::testPlayFromHere);
    add(file, QStringLiteral("检查能否通关"), {QKeySequence(Qt::Key_F6)}, [this] { searchPanel->check(doc->level()); });
    file->addSeparator();
    add(file, QStringLiteral("退出"), {QKeySequence(QStringLiteral("Ctrl+Q"))}, &QWidget::close);
    fillRecentMenu();

    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    add(edit, QStringLiteral("撤销"), {QKeySequence(QStringLiteral("Ctrl+Z"))}, &EditorWindow::undo);
    add(edit, QStringLiteral("重做"), {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))},
        &EditorWindow::redo);
    edit->addSeparator();
    add(edit, QStringLiteral("复制圈出的区域"), {QKeySequence(QStringLiteral("Ctrl+C"))}, &EditorWindow::copyRegion);
    add(edit, QStringLiteral("粘贴到鼠标处"), {QKeySequence(QStringLiteral("Ctrl+V"))}, &EditorWindow::pasteRegion);
    add(edit, QStringLiteral("删除选中的物体"), {QKeySequence(Qt::Key_Delete)}, &EditorWindow::deleteSelected);

    QMenu* view = menuBar()->addMenu(QStringLiteral("查看(&V)"));
    for (int zoom = 1; zoom <= 3; ++zoom)
        add(view, QStringLiteral("%1 倍").arg(zoom), {QKeySequence(QStringLiteral("Ctrl+%1").arg(zoom))},
            [this, zoom] { setZoom(zoom); });
    QAction* grid = add(view, QStringLiteral("网格"), {QKeySequence(Qt::Key_G)}, [this] {
        session.grid = !session.grid;
        map->update();
    });
    grid->setCheckable(true);
    grid->setChecked(session.grid);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("画板(&T)"));
    const auto& entries = paletteEntries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        add(tools, QString::fromUtf8(entries[i].name), {QKeySequence(QString::fromLatin1(entries[i].key))},
            [this, i] { chooseTool(i); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    add(help, QStringLiteral("使用说明"), {QKeySequence(Qt::Key_F1)}, &EditorWindow::showHelp);
}

// ---- files ----

void EditorWindow::warn(const QString& objectName, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(objectName);
    box.exec();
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
    chooser.setWindowTitle(QStringLiteral("打开关卡"));
    const QByteArray shipped = shippedLevelsFolder(exeDir);
    chooser.setPlaces(shipped, levelsFolder());
    const QByteArray current = doc->path();
    if ((current.isEmpty() || !chooser.showFolder(folderOfPath(current), lastName(current)))
        && !chooser.showFolder(levelsFolder()))
        chooser.showFolder(shipped);
    if (chooser.exec() == QDialog::Accepted && !chooser.chosenPath().isEmpty())
        openLevel(chooser.chosenPath());
}

bool EditorWindow::openLevel(const QByteArray& given)
{
    QByteArray path = given;
    if (!path.startsWith('/'))
        path = QFile::encodeName(QDir::currentPath()) + "/" + path;
    QString error, notes;
    if (!doc->open(path, &error, &notes)) {
        warn(QStringLiteral("openError"), error);
        return false;
    }
    rememberRecent(path);
    if (doc->isShipped())
        statusBar()->showMessage(QStringLiteral("这是游戏自带的关卡，不能直接改写：保存时会另存为我的关卡。"), 10000);
    if (!notes.isEmpty()) {
        QMessageBox box(QMessageBox::Information, windowTitle(),
                        QStringLiteral("“%1”里有游戏会丢掉或关卡文件存不下的内容。第一次保存时会这样改：\n\n%2")
                            .arg(doc->displayName(), notes),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("openNotes"));
        box.exec();
    }
    return true;
}

bool EditorWindow::save()
{
    return doc->needsNewPlace() ? saveAs() : saveTo(doc->path());
}

bool EditorWindow::saveAs()
{
    const bool shipped = doc->isShipped();
    QByteArray folder = doc->path().isEmpty() || shipped ? levelsFolder() : folderOfPath(doc->path());
    makeFolders(levelsFolder());
    const QString name = doc->path().isEmpty() ? QStringLiteral("我的关卡.peboMap") : doc->displayName();
    const QString chosen = QFileDialog::getSaveFileName(
        this, shipped ? QStringLiteral("另存为我的关卡") : QStringLiteral("保存关卡"),
        QFile::decodeName(folder) + QStringLiteral("/") + name, QString::fromUtf8(FILE_FILTER));
    if (chosen.isEmpty())
        return false;
    QByteArray path = chosenFileBytes(chosen);
    if (!path.mid(path.lastIndexOf('/') + 1).contains('.'))
        path += LEVEL_ENDING;
    if (doc->isShippedPath(path)) {
        warn(QStringLiteral("shippedFolder"),
             QStringLiteral("游戏自带的关卡文件夹不能保存，请存到我的关卡文件夹：\n%1").arg(shownPath(levelsFolder())));
        return false;
    }
    return saveTo(path);
}

bool EditorWindow::saveTo(const QByteArray& path)
{
    if (!checkBefore(QStringLiteral("保存")))
        return false;
    if (path == doc->path() && doc->changedOnDisk()) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        QStringLiteral("“%1”在打开之后被别的程序改过了。\n覆盖它，那些改动就没有了。要覆盖吗？")
                            .arg(shownPath(path)),
                        QMessageBox::Save | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("changedOnDisk"));
        box.button(QMessageBox::Save)->setText(QStringLiteral("覆盖"));
        if (box.exec() != QMessageBox::Save)
            return false;
    }
    QString error;
    if (!doc->saveTo(path, &error)) {
        statusBar()->showMessage(QStringLiteral("没有保存"), 10000);
        warn(QStringLiteral("saveError"), error);
        return false;
    }
    rememberRecent(path);
    statusBar()->showMessage(QStringLiteral("已保存 %1").arg(shownPath(path)), 5000);
    return true;
}

void EditorWindow::exportToFolder()
{
    if (!checkBefore(QStringLiteral("导出")))
        return;
    QSettings settings;
    QString start = settings.value(QStringLiteral("exportFolder")).toString();
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath(); // the last folder is gone (a removed stick)
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("导出关卡到文件夹"), start);
    if (chosen.isEmpty())
        return;
    settings.setValue(QStringLiteral("exportFolder"), chosen);
    // Named after the level's file; an untitled level as a new one is saved.
    QByteArray name = QFile::encodeName(QStringLiteral("我的关卡"));
    if (!doc->path().isEmpty()) {
        name = doc->path().mid(doc->path().lastIndexOf('/') + 1);
        if (name.endsWith(LEVEL_ENDING))
            name.chop(static_cast<int>(qstrlen(LEVEL_ENDING)));
    }
    const ExportFiles files = exportFiles(chosenFileBytes(chosen), name);
    // Over the open level's own file an export is a save, so that the title
    // and the question on closing keep telling the truth about that file.
    const bool ownFile = doc->isOwnFile(files.level);
    if (ownFile && doc->isShipped()) {
        warn(QStringLiteral("shippedFolder"),
             QStringLiteral("不能导出到游戏自带关卡所在的文件夹，那会改写这个关卡。请选别的文件夹。"));
        return;
    }
    if (exportReplaces(files)) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        QStringLiteral("“%1”里已经有“%2”或“%3”。要覆盖吗？")
                            .arg(chosen, shownPath(name + LEVEL_ENDING), shownPath(name + ".png")),
                        QMessageBox::Save | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("exportClash"));
        box.button(QMessageBox::Save)->setText(QStringLiteral("覆盖"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
        if (box.exec() != QMessageBox::Save)
            return;
    }
    QString error;
    if (!exportLevel(exeDir, doc->level(), files, &error)) {
        statusBar()->showMessage(QStringLiteral("没有导出"), 10000);
        warn(QStringLiteral("exportError"), error);
        return;
    }
    if (ownFile)
        doc->wroteOwnFile();
    statusBar()->showMessage(QStringLiteral("已导出 %1 和 %2").arg(shownPath(files.level), shownPath(files.picture)), 8000);
}

bool EditorWindow::maybeSave()
{
    if (!doc->isModified())
        return true;
    QMessageBox box(QMessageBox::Question, windowTitle(), QStringLiteral("关卡已修改，要保存吗？"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("saveQuestion"));
    box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        doc->dropBackup();
        return true;
    default:
        return false;
    }
}

bool EditorWindow::checkBefore(const QString& action)
{
    updateChecks();
    std::vector<LevelProblem> problems = checkLevel(doc->level());
    if (problems.empty())
        return true;
    for (const LevelProblem& p : problems) {
        if (p.blocksSaving) {
            warn(QStringLiteral("checkRefusal"),
                 QStringLiteral("关卡有游戏不接受的问题，不能%1。请看“检查”列表。").arg(action));
            return false;
        }
    }
    return QMessageBox::question(this, windowTitle(),
                                 QStringLiteral("关卡有 %1 个问题（见“检查”列表）。仍要%2吗？")
                                     .arg(problems.size())
                                     .arg(action)) == QMessageBox::Yes;
}

void EditorWindow::offerBackups()
{
    std::vector<BackupRecord> found = orphanBackups();
    if (found.empty())
        return;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("recoveryDialog"));
    dialog.setWindowTitle(QStringLiteral("恢复没有保存的关卡"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("这些关卡上次没有保存，编辑器就中断了。选一个恢复，或者删掉不要的备份：")));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("recoveryList"));
    for (const BackupRecord& r : found) {
        LevelDocument level;
        std::string message;
        readLevelDocument(r.text.toStdString(), &level, &message);
        QString name = r.levelPath.isEmpty() ? QStringLiteral("未命名的新关卡")
                                             : shownPath(r.levelPath.mid(r.levelPath.lastIndexOf('/') + 1));
        if (!level.caption.empty())
            name += QStringLiteral("（%1）").arg(captionText(level.caption));
        list->addItem(QStringLiteral("%1    最后修改：%2")
                          .arg(name, QLocale(QLocale::Chinese, QLocale::China).toString(r.changed, QLocale::LongFormat)));
    }
    list->setCurrentRow(0);
    list->setMinimumWidth(560);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* recover = buttons->addButton(QStringLiteral("恢复"), QDialogButtonBox::AcceptRole);
    recover->setObjectName(QStringLiteral("recoverButton"));
    recover->setDefault(true);
    QPushButton* remove = buttons->addButton(QStringLiteral("删除备份"), QDialogButtonBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("deleteButton"));
    QPushButton* later = buttons->addButton(QStringLiteral("以后再说"), QDialogButtonBox::RejectRole);
    later->setObjectName(QStringLiteral("laterButton"));
    layout->addWidget(buttons);
    connect(recover, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(later, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(remove, &QPushButton::clicked, &dialog, [&] {
        const int row = list->currentRow();
        if (row < 0)
            return;
        if (QMessageBox::question(&dialog, dialog.windowTitle(),
                                  QStringLiteral("删除这个备份？里面没有保存的改动就找不回来了。")) != QMessageBox::Yes)
            return;
        deleteOrphanBackup(found[row].file);
        found.erase(found.begin() + row);
        delete list->takeItem(row);
        if (found.empty())
            dialog.reject();
    });
    list->setFocus();
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return;
    QString error;
    if (!doc->recover(found[list->currentRow()], &error)) {
        warn(QStringLiteral("recoveryError"), error);
        return;
    }
    statusBar()->showMessage(QStringLiteral("已恢复。保存时请选择存放的位置。"), 10000);
}

void EditorWindow::testPlayFromHere()
{
    // The first column wholly in view; the player may be moved right within
    // what the game's playing field would show.
    const int left = scroll->horizontalScrollBar()->value() / session.zoom;
    const int viewColumn = (left + TILE_SIZE - 1) / TILE_SIZE;
    const int span = std::min(scroll->viewport()->width() / session.zoom, PLAYFIELD_WIDTH) / TILE_SIZE;
    const int column = playStartColumn(doc->level(), viewColumn, span);
    if (testPlay(levelFromColumn(doc->level(), column)))
        statusBar()->showMessage(QStringLiteral("从第 %1 列开始试玩。").arg(column), 8000);
}

bool EditorWindow::testPlay(const LevelDocument& played)
{
    if (!checkBefore(QStringLiteral("试玩")))
        return false;
    std::string text, refusal;
    if (levelDocumentText(played, &text, &refusal) != 0) {
        warn(QStringLiteral("testPlayError"), QStringLiteral("不能试玩：%1。").arg(QString::fromStdString(refusal)));
        return false;
    }
    if (!testFolder.isValid()) {
        warn(QStringLiteral("testPlayError"),
             QStringLiteral("无法建立试玩用的临时文件夹：%1").arg(testFolder.errorString()));
        return false;
    }
    // A file per start, so that a game still running keeps its own level.
    const QByteArray level = QFile::encodeName(testFolder.filePath(QStringLiteral("testPlay%1.peboMap").arg(testPlays)));
    QString reason;
    if (!writeWholeFile(level, QByteArray::fromStdString(text), &reason)) {
        warn(QStringLiteral("testPlayError"), QStringLiteral("无法写入试玩的关卡文件“%1”：%2").arg(shownPath(level), reason));
        return false;
    }
    const QByteArray folder = QFile::encodeName(exeDir);
    if (!fitsLaunchLine(folder) || !fitsLaunchLine(level)) {
        warn(QStringLiteral("testPlayError"),
             QStringLiteral("路径中不能含有“*”，无法试玩：\n%1").arg(fitsLaunchLine(folder) ? shownPath(level) : exeDir));
        return false;
    }
    const QString className = QString::fromLatin1(TEST_CLASS_BASE) + QString::number(testPlays);
    ++testPlays;
    const int windowMode = LAUNCH_WINDOW;
    QString failure;
    // The test play pauses when the editor takes the focus back, so keys typed
    // into the editor (Escape in its questions) never act on the game.
    qputenv("BRINKO_PAUSE_ON_FOCUS_LOSS", "1");
    GameProcess game = startGame(folder + "pebo", buildLaunchLine(folder, level, className, windowMode), &failure);
    if (game.pid < 0) {
        warn(QStringLiteral("testPlayError"), QStringLiteral("无法启动游戏 %1pebo：%2").arg(exeDir, failure));
        return false;
    }
    games.push_back(WatchedGame{game, GAME_WATCH_POLLS});
    gameTimer.start();
    return true;
}

void EditorWindow::watchGames()
{
    for (auto it = games.begin(); it != games.end();) {
        QString report;
        const GameStatus status = pollGameProcess(&it->process, &report);
        if (status == GAME_FAILED && it->pollsLeft > 0)
            warn(QStringLiteral("gameFailed"), QStringLiteral("试玩的游戏没能启动：\n%1").arg(report));
        else if (status == GAME_FAILED)
            warn(QStringLiteral("gameFailed"), QStringLiteral("试玩的游戏意外结束（%1）：\n%2")
                                                   .arg(gameEndText(it->process.waitStatus), report));
        if (status != GAME_RUNNING) {
            it = games.erase(it);
            continue;
        }
        if (it->pollsLeft > 0)
            --it->pollsLeft;
        ++it;
    }
    if (games.empty())
        gameTimer.stop();
}

// ---- edits ----

void EditorWindow::undo()
{
    doc->undo();
}

void EditorWindow::redo()
{
    doc->redo();
}

void EditorWindow::copyRegion()
{
    if (!session.hasRegion) {
        statusBar()->showMessage(QStringLiteral("先按住 Ctrl 拖动，圈出要复制的区域。"), 5000);
        return;
    }
    session.clip = ::copyRegion(doc->level(), session.regionA, session.regionB);
    statusBar()->showMessage(QStringLiteral("已复制 %1 × %2 格，%3 个物体")
                                 .arg(session.clip.columns)
                                 .arg(session.clip.rows)
                                 .arg(session.clip.objects.size()),
                             5000);
}

void EditorWindow::pasteRegion()
{
    if (session.clip.rows == 0)
        return;
    CellPosition at = map->hoveredCell();
    if (at.row < 0) {
        if (!session.hasRegion)
            return;
        at = CellPosition{std::min(session.regionA.row, session.regionB.row),
                          std::min(session.regionA.column, session.regionB.column)};
    }
    int added = 0;
    doc->change([&](LevelDocument* level) { added = ::pasteRegion(level, session.clip, at); });
    if (added < static_cast<int>(session.clip.objects.size()))
        statusBar()->showMessage(QStringLiteral("一关最多 %1 个物体：有 %2 个物体没有粘贴上。")
                                     .arg(ENEMY_LIST_SIZE)
                                     .arg(static_cast<int>(session.clip.objects.size()) - added),
                                 8000);
}

void EditorWindow::deleteSelected()
{
    const int index = session.selectedObject;
    session.selectedObject = -1;
    doc->change([&](LevelDocument* level) { deleteObject(level, index); });
    map->update();
}

void EditorWindow::editObject(int index)
{
    if (index < 0 || index >= static_cast<int>(doc->level().objects.size()))
        return;
    const LevelObject old = doc->level().objects[index];
    LevelObject object = old;
    if (editObjectFields(this, &object, static_cast<int>(doc->level().objects.size())))
        doc->change([&](LevelDocument* level) {
            // A new kind with y untouched keeps the object's feet where they were.
            if (object.kind != old.kind && object.y == old.y && changeObjectKind(level, index, object.kind) == 0)
                object.y = level->objects[index].y;
            setObject(level, index, object);
        });
}

void EditorWindow::captionTyped(const QString& typed)
{
    const QString allowed = allowedCaption(typed);
    if (allowed != typed) {
        captionField->setText(allowed);
        statusBar()->showMessage(typed.toUtf8().size() > CAPTION_BYTE_LIMIT
                                     ? QStringLiteral("标题最多 %1 字节，多出的字没有加上。").arg(CAPTION_BYTE_LIMIT)
                                     : QStringLiteral("标题里不能有“#”、“*”和换行。"),
                                 8000);
    }
    if (allowed == captionText(doc->level().caption))
        return; // unchanged: keep the bytes as the file had them
    doc->change([&](LevelDocument* level) { level->caption = allowed.toUtf8().toStdString(); }, true);
}

// ---- what follows a change ----

void EditorWindow::levelChanged()
{
    const LevelDocument& level = doc->level();
    if (session.selectedObject >= static_cast<int>(level.objects.size()))
        session.selectedObject = -1;
    const QString caption = captionText(level.caption);
    if (captionField->text() != caption)
        captionField->setText(caption);
    captionPreview->setCaption(level.caption);
    const int used = static_cast<int>(level.caption.size());
    captionLimit->setText(QStringLiteral(" %1/%2 字节  物体 %3/%4 ")
                              .arg(used)
                              .arg(CAPTION_BYTE_LIMIT)
                              .arg(level.objects.size())
                              .arg(ENEMY_LIST_SIZE));
    searchPanel->levelChanged(level);
    overview->redraw();
    map->update();
    updateChecks();
}

void EditorWindow::fileChanged()
{
    if (doc->path() != shownFile) {
        // Another file (or a new level): nothing of the old one stays marked.
        shownFile = doc->path();
        session.selectedObject = -1;
        session.hasRegion = false;
        scrollToGround();
        map->update();
    }
    const QString readOnly = doc->isShipped() ? QStringLiteral("（游戏自带，只读）") : QString();
    setWindowTitle(doc->displayName() + readOnly + QStringLiteral("[*] - Brinko 关卡编辑器"));
    setWindowModified(doc->isModified());
}

void EditorWindow::backupFailed(const QString& reason)
{
    const QString text = QStringLiteral("无法备份没有保存的改动：%1").arg(reason);
    statusBar()->showMessage(text);
    warn(QStringLiteral("backupError"), text + QStringLiteral("\n\n编辑器意外关掉时，这些改动会丢失。请尽快保存。"));
}

void EditorWindow::updateChecks()
{
    checks->clear();
    std::vector<LevelProblem> problems = checkLevel(doc->level());
    if (const LevelProof* proof = searchPanel->proof()) {
        const std::vector<LevelProblem> unfinished = proofProblems(*proof);
        problems.insert(problems.end(), unfinished.begin(), unfinished.end());
    }
    for (const LevelProblem& p : problems) {
        auto* item = new QListWidgetItem(QString::fromStdString(p.text), checks);
        item->setData(Qt::UserRole, p.row);
        item->setData(Qt::UserRole + 1, p.column);
        item->setData(Qt::UserRole + 2, p.object);
        if (p.blocksSaving)
            item->setForeground(Qt::red);
    }
    if (checks->count() == 0)
        new QListWidgetItem(QStringLiteral("没有发现问题。"), checks);
}

void EditorWindow::showProblem(QListWidgetItem* item)
{
    const QVariant row = item->data(Qt::UserRole);
    if (!row.isValid())
        return;
    const int object = item->data(Qt::UserRole + 2).toInt();
    const int column = item->data(Qt::UserRole + 1).toInt();
    if (object >= 0 && object < static_cast<int>(doc->level().objects.size())) {
        session.selectedObject = object;
        scrollToLevelX(doc->level().objects[object].x);
    } else if (row.toInt() >= 0) {
        session.hasRegion = true;
        session.regionA = session.regionB = CellPosition{row.toInt(), column};
        scrollToLevelX(column * TILE_SIZE + TILE_SIZE / 2);
    }
    map->update();
}

void EditorWindow::setZoom(int zoom)
{
    const int middle = (scroll->horizontalScrollBar()->value() + scroll->viewport()->width() / 2) / session.zoom;
    session.zoom = zoom;
    map->refresh();
    scrollToLevelX(middle);
    scrollToGround();
}

void EditorWindow::chooseTool(int index)
{
    palette->setCurrentRow(index);
}

void EditorWindow::scrollToGround()
{
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
}

void EditorWindow::scrollToLevelX(int x)
{
    scroll->horizontalScrollBar()->setValue(x * session.zoom - scroll->viewport()->width() / 2);
    updateOverviewSpan();
}

void EditorWindow::updateOverviewSpan()
{
    overview->setVisibleSpan(scroll->horizontalScrollBar()->value() / session.zoom,
                             scroll->viewport()->width() / session.zoom);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
        if (wheel->modifiers() & Qt::ControlModifier) {
            setZoom(std::clamp(session.zoom + (delta > 0 ? 1 : -1), 1, 3));
        } else if (wheel->modifiers() & Qt::ShiftModifier) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->value() - delta);
        } else {
            // The level is long and low: the wheel runs along it.
            scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->value() - delta);
        }
        return true;
    }
    if (watched == scroll->viewport() && event->type() == QEvent::Resize)
        updateOverviewSpan();
    return QMainWindow::eventFilter(watched, event);
}

// ---- recent files, backup, help ----

void EditorWindow::rememberRecent(const QByteArray& path)
{
    QSettings settings;
    QVariantList recent = settings.value(QStringLiteral("recentLevels")).toList();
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
        connect(recentMenu->addAction(shownPath(path)), &QAction::triggered, this, [this, path] {
            if (maybeSave())
                openLevel(path);
        });
    }
    recentMenu->setEnabled(!recent.isEmpty());
}

void EditorWindow::greet()
{
    offerBackups();
    QSettings settings;
    if (!settings.value(QStringLiteral("helpShown")).toBool()) {
        settings.setValue(QStringLiteral("helpShown"), true);
        showHelp();
    }
}

void EditorWindow::showHelp()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("使用说明"), helpText(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("helpPage"));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("知道了"));
    box.exec();
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    doc->dropBackup();
    event->accept();
}
