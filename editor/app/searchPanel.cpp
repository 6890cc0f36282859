/*
 * Runs one level search at a time on a worker thread and plays its result back on a timer. The
 * worker gets its own copy of the level and touches the widgets only through calls queued to the
 * window's thread, each carrying the number of its search. finished() joins the thread and keeps
 * the proof if it still fits the current level; levelChanged() drops it once it no longer does.
 * Playback feeds the kept controls to a Play record, so that proof must stay in place while a run
 * is watched.
 */
#include "searchPanel.h"

#include "frameTime.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
}

SearchPanel::SearchPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("searchPanel"));
    auto* column = new QVBoxLayout(this);
    status = new QLabel(QCoreApplication::translate("SearchPanel", "还没有检查能否通关（F6）。"), this);
    status->setObjectName(QStringLiteral("searchStatus"));
    status->setWordWrap(true);
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("searchProgress"));
    progress->setRange(0, 100);
    progress->setValue(0);
    auto* buttons = new QHBoxLayout;
    cancelButton = new QPushButton(QCoreApplication::translate("SearchPanel", "取消"), this);
    cancelButton->setObjectName(QStringLiteral("searchCancel"));
    watchButton = new QPushButton(QCoreApplication::translate("SearchPanel", "观看"), this);
    watchButton->setObjectName(QStringLiteral("searchWatch"));
    stopButton = new QPushButton(QCoreApplication::translate("SearchPanel", "停止"), this);
    stopButton->setObjectName(QStringLiteral("searchStop"));
    buttons->addWidget(cancelButton);
    buttons->addWidget(watchButton);
    buttons->addWidget(stopButton);
    column->addWidget(status);
    column->addWidget(progress);
    column->addLayout(buttons);
    column->addStretch(1);
    connect(cancelButton, &QPushButton::clicked, this, &SearchPanel::cancel);
    connect(watchButton, &QPushButton::clicked, this, &SearchPanel::watch);
    connect(stopButton, &QPushButton::clicked, this, &SearchPanel::stopWatching);
    frameTimer.setInterval(FRAME_MILLISECONDS);
    frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer, &QTimer::timeout, this, &SearchPanel::stepPlayback);
    updateControls();
}

SearchPanel::~SearchPanel()
{
    // The worker uses this object and its flag, so it must have ended before the members are
    // destroyed.
    cancelFlag = true;
    if (worker.joinable())
        worker.join();
}

void SearchPanel::check(const LevelDocument& doc)
{
    // The join waits for the old search to notice the flag. Assigning to a std::thread that is
    // still joinable would terminate the program.
    cancel();
    if (worker.joinable())
        worker.join();
    endWatching();
    proofHeld = false;
    current = searchedLevel = doc;
    // Cleared after the join: any earlier, the old search could miss its cancellation.
    cancelFlag = false;
    progress->setValue(0);
    status->setText(QCoreApplication::translate("SearchPanel", "正在检查能否通关……"));
    // Raising the number makes calls still queued by an earlier search stale.
    const int search = ++generation;
    worker = std::thread([this, doc, search] {
        auto proof = std::make_shared<LevelProof>();
        SearchOptions options;
        options.cancel = &cancelFlag;
        options.progress = [this, search](const SearchProgress& p) {
            // The first, quick attempt fills the bar's first half; the whole beam the rest.
            const int percent = std::clamp(50 * p.attempt + 50 * p.furthestX / std::max(1, p.goalX), 0, 100);
            // This runs on the worker, where widgets must not be touched; the queued call sets the
            // bar on the window's thread.
            QMetaObject::invokeMethod(this, [this, percent, search] {
                if (search == generation)
                    progress->setValue(percent);
            }, Qt::QueuedConnection);
        };
        std::string error;
        const int result = proveLevel(doc, options, proof.get(), &error);
        // The proof travels in a shared pointer, so it outlives the worker's function until the
        // queued call has run.
        QMetaObject::invokeMethod(this, [this, search, proof, result, error] {
            finished(search, proof, result, QString::fromStdString(error));
        }, Qt::QueuedConnection);
    });
    updateControls();
    emit changed();
}

void SearchPanel::cancel()
{
    cancelFlag = true;
}

