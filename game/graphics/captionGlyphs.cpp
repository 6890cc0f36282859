#include "captionGlyphs.h"

#include "captionPicture.h"
#include "textEncoding.h"

#include <algorithm>

constexpr SDL_Color CAPTION_COLOUR{255, 255, 255, 255}; // white, as the panel's other lines
constexpr int CAPTION_BASELINE = 15;                     // from the text cell's top

// At most this many bytes of the caption can reach the panel: its width
// holds a few glyphs of 2 to 4 bytes each.
constexpr size_t CAPTION_BYTES_LOOKED_AT = 256;

// The length in bytes of the UTF-8 character starting with `lead`.
static size_t characterLength(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The leading characters of valid UTF-8 `text` whose advances fit in `width`.
static std::string fittingPrefix(TTF_Font* face, const std::string& text, int width)
{
    size_t end = 0;
    int used = 0;
    while (end < text.size()) {
        size_t length = characterLength(static_cast<unsigned char>(text[end]));
        Uint32 codePoint = static_cast<unsigned char>(text[end]) & (length == 1 ? 0x7F : length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (size_t k = 1; k < length && end + k < text.size(); ++k)
            codePoint = codePoint << 6 | (static_cast<unsigned char>(text[end + k]) & 0x3F);
        int advance = 0;
        if (TTF_GlyphMetrics32(face, codePoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0 || used + advance > width)
            break;
        used += advance;
        end += length;
    }
    return text.substr(0, end);
}

// The first characters of `caption` as UTF-8, enough to fill the panel.
static std::string captionStart(const std::string& caption)
{
    if (IsValidUtf8(caption)) {
        size_t end = 0;
        while (end < caption.size() && end < CAPTION_BYTES_LOOKED_AT)
            end += characterLength(static_cast<unsigned char>(caption[end]));
        return caption.substr(0, std::min(end, caption.size()));
    }
    // GBK characters are one or two bytes; a pair cut in half at the end
    // becomes a '?' past what the panel shows.
    return TextAsUtf8(caption.substr(0, CAPTION_BYTES_LOOKED_AT));
}

int RenderCaptionGlyphs(const GameFont& font, const std::string& caption, CaptionGlyphs* glyphs)
{
    *glyphs = CaptionGlyphs{};
    TTF_Font* face = font.caption ? font.caption : font.cjk ? font.cjk : font.latin;
    if (!face)
        return -1;
    std::string shown = fittingPrefix(face, captionStart(caption), CAPTION_CELL_WIDTH);
    if (shown.empty())
        return 0;
    // Solid rendering keeps the bitmap glyphs' pixels as they are: ink or
    // nothing.
    SDL_Surface* surface = TTF_RenderUTF8_Solid(face, shown.c_str(), CAPTION_COLOUR);
    if (!surface)
        return -1;
    // Rows from the top of the rendering to the top of the text cell: the
    // baseline goes 15 pixels down the 17-pixel cell, where the 16-pixel
    // glyphs fill it. Only the cell's rows are copied.
    const int rowsAbove = TTF_FontAscent(face) - CAPTION_BASELINE;
    const int skip = std::max(rowsAbove, 0);
    glyphs->surface = surface;
    glyphs->rows = SDL_Rect{0, skip, surface->w, std::min(surface->h - skip, CAPTION_CELL_HEIGHT)};
    glyphs->top = std::max(-rowsAbove, 0);
    glyphs->shown = shown;
    return 0;
}
