// The editor's main window: the map in a scroll area with the overview strip
// above it, the palette and the check list beside it, the caption field,
// menus with their shortcuts, files, the backup and test play.
#pragma once
#include "editorSession.h"
#include "pictures.h"

#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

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

    // Starts the game; replaceable by tests. Returns whether it started.
    std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)> startProgram;

    // Opens a level file; on failure says why and changes nothing.
    bool openLevel(const QString& path);

    const LevelDocument& document() const { return session.doc; }

    // After the window is shown: offers a backup left by a crash, then shows
    // the help page on the very first start.
    void greet();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QDockWidget* buildPalette();
    QDockWidget* buildChecks();
    QDockWidget* buildSearch();

    void newLevel();
    void chooseAndOpen();
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    bool maybeSave();
    bool checkBefore(const QString& action);
    void testPlay();

    void undo();
    void redo();
    void copyRegion();
    void pasteRegion();
    void deleteSelected();
    void editObject(int index);
    void captionEdited();
    void change(const std::function<void(LevelDocument*)>& edit);

    void documentChanged();
    void documentReplaced(const QString& path, bool modified);
    void updateTitle();
    void updateChecks();
    void updateOverviewSpan();
    void setZoom(int zoom);
    void chooseTool(int index);
    void scrollToLevelX(int x);
    void scrollToGround(); // the bottom rows, where most of a level is
    void showProblem(QListWidgetItem* item);
    void rememberRecent(const QString& path);
    void fillRecentMenu();
    void writeBackupNow();
    void showHelp();

    QString exeDir;
    Pictures pictures;
    EditorSession session;
    QString filePath;        // empty for a level never saved
    bool modified = false;

    MapView* map;
    QScrollArea* scroll;
    OverviewStrip* overview;
    QLineEdit* captionField;
    QListWidget* palette;
    QListWidget* checks;
    SearchPanel* searchPanel;
    QLabel* pointerLabel;
    QMenu* recentMenu;
    QTimer backupTimer;
    QTemporaryDir testFolder;
    int testPlays = 0;
};
