/*
 * Derives the player's folders from brinkoDataFolder and passes an empty result on, so that it
 * never turns into "/levels" in the root.
 */
#include "userFolders.h"

#include "resultsFile.h"

std::string userDataFolder()
{
    return brinkoDataFolder();
}

std::string userLevelsFolder()
{
    return levelsFolderIn(userDataFolder());
}

std::string levelsFolderIn(const std::string& dataFolder)
{
    return dataFolder.empty() ? dataFolder : dataFolder + "/levels";
}
