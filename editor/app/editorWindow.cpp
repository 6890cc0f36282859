/*
 * Builds the editor's main window around one document and keeps its views in step. Edits go
 * through doc->change(), and levelChanged() answers the document's signal by refreshing the
 * caption bar, search panel, overview strip, map and checks list. The chosen tool, selection,
 * marked region, clip and zoom live in one session, which the map shares by pointer. Scroll bars
 * count screen pixels, so positions are divided by session.zoom to get level pixels and multiplied
 * to go back. Test play and export go ahead only when checkBefore() agrees, and closing only when
 * maybeSave() does.
 */
#include "editorWindow.h"

#include "searchPanel.h"

#include "backupOffer.h"
#include "badges.h"
#include "captionPreview.h"
#include "catalogue.h"
#include "enemies.h"
#include "fileAccess.h"
#include "helpPage.h"
#include "gameLayout.h"
#include "leftovers.h"
#include "levelChecks.h"
#include "levelDrops.h"
#include "levelExportDialog.h"
#include "levelFolder.h"
#include "mapView.h"
#include "objectEdits.h"
#include "objectFields.h"
#include "overviewStrip.h"
#include "palette.h"
#include "playFromColumn.h"
#include "testPlay.h"
#include "warningBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Caption bytes as the game shows them.
QString captionText(const std::string& bytes)
{
    // fromStdString() reads its input as UTF-8, so the caption's bytes have to be converted first.
    return QString::fromStdString(captionAsUtf8(bytes));
}

// What the caption field may hold: no section marks or line breaks, at most
// the writer's limit in UTF-8 bytes.
QString allowedCaption(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[#*\\r\\n\\x1a]")));
    // The limit counts UTF-8 bytes while chop() removes UTF-16 units, so the size is measured
    // again after each step. A Chinese character is typically one unit but three bytes: a text one
    // byte over the limit that ends in one comes out two bytes under it.
    while (text.toUtf8().size() > CAPTION_BYTE_LIMIT)
        text.chop(1);
    return text;
}

} // namespace

// The order of building matters. The map must exist before buildSearch() hands it the search
// panel, and the caption bar, both lists and the search panel must all exist before levelChanged()
// runs at the end, since it writes to each of them.
EditorWindow::EditorWindow(const QString& programFolder)
    : exeDir(programFolder), pictures(programFolder),
      doc(new EditorDocument(shippedLevelsFolder(programFolder) + "/", this)),
      testPlayer(new TestPlay(programFolder, this))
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
    // Wheel and resize events go to the viewport, not to this window, so eventFilter() has to be
    // installed there to see them.
    scroll->viewport()->installEventFilter(this);
    column->addWidget(scroll, 1);
    setCentralWidget(central);

    // The cast holds only because buildCaptionBar() really creates a QToolBar behind its QWidget
    // pointer; it must go on doing so.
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
        // The open level may have unsaved changes, so maybeSave() can still call the drop off.
        // When several files are dropped, only the first is opened.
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
        // A negative column means that there is no cell to report, and the label is emptied.
        pointerLabel->setText(column < 0 ? QString()
                                         : QCoreApplication::translate("EditorWindow", "列 %1  行 %2   (x %3, y %4)").arg(column).arg(row).arg(x).arg(y));
    });
    connect(overview, &OverviewStrip::columnChosen, this, &EditorWindow::scrollToLevelX);
    // Catches scrolling by hand as well as by code, so the overview's frame follows the map in
    // both cases.
    connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EditorWindow::updateOverviewSpan);
    connect(testPlayer, &TestPlay::gameFailed, this, [this](const QString& report) { warn(QStringLiteral("gameFailed"), report); });

    if (!pictures.missingFiles().isEmpty())
        statusBar()->showMessage(QCoreApplication::translate("EditorWindow", "缺少图片：") + pictures.missingFiles().join(QCoreApplication::translate("EditorWindow", "、")));
    resize(screen()->availableGeometry().size() * 0.9);
    // The signals connected above report later changes only, so both handlers are called once by
    // hand to fill the widgets and the title for the level the document starts with.
    levelChanged();
    fileChanged();
    scrollToGround();
}

