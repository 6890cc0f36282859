#include "editorWindow.h"

#include "searchPanel.h"

#include "backupFile.h"
#include "catalogue.h"
#include "gameLayout.h"
#include "launchLine.h"
#include "levelChecks.h"
#include "levelLoader.h"
#include "mapView.h"
#include "objectEdits.h"
#include "objectFields.h"
#include "overviewStrip.h"
#include "palette.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStringDecoder>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int RECENT_LIMIT = 8;
constexpr int BACKUP_DELAY_MS = 2000; // after the last change
const char* const TEST_CLASS_BASE = "ZANTORPEBOEDITOR";
const char* const FILE_FILTER = "Brinko 关卡 (*.peboMap);;所有文件 (*)";

// Caption bytes as the game shows them: UTF-8 when they are valid UTF-8,
// else GBK.
QString captionText(const std::string& bytes)
{
    const QByteArray raw = QByteArray::fromStdString(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(raw);
    if (!utf8.hasError())
        return text;
    QStringDecoder gbk("GBK");
    return gbk.isValid() ? QString(gbk(raw)) : QString::fromLatin1(raw);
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
    return QStringLiteral(
        "<h3>Brinko 关卡编辑器</h3>"
        "<p><b>画图：</b>在左边选一种方块（键 1–9）、水管（Q W E）或物体（Z X C V B）。"
        "左键画，拖动画一条线；按住 Shift 拖动填满一个矩形。右键擦除（Shift+右键拖动擦除矩形）。"
        "水管总是整根放下：点的格子是水管的左下角。</p>"
        "<p><b>物体：</b>左键点物体选中它，拖动移动它，Delete 删除；右键点物体修改它的属性。"
        "物体对齐格子并站到下面的地面上；按住 Shift 可以随意摆放。</p>"
        "<p><b>取色和填充：</b>中键（或 Alt+左键）选中鼠标下的方块、水管或物体；"
        "Ctrl+Shift+左键把相连的同一种方块换成选中的方块。</p>"
        "<p><b>复制：</b>按住 Ctrl 拖动圈出一块，Ctrl+C 复制，Ctrl+V 粘贴到鼠标所在的格子。</p>"
        "<p><b>查看：</b>滚轮左右滚动，Shift+滚轮上下滚动，Ctrl+1/2/3 放大，G 显示或隐藏网格；"
        "点上方的整关缩略图跳到那里。</p>"
        "<p><b>试玩：</b>F5 在窗口里开始游戏，编辑器不关。Ctrl+Z 撤销，Ctrl+Y 重做，Ctrl+S 保存。</p>"
        "<p><b>能否通关：</b>F6 在后台寻找一条通关路线，找到后画在地图上，“观看”按游戏的速度播放；"
        "找不到时在“检查”里写出最远到哪一列、被什么挡住。</p>"
        "<p>起点和终点由游戏固定：玩家从左边出发，跑到右端的终点杆。保存和试玩之前会检查关卡，"
        "问题列在“检查”里，点一下就能看到位置。</p>");
}

} // namespace

