/*
 * Reads recorded controls, starts a level from its file and describes the state of play as one
 * line of text, so that a replay can be run and its course compared as text.
 */
#include "replayScript.h"

#include "levelLoader.h"

#include <fstream>
#include <sstream>

int readReplay(const std::string& path, std::vector<PlayControls>* frames)
{
    // Opened as binary so that the parser gets the line ends just as they are stored.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -1;
    std::ostringstream text;
    text << in.rdbuf();
    if (parseReplay(text.str(), frames) != 0 || frames->empty())
        return -1;
    return 0;
}

int startReplayLevel(Play* play, const std::string& path)
{
    *play = Play{};
    std::string text;
    if (readLevelFile(path, &text) != 0)
        return LEVEL_NOT_READ;
    return startPlay(play, text);
}

// Adds up the active flags. The enemy list is read only up to its count, the other tables in full,
// and the line already ends with its line break.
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