// Games of test play run on; their output pipes close with the editor, which
// they survive (they ignore SIGPIPE).
EditorWindow::~EditorWindow() = default;

QWidget* EditorWindow::buildCaptionBar()
{
    auto* captionBar = new QToolBar(QCoreApplication::translate("EditorWindow", "标题"), this);
    captionBar->setObjectName(QStringLiteral("captionBar"));
    captionBar->addWidget(new QLabel(QCoreApplication::translate("EditorWindow", " 关卡标题：")));
    captionField = new QLineEdit(captionBar);
    captionField->setObjectName(QStringLiteral("captionField"));
    captionField->setToolTip(QCoreApplication::translate("EditorWindow", "不能有“#”、“*”和换行，最多 %1 字节").arg(CAPTION_BYTE_LIMIT));
    captionField->setMaximumWidth(320);
    captionBar->addWidget(captionField);
    captionPreview = new CaptionPreview(pictures, captionBar);
    captionBar->addWidget(captionPreview);
    captionLimit = new QLabel(captionBar);
    captionLimit->setObjectName(QStringLiteral("captionLimit"));
    captionBar->addWidget(captionLimit);
    // textEdited fires for the user's typing but not for setText(). That lets levelChanged() and
    // captionTyped() write to the field without setting off another edit.
    connect(captionField, &QLineEdit::textEdited, this, &EditorWindow::captionTyped);
    return captionBar;
}

QDockWidget* EditorWindow::buildPalette()
{
    auto* dock = new QDockWidget(QCoreApplication::translate("EditorWindow", "画板"), this);
    dock->setObjectName(QStringLiteral("paletteDock"));
    // Movable alone leaves out closing and floating, so the dock cannot be lost from the window.
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    palette = new QListWidget(dock);
    palette->setObjectName(QStringLiteral("palette"));
    palette->setIconSize(QSize(TILE_SIZE, TILE_SIZE));
    // Rows are added in the order of paletteEntries(), which makes a row number the same thing as
    // an index into it. session.tool and chooseTool() rely on this.
    for (const PaletteEntry& e : paletteEntries()) {
        QImage picture;
        if (e.kind == ToolKind::TILE) {
            picture = pictures.tile(e.tile);
            // A missing picture is null and cannot be painted on, so it gets no badge; the entry
            // is still added, to keep the rows in line with paletteEntries().
            if (!picture.isNull()) {
                // The painter lives only in this block, so it has finished with the image before
                // the image is turned into an icon.
                QPainter painter(&picture);
                paintBadge(&painter, pictures, e.tile, picture.rect());
            }
        }
        else if (e.kind == ToolKind::PIPE)
            picture = pictures.slot(SLOT_PIPE_FIRST + e.value - 2);
        else
            picture = pictures.slot(gameLayout().kinds[e.value].slot);
        palette->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(picture)),
                                             QString::fromLatin1(e.key) + QStringLiteral("  ") + paletteName(e)));
    }
    palette->setCurrentRow(0);
    // Wide enough for the longest name in either language, beside the scroll bar.
    palette->setMinimumWidth(palette->sizeHintForColumn(0) + 2 * palette->frameWidth() +
                             palette->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // This is the one place in the window that sets session.tool; menu entries and the map's picks
    // arrive here through chooseTool(). The list reports row -1 when nothing is current, and then
    // the last tool stays chosen.
    connect(palette, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            session.tool = row;
    });
    dock->setWidget(palette);
    return dock;
}

