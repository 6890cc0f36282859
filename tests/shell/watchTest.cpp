// Watching a kept run: the run's controls in order and none after its end;
// the watch ends once play has been left for the begin screen, or a while
// after the run's last frame, and never while the run is being played.
#include "watch.h"

#include <gtest/gtest.h>

namespace {

TEST(Watch, PlaysTheRunsControlsInOrderThenNone)
{
    WatchState watch;
    watch.watching = true;
    watch.frames = {{false, true, false, false}, {false, true, true, false}, {true, false, false, true},
                    {true, true, true, true}};
    watch.frames.pop_back(); // its storage still holds a pressed frame past the run's end
    for (const PlayControls& want : watch.frames) {
        PlayControls got = nextWatchedControls(&watch);
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.right, want.right);
        EXPECT_EQ(got.jump, want.jump);
        EXPECT_EQ(got.fire, want.fire);
    }
    EXPECT_TRUE(watch.playStarted);
    for (int step = 0; step < 3; ++step) {
        PlayControls after = nextWatchedControls(&watch);
        EXPECT_FALSE(after.left || after.right || after.jump || after.fire) << "step " << step << " after the run";
    }
}

TEST(Watch, EndsOnTheBeginScreenAfterPlayOrAWhileAfterTheRun)
{
    constexpr size_t RUN = 50;
    struct Case {
        const char* what;
        bool watching, playStarted, onBeginScreen;
        size_t next; // the run's frame the next step takes
        bool over;
    };
    const Case cases[] = {
        {"not watching", false, true, true, RUN + WATCH_FRAMES_AFTER_RUN, false},
        {"begin screen before play", true, false, true, 0, false},
        {"playing the run", true, true, false, 10, false},
        {"playing at the run's end", true, true, false, RUN, false},
        {"last step shown after the run", true, true, false, RUN + WATCH_FRAMES_AFTER_RUN - 1, false},
        {"the while after the run is over", true, true, false, RUN + WATCH_FRAMES_AFTER_RUN, true},
        {"back on the begin screen", true, true, true, 10, true},
    };
    for (const Case& c : cases) {
        WatchState watch;
        watch.watching = c.watching;
        watch.frames.resize(RUN);
        watch.playStarted = c.playStarted;
        watch.next = c.next;
        EXPECT_EQ(watchIsOver(&watch, c.onBeginScreen), c.over) << c.what;
    }
}

} // namespace
