#include "gameLayout.h"

#include "play.h"

#include <memory>

namespace {

// What the game puts in place when it starts a level with one object of
// each kind at (0, 0): the player at its start, the goal post, the
// decorations and the kinds' first frames.
GameLayout makeLayout()
{
    std::string level(LEVEL_ROWS * LEVEL_COLUMNS, '0');
    level += "#" + std::to_string(OBJECT_KIND_COUNT) + "*";
    for (int k = 0; k < OBJECT_KIND_COUNT; ++k)
        level += std::string(1, enemyKindRows()[k].objectCharacter) + ",0,0,%";
    auto play = std::make_unique<Play>();
    startPlay(play.get(), level);

    GameLayout layout{};
    const Player& player = play->player;
    const int frame = player.frame;
    layout.start = PlacedPicture{player.frameSlot[frame], player.worldX, player.y, player.frameWidth[frame],
                                 player.frameHeight[frame]};
    const Goal& goal = play->goal;
    layout.goal = PlacedPicture{goal.slot, goal.x, goal.y, goal.width, goal.height};
    for (int k = 0; k < OBJECT_KIND_COUNT; ++k) {
        const Enemy& e = play->enemyList.records[k];
        layout.kinds[levelObjectKind(&enemyKindRows()[k])] = PlacedPicture{e.frameSlot[0], 0, 0, e.frameWidth[0], e.frameHeight[0]};
    }
    for (const Decoration& d : play->decorationTable.entries)
        layout.decorations.push_back(PlacedPicture{d.slot, d.x, d.y, d.width, 0});
    return layout;
}

} // namespace

const GameLayout& gameLayout()
{
    static const GameLayout layout = makeLayout();
    return layout;
}

PlacedPicture objectPicture(const LevelObject& object)
{
    PlacedPicture picture = gameLayout().kinds[object.kind];
    picture.x = object.x;
    picture.y = object.y;
    return picture;
}