QDockWidget* EditorWindow::buildSearch()
{
    auto* dock = new QDockWidget(QCoreApplication::translate("EditorWindow", "能否通关"), this);
    dock->setObjectName(QStringLiteral("searchDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    searchPanel = new SearchPanel(dock);
    dock->setWidget(searchPanel);
    map->showSearch(searchPanel);
    // A search result shows up in two places, as marks on the map and as extra lines in the checks
    // list, so both are renewed.
    connect(searchPanel, &SearchPanel::changed, this, [this] {
        map->update();
        updateChecks();
    });
    connect(searchPanel, &SearchPanel::follow, this, &EditorWindow::scrollToLevelX);
    return dock;
}

QDockWidget* EditorWindow::buildChecks()
{
    auto* dock = new QDockWidget(QCoreApplication::translate("EditorWindow", "检查"), this);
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
    // The slot's type is left open so that member functions and lambdas can both be passed. An
    // empty key list gives an entry without a shortcut.
    auto add = [this](QMenu* menu, const QString& text, const QList<QKeySequence>& keys, auto slot) {
        QAction* action = menu->addAction(text);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QCoreApplication::translate("EditorWindow", "文件(&F)"));
    add(file, QCoreApplication::translate("EditorWindow", "新建关卡"), {QKeySequence::New}, &EditorWindow::newLevel);
    add(file, QCoreApplication::translate("EditorWindow", "打开..."), {QKeySequence::Open}, &EditorWindow::chooseAndOpen);
    // Only created here; fillRecentMenu() fills it further down and needs the pointer to be set by
    // then.
    recentMenu = file->addMenu(QCoreApplication::translate("EditorWindow", "最近打开"));
    add(file, QCoreApplication::translate("EditorWindow", "保存"), {QKeySequence::Save}, &EditorWindow::save);
    add(file, QCoreApplication::translate("EditorWindow", "另存为..."), {QKeySequence(QStringLiteral("Ctrl+Shift+S"))}, &EditorWindow::saveAs);
    add(file, QCoreApplication::translate("EditorWindow", "导出关卡..."), {QKeySequence(QStringLiteral("Ctrl+E"))}, &EditorWindow::exportToFolder);
    add(file, QCoreApplication::translate("EditorWindow", "发布到关卡世界..."), {QKeySequence(QStringLiteral("Ctrl+Shift+P"))}, &EditorWindow::publish);
    add(file, QCoreApplication::translate("EditorWindow", "从关卡世界删除..."), {}, &EditorWindow::removeFromSite);
    file->addSeparator();
    add(file, QCoreApplication::translate("EditorWindow", "试玩"), {QKeySequence(Qt::Key_F5)}, [this] { testPlay(doc->level()); });
    add(file, QCoreApplication::translate("EditorWindow", "从这里试玩"), {QKeySequence(QStringLiteral("Shift+F5"))}, &EditorWindow::testPlayFromHere);
    add(file, QCoreApplication::translate("EditorWindow", "检查能否通关"), {QKeySequence(Qt::Key_F6)}, [this] { searchPanel->check(doc->level()); });
    file->addSeparator();
    add(file, QCoreApplication::translate("EditorWindow", "退出"), {QKeySequence(QStringLiteral("Ctrl+Q"))}, &QWidget::close);
    fillRecentMenu();

    QMenu* edit = menuBar()->addMenu(QCoreApplication::translate("EditorWindow", "编辑(&E)"));
    add(edit, QCoreApplication::translate("EditorWindow", "撤销"), {QKeySequence(QStringLiteral("Ctrl+Z"))}, &EditorWindow::undo);
    add(edit, QCoreApplication::translate("EditorWindow", "重做"), {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))},
        &EditorWindow::redo);
    edit->addSeparator();
    add(edit, QCoreApplication::translate("EditorWindow", "复制圈出的区域"), {QKeySequence(QStringLiteral("Ctrl+C"))}, &EditorWindow::copyRegion);
    add(edit, QCoreApplication::translate("EditorWindow", "粘贴到鼠标处"), {QKeySequence(QStringLiteral("Ctrl+V"))}, &EditorWindow::pasteRegion);
    add(edit, QCoreApplication::translate("EditorWindow", "删除选中的物体"), {QKeySequence(Qt::Key_Delete)}, &EditorWindow::deleteSelected);

    QMenu* view = menuBar()->addMenu(QCoreApplication::translate("EditorWindow", "查看(&V)"));
    // The zoom is captured by value, so each entry keeps its own number after the loop has moved
    // on.
    for (int zoom = 1; zoom <= 3; ++zoom)
        add(view, QCoreApplication::translate("EditorWindow", "%1 倍").arg(zoom), {QKeySequence(QStringLiteral("Ctrl+%1").arg(zoom))},
            [this, zoom] { setZoom(zoom); });
    QAction* grid = add(view, QCoreApplication::translate("EditorWindow", "网格"), {QKeySequence(Qt::Key_G)}, [this] {
        session.grid = !session.grid;
        map->update();
    });
    // Triggering the entry flips both its tick and session.grid. They stay in step only because
    // the tick starts from the flag's value; setChecked() does not emit triggered, so this first
    // setting does not flip the flag.
    grid->setCheckable(true);
    grid->setChecked(session.grid);

    QMenu* tools = menuBar()->addMenu(QCoreApplication::translate("EditorWindow", "画板(&T)"));
    const auto& entries = paletteEntries();
    // The index picks the palette row, and the shortcut is the same key that the palette prints
    // before the entry's name.
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        add(tools, paletteName(entries[i]), {QKeySequence(QString::fromLatin1(entries[i].key))},
            [this, i] { chooseTool(i); });

    QMenu* help = menuBar()->addMenu(QCoreApplication::translate("EditorWindow", "帮助(&H)"));
    add(help, QCoreApplication::translate("EditorWindow", "使用说明"), {QKeySequence(Qt::Key_F1)}, &EditorWindow::showHelp);
}

