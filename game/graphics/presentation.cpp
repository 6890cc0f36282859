// Showing the back buffer once per frame, in one of three ways:
// - a window shows it one to one through SDL's window surface (shared memory
//   with the X server, no GPU renderer);
// - full screen with a GPU scales it through a renderer, in step with the
//   display's refresh: the streaming texture the back buffer is uploaded
//   into is repeated by the largest whole factor into a second texture
//   (nearest), which is filtered linearly to the final size when that is not
//   a whole multiple (see pictureFit.h);
// - full screen without a GPU scales it the same way on the processor into
//   the window surface (pictureScaler.h): a software rasteriser would cost
//   far more for the same picture.
#include "displayState.h"

#include <cstring>
#include <unistd.h>

// Notes a render reset: the renderer's textures are gone and the next
// PresentFrame reports the loss.
static int watchRenderReset(void*, SDL_Event* event)
{
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        display.texturesLost = true;
    return 0;
}

// Pointer positions arrive in window pixels; the game wants picture pixels,
// and over full screen's bars the nearest edge of the picture. Rewritten in
// place before the events are queued, as SDL's own renderer does.
static int watchPointer(void*, SDL_Event* event)
{
    if (!display.open)
        return 0;
    const PictureFit& fit = display.fit;
    switch (event->type) {
    case SDL_MOUSEMOTION:
        screenToPicture(fit, display.width, display.height, event->motion.x, event->motion.y, &event->motion.x,
                        &event->motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        screenToPicture(fit, display.width, display.height, event->button.x, event->button.y, &event->button.x,
                        &event->button.y);
        break;
    default:
        break;
    }
    return 0;
}

// Full screen fills the screen (filtered past the whole factor); a window
// of any size shows the largest whole factor, sharp.
static PictureFit fitOn(int screenWidth, int screenHeight)
{
    return display.fullScreen ? fitPicture(display.width, display.height, screenWidth, screenHeight)
                              : fitPictureWhole(display.width, display.height, screenWidth, screenHeight);
}

static void destroyTextures()
{
    if (display.wholeTexture)
        SDL_DestroyTexture(display.wholeTexture);
    if (display.texture)
        SDL_DestroyTexture(display.texture);
    display.wholeTexture = nullptr;
    display.texture = nullptr;
}

// The textures for the renderer's current output size. Returns 0, or -1.
static int createTextures()
{
    destroyTextures();
    int screenWidth = 0, screenHeight = 0;
    if (SDL_GetRendererOutputSize(display.renderer, &screenWidth, &screenHeight) != 0 || screenWidth <= 0 ||
        screenHeight <= 0)
        return -1;
    display.screenWidth = screenWidth;
    display.screenHeight = screenHeight;
    display.fit = fitPicture(display.width, display.height, screenWidth, screenHeight);
    display.texture = SDL_CreateTexture(display.renderer, display.pixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                        display.width, display.height);
    if (!display.texture)
        return -1;
    SDL_SetTextureScaleMode(display.texture, SDL_ScaleModeNearest);
    if (!display.fit.linear)
        return 0;
    SDL_RendererInfo info{};
    if (display.fit.wholeFactor > 1 && SDL_GetRendererInfo(display.renderer, &info) == 0 &&
        (info.flags & SDL_RENDERER_TARGETTEXTURE)) {
        display.wholeTexture =
            SDL_CreateTexture(display.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                              display.width * display.fit.wholeFactor, display.height * display.fit.wholeFactor);
    }
    // Without the whole-factor texture (a factor of 1, or no render targets)
    // the back buffer itself is filtered to the final size.
    SDL_SetTextureScaleMode(display.wholeTexture ? display.wholeTexture : display.texture, SDL_ScaleModeLinear);
    return 0;
}

// True when `renderer` draws with a software rasteriser (Mesa's llvmpipe or
// softpipe behind OpenGL, or SDL's own software renderer).
static bool rendersInSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))
        return true;
    if (std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned int GL_RENDERER_NAME = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)) : nullptr;
    return !name || std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software");
}

static int createRenderer()
{
    destroyTextures();
    if (display.renderer)
        SDL_DestroyRenderer(display.renderer);
    display.renderer = SDL_CreateRenderer(display.window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!display.renderer)
        return -1;
    return createTextures();
}

// SDL would otherwise back the window surface with a GPU renderer, which
// without a GPU driver is a software rasteriser: slow to start, heavy in
// memory, busy on every frame. X11 shared memory needs none of it.
static int openWindowSurface()
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(display.window);
    if (!surface)
        return -1;
    display.fit = fitOn(surface->w, surface->h);
    return 0;
}

int OpenPresentation()
{
    SDL_AddEventWatch(watchPointer, nullptr);
    SDL_AddEventWatch(watchRenderReset, nullptr);
    if (!display.fullScreen)
        return openWindowSurface();
    // A renderer the user asked for by name (SDL_RENDER_DRIVER) is used as it
    // is. Otherwise only a GPU's: without a GPU device there is nothing but a
    // software rasteriser to be had, and loading it is the slowest part of
    // start-up.
    const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
    bool named = asked && *asked;
    if ((named || access("/dev/dri", F_OK) == 0) && createRenderer() == 0 &&
        (named || !rendersInSoftware(display.renderer)))
        return 0;
    ClosePresentationRenderer();
    return openWindowSurface();
}

