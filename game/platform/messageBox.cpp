/*
 * Shows SDL's modal information box with no parent window named.
 */
#include "messageBox.h"

#include <SDL.h>

int showMessageBox(const char* caption, const char* text)
{
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr) == 0 ? 0 : -1;
}
