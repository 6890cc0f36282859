// The player, the enemies, the items, the effects, the goal and the pointer,
// from the grids in player.txt, enemies.txt and things.txt. Every sprite's
// empty pixels get the colour key its slot is loaded with (the catalogue's
// background colour).
#include "artSet.h"
#include "catalogue.h"

namespace {

enum Turn { AS_DRAWN, MIRRORED, FLIPPED };

// Makes bmps/<name>.bmp from a grid, turned as asked.
void add(const ArtKit* kit, ArtSet* set, const std::string& name, const char* gridName, Turn turn = AS_DRAWN)
{
    const std::string file = "bmps/" + name + ".bmp";
    const Image drawn = grid(kit, gridName, catalogueBackground(file.c_str()));
    set->images[file] = turn == MIRRORED ? mirrored(&drawn) : turn == FLIPPED ? flipped(&drawn) : drawn;
}

void makePlayer(const ArtKit* kit, ArtSet* set)
{
    // Pictures 1 to 3 face right (standing, throwing in mid-stride, running),
    // 4 to 6 are the same facing left; 7 to 12 are the big form.
    const char* small[] = {"heroStand", "heroThrow", "heroRun"};
    const char* big[] = {"heroBigStand", "heroBigThrow", "heroBigRun"};
    for (int i = 0; i < 3; ++i) {
        add(kit, set, "pebo" + std::to_string(1 + i), small[i]);
        add(kit, set, "pebo" + std::to_string(4 + i), small[i], MIRRORED);
        add(kit, set, "pebo" + std::to_string(7 + i), big[i]);
        add(kit, set, "pebo" + std::to_string(10 + i), big[i], MIRRORED);
    }
    add(kit, set, "pebo13", "heroDead");
}

void makeEnemies(const ArtKit* kit, ArtSet* set)
{
    // Walker: two steps seen from the front, flat, and upside down when knocked over.
    add(kit, set, "spritA1", "walker1");
    add(kit, set, "spritA2", "walker2");
    add(kit, set, "spritA3", "walkerFlat");
    add(kit, set, "spritA4", "walker1", FLIPPED);
    // Shelled: two steps right, the same mirrored for left, then the shell.
    add(kit, set, "spritB1", "crab1");
    add(kit, set, "spritB2", "crab2");
    add(kit, set, "spritB3", "crab1", MIRRORED);
    add(kit, set, "spritB4", "crab2", MIRRORED);
    add(kit, set, "spritB5", "crabShell");
    // Bobber: two wave poses and the defeated one, which falls upside down.
    add(kit, set, "spritC1", "jelly1");
    add(kit, set, "spritC2", "jelly2");
    add(kit, set, "spritC3", "jellyDead", FLIPPED);
    // Hopper: stretched and squeezed spring, right then left, and defeated.
    add(kit, set, "spritD1", "hopper1");
    add(kit, set, "spritD2", "hopper2");
    add(kit, set, "spritD3", "hopper1", MIRRORED);
    add(kit, set, "spritD4", "hopper2", MIRRORED);
    add(kit, set, "spritD5", "hopperDead", FLIPPED);
    add(kit, set, "spritE", "platform");
}

void makeThings(const ArtKit* kit, ArtSet* set)
{
    add(kit, set, "popA", "tangerine");
    add(kit, set, "popB", "sunflower");
    add(kit, set, "shield1", "seed");
    add(kit, set, "show1", "debris");
    add(kit, set, "show2", "coin1");
    add(kit, set, "show3", "coin2");
    add(kit, set, "gloab", "goalPost");
    add(kit, set, "cursor2", "pointer");
}

}  // namespace

void makeSprites(const ArtKit* kit, ArtSet* set)
{
    makePlayer(kit, set);
    makeEnemies(kit, set);
    makeThings(kit, set);
}