void ClosePresentationRenderer()
{
    destroyTextures();
    if (display.renderer)
        SDL_DestroyRenderer(display.renderer);
    display.renderer = nullptr;
}

void ClosePresentation()
{
    SDL_DelEventWatch(watchRenderReset, nullptr);
    SDL_DelEventWatch(watchPointer, nullptr);
    ClosePresentationRenderer();
    SDL_FreeSurface(display.wideBuffer);
    display.wideBuffer = nullptr;
    display.shownSurface = nullptr;
}

// The back buffer copied one to one into the window surface (a plain
// copy, both are in the desktop's format) and the window updated from it.
static void presentOneToOne()
{
    SDL_Surface* windowSurface = SDL_GetWindowSurface(display.window);
    if (!windowSurface)
        return;
    display.fit = PictureFit{0, 0, display.width, display.height, 1, false};
    display.shownSurface = nullptr; // a scaled picture after this one starts afresh
    SDL_BlitSurface(display.backBuffer, nullptr, windowSurface, nullptr);
    SDL_UpdateWindowSurface(display.window);
}

static void presentScaledInSoftware();

// A window of the picture's size shows it one to one; a larger one (resized
// or maximised) by the largest whole factor, centred between black bars,
// scaled on the processor as full screen without a GPU.
static void presentWindowed()
{
    SDL_Surface* windowSurface = SDL_GetWindowSurface(display.window);
    if (!windowSurface)
        return;
    if (windowSurface->w <= display.width || windowSurface->h <= display.height)
        return presentOneToOne();
    presentScaledInSoftware();
}

// Full screen without a GPU: the picture scaled into the window surface,
// of which only the picture's part is sent to the X server; the bars are
// painted once for each new window surface.
static void presentScaledInSoftware()
{
    SDL_Surface* screen = SDL_GetWindowSurface(display.window);
    if (!screen || screen->format->format != SDL_PIXELFORMAT_RGB888)
        return presentOneToOne(); // a desktop that is not 32-bit: shown unscaled
    SDL_Surface* picture = display.backBuffer;
    if (picture->format->format != SDL_PIXELFORMAT_RGB888) {
        if (!display.wideBuffer)
            display.wideBuffer = SDL_CreateRGBSurfaceWithFormat(0, display.width, display.height, 32, SDL_PIXELFORMAT_RGB888);
        if (!display.wideBuffer)
            return;
        SDL_BlitSurface(picture, nullptr, display.wideBuffer, nullptr);
        picture = display.wideBuffer;
    }
    bool newSurface = screen != display.shownSurface || screen->w != display.screenWidth || screen->h != display.screenHeight;
    if (newSurface) {
        display.shownSurface = screen;
        display.screenWidth = screen->w;
        display.screenHeight = screen->h;
        display.fit = fitOn(screen->w, screen->h);
        preparePictureScaler(&display.scaler, display.width, display.height, display.fit);
        SDL_FillRect(screen, nullptr, 0);
    }
    const PictureFit& fit = display.fit;
    uint32_t* corner = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen->pixels) + fit.y * screen->pitch) + fit.x;
    scalePicture(&display.scaler, static_cast<const uint32_t*>(picture->pixels), picture->pitch, corner, screen->pitch);
    if (newSurface) {
        SDL_UpdateWindowSurface(display.window);
    } else {
        SDL_Rect shown{fit.x, fit.y, fit.width, fit.height};
        SDL_UpdateWindowSurfaceRects(display.window, &shown, 1);
    }
}

static void presentWithRenderer()
{
    int screenWidth = 0, screenHeight = 0;
    // The window manager may size the full-screen window after it opened.
    if (SDL_GetRendererOutputSize(display.renderer, &screenWidth, &screenHeight) == 0 &&
        (screenWidth != display.screenWidth || screenHeight != display.screenHeight))
        createTextures();
    if (!display.texture)
        return;
    SDL_UpdateTexture(display.texture, nullptr, display.backBuffer->pixels, display.backBuffer->pitch);
    SDL_Texture* shown = display.texture;
    if (display.wholeTexture && SDL_SetRenderTarget(display.renderer, display.wholeTexture) == 0) {
        SDL_RenderCopy(display.renderer, display.texture, nullptr, nullptr);
        SDL_SetRenderTarget(display.renderer, nullptr);
        shown = display.wholeTexture;
    }
    SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
    SDL_RenderClear(display.renderer);
    SDL_Rect place{display.fit.x, display.fit.y, display.fit.width, display.fit.height};
    SDL_RenderCopy(display.renderer, shown, nullptr, &place);
    SDL_RenderPresent(display.renderer);
}

int PresentFrame()
{
    if (!display.open)
        return -1;
    if (!display.fullScreen) {
        presentWindowed();
        return 0;
    }
    if (!display.renderer) {
        presentScaledInSoftware();
        return 0;
    }
    int result = 0;
    if (display.texturesLost) {
        // Only full screen asks for the slots to be loaded again. A targets
        // reset leaves a renderer to make new textures with; a device reset
        // takes the renderer with it.
        display.texturesLost = false;
        result = -1;
        if (createTextures() != 0)
            createRenderer();
    }
    presentWithRenderer();
    return result;
}
