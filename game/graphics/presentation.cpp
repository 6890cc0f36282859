// Showing the back buffer once per frame. A window shows it one to one
// through SDL's window surface (shared memory with the X server, no GPU
// renderer). Full screen scales it through a renderer, in step with the
// display's refresh: the streaming texture the back buffer is uploaded into
// is repeated by the largest whole factor into a second texture (nearest),
// which is filtered linearly to the final size when that is not a whole
// multiple (see pictureFit.h).
#include "displayState.h"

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
    PictureFit fit = display.fullScreen ? display.fit : PictureFit{0, 0, display.width, display.height, 1, false};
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

int OpenPresentation()
{
    SDL_AddEventWatch(watchPointer, nullptr);
    SDL_AddEventWatch(watchRenderReset, nullptr);
    if (display.fullScreen)
        return createRenderer();
    // SDL would otherwise back the window surface with a GPU renderer, which
    // without a GPU driver is a software rasteriser: slow to start, heavy in
    // memory, busy on every frame. X11 shared memory needs none of it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_GetWindowSurface(display.window) ? 0 : -1;
}

void ClosePresentation()
{
    SDL_DelEventWatch(watchRenderReset, nullptr);
    SDL_DelEventWatch(watchPointer, nullptr);
    destroyTextures();
    if (display.renderer)
        SDL_DestroyRenderer(display.renderer);
    display.renderer = nullptr;
}

// Windowed: the back buffer copied into the window surface (a plain copy,
// both are in the desktop's format) and the window updated from it.
static int presentWindowed()
{
    SDL_Surface* windowSurface = SDL_GetWindowSurface(display.window);
    if (!windowSurface)
        return 0;
    SDL_BlitSurface(display.backBuffer, nullptr, windowSurface, nullptr);
    SDL_UpdateWindowSurface(display.window);
    return 0;
}

static void presentFullScreen()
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
    if (!display.fullScreen)
        return presentWindowed();
    int result = 0;
    if (display.texturesLost) {
        // Only full screen asks for the slots to be loaded again. A targets
        // reset leaves a renderer to make new textures with; a device reset
        // takes the renderer with it.
        display.texturesLost = false;
        result = -1;
        if (!display.renderer || createTextures() != 0)
            createRenderer();
    }
    if (display.renderer)
        presentFullScreen();
    return result;
}
