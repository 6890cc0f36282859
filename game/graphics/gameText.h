#pragma once
// The texts the game program itself shows or prints for the player to read,
// each in Chinese and English; the pictures' words are in the pictures
// (pictureSet.h). Plain data: the shell and the graphics both pick from it.
#include "userLanguage.h"

#include <string>

struct GameText {
    const char* chinese;
    const char* english;
};

// Over the playing field while play is paused.
inline constexpr GameText TEXT_PAUSED = {"暂停", "Paused"};
// The message box when full screen cannot have the depth asked for.
inline constexpr GameText TEXT_DISPLAY_MODE_REFUSED = {"显示模式不被支持", "This display mode is not supported"};
// On standard error after "pebo: ", with the reason in place of "%s".
inline constexpr GameText TEXT_RESULT_NOT_KEPT = {"这次通关的成绩没能记下（%s）", "this pass could not be recorded (%s)"};
// On the side panel at the goal while racing the ghost: the lead, then the
// seconds in place of "%s".
inline constexpr GameText TEXT_AHEAD = {"领先", "Ahead"};
inline constexpr GameText TEXT_BEHIND = {"落后", "Behind"};
inline constexpr GameText TEXT_EVEN = {"持平", "Even"};
inline constexpr GameText TEXT_SECONDS = {"%s秒", "%ss"};

// Every text above, for the tests.
inline constexpr GameText GAME_TEXTS[] = {TEXT_PAUSED, TEXT_DISPLAY_MODE_REFUSED, TEXT_RESULT_NOT_KEPT,
                                          TEXT_AHEAD,  TEXT_BEHIND,               TEXT_EVEN,
                                          TEXT_SECONDS};

inline const char* textIn(const GameText& text, UserLanguage language)
{
    return language == LANGUAGE_ENGLISH ? text.english : text.chinese;
}

// In the user's language.
inline const char* userText(const GameText& text)
{
    return textIn(text, userLanguage());
}

// The text in the user's language with `value` in place of its "%s".
inline std::string userTextWith(const GameText& text, const std::string& value)
{
    std::string filled = userText(text);
    const size_t mark = filled.find("%s");
    return mark == std::string::npos ? filled : filled.replace(mark, 2, value);
}