EditorWindow::EditorWindow(const QString& programFolder)
    : exeDir(programFolder), pictures(programFolder)
{
    startProgram = [](const QString& program, const QStringList& arguments, const QString& folder) {
        return QProcess::startDetached(program, arguments, folder);
    };
    setObjectName(QStringLiteral("editorWindow"));
    setWindowIcon(QIcon(exeDir + QStringLiteral("brinko.png")));

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    overview = new OverviewStrip(&session.doc, &pictures, central);
    column->addWidget(overview, 0, Qt::AlignHCenter);
    map = new MapView(&session, &pictures);
    scroll = new QScrollArea(central);
    scroll->setObjectName(QStringLiteral("mapScroll"));
    scroll->setWidget(map);
    scroll->viewport()->installEventFilter(this);
    column->addWidget(scroll, 1);
    setCentralWidget(central);

    auto* captionBar = addToolBar(QStringLiteral("标题"));
    captionBar->setObjectName(QStringLiteral("captionBar"));
    captionBar->addWidget(new QLabel(QStringLiteral(" 关卡标题：")));
    captionField = new QLineEdit(captionBar);
    captionField->setObjectName(QStringLiteral("captionField"));
    captionField->setToolTip(QStringLiteral("不能有“#”、“*”和换行，最多 %1 字节").arg(CAPTION_BYTE_LIMIT));
    captionField->setMaximumWidth(320);
    captionBar->addWidget(captionField);
    connect(captionField, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString allowed = allowedCaption(text);
        if (allowed != text)
            captionField->setText(allowed);
    });
    connect(captionField, &QLineEdit::editingFinished, this, &EditorWindow::captionEdited);

    addDockWidget(Qt::LeftDockWidgetArea, buildPalette());
    addDockWidget(Qt::RightDockWidgetArea, buildChecks());
    addDockWidget(Qt::RightDockWidgetArea, buildSearch());
    pointerLabel = new QLabel(this);
    pointerLabel->setObjectName(QStringLiteral("pointerLabel"));
    statusBar()->addPermanentWidget(pointerLabel);
    buildMenus();

    connect(map, &MapView::documentChanged, this, &EditorWindow::documentChanged);
    connect(map, &MapView::objectFieldsRequested, this, &EditorWindow::editObject);
    connect(map, &MapView::toolPicked, this, &EditorWindow::chooseTool);
    connect(map, &MapView::pointerMoved, this, [this](int column, int row, int x, int y) {
        pointerLabel->setText(column < 0 ? QString()
                                         : QStringLiteral("列 %1  行 %2   (x %3, y %4)").arg(column).arg(row).arg(x).arg(y));
    });
    connect(overview, &OverviewStrip::columnChosen, this, &EditorWindow::scrollToLevelX);
    connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EditorWindow::updateOverviewSpan);

    backupTimer.setSingleShot(true);
    backupTimer.setInterval(BACKUP_DELAY_MS);
    connect(&backupTimer, &QTimer::timeout, this, &EditorWindow::writeBackupNow);

    if (!pictures.missingFiles().isEmpty())
        statusBar()->showMessage(QStringLiteral("缺少图片：") + pictures.missingFiles().join(QStringLiteral("、")));
    resize(screen()->availableGeometry().size() * 0.9);
    documentReplaced(QString(), false);
}

QDockWidget* EditorWindow::buildPalette()
{
    auto* dock = new QDockWidget(QStringLiteral("画板"), this);
    dock->setObjectName(QStringLiteral("paletteDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    palette = new QListWidget(dock);
    palette->setObjectName(QStringLiteral("palette"));
    palette->setIconSize(QSize(32, 32));
    const auto& entries = paletteEntries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const PaletteEntry& e = entries[i];
        QImage picture;
        if (e.kind == PaletteEntry::TILE)
            picture = pictures.tile(e.tile);
        else if (e.kind == PaletteEntry::PIPE)
            picture = pictures.slot(SLOT_PIPE_FIRST + e.value - 2);
        else
            picture = pictures.slot(gameLayout().kinds[e.value].slot);
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(picture)),
                                         QString::fromLatin1(e.key) + QStringLiteral("  ") + QString::fromUtf8(e.name));
        palette->addItem(item);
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
    file->addSeparator();
    add(file, QStringLiteral("试玩"), {QKeySequence(Qt::Key_F5)}, &EditorWindow::testPlay);
    add(file, QStringLiteral("检查能否通关"), {QKeySequence(Qt::Key_F6)}, [this] { searchPanel->check(session.doc); });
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

void EditorWindow::newLevel()
{
    if (!maybeSave())
        return;
    session.doc = newLevelDocument();
    session.history = EditHistory{};
    documentReplaced(QString(), false);
    removeBackup();
}

void EditorWindow::chooseAndOpen()
{
    if (!maybeSave())
        return;
    QString folder = filePath.isEmpty() ? exeDir + QStringLiteral("maps") : QFileInfo(filePath).absolutePath();
    QString path = QFileDialog::getOpenFileName(this, QStringLiteral("打开关卡"), folder, QString::fromUtf8(FILE_FILTER));
    if (!path.isEmpty())
        openLevel(path);
}

bool EditorWindow::openLevel(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    QByteArray bytes;
    bool read = info.isFile() && file.open(QIODevice::ReadOnly);
    if (read) {
        bytes = file.read(static_cast<qint64>(LEVEL_FILE_LIMIT) + 1);
        read = file.error() == QFileDevice::NoError;
    }
    if (!read) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("无法读取文件：\n%1").arg(path));
        return false;
    }
    LevelDocument doc;
    std::string message;
    if (readLevelDocument(bytes.toStdString(), &doc, &message) != 0) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("%1\n%2").arg(path, QString::fromStdString(message)));
        return false;
    }
    session.doc = std::move(doc);
    session.history = EditHistory{};
    documentReplaced(info.absoluteFilePath(), false);
    removeBackup();
    rememberRecent(info.absoluteFilePath());
    if (!message.empty())
        QMessageBox::information(this, windowTitle(), QString::fromStdString(message));
    return true;
}

