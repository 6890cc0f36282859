/*
 * Draws a line of text that may mix Latin and CJK characters. The text is turned into UTF-8, then
 * cut into the longest stretches that share a face. Each stretch is drawn in turn, and its width
 * moves the pen to where the next begins.
 */
#include "displayState.h"
#include "draw.h"
#include "textEncoding.h"

// Decodes the UTF-8 character at text[*i] (valid UTF-8 assumed) and moves
// *i past it.
static Uint32 nextCodePoint(const std::string& text, size_t* i)
{
    unsigned char c = static_cast<unsigned char>(text[*i]);
    // The lead byte gives the length: 0xE4 is a three-byte character, so E4 B8 AD yields 4, then
    // 0x138, then 0x4E2D.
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
    // With the glyph in neither face, an open one is still returned.
    return font.latin ? font.latin : font.cjk;
}

// Draws one run of a single face with its baseline on the cell's and
// returns its width.
static int drawRun(TTF_Font* face, const std::string& run, int x, int y, SDL_Color colour, SDL_Surface* target)
{
    int width = 0, height = 0;
    if (TTF_SizeUTF8(face, run.c_str(), &width, &height) != 0)
        return 0;
    bool owned = false;
    SDL_Surface* glyphs = RenderKeptRun(&display.keptText, face, run, colour, &owned);
    // The measured width still counts, so later runs keep their places.
    if (!glyphs)
        return width;
    // A face with a larger ascent starts higher: ascent 15 in a cell of ascent 13 is placed two
    // pixels above y.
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
        // `next` looks one character ahead; `end` follows only on the same face, so the character
        // that ends a run starts the next one.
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
