#pragma once
// The assist "不会受伤": enemies and pits cost no life. The player is put
// back where it last stood on the ground, a little while out of harm's way
// (the invincibility of a new life), keeping its form.
struct Play;

// Where the player last stood on the ground, in the level and on the screen.
struct SafeGround {
    bool known = false; // false until the player first stands in this level
    int worldX = 0;
    int screenX = 0;
    int y = 0;
    int cameraX = 0;
};

// Notes the player's place when it stands on the ground, alive.
void noteSafeGround(SafeGround* ground, const Play* play);

// After a play frame: when the player lost a life in it (`livesBefore`),
// gives it back and puts the player on `ground` (the level's start when
// none is known yet).
void undoHarm(Play* play, const SafeGround* ground, int livesBefore);
