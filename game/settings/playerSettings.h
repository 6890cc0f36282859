#pragma once
// The player's settings: settings.txt in $XDG_CONFIG_HOME/Brinko/ (default
// ~/.config/Brinko/). The launcher's dialog writes it (through the safe
// write); the game reads it once at start. Without the file every setting
// is the game as it always was. A damaged file means the defaults, and the
// game says so on standard error.
//
//   BrinkoSettings 1
//   keys left LEFT J           up to two keys an action, by the key's place
//   keys jump UP F             (the names of keyNames below)
//   button jump 0              one controller button (0 to 9) an action, or -
//   pauseOnFocusLoss 1         a window pauses and ignores keys without the focus
//   assistSpeed 50             game speed in percent: 100, 80, 60 or 50
//   assistNoHarm 1             enemies and pits cost no life
//   ghost 1                    the hero of the level's best run races the player
//   windowSize 1280 960        the game window's last size (the game writes it)
//
// Missing lines keep their defaults.
#include <cstddef>
#include <string>

enum PlayerAction {
    PLAYER_LEFT,
    PLAYER_RIGHT,
    PLAYER_JUMP,
    PLAYER_FIRE,
    PLAYER_PAUSE,
    PLAYER_ACTION_COUNT,
};

constexpr int KEYS_PER_ACTION = 2;
constexpr int NO_KEY = -1;        // an empty key place
constexpr int DEFAULT_BUTTONS = -2; // the controller's buttons as they always were (all even ones jump...)
constexpr int NO_BUTTON = -1;
constexpr size_t SETTINGS_FILE_LIMIT = 64 * 1024;

// The action's word in the file.
extern const char* const actionNames[PLAYER_ACTION_COUNT];

struct PlayerSettings {
    int keys[PLAYER_ACTION_COUNT][KEYS_PER_ACTION]; // GameKey values, or NO_KEY
    int button[PLAYER_ACTION_COUNT];                // 0 to 9, NO_BUTTON, or DEFAULT_BUTTONS
    bool pauseOnFocusLoss = false;
    int assistSpeed = 100;   // percent: 100, 80, 60, 50
    bool assistNoHarm = false;
    bool ghost = false;
    // The window's last client size, 0 x 0 when none was kept; -1 x -1 when
    // the line is damaged (the window then opens at 640 x 480).
    int windowWidth = 0;
    int windowHeight = 0;
};

// Today's keys: arrows and F, J, K, D, Space, P and Pause; the controller as it always was.
PlayerSettings defaultSettings();

// True when assist changes play (a slower game or no harm): such a pass is
// recorded as assisted and gives no best run.
bool assisted(const PlayerSettings& settings);

// The frame's length in milliseconds at the settings' speed: 30, 38, 50 or 60.
int frameMilliseconds(const PlayerSettings& settings);

// The first action that shares a key or a button with another, or -1. The
// dialog refuses such settings; the game takes a file holding them as damaged.
int conflictingAction(const PlayerSettings& settings);

std::string formatSettings(const PlayerSettings& settings);
// Returns 0, or -1 with the reason in *error (then *settings is the defaults).
int parseSettings(const std::string& text, PlayerSettings* settings, std::string* error);

// $XDG_CONFIG_HOME/Brinko/settings.txt, or ~/.config/Brinko/settings.txt;
// empty when neither gives an absolute folder.
std::string settingsPath();

// Reads the file as untrusted (a regular file within the limit). A missing
// file gives the defaults and 0; a damaged one the defaults and -1 with the
// reason in *error.
int readSettings(const std::string& path, PlayerSettings* settings, std::string* error);