void SearchPanel::finished(int search, std::shared_ptr<LevelProof> proof, int result, QString error)
{
    // A stale call must return before the join below, since `worker` may by then be a newer
    // search.
    if (search != generation)
        return;
    // Posting this call was the worker's last step, so the wait is short. searching() stays true
    // until the join, which therefore has to come before updateControls().
    if (worker.joinable())
        worker.join();
    if (result != 0) {
        // Tested before the cancelled outcome, so that a search stopped by an edit reports the
        // changed level instead of a plain cancellation.
        status->setText(QCoreApplication::translate("SearchPanel", "无法检查：") + error);
    } else if (!proofHolds(*proof, current)) {
        // Found for the level as it was when the search began.
        progress->setValue(0);
        status->setText(QCoreApplication::translate("SearchPanel", "检查时关卡改了：请重新检查能否通关（F6）。"));
    } else if (proof->result.outcome == SEARCH_CANCELLED) {
        status->setText(QCoreApplication::translate("SearchPanel", "检查已取消。"));
    } else {
        // No playback reads `held` at this point: check() ended the watching and cleared
        // proofHeld, without which watch() does nothing.
        held = std::move(*proof);
        proofHeld = true;
        const SearchResult& r = held.result;
        if (r.outcome == SEARCH_FINISHED) {
            progress->setValue(100);
            // Each entry of the controls is one frame, so their count gives the length; dividing
            // by 1000.0 keeps the tenths of a second.
            status->setText(QCoreApplication::translate("SearchPanel", "可以通关：%1 帧（%2 秒）。按“观看”看这条路线。")
                                .arg(r.controls.size())
                                .arg(r.controls.size() * FRAME_MILLISECONDS / 1000.0, 0, 'f', 1));
        } else {
            const std::vector<LevelProblem> problems = proofProblems(held);
            status->setText(QString::fromStdString(problems.empty() ? std::string() : problems[0].text));
        }
    }
    updateControls();
    emit changed();
}

void SearchPanel::levelChanged(const LevelDocument& doc)
{
    // Stored even when no proof is held, because finished() compares a running search's result
    // with it.
    current = doc;
    if (searching() && !(doc == searchedLevel))
        cancelFlag = true; // its result could not be shown; finished() says so
    if (!proofHeld || proofHolds(held, doc))
        return;
    // Cleared before endWatching(), whose changed() signal makes the map ask for the proof again.
    proofHeld = false;
    endWatching();
    progress->setValue(0);
    status->setText(QCoreApplication::translate("SearchPanel", "关卡改了：请重新检查能否通关（F6）。"));
    updateControls();
    emit changed();
}

void SearchPanel::watch()
{
    if (!proofHeld || held.result.controls.empty())
        return;
    std::string text, error;
    // The run is played on the level stored with the proof, the one its controls were found for.
    if (levelDocumentText(held.searched, &text, &error) != 0)
        return;
    // A fresh record each time: watching again after a stop starts from the first frame.
    playback = std::make_unique<Play>();
    if (startPlay(playback.get(), text) != LEVEL_LOADED) {
        playback.reset();
        return;
    }
    frame = 0;
    frameTimer.start();
    updateControls();
    emit changed();
}

void SearchPanel::stopWatching()
{
    // The record is kept, so watched() still returns the frame that was reached.
    frameTimer.stop();
    updateControls();
}

void SearchPanel::endWatching()
{
    // Noted before the reset, so that changed() is emitted just when a record was really dropped.
    const bool wasWatched = playback != nullptr;
    frameTimer.stop();
    playback.reset();
    updateControls();
    if (wasWatched)
        emit changed();
}

void SearchPanel::stepPlayback()
{
    const std::vector<PlayControls>& controls = held.result.controls;
    // With 3 controls, ticks one to three play frames 0 to 2 and the fourth ends the watching, so
    // the last frame stays visible for one interval.
    if (!playback || frame >= static_cast<int>(controls.size())) {
        endWatching();
        return;
    }
    runPlayFrame(playback.get(), controls[static_cast<size_t>(frame)]);
    // Raised before the text is set, so the display counts from 1.
    ++frame;
    status->setText(QCoreApplication::translate("SearchPanel", "观看：第 %1 / %2 帧").arg(frame).arg(controls.size()));
    emit follow(playback->player.worldX);
    emit changed();
}

void SearchPanel::updateControls()
{
    // Must be called after each change to the worker, the proof or the timer, since the buttons do
    // not follow them by themselves.
    cancelButton->setEnabled(searching());
    watchButton->setEnabled(!searching() && proofHeld && !held.result.controls.empty());
    stopButton->setEnabled(frameTimer.isActive());
}
