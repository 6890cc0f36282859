#include "gameFont.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <string>

// The game's text cell: 8 pixels wide, 17 high, as the original font asked
// for. CJK characters take two cells.
constexpr int CELL_WIDTH = 8;
constexpr int CELL_HEIGHT = 17;
constexpr int REFERENCE_SIZE = 100;

// Asks fontconfig for the file (and face index) that best matches `pattern`.
static bool findFont(const char* pattern, std::string* file, int* index)
{
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!wanted)
        return false;
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match)
        return false;
    FcChar8* path = nullptr;
    bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch;
    if (found) {
        *file = reinterpret_cast<const char*>(path);
        if (FcPatternGetInteger(match, FC_INDEX, 0, index) != FcResultMatch)
            *index = 0;
    }
    FcPatternDestroy(match);
    return found;
}

// Opens a face with its own horizontal and vertical resolution so that
// `sample` advances `advance` pixels and a line is CELL_HEIGHT pixels high.
static TTF_Font* openSized(const char* pattern, Uint32 sample, int advance)
{
    std::string file;
    int index = 0;
    if (!findFont(pattern, &file, &index))
        return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), REFERENCE_SIZE, index);
    if (!font)
        return nullptr;
    int sampleAdvance = 0;
    if (TTF_GlyphMetrics32(font, sample, nullptr, nullptr, nullptr, nullptr, &sampleAdvance) != 0 || sampleAdvance <= 0 ||
        TTF_FontHeight(font) <= 0) {
        TTF_CloseFont(font);
        return nullptr;
    }
    // Pixels per em at 72 dpi equal the point size; the vertical em sets the
    // line height, the horizontal resolution stretches glyphs to the cell.
    double verticalEm = double(CELL_HEIGHT) * REFERENCE_SIZE / TTF_FontHeight(font);
    double horizontalEm = double(advance) * REFERENCE_SIZE / sampleAdvance;
    int pointSize = static_cast<int>(std::lround(verticalEm));
    unsigned int horizontalDpi = static_cast<unsigned int>(std::lround(72.0 * horizontalEm / pointSize));
    if (TTF_SetFontSizeDPI(font, pointSize, horizontalDpi, 72) != 0) {
        TTF_CloseFont(font);
        return nullptr;
    }
    return font;
}

// The caption's face: WenQuanYi Zen Hei Sharp carries hand-made bitmap
// glyphs at 12 to 16 pixels; opened at 16 pixels per em (16 points at 72
// dpi) it draws those bitmaps as they are, sharp beside the pixel art.
constexpr int CAPTION_PIXELS = 16;

static TTF_Font* openCaptionFace()
{
    std::string file;
    int index = 0;
    if (!findFont("WenQuanYi Zen Hei Sharp", &file, &index))
        return nullptr;
    return TTF_OpenFontIndex(file.c_str(), CAPTION_PIXELS, index);
}

int OpenGameFont(GameFont* font)
{
    if (!TTF_WasInit() && TTF_Init() != 0)
        return -1;
    font->latin = openSized("Liberation Mono:bold", 'M', CELL_WIDTH);
    font->cjk = openSized("WenQuanYi Zen Hei", 0x4E2D, 2 * CELL_WIDTH);
    font->caption = openCaptionFace();
    if (font->latin)
        font->cellAscent = TTF_FontAscent(font->latin);
    else if (font->cjk)
        font->cellAscent = TTF_FontAscent(font->cjk);
    return font->latin || font->cjk ? 0 : -1;
}

void CloseGameFont(GameFont* font)
{
    if (font->latin)
        TTF_CloseFont(font->latin);
    if (font->cjk)
        TTF_CloseFont(font->cjk);
    if (font->caption)
        TTF_CloseFont(font->caption);
    *font = GameFont{};
}