void EditorWindow::testPlayFromHere()
{
    // The first column wholly in view; the player may be moved right within
    // what the game's playing field would show.
    const int left = scroll->horizontalScrollBar()->value() / session.zoom;
    // Rounds up to a whole column. If the view starts one pixel into column 2, the result is 3; if
    // it starts exactly at column 2, the result is 2.
    const int viewColumn = (left + TILE_SIZE - 1) / TILE_SIZE;
    // Takes the narrower of the visible width and the game's playing field, in level pixels, and
    // rounds down to whole columns.
    const int span = std::min(scroll->viewport()->width() / session.zoom, PLAYFIELD_WIDTH) / TILE_SIZE;
    const int column = playStartColumn(doc->level(), viewColumn, span);
    if (testPlay(levelFromColumn(doc->level(), column)))
        statusBar()->showMessage(QCoreApplication::translate("EditorWindow", "从第 %1 列开始试玩。").arg(column), 8000);
}

// Returns true only when the game was started. On false nothing runs, so testPlayFromHere() uses
// the result to decide whether to announce its column.
bool EditorWindow::testPlay(const LevelDocument& played)
{
    if (!checkBefore(QCoreApplication::translate("EditorWindow", "试玩", "what the checks hold back")))
        return false;
    QString failure;
    if (!testPlayer->start(played, startGame, &failure)) {
        warn(QStringLiteral("testPlayError"), failure);
        return false;
    }
    return true;
}

void EditorWindow::exportToFolder()
{
    // The exporter gets a callback for its messages, so it can write to the status bar without
    // knowing this window's class.
    if (checkBefore(QCoreApplication::translate("EditorWindow", "导出", "what the checks hold back")))
        exportFromWindow(this, doc, exeDir, [this](const QString& text, int ms) { statusBar()->showMessage(text, ms); });
}

