// Test play: the level written to a file of its own in a temporary folder,
// the game started on it in a window, and each started game watched until
// it ends (gameWatch.h), so that a game that fails to start or ends
// abnormally is reported. Games still running when the editor closes play on.
#pragma once
#include "gameWatch.h"
#include "levelDocument.h"

#include <QObject>
#include <QTemporaryDir>

#include <functional>

using StartGame = std::function<GameProcess(const QByteArray& program, const QByteArray& argument, QString* failure)>;

class TestPlay : public QObject {
    Q_OBJECT

public:
    // programFolder: the folder of the editor and the game, with its trailing "/".
    TestPlay(const QString& programFolder, QObject* parent);

    // Starts the game on `played`; false with *failure in words for the user.
    bool start(const LevelDocument& played, const StartGame& startGame, QString* failure);

signals:
    // A started game failed to start, or ended abnormally, in words for the user.
    void gameFailed(const QString& report);

private:
    void reportEnd(const WatchedGame& game, GameEnd end, const QString& report);

    QString exeDir;
    QTemporaryDir folder;
    int started = 0;
    GameWatch games;
};
