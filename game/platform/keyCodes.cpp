// The game's key codes must stay SDL's scancodes: readGlobalKeys indexes its
// snapshot by them.
#include "keyCodes.h"

#include <SDL_scancode.h>

// The two enums are compared as numbers.
static constexpr bool same(KeyCodeName key, SDL_Scancode code)
{
    // Both sides are cast to int because comparing two different enum types directly draws
    // compiler warnings and is deprecated in C++20.
    return static_cast<int>(key) == static_cast<int>(code);
}

// With equal sizes, every SDL scancode below SDL_NUM_SCANCODES is a valid snapshot index.
static_assert(KEY_SNAPSHOT_SIZE == SDL_NUM_SCANCODES);
// A mismatch in any pair stops the build. A new key is unchecked until its own pair is added to
// these lines.
static_assert(same(KEY_A, SDL_SCANCODE_A) && same(KEY_C, SDL_SCANCODE_C) && same(KEY_D, SDL_SCANCODE_D));
static_assert(same(KEY_F, SDL_SCANCODE_F) && same(KEY_G, SDL_SCANCODE_G) && same(KEY_H, SDL_SCANCODE_H));
static_assert(same(KEY_J, SDL_SCANCODE_J) && same(KEY_K, SDL_SCANCODE_K) && same(KEY_L, SDL_SCANCODE_L));
static_assert(same(KEY_S, SDL_SCANCODE_S) && same(KEY_V, SDL_SCANCODE_V) && same(KEY_W, SDL_SCANCODE_W));
static_assert(same(KEY_X, SDL_SCANCODE_X) && same(KEY_Z, SDL_SCANCODE_Z));
static_assert(same(KEY_ESCAPE, SDL_SCANCODE_ESCAPE) && same(KEY_TAB, SDL_SCANCODE_TAB) && same(KEY_SPACE, SDL_SCANCODE_SPACE));
static_assert(same(KEY_RIGHT, SDL_SCANCODE_RIGHT) && same(KEY_LEFT, SDL_SCANCODE_LEFT));
static_assert(same(KEY_DOWN, SDL_SCANCODE_DOWN) && same(KEY_UP, SDL_SCANCODE_UP));
static_assert(same(KEY_LCONTROL, SDL_SCANCODE_LCTRL) && same(KEY_LSHIFT, SDL_SCANCODE_LSHIFT));