void EditorWindow::offerRecovery()
{
    if (offerBackups(this, doc) == BackupOfferEnd::RECOVERED)
        statusBar()->showMessage(QCoreApplication::translate("EditorWindow", "已恢复。保存时请选择存放的位置。"), 10000);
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
        statusBar()->showMessage(QCoreApplication::translate("EditorWindow", "先按住 Ctrl 拖动，圈出要复制的区域。"), 5000);
        return;
    }
    // The leading :: picks the free function that does the copying; without it the name would mean
    // this method, which takes no arguments.
    session.clip = ::copyRegion(doc->level(), session.regionA, session.regionB);
    statusBar()->showMessage(QCoreApplication::translate("EditorWindow", "已复制 %1 × %2 格，%3 个物体")
                                 .arg(session.clip.columns)
                                 .arg(session.clip.rows)
                                 .arg(session.clip.objects.size()),
                             5000);
}

void EditorWindow::pasteRegion()
{
    if (session.clip.rows == 0)
        return;
    // A negative row means that the pointer is not over a cell. The paste then goes to the marked
    // region, and with no region either, nothing is pasted.
    CellPosition at = map->hoveredCell();
    if (at.row < 0) {
        if (!session.hasRegion)
            return;
        // The two corners may be in any order, so the top left is put together from the smaller
        // row and the smaller column. Corners at row 5, column 9 and row 2, column 12 give row 2,
        // column 9.
        at = CellPosition{std::min(session.regionA.row, session.regionB.row),
                          std::min(session.regionA.column, session.regionB.column)};
    }
    int added = 0;
    doc->change([&](LevelDocument* level) { added = ::pasteRegion(level, session.clip, at); });
    // The count can fall short because a level holds at most ENEMY_LIST_SIZE objects. With 5
    // objects in the clip and 3 added, the message reports 2 left out.
    if (added < static_cast<int>(session.clip.objects.size()))
        statusBar()->showMessage(QCoreApplication::translate("EditorWindow", "一关最多 %1 个物体：有 %2 个物体没有粘贴上。")
                                     .arg(ENEMY_LIST_SIZE)
                                     .arg(static_cast<int>(session.clip.objects.size()) - added),
                                 8000);
}

void EditorWindow::deleteSelected()
{
    const int index = session.selectedObject;
    // Cleared before the change, so that the views refreshed by it do not take the old index for
    // the object that has moved into its place.
    session.selectedObject = -1;
    doc->change([&](LevelDocument* level) { deleteObject(level, index); });
    map->update();
}

void EditorWindow::editObject(int index)
{
    if (index < 0 || index >= static_cast<int>(doc->level().objects.size()))
        return;
    // A copy, not a reference: the fields are compared with it below, after changeObjectKind() may
    // already have altered the object in the level.
    const LevelObject old = doc->level().objects[index];
    LevelObject object = old;
    // The dialog works on its own copy, so cancelling leaves the document untouched and adds no
    // change to it.
    if (editObjectFields(this, &object, static_cast<int>(doc->level().objects.size())))
        doc->change([&](LevelDocument* level) {
            // A new kind with y untouched keeps the object's feet where they were.
            if (object.kind != old.kind && object.y == old.y && changeObjectKind(level, index, object.kind) == 0)
                object.y = level->objects[index].y;
            // Writes the whole object over what changeObjectKind() left there. This is why the
            // adjusted y has to be copied into object first, or the old one would come back.
            setObject(level, index, object);
        });
}

