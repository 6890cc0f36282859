/*
 * Looks up a run by face, colour and text, and renders it only when no kept copy matches. A kept
 * surface belongs to the record and lasts until its place is reused.
 */
#include "keptText.h"

static Uint32 colourKey(SDL_Color colour)
{
    return Uint32(colour.r) << 16 | Uint32(colour.g) << 8 | colour.b;
}

SDL_Surface* RenderKeptRun(KeptText* kept, TTF_Font* face, const std::string& run, SDL_Color colour, bool* owned)
{
    *owned = false;
    for (const RenderedRun& old : kept->runs)
        if (old.glyphs && old.face == face && old.colour == colourKey(colour) && old.text == run)
            return old.glyphs;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, run.c_str(), colour);
    if (!glyphs || run.size() > KEPT_RUN_BYTES) {
        *owned = glyphs != nullptr;
        return glyphs;
    }
    RenderedRun& slot = kept->runs[kept->next];
    kept->next = (kept->next + 1) % KEPT_RUN_COUNT;
    SDL_FreeSurface(slot.glyphs);
    slot = RenderedRun{face, run, colourKey(colour), glyphs};
    return glyphs;
}

void ForgetKeptText(KeptText* kept)
{
    // Entries are reset too, since a later font could reuse an old face's address.
    for (RenderedRun& run : kept->runs) {
        SDL_FreeSurface(run.glyphs);
        run = RenderedRun{};
    }
    kept->next = 0;
}
