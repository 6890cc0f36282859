#pragma once
// The game font, opened with fontconfig and SDL_ttf: the side panel, the
// screens' text and the level caption draw with it, and so does the level
// editor's preview of the caption.
#include <SDL_ttf.h>

// Latin glyphs from the monospaced face, the rest from the CJK face. Either
// may be missing; text then draws with what is there.
struct GameFont {
    TTF_Font* latin = nullptr;
    TTF_Font* cjk = nullptr;
    TTF_Font* caption = nullptr; // a CJK face with bitmap glyphs at its native size, for the crisp caption
    int cellAscent = 0; // baseline distance from the top of the 17-pixel cell
};

// Opens the game font (fontconfig finds the files). Returns 0, or -1 when
// neither face could be opened.
int OpenGameFont(GameFont* font);
void CloseGameFont(GameFont* font);
