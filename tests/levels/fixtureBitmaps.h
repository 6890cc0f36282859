#pragma once
// Small 24-bit bitmaps written by the tests into a temporary folder and
// loaded into the tile, pipe and decoration slots of an off-screen display.
// Every picture (and every pipe piece) has its own colour, and every texture
// has a KEY-coloured 4 x 4 square at its top-left corner (each decoration
// its two left pixel columns), so the back
// buffer's pixels tell which picture, which piece and whether the colour key
// was used.
#include <cstdint>
#include <string>

constexpr uint32_t KEY = 0xFF00FF;        // colour key of the tile slots
constexpr uint32_t CLEARED = 0x000000;    // back buffer before drawing

// Colour of texture n (1 to 5), of piece k of pipe n (1 to 3), of bgItem n (1 to 3).
uint32_t textureColour(int n);
uint32_t pipePieceColour(int n, int piece);
uint32_t decorationColour(int n);

// Opens a 32-bit 640 x 480 back buffer and loads the fixture pictures into
// slots 31 to 41 (textures 31 to 35, pipes 36 to 38, decorations 39 to 41),
// except `skipSlot`. Returns 0, or -1.
int openFixtureDisplay(const std::string& folder, int skipSlot = -1);
void closeFixtureDisplay();

// Fills the back buffer with CLEARED.
void clearBackBuffer();

// The back-buffer pixel at (x, y) as 0x00RRGGBB.
uint32_t pixelAt(int x, int y);
