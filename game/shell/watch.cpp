/*
 * Hands out a run's controls by an index that counts on past the last frame, so a 500-frame run
 * ends the watch at 600.
 */
#include "watch.h"

PlayControls nextWatchedControls(WatchState* watch)
{
    watch->playStarted = true;
    const size_t frame = watch->next++;
    return frame < watch->frames.size() ? watch->frames[frame] : PlayControls{false, false, false, false};
}

bool watchIsOver(const WatchState* watch, bool onBeginScreen)
{
    if (!watch->watching)
        return false;
    return (watch->playStarted && onBeginScreen) || watch->next >= watch->frames.size() + WATCH_FRAMES_AFTER_RUN;
}
