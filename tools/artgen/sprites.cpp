// The player, the enemies, the items, the effects, the goal and the pointer,
// from the grids in player.txt, enemies.txt and things.txt. Every sprite's
// empty pixels get the colour key its slot is loaded with.
#include "artSet.h"

namespace {

constexpr uint32_t KEY_SMALL_PLAYER = 0x4070E0;
constexpr uint32_t KEY_BIG = 0x5080FE;  // big player and the items
constexpr uint32_t KEY_SPRITE = 0x5080FF;
constexpr uint32_t KEY_EFFECT = 0xFE8050;
constexpr uint32_t KEY_PLATFORM = 0x888888;

void add(ArtSet* set, const std::string& name, Image image)
{
    set->images["bmps/" + name + ".bmp"] = std::move(image);
}

void makePlayer(const ArtKit* kit, ArtSet* set)
{
    // Pictures 1 to 3 face right (standing, throwing in mid-stride, running),
    // 4 to 6 are the same facing left; 7 to 12 are the big form.
    const char* small[] = {"heroStand", "heroThrow", "heroRun"};
    const char* big[] = {"heroBigStand", "heroBigThrow", "heroBigRun"};
    for (int i = 0; i < 3; ++i) {
        const Image s = grid(kit, small[i], KEY_SMALL_PLAYER);
        const Image b = grid(kit, big[i], KEY_BIG);
        add(set, "pebo" + std::to_string(1 + i), s);
        add(set, "pebo" + std::to_string(4 + i), mirrored(&s));
        add(set, "pebo" + std::to_string(7 + i), b);
        add(set, "pebo" + std::to_string(10 + i), mirrored(&b));
    }
    add(set, "pebo13", grid(kit, "heroDead", KEY_SPRITE));
}

void makeEnemies(const ArtKit* kit, ArtSet* set)
{
    // Walker: two steps seen from the front, flat, and upside down when knocked over.
    const Image walker = grid(kit, "walker1", KEY_SPRITE);
    add(set, "spritA1", walker);
    add(set, "spritA2", grid(kit, "walker2", KEY_SPRITE));
    add(set, "spritA3", grid(kit, "walkerFlat", KEY_SPRITE));
    add(set, "spritA4", flipped(&walker));
    // Shelled: two steps right, the same mirrored for left, then the shell.
    const Image crab1 = grid(kit, "crab1", KEY_SPRITE), crab2 = grid(kit, "crab2", KEY_SPRITE);
    add(set, "spritB1", crab1);
    add(set, "spritB2", crab2);
    add(set, "spritB3", mirrored(&crab1));
    add(set, "spritB4", mirrored(&crab2));
    add(set, "spritB5", grid(kit, "crabShell", KEY_SPRITE));
    // Bobber: two wave poses and the defeated one, which falls upside down.
    add(set, "spritC1", grid(kit, "jelly1", KEY_SPRITE));
    add(set, "spritC2", grid(kit, "jelly2", KEY_SPRITE));
    const Image jellyDead = grid(kit, "jellyDead", KEY_SPRITE);
    add(set, "spritC3", flipped(&jellyDead));
    // Hopper: stretched and squeezed spring, right then left, and defeated.
    const Image hop1 = grid(kit, "hopper1", KEY_SPRITE), hop2 = grid(kit, "hopper2", KEY_SPRITE);
    add(set, "spritD1", hop1);
    add(set, "spritD2", hop2);
    add(set, "spritD3", mirrored(&hop1));
    add(set, "spritD4", mirrored(&hop2));
    const Image hopDead = grid(kit, "hopperDead", KEY_SPRITE);
    add(set, "spritD5", flipped(&hopDead));
    add(set, "spritE", grid(kit, "platform", KEY_PLATFORM));
}

void makeThings(const ArtKit* kit, ArtSet* set)
{
    add(set, "popA", grid(kit, "tangerine", KEY_BIG));
    add(set, "popB", grid(kit, "sunflower", KEY_BIG));
    add(set, "shield1", grid(kit, "seed", KEY_EFFECT));
    add(set, "show1", grid(kit, "debris", KEY_EFFECT));
    add(set, "show2", grid(kit, "coin1", KEY_EFFECT));
    add(set, "show3", grid(kit, "coin2", KEY_EFFECT));
    add(set, "gloab", grid(kit, "goalPost", KEY_SPRITE));
    add(set, "cursor2", grid(kit, "pointer", 0x000000));
}

}  // namespace

void makeSprites(const ArtKit* kit, ArtSet* set)
{
    makePlayer(kit, set);
    makeEnemies(kit, set);
    makeThings(kit, set);
}
