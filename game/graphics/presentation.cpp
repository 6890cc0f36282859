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
static int watchRenderReset(void* watched, SDL_Event* event)
{
    Display* device = static_cast<Display*>(watched);
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        device->texturesLost = true;
    return 0;
}

// Pointer positions arrive in window pixels; the game wants picture pixels,
// and over full screen's bars the nearest edge of the picture. Rewritten in
// place before the events are queued, as SDL's own renderer does.
static int watchPointer(void* watched, SDL_Event* event)
{
    const Display* device = static_cast<const Display*>(watched);
    if (!device->open)
        return 0;
    const PictureFit& fit = device->fit;
    switch (event->type) {
    case SDL_MOUSEMOTION:
        screenToPicture(fit, device->width, device->height, event->motion.x, event->motion.y, &event->motion.x,
                        &event->motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        screenToPicture(fit, device->width, device->height, event->button.x, event->button.y, &event->button.x,
                        &event->button.y);
        break;
    default:
        break;
    }
    return 0;
}

// Full screen fills the screen (filtered past the whole factor); a window
// of any size shows the largest whole factor, sharp.
static PictureFit fitOn(const Display* device, int screenWidth, int screenHeight)
{
    return device->fullScreen ? fitPicture(device->width, device->height, screenWidth, screenHeight)
                              : fitPictureWhole(device->width, device->height, screenWidth, screenHeight);
}

static void destroyTextures(Display* device)
{
    if (device->wholeTexture)
        SDL_DestroyTexture(device->wholeTexture);
    if (device->texture)
        SDL_DestroyTexture(device->texture);
    device->wholeTexture = nullptr;
    device->texture = nullptr;
}

// The textures for the renderer's current output size. Returns 0, or -1.
static int createTextures(Display* device)
{
    destroyTextures(device);
    int screenWidth = 0, screenHeight = 0;
    if (SDL_GetRendererOutputSize(device->renderer, &screenWidth, &screenHeight) != 0 || screenWidth <= 0 ||
        screenHeight <= 0)
        return -1;
    device->screenWidth = screenWidth;
    device->screenHeight = screenHeight;
    device->fit = fitPicture(device->width, device->height, screenWidth, screenHeight);
    device->texture = SDL_CreateTexture(device->renderer, device->pixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                        device->width, device->height);
    if (!device->texture)
        return -1;
    SDL_SetTextureScaleMode(device->texture, SDL_ScaleModeNearest);
    if (!device->fit.linear)
        return 0;
    SDL_RendererInfo info{};
    if (device->fit.wholeFactor > 1 && SDL_GetRendererInfo(device->renderer, &info) == 0 &&
        (info.flags & SDL_RENDERER_TARGETTEXTURE)) {
        device->wholeTexture =
            SDL_CreateTexture(device->renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                              device->width * device->fit.wholeFactor, device->height * device->fit.wholeFactor);
    }
    // Without the whole-factor texture (a factor of 1, or no render targets)
    // the back buffer itself is filtered to the final size.
    SDL_SetTextureScaleMode(device->wholeTexture ? device->wholeTexture : device->texture, SDL_ScaleModeLinear);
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

static int createRenderer(Display* device)
{
    destroyTextures(device);
    if (device->renderer)
        SDL_DestroyRenderer(device->renderer);
    device->renderer = SDL_CreateRenderer(device->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!device->renderer)
        return -1;
    return createTextures(device);
}

// SDL would otherwise back the window surface with a GPU renderer, which
// without a GPU driver is a software rasteriser: slow to start, heavy in
// memory, busy on every frame. X11 shared memory needs none of it.
static int openWindowSurface(Display* device)
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(device->window);
    if (!surface)
        return -1;
    device->fit = fitOn(device, surface->w, surface->h);
    return 0;
}

// Drops the full-screen renderer and its textures.
static void closeRenderer(Display* device)
{
    destroyTextures(device);
    if (device->renderer)
        SDL_DestroyRenderer(device->renderer);
    device->renderer = nullptr;
}

int OpenPresentation(Display* device)
{
    SDL_AddEventWatch(watchPointer, device);
    SDL_AddEventWatch(watchRenderReset, device);
    if (!device->fullScreen)
        return openWindowSurface(device);
    // A renderer the user asked for by name (SDL_RENDER_DRIVER) is used as it
    // is. Otherwise only a GPU's: without a GPU device there is nothing but a
    // software rasteriser to be had, and loading it is the slowest part of
    // start-up.
    const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
    bool named = asked && *asked;
    if ((named || access("/dev/dri", F_OK) == 0) && createRenderer(device) == 0 &&
        (named || !rendersInSoftware(device->renderer)))
        return 0;
    closeRenderer(device);
    return openWindowSurface(device);
}

void ClosePresentation(Display* device)
{
    SDL_DelEventWatch(watchRenderReset, device);
    SDL_DelEventWatch(watchPointer, device);
    closeRenderer(device);
    SDL_FreeSurface(device->wideBuffer);
    device->wideBuffer = nullptr;
    device->shownSurface = nullptr;
}

// The back buffer copied one to one into the window surface (a plain
// copy, both are in the desktop's format) and the window updated from it.
static void presentOneToOne(Display* device)
{
    SDL_Surface* windowSurface = SDL_GetWindowSurface(device->window);
    if (!windowSurface)
        return;
    device->fit = PictureFit{0, 0, device->width, device->height, 1, false};
    device->shownSurface = nullptr; // a scaled picture after this one starts afresh
    SDL_BlitSurface(device->backBuffer, nullptr, windowSurface, nullptr);
    SDL_UpdateWindowSurface(device->window);
}

static void presentScaledInSoftware(Display* device);

// A window of the picture's size shows it one to one; a larger one (resized
// or maximised) by the largest whole factor, centred between black bars,
// scaled on the processor as full screen without a GPU.
static void presentWindowed(Display* device)
{
    SDL_Surface* windowSurface = SDL_GetWindowSurface(device->window);
    if (!windowSurface)
        return;
    if (windowSurface->w <= device->width || windowSurface->h <= device->height)
        return presentOneToOne(device);
    presentScaledInSoftware(device);
}

// Full screen without a GPU: the picture scaled into the window surface,
// of which only the picture's part is sent to the X server; the bars are
// painted once for each new window surface.
static void presentScaledInSoftware(Display* device)
{
    SDL_Surface* screen = SDL_GetWindowSurface(device->window);
    if (!screen || screen->format->format != SDL_PIXELFORMAT_RGB888)
        return presentOneToOne(device); // a desktop that is not 32-bit: shown unscaled
    SDL_Surface* picture = device->backBuffer;
    if (picture->format->format != SDL_PIXELFORMAT_RGB888) {
        if (!device->wideBuffer)
            device->wideBuffer = SDL_CreateRGBSurfaceWithFormat(0, device->width, device->height, 32, SDL_PIXELFORMAT_RGB888);
        if (!device->wideBuffer)
            return;
        SDL_BlitSurface(picture, nullptr, device->wideBuffer, nullptr);
        picture = device->wideBuffer;
    }
    bool newSurface = screen != device->shownSurface || screen->w != device->screenWidth || screen->h != device->screenHeight;
    if (newSurface) {
        device->shownSurface = screen;
        device->screenWidth = screen->w;
        device->screenHeight = screen->h;
        device->fit = fitOn(device, screen->w, screen->h);
        preparePictureScaler(&device->scaler, device->width, device->height, device->fit);
        SDL_FillRect(screen, nullptr, 0);
    }
    const PictureFit& fit = device->fit;
    uint32_t* corner = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen->pixels) + fit.y * screen->pitch) + fit.x;
    scalePicture(&device->scaler, static_cast<const uint32_t*>(picture->pixels), picture->pitch, corner, screen->pitch);
    if (newSurface) {
        SDL_UpdateWindowSurface(device->window);
    } else {
        SDL_Rect shown{fit.x, fit.y, fit.width, fit.height};
        SDL_UpdateWindowSurfaceRects(device->window, &shown, 1);
    }
}

