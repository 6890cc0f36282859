#pragma once

// The language the user reads: Chinese, the game's own, unless the locale
// names another language. The game, the launcher, the editor and the tools
// ask this one function, so that they always agree.
enum UserLanguage {
    LANGUAGE_CHINESE,
    LANGUAGE_ENGLISH,
};

// From the POSIX locale variables in their order of precedence: the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides. Unset,
// "C", "POSIX" (with or without a ".codeset") and "zh..." mean Chinese;
// any other language means English.
UserLanguage userLanguage();

// The same rule over a locale name such as "en_US.UTF-8" (tests use it).
UserLanguage languageOfLocale(const char* localeName);
