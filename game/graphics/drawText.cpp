#include "displayState.h"
#include "draw.h"
#include "textEncoding.h"

// Decodes the UTF-8 character at text[*i] (valid UTF-8 assumed) and moves
// *i past it.
static Uint32 nextCodePoint(const std::string& text, size_t* i)
{
    unsigned char c = static_cast<unsigned char>(text[*i]);
    int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    Uint32 codePoint = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < length && *i + k < text.size(); ++k)
        codePoint = codePoint << 6 | (static_cast<unsigned char>(text[*i + k]) & 0x3F);
    *i += length;
    return codePoint;
}

// The face that draws `codePoint`: the Latin one wherever it has the glyph.
static TTF_Font* faceFor(const GameFont& font, Uint32 codePoint)
{
    if (font.latin && (codePoint < 0x80 || TTF_GlyphIsProvided32(font.latin, codePoint)))
        return font.latin;
    if (font.cjk && TTF_GlyphIsProvided32(font.cjk, codePoint))
        return font.cjk;
    return font.latin ? font.latin : font.cjk;
}

// Rendered runs kept for the next frames: the panel draws the same few
// numbers on every frame, and rendering glyphs costs far more than copying
// them. Short runs only, a handful of them, the oldest replaced first.
struct RenderedRun {
    TTF_Font* face = nullptr;
    std::string text;
    Uint32 colour = 0;
    SDL_Surface* glyphs = nullptr;
};
constexpr size_t KEPT_RUN_BYTES = 32;
static RenderedRun keptRuns[8];
static size_t nextKept = 0;

static Uint32 colourKey(SDL_Color colour)
{
    return Uint32(colour.r) << 16 | Uint32(colour.g) << 8 | colour.b;
}

// The glyphs of `run` in `face`, rendered now or kept from an earlier frame.
// The caller frees the result when `*owned` is set.
static SDL_Surface* renderRun(TTF_Font* face, const std::string& run, SDL_Color colour, bool* owned)
{
    *owned = false;
    for (const RenderedRun& kept : keptRuns)
        if (kept.glyphs && kept.face == face && kept.colour == colourKey(colour) && kept.text == run)
            return kept.glyphs;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, run.c_str(), colour);
    if (!glyphs || run.size() > KEPT_RUN_BYTES) {
        *owned = glyphs != nullptr;
        return glyphs;
    }
    RenderedRun& slot = keptRuns[nextKept];
    nextKept = (nextKept + 1) % (sizeof keptRuns / sizeof keptRuns[0]);
    SDL_FreeSurface(slot.glyphs);
    slot = RenderedRun{face, run, colourKey(colour), glyphs};
    return glyphs;
}

void ForgetRenderedText()
{
    for (RenderedRun& kept : keptRuns) {
        SDL_FreeSurface(kept.glyphs);
        kept = RenderedRun{};
    }
    nextKept = 0;
}

// Draws one run of a single face with its baseline on the cell's and
// returns its width.
static int drawRun(TTF_Font* face, const std::string& run, int x, int y, SDL_Color colour, SDL_Surface* target)
{
    int width = 0, height = 0;
    if (TTF_SizeUTF8(face, run.c_str(), &width, &height) != 0)
        return 0;
    bool owned = false;
    SDL_Surface* glyphs = renderRun(face, run, colour, &owned);
    if (!glyphs)
        return width;
    SDL_Rect to{x, y + display.font.cellAscent - TTF_FontAscent(face), glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, target, &to);
    if (owned)
        SDL_FreeSurface(glyphs);
    return width;
}

int DrawTextLine(std::string text, int x, int y, uint32_t colour, int target)
{
    SDL_Surface* surface = TargetSurface(target);
    const GameFont& font = display.font;
    if (!surface || (!font.latin && !font.cjk))
        return -1;
    // Colours are 0x00BBGGRR.
    SDL_Color ink{static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>(colour >> 8 & 0xFF),
                  static_cast<Uint8>(colour >> 16 & 0xFF), 255};
    std::string utf8 = TextAsUtf8(text);
    int penX = x;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t start = i;
        TTF_Font* face = faceFor(font, nextCodePoint(utf8, &i));
        size_t end = i;
        while (end < utf8.size()) {
            size_t next = end;
            if (faceFor(font, nextCodePoint(utf8, &next)) != face)
                break;
            end = next;
        }
        i = end;
        penX += drawRun(face, utf8.substr(start, end - start), penX, y, ink, surface);
    }
    return 0;
}
