// The level tab's two buttons for watching a level played: "观看最佳", the
// player's own best run of the chosen level (kept by the game in the runs
// folder), and "看演示", the level search's run, for a player who is stuck.
// A demonstration not yet found is searched for on the spot by levelsearch
// in a process of its own (the window goes on) and kept in
// ~/.cache/Brinko/demoRuns/ under the level's hash. Both are played by
// pebo --watch, which ends with the launcher.
#pragma once

#include <QByteArray>
#include <QWidget>

class QProcess;
class QPushButton;

class RunButtons : public QWidget {
    Q_OBJECT

public:
    explicit RunButtons(QWidget* parent = nullptr);
    ~RunButtons() override;

    // The program folder (with its trailing "/") and the player's data folder.
    void setFolders(const QString& programFolder, const QString& dataFolder);
    // The chosen level, by its path (bytes); its runs are found by its hash.
    void setLevel(const QByteArray& levelPath);

    QPushButton* bestButton;
    QPushButton* demoButton;
    QPushButton* settingsButton; // "按键与辅助...": the player's settings dialog

private:
    QString bestRunPath() const;
    QString demoRunPath() const;
    void watch(const QString& runPath);
    void searchDone();

    QString programFolder, dataFolder;
    QByteArray levelPath;
    quint64 levelHash = 0;
    QProcess* search;  // levelsearch proving a demonstration
    QProcess* watcher; // the game playing a run
    QByteArray searchedLevel; // the level being searched and where its run goes
    QString searchedRun;
};
