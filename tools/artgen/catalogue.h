// Every picture file the programs load, with its size, its colour key and
// the colour its empty parts are painted in.
#pragma once
#include <cstdint>

struct CatalogueEntry {
    const char* file;       // relative to the program folder
    int width;
    int height;
    uint32_t background;    // colour of the empty parts: the key for keyed sprites, the sky for opaque pictures
};

extern const CatalogueEntry CATALOGUE[];
extern const int CATALOGUE_SIZE;

// The background colour of a catalogue file ("bmps/pebo1.bmp"); aborts the
// run for a file that is not in the catalogue.
uint32_t catalogueBackground(const char* file);
