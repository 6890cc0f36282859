#pragma once
// The display device's record and its surface operations, for the graphics
// code and its tests only (it includes SDL).
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "bitmap.h"
#include "display.h"
#include "gameFont.h"
#include "keptText.h"
#include "pictureFit.h"
#include "pictureScaler.h"
#include "preparedCaption.h"

#include <string>

// One entry of the slot table.
struct SurfaceSlot {
    int width = 0;
    int height = 0;
    SDL_Surface* surface = nullptr; // the picture in the display's format, colour key set if any
    SDL_Surface* opaque = nullptr;  // the same pixels without the key, for opaque copies
};

// What the catalogue's loads leave behind (catalogue.cpp).
struct PictureLoads {
    std::string failedPath; // the file whose load failed last, "" when none did
    BitmapFile waiting;     // the wait picture's file image, kept until the background is loaded
};

// The one display of the process. Written by OpenDisplay and CloseDisplay,
// read by every drawing operation. The records at its end hold what the
// drawing code above it keeps (caption, text, catalogue); CloseDisplay frees
// them, the surfaces through the records' own free functions.
struct Display {
    bool open = false;
    int fullScreen = 0;
    int width = 0, height = 0;
    int clientOffsetX = 0, clientOffsetY = 0; // kept; SDL renders into the client area itself
    int bitsPerPixel = 0;                     // 32, 24, 16 or 15
    int rgb16Layout = 0;                      // 6 = 5-6-5, 5 = 5-5-5, 0 otherwise
    Uint32 pixelFormat = 0;                   // SDL format of the back buffer and every slot
    SDL_Surface* backBuffer = nullptr;
    SDL_Window* window = nullptr;
    // Full screen through a GPU renderer (a window, and full screen without
    // a GPU, present through the window surface):
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;      // streaming texture the back buffer is uploaded into
    SDL_Texture* wholeTexture = nullptr; // the picture repeated by the whole factor, when it is filtered further
    int screenWidth = 0, screenHeight = 0; // the renderer's output size the textures were made for
    PictureFit fit{};                      // the picture's place on that output
    bool texturesLost = false;             // set by the SDL event watch on a render reset
    // Full screen without a GPU: the picture scaled on the processor.
    PictureScaler scaler;
    SDL_Surface* shownSurface = nullptr; // the window surface the scaler and the black bars were set up for
    SDL_Surface* wideBuffer = nullptr;   // a 16-bit back buffer widened to 32 bits for the scaler
    std::unique_ptr<SurfaceSlot[]> slots;
    int slotCount = 0;
    GameFont font;
    PreparedCaption caption; // the level's caption in the side panel (caption.cpp)
    KeptText keptText;       // text runs kept rendered between frames (drawText.cpp)
    PictureLoads loads;      // the catalogue's last failure and the wait picture
};

extern Display display;

// Presentation (presentation.cpp), below the display: the event watches
// that map pointer positions into the picture and note render resets, and in
// full screen the renderer and its textures, all kept in `device`.
// OpenPresentation returns 0, or -1; PresentDisplay is PresentFrame's work.
int OpenPresentation(Display* device);
void ClosePresentation(Display* device);
int PresentDisplay(Display* device);

// Creates the back buffer and the slot table without any window or font:
// the display's depth is `bitsPerPixel` (32, 24, 16 or 15). OpenDisplay uses
// it; tests and benchmarks use it alone (with OpenGameFont for text).
// Returns 0, or -1.
int OpenBackBuffer(int width, int height, int bitsPerPixel, int slotCount);

// A surface of `width` x `height` in the display's format; `colourKey` is a
// pixel value of that format, or -1 for none. `memory` is not used (every
// surface is in system memory). Returns null on failure.
SDL_Surface* CreateOffscreenSurface(int width, int height, int memory, long long colourKey);

// Locks `surface` for direct pixel writes; on success `*pixels` and `*pitch`
// hold its pixel pointer and row pitch. Returns 0, or -1.
int LockSurface(SDL_Surface* surface, void** pixels, int* pitch);
int UnlockSurface(SDL_Surface* surface);

// The surface of a target number: -2 the back buffer, n slot n; null if none.
SDL_Surface* TargetSurface(int target);
