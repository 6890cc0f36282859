/*
 * Fills the display's slots with pictures made from 24-bit bitmaps. LoadSlot reads a file and
 * passes it to CreateSlotFromBitmap, which checks it, converts it row by row into a new surface
 * and only then replaces what the slot held. The colour key goes through the same ConvertColour as
 * 15-bit and 16-bit pixels, so it matches them exactly. The display must be open before a slot can
 * be filled or measured.
 */
#include "bitmap.h"
#include "displayState.h"

// Packs 0xRRGGBB for the display's depth, dropping the low bits of each channel. At 16 bits
// 0xFF8040 gives 31, 32 and 8, packed as 0xFC08; at 15 bits green keeps five bits and the result
// is 0x7E08. Colours that differ only in dropped bits become equal, so a key can match more than
// one source colour.
uint32_t ConvertColour(uint32_t rgb)
{
    uint32_t red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
    switch (display.bitsPerPixel) {
    case 32:
    case 24:
        return rgb & 0xFFFFFF;
    case 16:
        return (red >> 3) << 11 | (green >> 2) << 5 | blue >> 3;
    case 15:
        return (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3;
    default:
        return 0;
    }
}

// Writes one top-down row of blue-green-red source pixels in the display's
// format.
static void convertRow(const uint8_t* source, uint8_t* destination, int width)
{
    switch (display.bitsPerPixel) {
    case 32:
        for (int x = 0; x < width; ++x, source += 3, destination += 4) {
            destination[0] = source[0];
            destination[1] = source[1];
            destination[2] = source[2];
            destination[3] = 0;
        }
        break;
    case 24:
        for (int x = 0; x < width; ++x, source += 3, destination += 3) {
            destination[0] = source[0];
            destination[1] = source[1];
            destination[2] = source[2];
        }
        break;
    case 16:
    case 15:
        for (int x = 0; x < width; ++x, source += 3) {
            uint32_t rgb = uint32_t(source[2]) << 16 | uint32_t(source[1]) << 8 | source[0];
            uint16_t pixel = static_cast<uint16_t>(ConvertColour(rgb));
            // The low byte goes first, the order of a little-endian 16-bit pixel.
            destination[2 * x] = static_cast<uint8_t>(pixel & 0xFF);
            destination[2 * x + 1] = static_cast<uint8_t>(pixel >> 8);
        }
        break;
    default:
        break; // other depths: nothing is copied
    }
}

int CreateSlotFromBitmap(const BitmapFile* bitmap, int memory, int colourKey, int slot)
{
    if (!display.open || slot < 0 || slot >= display.slotCount || !bitmap->pixels)
        return -1;
    // Only 24-bit pixels have a conversion; the record must hold every row.
    if (bitmap->bitCount != 24 || bitmap->width <= 0 || bitmap->height <= 0 ||
        bitmap->rowLength < bitmap->width * 3 ||
        static_cast<long long>(bitmap->rowLength) * bitmap->height > bitmap->imageSize)
        return -1;

    // Any negative key means none; the wider type keeps -1 apart from every 32-bit colour.
    long long key = colourKey < 0 ? -1 : static_cast<long long>(ConvertColour(static_cast<uint32_t>(colourKey)));
    SDL_Surface* surface = CreateOffscreenSurface(bitmap->width, bitmap->height, memory, key);
    if (!surface)
        return -1;
    void* pixels = nullptr;
    int pitch = 0;
    if (LockSurface(surface, &pixels, &pitch) != 0) {
        SDL_FreeSurface(surface);
        return -1;
    }
    // Source and destination rows advance by their own lengths, since either may be padded: 5
    // pixels take 15 bytes, but a row may occupy 16.
    for (int y = 0; y < bitmap->height; ++y)
        convertRow(bitmap->pixels.get() + static_cast<size_t>(y) * bitmap->rowLength,
                   static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch, bitmap->width);
    UnlockSurface(surface);

    // Opaque copies of a keyed picture go through a second header over the
    // same pixels, so the key never has to be switched off and on.
    SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h,
                                                             surface->format->BitsPerPixel, surface->pitch,
                                                             surface->format->format);
    if (!opaque) {
        SDL_FreeSurface(surface);
        return -1;
    }
    // Everything that can fail is done, so an error above leaves the slot's old picture in place.
    // The old opaque header is freed before the surface whose pixels it borrows.
    SurfaceSlot& target = display.slots[slot];
    SDL_FreeSurface(target.opaque);
    SDL_FreeSurface(target.surface);
    target.surface = surface;
    target.opaque = opaque;
    target.width = bitmap->width;
    target.height = bitmap->height;
    return 0;
}

int LoadSlot(int memory, int colourKey, const char* path, int slot)
{
    // The file's pixels live only during the load.
    BitmapFile bitmap;
    if (ReadBitmapFile(&bitmap, path) != 0)
        return -1;
    return CreateSlotFromBitmap(&bitmap, memory, colourKey, slot);
}

int SlotSize(int slot, int* width, int* height)
{
    if (!display.open || slot < 0 || slot >= display.slotCount || !display.slots[slot].surface)
        return -1;
    *width = display.slots[slot].width;
    *height = display.slots[slot].height;
    return 0;
}
