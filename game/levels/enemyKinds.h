#pragma once
// What each kind of enemy or platform is, written once: its names, its
// object character, what it starts with, how fast and how far it moves and
// its pictures. The level file reader and writer know the kinds by it, the
// object list fills its records from a row, the enemy step takes its speeds
// and limits from it; the level picture, levelgen and the editor (palette,
// sizes, placing on the ground) read it too. A level file numbers a kind by
// its object character ("0" is kind 0).
enum EnemyKind {
    ENEMY_WALKER = 300,   // walks, turns at walls
    ENEMY_SHELLED = 301,  // walks; a stomp leaves a shell that can be kicked
    ENEMY_BOBBER = 302,   // rises and sinks around its start height
    ENEMY_HOPPER = 303,   // walks and jumps after each landing
    ENEMY_PLATFORM = 304, // moves sideways; the player can stand on it
};

constexpr int ENEMY_FRAMES = 14;
constexpr int ENEMY_KIND_COUNT = 5; // the rows of the table

struct EnemyKindRow {
    EnemyKind kind;
    const char* word;     // its name in a level source (tools/levelgen)
    const char* name;     // its name in the editor, UTF-8
    const char* englishName; // the same for English speakers
    const char* paletteKey; // the editor's shortcut for it
    char objectCharacter; // its kind in a level's object list, "0" to "4"
    int startVx = 0;    // pixels per frame at the start
    int startDir = 0;   // +1 right, -1 left, 0 none
    int startVy = 0;
    int gravity = 0;    // added to vy each frame
    int speed = 0;      // sideways speed after a turn
    int shellSpeed = 0; // a kicked shell's sideways speed (the shelled kind)
    int jumpSpeed = 0;  // vy on each landing; 0: it does not jump
    int bobSpeed = 0;   // a bobber's vertical speed
    int travel = 0;     // how far it goes from home: sideways for a platform, up or down for a bobber; 0 unlimited
    int frameSlot[ENEMY_FRAMES];
    int frameWidth[ENEMY_FRAMES];
    int frameHeight[ENEMY_FRAMES];
};

// The table's rows, ENEMY_KIND_COUNT of them, in the order of their object characters.
const EnemyKindRow* enemyKindRows();

// Whether a level kind stands on the ground: a kind under gravity falls onto
// it, so the editor places it there and checks that it has ground. False for
// a number that names no kind.
bool objectKindWalks(int levelKind);

// The row of an object-list kind character, or nullptr when it names no kind.
const EnemyKindRow* enemyKindOf(char objectCharacter);

// The row of a kind the record holds; nullptr for a record that holds none.
const EnemyKindRow* enemyKindRow(int kind);

// The number a level file gives a row's kind (LevelObject::kind), and the
// row of such a number (nullptr when it names no kind).
int levelObjectKind(const EnemyKindRow* row);
const EnemyKindRow* objectKindRow(int levelKind);
