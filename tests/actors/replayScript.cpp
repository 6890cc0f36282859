#include "replayScript.h"

#include "levelLoader.h"

#include <fstream>
#include <sstream>

int parseReplay(const std::string& text, std::vector<PlayControls>* frames)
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
        PlayControls c{false, false, false, false};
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

static std::string keysOf(const PlayControls& c)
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

int readReplay(const std::string& path, std::vector<PlayControls>* frames)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -1;
    std::ostringstream text;
    text << in.rdbuf();
    if (parseReplay(text.str(), frames) != 0 || frames->empty())
        return -1;
    return 0;
}

std::string formatReplay(const std::vector<PlayControls>& frames)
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

int startReplayLevel(Play* play, const std::string& path)
{
    *play = Play{};
    std::string text;
    if (readLevelFile(path, &text) != 0)
        return LEVEL_NOT_READ;
    return startPlay(play, text);
}

std::string dumpLine(const Play& play, int frame)
{
    const Player& p = play.player;
    int enemies = 0, items = 0, shots = 0, effects = 0, bumps = 0;
    for (int i = 0; i < play.enemyList.count; ++i)
        enemies += play.enemyList.records[i].active;
    for (const Item& item : play.itemTable.items)
        items += item.active;
    for (const Shot& shot : play.shotTable.shots)
        shots += shot.active;
    for (const Effect& effect : play.effectTable.effects)
        effects += effect.active;
    for (const BumpedBlock& bump : play.bumpTable.blocks)
        bumps += bump.active;
    std::ostringstream line;
    line << "frame " << frame << " player " << p.worldX << "," << p.y << " v " << p.vx << "," << p.vy << " f "
         << p.frame << " form " << p.form << " alive " << p.alive << " lives " << p.lives << " shots "
         << p.shotAllowance << " coins " << p.coins << " camera " << play.levelMap.cameraX << " active "
         << enemies << "," << items << "," << shots << "," << effects << "," << bumps << "\n";
    return line.str();
}
