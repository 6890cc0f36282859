#include "gameLayout.h"

#include "decorations.h"
#include "enemies.h"
#include "levelMap.h"
#include "objectList.h"
#include "player.h"

#include <memory>

namespace {

GameLayout makeLayout()
{
    // The game's own start-up values: the level map's constants, the player
    // placed for a new game, the goal post.
    initLevelMap(&levelMap);
    initPlayer(&player);
    initGoal(&goal);

    GameLayout layout{};
    const int frame = player.frame;
    layout.start = PlacedPicture{player.frameSlot[frame], player.worldX, player.y, player.frameWidth[frame],
                                 player.frameHeight[frame]};
    layout.levelRight = levelMap.levelRight;

    layout.goal = PlacedPicture{goal.slot, goal.x, goal.y, goal.width, goal.height};

    // One entry of each kind, through the game's parser and templates.
    auto list = std::make_unique<EnemyList>();
    parseObjectList(list.get(), "0,0,0,%1,0,0,%2,0,0,%3,0,0,%4,0,0,%", OBJECT_KIND_COUNT);
    for (int k = 0; k < OBJECT_KIND_COUNT; ++k) {
        const Enemy& e = list->records[k];
        layout.kinds[k] = PlacedPicture{e.frameSlot[0], 0, 0, e.frameWidth[0], e.frameHeight[0]};
    }

    auto table = std::make_unique<DecorationTable>();
    layOutDecorations(table.get(), &levelMap);
    for (const Decoration& d : table->entries)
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