bool EditorWindow::save()
{
    return filePath.isEmpty() ? saveAs() : saveTo(filePath);
}

bool EditorWindow::saveAs()
{
    QString folder = filePath.isEmpty() ? exeDir + QStringLiteral("maps") : QFileInfo(filePath).absolutePath();
    QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("保存关卡"), folder, QString::fromUtf8(FILE_FILTER));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".peboMap");
    return saveTo(path);
}

bool EditorWindow::saveTo(const QString& path)
{
    captionEdited();
    if (!checkBefore(QStringLiteral("保存")))
        return false;
    std::string text, error;
    if (levelDocumentText(session.doc, &text, &error) != 0) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("不能保存：%1").arg(QString::fromStdString(error)));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) !=
                                                static_cast<qint64>(text.size()) ||
        !file.commit()) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("无法写入文件：\n%1").arg(path));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    documentReplaced(absolute, false);
    removeBackup();
    rememberRecent(absolute);
    statusBar()->showMessage(QStringLiteral("已保存 %1").arg(absolute), 5000);
    return true;
}

bool EditorWindow::maybeSave()
{
    captionEdited();
    if (!modified)
        return true;
    QMessageBox box(QMessageBox::Question, windowTitle(), QStringLiteral("关卡已修改，要保存吗？"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool EditorWindow::checkBefore(const QString& action)
{
    updateChecks();
    std::vector<LevelProblem> problems = checkLevel(session.doc);
    if (problems.empty())
        return true;
    for (const LevelProblem& p : problems) {
        if (p.blocksSaving) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("关卡有游戏不接受的问题，不能%1。请看“检查”列表。").arg(action));
            return false;
        }
    }
    return QMessageBox::question(this, windowTitle(),
                                 QStringLiteral("关卡有 %1 个问题（见“检查”列表）。仍要%2吗？")
                                     .arg(problems.size())
                                     .arg(action)) == QMessageBox::Yes;
}

void EditorWindow::testPlay()
{
    captionEdited();
    if (!checkBefore(QStringLiteral("试玩")))
        return;
    std::string text, error;
    if (!testFolder.isValid() || levelDocumentText(session.doc, &text, &error) != 0) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("无法准备试玩的关卡文件。"));
        return;
    }
    // A file per start, so that a game still running keeps its own level.
    const QString level = testFolder.filePath(QStringLiteral("testPlay%1.peboMap").arg(testPlays));
    QSaveFile file(level);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) !=
                                                static_cast<qint64>(text.size()) ||
        !file.commit() || !fitsLaunchLine(QFile::encodeName(level))) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("无法写入试玩的关卡文件：\n%1").arg(level));
        return;
    }
    const QString className = QString::fromLatin1(TEST_CLASS_BASE) + QString::number(testPlays);
    ++testPlays;
    const int windowMode = 2;
    const QByteArray folder = QFile::encodeName(exeDir);
    if (!fitsLaunchLine(folder)) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("程序文件夹的路径中不能含有“*”，无法试玩：\n%1").arg(exeDir));
        return;
    }
    const QByteArray line = buildLaunchLine(folder, QFile::encodeName(level), className, windowMode);
    if (!startProgram(exeDir + QStringLiteral("pebo"), {QFile::decodeName(line)}, exeDir))
        QMessageBox::warning(this, windowTitle(), QStringLiteral("无法启动游戏：\n%1pebo").arg(exeDir));
}

// ---- edits ----

void EditorWindow::change(const std::function<void(LevelDocument*)>& edit)
{
    LevelDocument before = session.doc;
    edit(&session.doc);
    if (recordChange(&session.history, before, session.doc))
        documentChanged();
}

void EditorWindow::undo()
{
    if (undoChange(&session.history, &session.doc) == 0)
        documentChanged();
}

void EditorWindow::redo()
{
    if (redoChange(&session.history, &session.doc) == 0)
        documentChanged();
}

void EditorWindow::copyRegion()
{
    if (!session.hasRegion) {
        statusBar()->showMessage(QStringLiteral("先按住 Ctrl 拖动，圈出要复制的区域。"), 5000);
        return;
    }
    session.clip = ::copyRegion(session.doc, session.regionA, session.regionB);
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
    change([&](LevelDocument* doc) { ::pasteRegion(doc, session.clip, at); });
}

