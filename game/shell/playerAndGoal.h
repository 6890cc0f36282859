#pragma once
// The fields of the player and of the goal that the state machine reads
// and writes. The full records (frames, position, form, shots, coins) belong
// to the actors, which are not built yet; until they are, the shell holds
// these fields alone, with the values a new game starts with. The actors'
// own Player and Goal replace this file.
#include <cstdint>

struct Player {
    uint8_t alive = 1;    // responds to the controls; cleared at death
    int32_t vx = 0;       // horizontal speed, set by the controls
    int32_t vy = 0;       // vertical speed, negative upwards
    uint8_t airborne = 0; // a jump may start only while clear
    int32_t lives = 5;    // 0 ends the game
    int32_t shotAllowance = 0; // shown by the heads-up display
};

struct Goal {
    uint8_t reached = 0; // the player reached the goal this frame; cleared by checkLevelResult
};

extern Player player;
extern Goal goal;
