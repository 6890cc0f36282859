/*
 * Owns the global display record that the drawing code works through. Opening checks the mode,
 * makes the back buffer and the empty slots, then the font, and last the presentation in the
 * window. Drawing goes into surfaces found by target number, and PresentFrame shows the result.
 * Closing releases these and resets the record, after which a display can be opened again.
 */
#include "displayState.h"

#include "coverScreen.h"
#include "gameText.h"
#include "window.h"

Display display;

// The back buffer's SDL format for a display depth; the slot conversion
// writes exactly these layouts.
static Uint32 formatForDepth(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 32: return SDL_PIXELFORMAT_RGB888;  // 0x00RRGGBB: bytes blue, green, red, 0
    case 24: return SDL_PIXELFORMAT_BGR24;   // bytes blue, green, red
    case 16: return SDL_PIXELFORMAT_RGB565;
    case 15: return SDL_PIXELFORMAT_RGB555;
    default: return SDL_PIXELFORMAT_UNKNOWN;
    }
}

// The depth a desktop format counts as: its bytes per pixel, except that a
// 2-byte format tells 15 (5-5-5) from 16 (5-6-5) bits.
static int depthOfFormat(Uint32 format)
{
    // SDL counts RGB888 as 24 bits although it takes 4 bytes, so going by bytes gives 32 for it
    // and 24 for the 3-byte BGR24.
    int bytes = SDL_BYTESPERPIXEL(format);
    if (bytes == 2)
        return SDL_BITSPERPIXEL(format) == 15 ? 15 : 16;
    return bytes * 8;
}

int OpenBackBuffer(int width, int height, int bitsPerPixel, int slotCount)
{
    Uint32 format = formatForDepth(bitsPerPixel);
    if (format == SDL_PIXELFORMAT_UNKNOWN || width <= 0 || height <= 0 || slotCount < 0)
        return -1;
    display.width = width;
    display.height = height;
    display.bitsPerPixel = bitsPerPixel;
    display.rgb16Layout = bitsPerPixel == 16 ? 6 : bitsPerPixel == 15 ? 5 : 0;
    display.pixelFormat = format;
    display.backBuffer = SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format);
    if (!display.backBuffer)
        return -1;
    // Every copy into the back buffer is clipped to the picture.
    SDL_Rect whole{0, 0, width, height};
    SDL_SetClipRect(display.backBuffer, &whole);
    SDL_FillRect(display.backBuffer, nullptr, 0);

    // The nothrow form turns a failed allocation into the null tested below. A slotCount of 0
    // still allocates one slot, while the stored count stays 0.
    display.slots.reset(new (std::nothrow) SurfaceSlot[slotCount > 0 ? slotCount : 1]);
    if (!display.slots)
        return -1;
    display.slotCount = slotCount;
    // Set last, because TargetSurface and DrawSlot refuse to work until it is true. After a
    // failure above, whatever was made stays in the record for CloseDisplay to free.
    display.open = true;
    return 0;
}

static int refuseDisplayMode()
{
    const char* text = userText(TEXT_DISPLAY_MODE_REFUSED);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, text, text, display.window);
    return -1;
}

