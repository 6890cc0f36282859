// 「检查能否通关」: runs the level search on a worker thread with a progress
// bar and a cancel button while the window stays usable, keeps the result
// while the level stays as searched, and plays a found run back (「观看」)
// frame by frame at the game's speed with the game's own play frames,
// stoppable at any frame. The map draws what it shows (searchOverlay.h).
#pragma once
#include "levelProof.h"
#include "play.h"

#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;

class SearchPanel : public QWidget {
    Q_OBJECT

public:
    explicit SearchPanel(QWidget* parent = nullptr);
    ~SearchPanel() override;

    // Starts a search of `doc` (a running one is cancelled first).
    void check(const LevelDocument& doc);
    void cancel();
    // The level is now `doc`: a result of another level is dropped, and a
    // search of another level is stopped (its result will be dropped).
    void levelChanged(const LevelDocument& doc);

    bool searching() const { return worker.joinable(); }
    // The result of the level as it stands, or null.
    const LevelProof* proof() const { return proofHeld ? &held : nullptr; }
    // The record of play being watched (also once stopped), or null.
    const Play* watched() const { return playback.get(); }
    int watchedFrame() const { return frame; }

    void watch();
    void stopWatching(); // 「停止」: the frame stays on the map
    void endWatching();  // the map shows the level again
    // One frame of the run watched; at its end the watching ends.
    void stepPlayback();

signals:
    // The result, the progress or the watched frame changed: redraw.
    void changed();
    // The watched player is at this level x: keep it in view.
    void follow(int levelX);

private:
    void finished(int search, std::shared_ptr<LevelProof> proof, int status, QString error);
    void updateControls();

    QProgressBar* progress;
    QLabel* status;
    QPushButton* cancelButton;
    QPushButton* watchButton;
    QPushButton* stopButton;

    std::thread worker;
    std::atomic<bool> cancelFlag{false};
    int generation = 0; // counts searches, so that news of an earlier one is ignored
    LevelDocument searchedLevel; // what the running search searches
    LevelDocument current;       // the level as it stands, which a result must belong to
    LevelProof held;
    bool proofHeld = false;

    std::unique_ptr<Play> playback;
    int frame = 0;
    QTimer frameTimer;
};
