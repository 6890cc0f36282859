// TmainForm: the launcher's one window. The upper panel chooses a level and a
// display mode and starts the game; the tabs below show the publisher's
// pages, first from local files, then online once a page proves itself by a
// long enough title. Closing the form closes every game it started.
#pragma once

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QFileDialog;
class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;
class QWebEngineView;

class TmainForm : public QWidget {
    Q_OBJECT

public:
    TmainForm();

    // What the form asks of the system, replaceable by tests.
    std::function<bool(const QString& program, const QStringList& arguments)> startProgram;
    std::function<int(const QString& className)> closeWindowsOfClass;
    std::function<void(const QString& address)> openAddress;
    std::function<QString()> chooseLevelFile;  // empty when the user cancels
    std::function<void(const QString& text)> showWarning;

    // Sets the form up from the program folder (with its trailing "/") and
    // the launcher's first command-line argument, which, when not empty, is
    // started at once.
    void FormCreate(const QString& programFolder, const QString& firstArgument);
    void FormShow();
    void FormResize();
    void FormClose();

    // Starts the game on level with the mode selected now. Returns -1 when
    // the level path cannot be passed on and nothing was started.
    int launchGame(const QString& level);

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Label3Click();
    void Label4Click();

    // Web tabs, index 0 to 2: the local view finished a document; the online
    // view reported its title; the online view finished loading.
    void localDocumentComplete(int tab);
    void onlineTitleChange(int tab, const QString& title);
    void onlineLoadFinished(int tab, bool ok);

    QString exeDir;
    QString currentLevel;
    QString launchedLevel;
    QString windowClassBase;
    int launchCount = 0;
    QStringList startedClasses;
    std::array<bool, 3> titleSeen{};

    QWidget* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Image1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QLabel* Label3;
    QLabel* Label4;
    QGroupBox* RadioGroup1;
    QButtonGroup* radioItems;
    QTabWidget* PageControl1;
    std::array<QWidget*, 3> tabSheets;
    std::array<QWebEngineView*, 3> localViews;   // CppWebBrowser11, 21, 31
    std::array<QWebEngineView*, 3> onlineViews;  // CppWebBrowser1, 2, 3
    QFileDialog* openDialog;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrentLevel();
    void replaceLocalView(int tab);

    // Per online view: -1 load failed, 0 loading, 1 loaded; and the first
    // title waiting for a successful load.
    std::array<int, 3> onlineLoadState{};
    std::array<QString, 3> firstTitle;
    std::array<bool, 3> replaced{};
};
