/*
 * Keeps the player's keys, buttons and options as lines of text and turns them back into a
 * PlayerSettings. readSettings loads the file and hands it to parseSettings, which starts from
 * defaultSettings and changes what the lines name. A fault other than in windowSize goes through
 * damaged, which puts all the defaults back. conflictingAction is asked last, when every line has
 * been read. formatSettings writes the form that parseSettings reads, and settingsPath says where
 * the file lies.
 */
#include "playerSettings.h"

#include "keyCodes.h"
#include "regularFile.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <unistd.h>

// Indexed by action number, in the same order as the rows in defaultSettings. The words are also
// stored in the settings file, so after a rename a file with the old word counts as damaged.
const char* const actionNames[PLAYER_ACTION_COUNT] = {"left", "right", "jump", "fire", "pause"};

namespace {

const char HEADER[] = "BrinkoSettings 1";

// One game speed and how long a frame lasts at it, 30 ms divided by the speed: 60 % gives 50, and
// 80 % gives 37.5, rounded up to 38.
struct Speed {
    int percent;
    int milliseconds;
};
// The frame of each game speed; 100 % is the game's own 30 ms.
const Speed speeds[] = {{100, 30}, {80, 38}, {60, 50}, {50, 60}};

int actionOf(const std::string& word)
{
    for (int a = 0; a < PLAYER_ACTION_COUNT; ++a)
        if (word == actionNames[a])
            return a;
    return -1;
}

// Only codes below KEY_ESCAPE are tried; a name not found among them gives NO_KEY, which
// parseSettings treats as damage.
int keyOf(const std::string& word)
{
    // Escape always ends the game: it is no one's key.
    for (int k = 0; k < KEY_ESCAPE; ++k)
        if (word == gameKeyNames[k])
            return k;
    return NO_KEY;
}

// One to five decimal digits: a window side.
bool isSmallNumber(const std::string& word)
{
    // Five digits end at 99999, so the atoi calls in parseSettings cannot overflow.
    if (word.empty() || word.size() > 5)
        return false;
    for (char c : word)
        if (c < '0' || c > '9')
            return false;
    return true;
}

}  // namespace

PlayerSettings defaultSettings()
{
    PlayerSettings settings;
    const int keys[PLAYER_ACTION_COUNT][KEYS_PER_ACTION] = {
        {KEY_LEFT, KEY_J}, {KEY_RIGHT, KEY_K}, {KEY_UP, KEY_F}, {KEY_SPACE, KEY_D}, {KEY_P, KEY_PAUSE}};
    std::memcpy(settings.keys, keys, sizeof keys);
    for (int& button : settings.button)
        button = DEFAULT_BUTTONS;
    return settings;
}

bool assisted(const PlayerSettings& settings)
{
    return settings.assistSpeed != 100 || settings.assistNoHarm;
}

// A percentage that is not in the table gets the first row, 30 ms.
int frameMilliseconds(const PlayerSettings& settings)
{
    for (const Speed& speed : speeds)
        if (speed.percent == settings.assistSpeed)
            return speed.milliseconds;
    return speeds[0].milliseconds;
}

// Returns the second action of the first clash found, or -1 for none: if left (0) and jump (2)
// share a key, a = 0 meets b = 2 and 2 is returned. A key given twice to one action is a clash
// too, and that action is returned.
int conflictingAction(const PlayerSettings& settings)
{
    for (int a = 0; a < PLAYER_ACTION_COUNT; ++a)
        for (int b = 0; b < PLAYER_ACTION_COUNT; ++b)
            for (int i = 0; i < KEYS_PER_ACTION; ++i)
                for (int j = 0; j < KEYS_PER_ACTION; ++j) {
                    const int key = settings.keys[a][i];
                    if (key != NO_KEY && (a != b || i != j) && key == settings.keys[b][j])
                        return b;
                    const int button = settings.button[a];
                    // Values below 0 are passed over, so two actions that hold the same negative
                    // mark do not clash.
                    if (button >= 0 && a != b && button == settings.button[b])
                        return b;
                }
    return -1;
}

std::string formatSettings(const PlayerSettings& settings)
{
    std::string text = std::string(HEADER) + "\n";
    for (int a = 0; a < PLAYER_ACTION_COUNT; ++a) {
        text += std::string("keys ") + actionNames[a];
        // An action with no keys still gets its "keys" line; without that line, reading the file
        // would bring its default keys back.
        for (int key : settings.keys[a])
            if (key != NO_KEY)
                text += std::string(" ") + gameKeyNames[key];
        text += "\n";
        if (settings.button[a] != DEFAULT_BUTTONS)
            text += std::string("button ") + actionNames[a] + " " +
                    (settings.button[a] == NO_BUTTON ? std::string("-") : std::to_string(settings.button[a])) + "\n";
    }
    text += "pauseOnFocusLoss " + std::to_string(settings.pauseOnFocusLoss ? 1 : 0) + "\n";
    text += "assistSpeed " + std::to_string(settings.assistSpeed) + "\n";
    text += "assistNoHarm " + std::to_string(settings.assistNoHarm ? 1 : 0) + "\n";
    text += "ghost " + std::to_string(settings.ghost ? 1 : 0) + "\n";
    if (settings.windowWidth > 0 && settings.windowHeight > 0)
        text += "windowSize " + std::to_string(settings.windowWidth) + " " + std::to_string(settings.windowHeight) + "\n";
    return text;
}

