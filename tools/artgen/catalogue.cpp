/*
 * Finds a picture's background by comparing file names exactly, and ends the run with status 1
 * when none matches.
 */
#include "catalogue.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

uint32_t catalogueBackground(const char* file)
{
    for (int i = 0; i < CATALOGUE_SIZE; ++i)
        if (std::strcmp(CATALOGUE[i].file, file) == 0)
            return CATALOGUE[i].background;
    std::fprintf(stderr, "artgen: %s is not in the catalogue\n", file);
    std::exit(1);
}
