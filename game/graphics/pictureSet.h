#pragma once
// The pictures that carry words come in both languages the game speaks: the
// Chinese under their names in the picture list, the English under the same
// names in bmps/en/. A folder of its own leaves every Chinese file where it
// was, and one rule names every English file. The catalogue loads the set of
// the user's language; tools/artgen makes both. Plain data and inline
// functions, so that tools/artgen can include it.
#include "userLanguage.h"

#include <cstring>
#include <string>

inline constexpr const char* WORDED_PICTURES[] = {
    "bmps/waitingHInt.bmp", "bmps/begin.bmp",     "bmps/controllorYR.bmp",   "bmps/endScreen.bmp",
    "bmps/passScreen.bmp",  "bmps/getMap.bmp",    "bmps/getNewVersion.bmp",
};

constexpr const char* PICTURE_FOLDER = "bmps/";
constexpr const char* ENGLISH_PICTURE_FOLDER = "bmps/en/";

constexpr bool allInPictureFolder()
{
    for (const char* file : WORDED_PICTURES)
        for (int i = 0; PICTURE_FOLDER[i]; ++i)
            if (file[i] != PICTURE_FOLDER[i])
                return false;
    return true;
}
static_assert(allInPictureFolder(), "every picture with words lies in bmps/");

inline bool carriesWords(const char* file)
{
    for (const char* worded : WORDED_PICTURES)
        if (std::strcmp(worded, file) == 0)
            return true;
    return false;
}

// The file to load for a file of the picture list ("bmps/begin.bmp"): in
// English, a picture with words comes from bmps/en/ ("bmps/en/begin.bmp");
// every other picture, and every picture in Chinese, keeps its name.
inline std::string pictureFileIn(const char* file, UserLanguage language)
{
    if (language != LANGUAGE_ENGLISH || !carriesWords(file))
        return file;
    return ENGLISH_PICTURE_FOLDER + std::string(file + std::strlen(PICTURE_FOLDER));
}