void EditorWindow::deleteSelected()
{
    const int index = session.selectedObject;
    session.selectedObject = -1;
    change([&](LevelDocument* doc) { deleteObject(doc, index); });
    map->update();
}

void EditorWindow::editObject(int index)
{
    if (index < 0 || index >= static_cast<int>(session.doc.objects.size()))
        return;
    const LevelObject old = session.doc.objects[index];
    LevelObject object = old;
    if (editObjectFields(this, &object, static_cast<int>(session.doc.objects.size())))
        change([&](LevelDocument* doc) {
            // A new kind with y untouched keeps the object's feet where they were.
            if (object.kind != old.kind && object.y == old.y && changeObjectKind(doc, index, object.kind) == 0)
                object.y = doc->objects[index].y;
            setObject(doc, index, object);
        });
}

void EditorWindow::captionEdited()
{
    const QString text = allowedCaption(captionField->text());
    if (text == captionText(session.doc.caption))
        return; // unchanged: keep the bytes as the file had them
    change([&](LevelDocument* doc) { doc->caption = text.toUtf8().toStdString(); });
}

// ---- what follows a change ----

void EditorWindow::documentChanged()
{
    if (session.selectedObject >= static_cast<int>(session.doc.objects.size()))
        session.selectedObject = -1;
    modified = true;
    if (captionField->text() != captionText(session.doc.caption))
        captionField->setText(captionText(session.doc.caption));
    searchPanel->levelChanged(session.doc);
    overview->redraw();
    map->update();
    updateChecks();
    updateTitle();
    backupTimer.start();
}

void EditorWindow::documentReplaced(const QString& path, bool isModified)
{
    filePath = path;
    scrollToGround();
    session.selectedObject = -1;
    session.hasRegion = false;
    documentChanged();
    modified = isModified;
    updateTitle();
    if (!modified)
        backupTimer.stop();
}

void EditorWindow::updateTitle()
{
    const QString name = filePath.isEmpty() ? QStringLiteral("未命名") : QFileInfo(filePath).fileName();
    setWindowTitle(name + QStringLiteral("[*] - Brinko 关卡编辑器"));
    setWindowModified(modified);
}

void EditorWindow::updateChecks()
{
    checks->clear();
    std::vector<LevelProblem> problems = checkLevel(session.doc);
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
    if (object >= 0 && object < static_cast<int>(session.doc.objects.size())) {
        session.selectedObject = object;
        scrollToLevelX(session.doc.objects[object].x);
    } else if (row.toInt() >= 0) {
        session.hasRegion = true;
        session.regionA = session.regionB = CellPosition{row.toInt(), column};
        scrollToLevelX(column * 32 + 16);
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

void EditorWindow::rememberRecent(const QString& path)
{
    QSettings settings;
    QStringList recent = settings.value(QStringLiteral("recentFiles")).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > RECENT_LIMIT)
        recent.removeLast();
    settings.setValue(QStringLiteral("recentFiles"), recent);
    fillRecentMenu();
}

void EditorWindow::fillRecentMenu()
{
    recentMenu->clear();
    const QStringList recent = QSettings().value(QStringLiteral("recentFiles")).toStringList();
    for (const QString& path : recent) {
        connect(recentMenu->addAction(path), &QAction::triggered, this, [this, path] {
            if (maybeSave())
                openLevel(path);
        });
    }
    recentMenu->setEnabled(!recent.isEmpty());
}

void EditorWindow::writeBackupNow()
{
    std::string text, error;
    if (modified && levelDocumentText(session.doc, &text, &error) == 0)
        writeBackup(Backup{filePath, QByteArray::fromStdString(text)});
}

void EditorWindow::greet()
{
    Backup backup;
    if (readBackup(&backup)) {
        LevelDocument doc;
        std::string message;
        const bool usable = readLevelDocument(backup.text.toStdString(), &doc, &message) == 0;
        if (usable && QMessageBox::question(this, windowTitle(),
                                            QStringLiteral("上次编辑的关卡没有保存就中断了。要恢复吗？")) ==
                          QMessageBox::Yes) {
            session.doc = std::move(doc);
            session.history = EditHistory{};
            documentReplaced(backup.levelPath, true);
            backupTimer.start();
        } else {
            removeBackup();
        }
    }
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
    backupTimer.stop();
    removeBackup();
    event->accept();
}
