#include "levelPictureBytes.h"

#include "artSet.h"
#include "imageFiles.h"
#include "levelPicture.h"

int loadLevelPictureArt(const std::string& programDir, LevelPictureArt* art, std::string* missing)
{
    art->set = std::make_unique<ArtSet>();
    return loadLevelPictureSet(programDir, art->set.get(), missing);
}

int levelPicturePng(const LevelPictureArt* art, const std::string& levelBytes, std::string* png)
{
    // drawLevelText draws a fixed LEVEL_PICTURE_WIDTH x LEVEL_PICTURE_HEIGHT
    // picture whatever the level holds, so an untrusted level cannot make it larger.
    Image level;
    if (drawLevelText(art->set.get(), levelBytes, &level) != 0)
        return -1;
    const Image small = shrunk(&level, LEVEL_PICTURE_SHRINK);
    return encodePng(&small, png);
}
