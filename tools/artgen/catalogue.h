// Every picture file the programs load, with its size, its colour key and
// the colour its empty parts are painted in: the game's one picture list.
#pragma once
#include <cstdint>

#include "pictureList.h"

using CatalogueEntry = Picture;
inline constexpr const Picture* CATALOGUE = PICTURES;
constexpr int CATALOGUE_SIZE = PICTURE_COUNT;

// The background colour of a catalogue file ("bmps/pebo1.bmp"); aborts the
// run for a file that is not in the catalogue.
uint32_t catalogueBackground(const char* file);
