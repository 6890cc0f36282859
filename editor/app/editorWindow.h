// The editor's main window: the map in a scroll area with the overview strip
// above it, the palette and the check list beside it, the caption field,
// menus with their shortcuts and the questions and messages about files
// (editorFiles.cpp). The level itself, its file, undo and backup belong to
// the EditorDocument; test play (testPlay.h), the backup offer
// (backupOffer.h) and the export (levelExportDialog.h) are pieces of their
// own; the window keeps only widgets and what they show.
#pragma once
#include "editorDocument.h"
#include "editorSession.h"
#include "pictures.h"
#include "testPlay.h"

#include <QMainWindow>

class CaptionPreview;
class MapView;
class OverviewStrip;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QScrollArea;

class SearchPanel;

class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    // programFolder: the folder of the editor and the game, with its trailing "/".
    explicit EditorWindow(const QString& programFolder);
    ~EditorWindow() override;

    // Starts the game for test play (the launcher's own process code);
    // replaceable by tests.
    StartGame startGame = startGameProcess;

    // Opens a level file (file-system bytes); on failure says why and
    // changes nothing.
    bool openLevel(const QByteArray& path);

    const LevelDocument& document() const { return doc->level(); }
    EditorDocument* editorDocument() { return doc; }

    // After the window is shown: offers the backups left by killed editors,
    // then shows the help page on the very first start.
    void greet();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QDockWidget* buildPalette();
    QDockWidget* buildChecks();
    QDockWidget* buildSearch();
    QWidget* buildCaptionBar();

    // files (editorFiles.cpp)
    void newLevel();
    void chooseAndOpen();
    bool save();
    bool saveAs();
    bool saveTo(const QByteArray& path);
    bool maybeSave();
    void exportToFolder();
    // The level world (editorPublish.cpp): 「发布到关卡世界...」 after the
    // checks and a found run (F6 first when there is none), and
    // 「从关卡世界删除」; a refusal's column is marked as a checks line is.
    void publish();
    void removeFromSite();
    void markColumn(int column);
    bool checkBefore(const QString& action);
    void offerRecovery();
    // Starts the game on `played` (the document, or a copy cut from it);
    // false when the checks, the writer or the start refused.
    bool testPlay(const LevelDocument& played);
    void testPlayFromHere();

    // edits
    void undo();
    void redo();
    void copyRegion();
    void pasteRegion();
    void deleteSelected();
    void editObject(int index);
    void captionTyped(const QString& text);

    // what follows the document
    void levelChanged();
    void fileChanged();
    void backupFailed(const QString& reason);
    void updateChecks();
    void updateOverviewSpan();
    void setZoom(int zoom);
    void chooseTool(int index);
    void scrollToLevelX(int x);
    void scrollToGround(); // the bottom rows, where most of a level is
    void showProblem(QListWidgetItem* item);
    void rememberRecent(const QByteArray& path);
    void fillRecentMenu();
    void showHelp();
    void warn(const QString& objectName, const QString& text);

    QString exeDir;
    Pictures pictures;
    EditorDocument* doc;
    EditorSession session;
    QByteArray shownFile; // the file the view was last scrolled for

    MapView* map;
    QScrollArea* scroll;
    OverviewStrip* overview;
    QLineEdit* captionField;
    QLabel* captionLimit;
    CaptionPreview* captionPreview;
    QListWidget* palette;
    QListWidget* checks;
    SearchPanel* searchPanel;
    QLabel* pointerLabel;
    QMenu* recentMenu;
    TestPlay* testPlayer;
};
