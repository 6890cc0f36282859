#include "userFolders.h"

#include <cstdlib>

std::string userDataFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return std::string(data) + "/Brinko";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/share/Brinko";
    return std::string();
}

std::string userLevelsFolder()
{
    const std::string data = userDataFolder();
    return data.empty() ? data : data + "/levels";
}