static void presentWithRenderer(Display* device)
{
    int screenWidth = 0, screenHeight = 0;
    // The window manager may size the full-screen window after it opened.
    if (SDL_GetRendererOutputSize(device->renderer, &screenWidth, &screenHeight) == 0 &&
        (screenWidth != device->screenWidth || screenHeight != device->screenHeight))
        createTextures(device);
    if (!device->texture)
        return;
    SDL_UpdateTexture(device->texture, nullptr, device->backBuffer->pixels, device->backBuffer->pitch);
    SDL_Texture* shown = device->texture;
    if (device->wholeTexture && SDL_SetRenderTarget(device->renderer, device->wholeTexture) == 0) {
        SDL_RenderCopy(device->renderer, device->texture, nullptr, nullptr);
        SDL_SetRenderTarget(device->renderer, nullptr);
        shown = device->wholeTexture;
    }
    SDL_SetRenderDrawColor(device->renderer, 0, 0, 0, 255);
    SDL_RenderClear(device->renderer);
    SDL_Rect place{device->fit.x, device->fit.y, device->fit.width, device->fit.height};
    SDL_RenderCopy(device->renderer, shown, nullptr, &place);
    SDL_RenderPresent(device->renderer);
}

int PresentDisplay(Display* device)
{
    if (!device->open)
        return -1;
    if (!device->fullScreen) {
        presentWindowed(device);
        return 0;
    }
    if (!device->renderer) {
        presentScaledInSoftware(device);
        return 0;
    }
    int result = 0;
    if (device->texturesLost) {
        // Only full screen asks for the slots to be loaded again. A targets
        // reset leaves a renderer to make new textures with; a device reset
        // takes the renderer with it.
        device->texturesLost = false;
        result = -1;
        if (createTextures(device) != 0)
            createRenderer(device);
    }
    presentWithRenderer(device);
    return result;
}
