// Composes a typical play frame into the back buffer at 32 and 16 bits per
// pixel: the background, 19 x 15 tiles, 44 decorations tested for
// visibility, 20 keyed sprites, the panel, its three number lines and the
// prepared caption. Reports microseconds per frame and the ratio to three
// plain memcpy's of the back buffer's bytes measured in the same run (target:
// at most 2). Also times full screen's processor scaling per screen size.
#include <benchmark/benchmark.h>

#include "bitmap.h"
#include "caption.h"
#include "catalogue.h"
#include "displayState.h"
#include "draw.h"
#include "hud.h"
#include "pictureScaler.h"

#include <chrono>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t TILE_KEY = 0x5080FF;

// A 24-bit picture made in memory: a pattern with a key-coloured border.
void makeSlot(int slot, int width, int height, int key)
{
    BitmapFile bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitCount = 24;
    bitmap.rowLength = (width * 3 + 3) / 4 * 4;
    bitmap.imageSize = static_cast<uint32_t>(bitmap.rowLength) * height;
    bitmap.pixels.reset(new uint8_t[bitmap.imageSize]);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = bitmap.pixels.get() + y * bitmap.rowLength + x * 3;
            bool border = x < 3 || y < 3 || x >= width - 3;
            uint32_t rgb = border && key >= 0 ? static_cast<uint32_t>(key) : uint32_t(x * 7) << 16 | uint32_t(y * 5) << 8 | 0x40;
            p[0] = rgb & 0xFF;
            p[1] = rgb >> 8 & 0xFF;
            p[2] = rgb >> 16 & 0xFF;
        }
    CreateSlotFromBitmap(&bitmap, MEMORY_VIDEO, key, slot);
}

void openScene(int bitsPerPixel)
{
    OpenBackBuffer(640, 480, bitsPerPixel, SLOT_COUNT);
    OpenGameFont(&display.font);
    makeSlot(SLOT_BACKGROUND, 640, 480, 0);
    makeSlot(SLOT_PANEL, 64, 480, 0);
    makeSlot(SLOT_TEXTURE_FIRST, 32 * 8, 32, TILE_KEY);
    makeSlot(SLOT_BG_ITEM_FIRST, 96, 64, 0x4070E0);
    makeSlot(SLOT_PEBO_FIRST, 32 * 6, 64, 0x4070E0);
    makeSlot(SLOT_SPRIT_A_FIRST, 32 * 4, 32, 0x5080FF);
    PrepareCaption("World 1-1");
}

// The decorations of a level lie along its 5792 pixels; a frame draws those
// that reach into the 576-pixel field.
struct Decoration {
    int x, y;
};
Decoration decorations[44];

void composeFrame(int cameraX)
{
    DrawSlot(0, 0, nullptr, SLOT_BACKGROUND, false);
    for (const Decoration& d : decorations)
        if (d.x - cameraX + 96 > 0 && d.x - cameraX < 576)
            DrawSlot(d.x - cameraX, d.y, nullptr, SLOT_BG_ITEM_FIRST, true);
    int scroll = cameraX % 32;
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 19; ++column) {
            Rect source{(row + column) % 8 * 32, 0, (row + column) % 8 * 32 + 31, 31};
            DrawSlot(column * 32 - scroll, row * 32, &source, SLOT_TEXTURE_FIRST, true);
        }
    for (int i = 0; i < 20; ++i) {
        Rect frame{i % 6 * 32, 0, i % 6 * 32 + 31, 63};
        if (i < 4)
            DrawSlot(40 + i * 130, 300, &frame, SLOT_PEBO_FIRST, true);
        else
            DrawSlot((i * 97) % 560, 100 + (i * 53) % 300, nullptr, SLOT_SPRIT_A_FIRST, true);
    }
    DrawHud(5, 3, 1);
}

// The yardstick: the back buffer's bytes copied three times.
void threePlainCopies()
{
    static std::vector<uint8_t> source;
    SDL_Surface* back = display.backBuffer;
    size_t bytes = static_cast<size_t>(back->pitch) * back->h;
    source.resize(bytes, 0x5A);
    for (int i = 0; i < 3; ++i) {
        std::memcpy(back->pixels, source.data(), bytes);
        benchmark::ClobberMemory();
    }
}

template <typename Work>
double microsecondsPerRun(Work work, int runs)
{
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / runs;
}

void BM_ComposeFrame(benchmark::State& state)
{
    openScene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 44; ++i)
        decorations[i] = Decoration{i * 131, 60 + i % 5 * 40};
    int cameraX = 0;
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        composeFrame(cameraX);
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        cameraX = (cameraX + 5) % (5792 - 576);
    }
    double perFrame = total / static_cast<double>(state.iterations());
    double copies = microsecondsPerRun(threePlainCopies, 500);
    state.counters["us_per_frame"] = perFrame;
    state.counters["three_copies_us"] = copies;
    state.counters["ratio_to_three_copies"] = perFrame / copies;
    CloseDisplay();
}

BENCHMARK(BM_ComposeFrame)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

// Full screen without a GPU: one frame's scaling of the picture to a screen
// of the given width and height (both steps, as presentation does it).
void BM_ScaleFullScreen(benchmark::State& state)
{
    int screenWidth = static_cast<int>(state.range(0)), screenHeight = static_cast<int>(state.range(1));
    PictureFit fit = fitPicture(640, 480, screenWidth, screenHeight);
    PictureScaler scaler;
    preparePictureScaler(&scaler, 640, 480, fit);
    std::vector<uint32_t> picture(640 * 480), screen(static_cast<size_t>(screenWidth) * screenHeight);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    for (auto _ : state) {
        scalePicture(&scaler, picture.data(), 640 * 4, screen.data() + fit.y * screenWidth + fit.x, screenWidth * 4);
        benchmark::DoNotOptimize(screen.data());
    }
}

BENCHMARK(BM_ScaleFullScreen)->Args({1920, 1080})->Args({1280, 720})->Args({1024, 768})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
