/*
 * Puts the levels under the data folder; an empty data folder stays empty.
 */
#include "userFolders.h"

#include "resultsFile.h"

std::string userDataFolder()
{
    return brinkoDataFolder();
}

std::string userLevelsFolder()
{
    const std::string data = userDataFolder();
    return data.empty() ? data : data + "/levels";
}
