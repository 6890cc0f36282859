// A long run of random play: every level file in the given folder (so new
// levels are included without a change here) and a few levels generated from
// fixed seeds, each played for 20,000 frames of random controls, with the
// rules that must hold in every frame checked after each one: nothing
// outside its table, the camera within its bounds, every cell a known tile,
// every bump over a bumping cell, every picture drawn a loaded slot. Passed
// levels go on with the next start and game overs with a fresh record, as
// in the game. Meant for the sanitizer build, which also catches any read or
// write outside a table.
//
//   playSoak MAPS_FOLDER
#include "nullSound.h"
#include "catalogue.h"
#include "pictureList.h"
#include "play.h"
#include "recordingDraw.h"
#include "tileTable.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int FRAMES = 20000;
constexpr int GENERATED_LEVELS = 4;

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A level text from a seed: ground with pits, every kind of block and pipe
// piece scattered over rows 5 to 12, and up to 100 objects of every kind.
std::string generatedLevel(unsigned seed)
{
    std::mt19937 random(seed);
    const std::string blocks = "123456789abcdefghijklmnopqr";
    std::string grid;
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        std::string row(LEVEL_COLUMNS, '0');
        for (int c = 0; c < LEVEL_COLUMNS; ++c) {
            if (r >= 13)
                row[c] = (c > 8 && random() % 12 == 0) ? '0' : '3';
            else if (r >= 5 && random() % 9 == 0)
                row[c] = blocks[random() % blocks.size()];
        }
        grid += row;
    }
    const int objects = static_cast<int>(random() % 101);
    std::string list;
    for (int i = 0; i < objects; ++i)
        list += std::to_string(random() % 5) + "," + std::to_string(random() % 5800) + "," +
                std::to_string(random() % 420) + ",%";
    return "a" + grid + "Soak " + std::to_string(seed) + "#" + std::to_string(objects) + "*" + list;
}

bool loadedSlot(int slot)
{
    static const std::vector<bool> loaded = [] {
        std::vector<bool> slots(SLOT_COUNT, false);
        for (const Picture& picture : PICTURES)
            if (picture.slot >= 0 && picture.slot < SLOT_COUNT && picture.group != GROUP_NONE)
                slots[picture.slot] = true;
        return slots;
    }();
    return slot >= 0 && slot < SLOT_COUNT && loaded[slot];
}

std::string brokenCell(const LevelMap& map)
{
    for (int r = 0; r < MAP_ROWS; ++r)
        for (int c = 0; c < MAP_COLUMNS; ++c) {
            const int32_t code = map.cells[r][c];
            if (code != TILE_EMPTY && code != TILE_BUMPING && !tileKind(code))
                return "cell code " + std::to_string(code);
        }
    return "";
}

// The first rule broken in this frame, or "" when all hold.
std::string brokenRule(const Play& play)
{
    const LevelMap& map = play.levelMap;
    const Player& p = play.player;
    if (p.frame < 0 || p.frame > PLAYER_FRAME_DEAD)
        return "player frame " + std::to_string(p.frame);
    if (p.shotAllowance < 0 || p.shotAllowance > SHOT_COUNT)
        return "shot allowance " + std::to_string(p.shotAllowance);
    if (p.lives < 0 || (p.form != FORM_SMALL && p.form != FORM_BIG))
        return "player lives or form";
    // The camera follows the player and may overshoot an end by one frame's run.
    const int cameraMax = map.levelRight - PLAYFIELD_WIDTH;
    if (map.cameraX < -PLAYER_RUN_SPEED || map.cameraX > cameraMax + PLAYER_RUN_SPEED)
        return "camera " + std::to_string(map.cameraX);
    if (p.worldX < 0 || p.worldX > play.goal.x)
        return "player x " + std::to_string(p.worldX);
    if (play.enemyList.count < 0 || play.enemyList.count > ENEMY_LIST_SIZE)
        return "enemy count";
    for (int i = 0; i < play.enemyList.count; ++i) {
        const Enemy& e = play.enemyList.records[i];
        if (e.active && (e.frame < 0 || e.frame >= ENEMY_FRAMES))
            return "enemy frame " + std::to_string(e.frame);
    }
    for (const Effect& e : play.effectTable.effects)
        if (e.active && (e.frame < 0 || e.frame >= EFFECT_FRAMES))
            return "effect frame";
    for (const BumpedBlock& b : play.bumpTable.blocks)
        if (b.active && map.cells[b.row][b.column] != TILE_BUMPING)
            return "bump over a cell that is not bumping";
    for (const DrawCall& call : drawLog.slots)
        if (!loadedSlot(call.slot))
            return "drew slot " + std::to_string(call.slot);
    return "";
}

// Returns the number of the frame that broke a rule, or -1.
int soak(const std::string& name, const std::string& levelText, unsigned seed, Play* play)
{
    *play = Play{};
    if (startPlay(play, levelText) != LEVEL_LOADED) {
        std::printf("%s: not a level\n", name.c_str());
        return 0;
    }
    std::mt19937 random(seed);
    PlayControls held{};
    int holdFor = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        if (holdFor-- <= 0) {
            const unsigned r = random();
            // Mostly onwards, so that the run sees the whole level.
            held = PlayControls{r % 7 == 0, r % 7 >= 2, (r >> 3) % 3 == 0, (r >> 5) % 4 == 0};
            holdFor = static_cast<int>((r >> 8) % 20);
        }
        drawLog.slots.clear();
        soundLog = SoundLog{};
        runPlayFrame(play, held);
        drawPlay(play);
        // The whole grid only now and then: a cell changes only where a bump or a break writes it.
        std::string broken = brokenRule(*play);
        if (broken.empty() && frame % 16 == 0)
            broken = brokenCell(play->levelMap);
        if (!broken.empty()) {
            std::printf("%s, seed %u, frame %d: %s\n", name.c_str(), seed, frame, broken.c_str());
            return frame;
        }
        if (play->player.lives == 0) {
            *play = Play{};
            startPlay(play, levelText);
        } else if (play->goal.reached) {
            play->goal.reached = false;
            resetPlayer(&play->player, &play->levelMap, PLAYER_RESET_LEVEL);
            startPlay(play, levelText);
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: playSoak MAPS_FOLDER\n");
        return 2;
    }
    std::vector<std::filesystem::path> levels;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.path().extension() == ".peboMap")
            levels.push_back(entry.path());
    std::sort(levels.begin(), levels.end());
    if (levels.empty()) {
        std::fprintf(stderr, "playSoak: no level files in %s\n", argv[1]);
        return 1;
    }
    static Play play; // large: kept out of the stack
    int failures = 0;
    unsigned seed = 1;
    for (const auto& path : levels)
        failures += soak(path.filename().string(), readFile(path), seed++, &play) >= 0;
    for (unsigned g = 1; g <= GENERATED_LEVELS; ++g)
        failures += soak("generated level " + std::to_string(g), generatedLevel(g), 100 + g, &play) >= 0;
    std::printf("%zu level files and %d generated levels, %d frames each: %d failed\n", levels.size(),
                GENERATED_LEVELS, FRAMES, failures);
    return failures == 0 ? 0 : 1;
}
