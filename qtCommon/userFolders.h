// Where the player's own things live: the data folder $XDG_DATA_HOME/Brinko
// (~/.local/share/Brinko when XDG_DATA_HOME is unset or not absolute), never
// the program folder, which may be read-only. Shared by the launcher and the
// editor.
#pragma once
#include <string>

// The data folder, as file-system bytes without a trailing "/"; empty when
// neither XDG_DATA_HOME nor HOME is usable.
std::string userDataFolder();

// The player's own levels: "levels" in the data folder (empty as above).
std::string userLevelsFolder();

// The levels folder of a data folder; empty for an empty one.
std::string levelsFolderIn(const std::string& dataFolder);