int OpenDisplay(GameWindow* window, DisplaySetup setup, int slotCount)
{
    if (display.open || !window || !window->sdl)
        return -1;
    display.fullScreen = setup.fullScreen ? 1 : 0;
    display.clientOffsetX = setup.clientOffsetX;
    display.clientOffsetY = setup.clientOffsetY;
    // Stored before the mode checks, since refuseDisplayMode uses it as the parent of its message
    // box.
    display.window = window->sdl;

    int bitsPerPixel = setup.bitsPerPixel;
    if (!display.fullScreen) {
        // Windowed: the desktop's depth; 8 bits is not supported.
        Uint32 desktopFormat = SDL_GetWindowPixelFormat(window->sdl);
        if (desktopFormat == SDL_PIXELFORMAT_UNKNOWN)
            return -1;
        bitsPerPixel = depthOfFormat(desktopFormat);
    } else if (bitsPerPixel != 32 && bitsPerPixel != 16) {
        // OpenBackBuffer could also make 24 and 15 bits, but full screen takes only 32 and 16 and
        // refuses the rest before any surface exists.
        return refuseDisplayMode();
    }
    // A desktop format of 1 byte per pixel gives 8 and ends here.
    if (bitsPerPixel <= 8)
        return -1;
    if (OpenBackBuffer(setup.width, setup.height, bitsPerPixel, slotCount) != 0)
        return -1;
    // Text without a font only fails its own lines; the game goes on.
    OpenGameFont(&display.font);

    // The display already counts as open here, so after a failure OpenDisplay returns -1 until
    // CloseDisplay has run.
    if (OpenPresentation(&display) != 0)
        return display.fullScreen ? refuseDisplayMode() : -1;
    if (display.fullScreen) {
        // Must follow OpenPresentation, whose renderer can replace the X window, and must precede
        // coverScreen, which uses the handles refreshed here.
        refreshX11Window(window);
        int screenWidth = 0, screenHeight = 0;
        SDL_GetWindowSize(window->sdl, &screenWidth, &screenHeight);
        coverScreen(window, screenWidth, screenHeight);
    }
    return 0;
}

int CloseDisplay()
{
    // Without a slot table the count is 0 and the loop does not run; empty slots hold null, which
    // SDL_FreeSurface ignores.
    for (int i = 0; i < display.slotCount; ++i) {
        SurfaceSlot& slot = display.slots[i];
        SDL_FreeSurface(slot.opaque);
        SDL_FreeSurface(slot.surface);
        slot = SurfaceSlot{};
    }
    ClosePresentation(&display);
    FreePreparedCaption(&display.caption);
    SDL_FreeSurface(display.backBuffer);
    ForgetKeptText(&display.keptText);
    CloseGameFont(&display.font);
    // The surfaces must be freed by now, as this overwrites their pointers. It also releases the
    // slot array and clears the open flag.
    display = Display{};
    return 0;
}

SDL_Surface* TargetSurface(int target)
{
    if (!display.open)
        return nullptr;
    // There is no separate visible surface to draw on: the primary is the
    // back buffer's picture.
    if (target == -2 || target == -1)
        return display.backBuffer;
    // A number in range still gives null while that slot is empty, so callers test the result.
    if (target >= 0 && target < display.slotCount)
        return display.slots[target].surface;
    return nullptr;
}

int FillSurface(int target, uint32_t colour)
{
    SDL_Surface* surface = TargetSurface(target);
    if (!surface)
        return -1;
    return SDL_FillRect(surface, nullptr, colour) == 0 ? 0 : -1;
}

int PresentFrame()
{
    return PresentDisplay(&display);
}

int DisplayIsFullScreen()
{
    return display.open && display.fullScreen ? 1 : 0;
}

int ReadBackBufferPixel(int x, int y, uint32_t* pixel)
{
    SDL_Surface* back = display.backBuffer;
    // The open test comes first because the back buffer is null on a closed display and its size
    // is read in the same condition.
    if (!display.open || x < 0 || y < 0 || x >= back->w || y >= back->h)
        return -1;
    const Uint8* p = static_cast<const Uint8*>(back->pixels) + y * back->pitch + x * back->format->BytesPerPixel;
    Uint32 value = 0;
    switch (back->format->BytesPerPixel) {
    case 4: value = *reinterpret_cast<const Uint32*>(p); break;
    // Blue comes first in memory: the bytes 0x11, 0x22, 0x33 give 0x332211, with red 0x33 on top.
    case 3: value = p[0] | p[1] << 8 | p[2] << 16; break;
    case 2: value = *reinterpret_cast<const Uint16*>(p); break;
    default: return -1;
    }
    Uint8 r, g, b;
    SDL_GetRGB(value, back->format, &r, &g, &b);
    *pixel = Uint32(r) << 16 | Uint32(g) << 8 | b;
    return 0;
}
