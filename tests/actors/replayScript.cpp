#include "replayScript.h"

#include "actorFrame.h"
#include "enemies.h"
#include "items.h"
#include "levelLoader.h"
#include "objectList.h"
#include "player.h"

#include <cstring>
#include <sstream>

int parseReplay(const std::string& text, std::vector<ReplayControls>* frames)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string keys;
        long count = 0;
        if (!(fields >> keys))
            continue; // blank line
        if (!(fields >> count) || count <= 0 || count > 100000)
            return -1;
        ReplayControls c{false, false, false, false};
        if (keys != "-") {
            for (char k : keys) {
                if (k == 'L')
                    c.left = true;
                else if (k == 'R')
                    c.right = true;
                else if (k == 'J')
                    c.jump = true;
                else if (k == 'F')
                    c.fire = true;
                else
                    return -1;
            }
        }
        frames->insert(frames->end(), static_cast<size_t>(count), c);
    }
    return 0;
}

static std::string keysOf(const ReplayControls& c)
{
    std::string keys;
    if (c.left)
        keys += 'L';
    if (c.right)
        keys += 'R';
    if (c.jump)
        keys += 'J';
    if (c.fire)
        keys += 'F';
    return keys.empty() ? "-" : keys;
}

std::string formatReplay(const std::vector<ReplayControls>& frames)
{
    std::string text;
    size_t i = 0;
    while (i < frames.size()) {
        const std::string keys = keysOf(frames[i]);
        size_t j = i + 1;
        while (j < frames.size() && keysOf(frames[j]) == keys)
            ++j;
        text += keys + " " + std::to_string(j - i) + "\n";
        i = j;
    }
    return text;
}

int startReplayLevel(const std::string& path)
{
    initPlayRecords();
    std::memset(&enemyList, 0, sizeof enemyList);
    int loaded = loadLevel(&levelMap, path);
    if (loaded != LEVEL_LOADED)
        return loaded;
    parseObjectList(&enemyList, levelMap.objectListText, levelMap.entryCount);
    resetItems(&itemTable);
    resetPlayer(&player, PLAYER_RESET_GAME);
    return LEVEL_LOADED;
}

void playReplayFrame(const ReplayControls& c)
{
    steerPlayer(&player, c.left, c.right, c.jump, c.fire);
    updateActors();
}