// Every caller returns its -1 straight on, so values taken from the lines before the fault never
// stay in *settings.
static int damaged(PlayerSettings* settings, std::string* error, const std::string& why)
{
    *settings = defaultSettings();
    *error = why;
    return -1;
}

int parseSettings(const std::string& text, PlayerSettings* settings, std::string* error)
{
    *settings = defaultSettings();
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != HEADER)
        return damaged(settings, error, "no BrinkoSettings 1 header");
    bool buttonsGiven = false;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind, name, value, extra;
        if (!(words >> kind))
            continue;
        if (kind == "keys") {
            const int action = words >> name ? actionOf(name) : -1;
            if (action < 0)
                return damaged(settings, error, "no action in: " + line);
            int count = 0;
            // The action's default keys are dropped first, so a line with one key leaves the
            // second place empty, and a line with none leaves the action without keys.
            settings->keys[action][0] = settings->keys[action][1] = NO_KEY;
            while (words >> value) {
                const int key = keyOf(value);
                // The count is tested before the store, so a third name is refused and not written
                // past the end of the row.
                if (key == NO_KEY || count == KEYS_PER_ACTION)
                    return damaged(settings, error, "not one or two key names: " + line);
                settings->keys[action][count++] = key;
            }
        } else if (kind == "button") {
            const int action = words >> name ? actionOf(name) : -1;
            if (action < 0 || !(words >> value) || words >> extra)
                return damaged(settings, error, "not an action and a button: " + line);
            if (!buttonsGiven) {
                // Given buttons replace the old set whole: an action without one has none.
                for (int& button : settings->button)
                    button = NO_BUTTON;
                buttonsGiven = true;
            }
            if (value == "-")
                settings->button[action] = NO_BUTTON;
            else if (value.size() == 1 && value[0] >= '0' && value[0] <= '9')
                settings->button[action] = value[0] - '0';
            else
                return damaged(settings, error, "not a button from 0 to 9: " + line);
        } else if (kind == "windowSize") {
            // The game writes this line itself; a damaged size costs only
            // the size, not the player's keys.
            std::string width, height;
            words >> width >> height;
            // The -1 stays when either number is bad or a third word follows, and formatSettings
            // then writes no windowSize line.
            settings->windowWidth = settings->windowHeight = -1;
            if (isSmallNumber(width) && isSmallNumber(height) && !(words >> extra)) {
                settings->windowWidth = std::atoi(width.c_str());
                settings->windowHeight = std::atoi(height.c_str());
            }
        } else if (kind == "pauseOnFocusLoss" || kind == "assistNoHarm" || kind == "assistSpeed" || kind == "ghost") {
            if (!(words >> value) || words >> extra)
                return damaged(settings, error, "no value in: " + line);
            if (kind == "assistSpeed") {
                bool known = false;
                // Compared as text, so "080" is refused although its number is 80.
                for (const Speed& speed : speeds)
                    known = known || value == std::to_string(speed.percent);
                if (!known)
                    return damaged(settings, error, "not a game speed of 100, 80, 60 or 50: " + line);
                settings->assistSpeed = std::atoi(value.c_str());
            } else if (value == "0" || value == "1") {
                (kind == "pauseOnFocusLoss" ? settings->pauseOnFocusLoss
                 : kind == "ghost"          ? settings->ghost
                                            : settings->assistNoHarm) = value == "1";
            } else {
                return damaged(settings, error, "not 0 or 1: " + line);
            }
        } else {
            return damaged(settings, error, "an unknown line: " + line);
        }
    }
    // Left until all lines are read, so that two actions can swap keys across two lines, and so
    // that the default keys of an action without a line are compared too.
    if (conflictingAction(*settings) >= 0)
        return damaged(settings, error, "two actions share a key or a button");
    return 0;
}

std::string settingsPath()
{
    // Only an absolute path is used; otherwise HOME is tried in the same way. With neither, the
    // empty path makes readSettings give the defaults.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return std::string(config) + "/Brinko/settings.txt";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.config/Brinko/settings.txt";
    return std::string();
}

// An empty path or a missing file is no error: the result is 0 with the defaults. On -1 *settings
// holds the defaults as well, so the caller can go on with it after either result.
int readSettings(const std::string& path, PlayerSettings* settings, std::string* error)
{
    *settings = defaultSettings();
    std::string text;
    if (path.empty())
        return 0;
    if (readRegularFile(path.c_str(), SETTINGS_FILE_LIMIT, &text) != 0) {
        // Missing is the usual case: no settings made yet.
        if (access(path.c_str(), F_OK) != 0)
            return 0;
        return damaged(settings, error, "not a regular file, or unreadable");
    }
    if (text.size() > SETTINGS_FILE_LIMIT)
        return damaged(settings, error, "larger than 64 KB");
    return parseSettings(text, settings, error);
}
