// The game's key codes must stay SDL's scancodes: readGlobalKeys indexes its
// snapshot by them.
#include "keyCodes.h"

#include <SDL_scancode.h>

static_assert(KEY_SNAPSHOT_SIZE == SDL_NUM_SCANCODES);
static_assert(KEY_A == SDL_SCANCODE_A && KEY_C == SDL_SCANCODE_C && KEY_D == SDL_SCANCODE_D);
static_assert(KEY_F == SDL_SCANCODE_F && KEY_G == SDL_SCANCODE_G && KEY_H == SDL_SCANCODE_H);
static_assert(KEY_J == SDL_SCANCODE_J && KEY_K == SDL_SCANCODE_K && KEY_L == SDL_SCANCODE_L);
static_assert(KEY_S == SDL_SCANCODE_S && KEY_V == SDL_SCANCODE_V && KEY_W == SDL_SCANCODE_W);
static_assert(KEY_X == SDL_SCANCODE_X && KEY_Z == SDL_SCANCODE_Z);
static_assert(KEY_ESCAPE == SDL_SCANCODE_ESCAPE && KEY_TAB == SDL_SCANCODE_TAB && KEY_SPACE == SDL_SCANCODE_SPACE);
static_assert(KEY_RIGHT == SDL_SCANCODE_RIGHT && KEY_LEFT == SDL_SCANCODE_LEFT);
static_assert(KEY_DOWN == SDL_SCANCODE_DOWN && KEY_UP == SDL_SCANCODE_UP);
static_assert(KEY_LCONTROL == SDL_SCANCODE_LCTRL && KEY_LSHIFT == SDL_SCANCODE_LSHIFT);
