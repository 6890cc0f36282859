/*
 * Picks the language from the first locale variable that has a value, comparing only the part of
 * its name before the territory, codeset or modifier.
 */
#include "userLanguage.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

UserLanguage languageOfLocale(const char* localeName)
{
    if (localeName == nullptr || localeName[0] == '\0') {
        return LANGUAGE_CHINESE;
    }
    // The language is what comes before the territory, codeset or modifier.
    const size_t length = std::strcspn(localeName, "_.@");
    // Comparing the lengths as well makes the match exact: "zh_CN.UTF-8" gives length 2 and
    // matches "zh", while "zha" gives 3 and does not.
    const auto is = [&](const char* name) {
        return length == std::strlen(name) && std::strncmp(localeName, name, length) == 0;
    };
    if (is("C") || is("POSIX") || is("zh")) {
        return LANGUAGE_CHINESE;
    }
    return LANGUAGE_ENGLISH;
}

UserLanguage userLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') {
            return languageOfLocale(value);
        }
    }
    return LANGUAGE_CHINESE;
}