void EditorWindow::captionTyped(const QString& typed)
{
    const QString allowed = allowedCaption(typed);
    // The field is corrected at once, so it does not go on showing text that the level will not
    // hold.
    if (allowed != typed) {
        captionField->setText(allowed);
        // Measured on the text as typed, so a text that is both too long and has forbidden
        // characters gets the message about length.
        statusBar()->showMessage(typed.toUtf8().size() > CAPTION_BYTE_LIMIT
                                     ? QCoreApplication::translate("EditorWindow", "标题最多 %1 字节，多出的字没有加上。").arg(CAPTION_BYTE_LIMIT)
                                     : QCoreApplication::translate("EditorWindow", "标题里不能有“#”、“*”和换行。"),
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
    // The selection is an index, and a change such as an undo can leave fewer objects than it
    // points to. With 4 objects left, index 4 is dropped and 3 is kept.
    if (session.selectedObject >= static_cast<int>(level.objects.size()))
        session.selectedObject = -1;
    const QString caption = captionText(level.caption);
    // Written only when it differs, because setText() moves the cursor to the end. While the user
    // types in the middle of the caption, the field already matches and the cursor stays put.
    if (captionField->text() != caption)
        captionField->setText(caption);
    captionPreview->setCaption(level.caption);
    // Counts the bytes as the level stores them, not the characters in the field.
    const int used = static_cast<int>(level.caption.size());
    captionLimit->setText(QCoreApplication::translate("EditorWindow", " %1/%2 字节  物体 %3/%4 ")
                              .arg(used)
                              .arg(CAPTION_BYTE_LIMIT)
                              .arg(level.objects.size())
                              .arg(ENEMY_LIST_SIZE));
    // The panel must hear of the new level before updateChecks() below asks it for a proof.
    searchPanel->levelChanged(level);
    overview->redraw();
    map->update();
    updateChecks();
}

void EditorWindow::fileChanged()
{
    // The signal also comes when the path is the same, for example to renew the modified mark, and
    // then selection and scroll position are kept.
    if (doc->path() != shownFile) {
        // Another file (or a new level): nothing of the old one stays marked.
        shownFile = doc->path();
        session.selectedObject = -1;
        session.hasRegion = false;
        scrollToGround();
        map->update();
    }
    const QString readOnly = doc->isShipped() ? QCoreApplication::translate("EditorWindow", "（游戏自带，只读）") : QString();
    // Qt replaces [*] in a window title with the mark for unsaved changes, which
    // setWindowModified() then shows or hides. Translations have to keep these three characters.
    setWindowTitle(doc->displayName() + readOnly + QCoreApplication::translate("EditorWindow", "[*] - Brinko 关卡编辑器"));
    setWindowModified(doc->isModified());
}

void EditorWindow::backupFailed(const QString& reason)
{
    const QString text = QCoreApplication::translate("EditorWindow", "无法备份没有保存的改动：%1").arg(reason);
    // No time limit is given, so the message remains in the status bar after the warning box is
    // closed, until another one replaces it.
    statusBar()->showMessage(text);
    warn(QStringLiteral("backupError"), text + QCoreApplication::translate("EditorWindow", "\n\n编辑器意外关掉时，这些改动会丢失。请尽快保存。"));
}

void EditorWindow::updateChecks()
{
    // The list is rebuilt from nothing each time, so pointers to its items must not be kept across
    // a change.
    checks->clear();
    std::vector<LevelProblem> problems = checkLevel(doc->level());
    // Without a proof the list holds only what checkLevel() finds; with one, the places where the
    // search got stuck follow after those.
    if (const LevelProof* proof = searchPanel->proof()) {
        const std::vector<LevelProblem> unfinished = proofProblems(*proof);
        problems.insert(problems.end(), unfinished.begin(), unfinished.end());
    }
    for (const LevelProblem& p : problems) {
        auto* item = new QListWidgetItem(QString::fromStdString(p.text), checks);
        // The three roles carry the problem's place to showProblem(), which must read them by the
        // same numbers: row, then column, then object.
        item->setData(Qt::UserRole, p.row);
        item->setData(Qt::UserRole + 1, p.column);
        item->setData(Qt::UserRole + 2, p.object);
        if (p.blocksSaving)
            item->setForeground(Qt::red);
    }
    // This line gets no row data, and showProblem() knows by that to ignore a click on it.
    if (checks->count() == 0)
        new QListWidgetItem(QCoreApplication::translate("EditorWindow", "没有发现问题。"), checks);
}

void EditorWindow::showProblem(QListWidgetItem* item)
{
    const QVariant row = item->data(Qt::UserRole);
    if (!row.isValid())
        return;
    const int object = item->data(Qt::UserRole + 2).toInt();
    const int column = item->data(Qt::UserRole + 1).toInt();
    // An object is preferred over a cell, since it can be selected and shown where it stands. The
    // index is checked against the level before it is used.
    if (object >= 0 && object < static_cast<int>(doc->level().objects.size())) {
        session.selectedObject = object;
        scrollToLevelX(doc->level().objects[object].x);
    } else if (row.toInt() >= 0) {
        session.hasRegion = true;
        // Both corners on the same cell mark a region of exactly one cell.
        session.regionA = session.regionB = CellPosition{row.toInt(), column};
        scrollToLevelX(column * TILE_SIZE + TILE_SIZE / 2);
    }
    map->update();
}

void EditorWindow::setZoom(int zoom)
{
    // Taken before the zoom changes, as the old factor is needed to find the level pixel in the
    // middle of the view. A bar at 300 in a view 800 wide gives 350 at zoom 2; at zoom 3 the bar
    // then goes to 350 * 3 - 400 = 650, with the same spot in the middle.
    const int middle = (scroll->horizontalScrollBar()->value() + scroll->viewport()->width() / 2) / session.zoom;
    session.zoom = zoom;
    // A scroll bar clamps to its current range, so the map is refreshed for the new zoom before
    // anything is scrolled.
    map->refresh();
    scrollToLevelX(middle);
    scrollToGround();
}

void EditorWindow::chooseTool(int index)
{
    // Goes through the list instead of setting session.tool, so that the highlighted row and the
    // tool in use cannot differ.
    palette->setCurrentRow(index);
}

void EditorWindow::scrollToGround()
{
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
}

void EditorWindow::scrollToLevelX(int x)
{
    // Puts level pixel x in the middle of the view. Near either end of the level the bar clamps
    // the value, and x ends up off centre.
    scroll->horizontalScrollBar()->setValue(x * session.zoom - scroll->viewport()->width() / 2);
    // Needed even though the bar's signal is connected: valueChanged is not emitted when the value
    // stays the same, yet after a change of zoom the same value stands for another stretch of the
    // level.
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
        // Some wheels and key combinations report only sideways movement, and the horizontal part
        // is used when the vertical one is 0.
        const int delta = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
        if (wheel->modifiers() & Qt::ControlModifier) {
            // One step for each event whatever its size, held between 1 and 3, the same zooms as
            // the menu offers.
            setZoom(std::clamp(session.zoom + (delta > 0 ? 1 : -1), 1, 3));
        } else if (wheel->modifiers() & Qt::ShiftModifier) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->value() - delta);
        } else {
            // The level is long and low: the wheel runs along it.
            scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->value() - delta);
        }
        // Swallows the event; otherwise the scroll area would scroll by its own rule as well.
        return true;
    }
    // A resize changes how much of the level is in view without moving the bar. The event is
    // passed on afterwards, so the scroll area still handles it.
    if (watched == scroll->viewport() && event->type() == QEvent::Resize)
        updateOverviewSpan();
    return QMainWindow::eventFilter(watched, event);
}

// ---- backup, help ----

void EditorWindow::greet()
{
    // Recovery comes first, so that lost work is offered before the help page opens on a first
    // start.
    offerRecovery();
    QSettings settings;
    // A setting that was never written reads as false, which is what marks the first start. It is
    // stored before the page opens, so the page comes up by itself only once.
    if (!settings.value(QStringLiteral("helpShown")).toBool()) {
        settings.setValue(QStringLiteral("helpShown"), true);
        showHelp();
    }
}

void EditorWindow::showHelp()
{
    showHelpPage(this);
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, and the backup with it.
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    // Dropped only once the closing is certain. If it went before maybeSave(), a user who stays in
    // the editor would be left without a backup of the unsaved changes.
    doc->dropBackup();
    event->accept();
}
