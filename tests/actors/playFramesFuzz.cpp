// Plays frames over an arbitrary level: the first bytes choose tile codes
// for the level's cells, the next part is an object list, the rest is one
// control byte per frame. Nothing may read or write outside a table, and
// every frame index must stay inside its table.
#include "nullSound.h"
#include "objectList.h"
#include "play.h"
#include "recordingDraw.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr int CODES[] = {0, 0, 0, 0, 200, 201, 202, 203, 204, 205, 206, 207, 208, 215, -1};

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

} // namespace

// Kept out of the stack: the record is large.
Play play;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    play = Play{};
    soundLog = SoundLog{};
    LevelMap& levelMap = play.levelMap;
    Player& player = play.player;
    EnemyList& enemyList = play.enemyList;

    // Cells: each byte fills a short run of one row, so small inputs still
    // shape a level around the player.
    size_t at = 0;
    const size_t gridBytes = size < 64 ? size : 64;
    for (; at < gridBytes; ++at) {
        int row = (data[at] >> 4) % LEVEL_ROWS;
        int code = CODES[data[at] % (sizeof CODES / sizeof CODES[0])];
        for (int c = 0; c < 8; ++c)
            levelMap.cells[row][(at * 3 + c) % 24] = code;
    }
    // The object list runs up to the first 0xFF byte.
    size_t end = at;
    while (end < size && data[end] != 0xFF)
        ++end;
    std::string objects(reinterpret_cast<const char*>(data + at), end - at);
    parseObjectList(&enemyList, objects, 12);
    at = end < size ? end + 1 : end;

    player.shotAllowance = 5;
    for (int frame = 0; frame < 300; ++frame) {
        uint8_t controls = at < size ? data[at++] : 0x02; // then hold right
        runPlayFrame(&play, PlayControls{bool(controls & 1), bool(controls & 2), bool(controls & 4), bool(controls & 8)});
        drawLog.slots.clear();
        drawPlay(&play);

        check(player.frame >= 0 && player.frame <= PLAYER_FRAME_DEAD);
        check(player.shotAllowance >= 0 && player.shotAllowance <= SHOT_COUNT);
        for (int i = 0; i < enemyList.count; ++i)
            check(enemyList.records[i].frame >= 0 && enemyList.records[i].frame < ENEMY_FRAMES);
        if (player.lives == 0 || play.goal.reached)
            break;
    }
    return 0;
}
