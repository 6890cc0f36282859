#pragma once
// The length of one game frame. The game waits out the rest of each frame;
// play is counted in frames (the results file, replays, the level search),
// and the launcher turns those counts into seconds with it.
#include <cstdint>

constexpr uint32_t FRAME_MILLISECONDS = 30; // a frame lasts at least this long
