#pragma once
// Rendered runs of text kept for the next frames, in a record the display
// owns (displayState.h): the panel draws the same few numbers on every
// frame, and rendering glyphs costs far more than copying them. Short runs
// only, a handful of them, the oldest replaced first. Nothing here reads
// the display, so the display frees the record when it closes.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <string>

constexpr size_t KEPT_RUN_BYTES = 32; // longer runs are rendered for their one use
constexpr size_t KEPT_RUN_COUNT = 8;

struct RenderedRun {
    TTF_Font* face = nullptr;
    std::string text;
    Uint32 colour = 0; // 0x00RRGGBB
    SDL_Surface* glyphs = nullptr;
};

struct KeptText {
    RenderedRun runs[KEPT_RUN_COUNT];
    size_t next = 0; // the run replaced next
};

// The glyphs of `run` in `face`, kept in `kept` from an earlier call or
// rendered now (and kept when short). The caller frees the result when
// `*owned` is set. Null when rendering fails.
SDL_Surface* RenderKeptRun(KeptText* kept, TTF_Font* face, const std::string& run, SDL_Color colour, bool* owned);

// Frees every kept run; called before the fonts close.
void ForgetKeptText(KeptText* kept);
