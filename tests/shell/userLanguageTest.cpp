/*
 * Checks how a locale name and the three locale variables choose between the two languages. The
 * first test hands names straight to languageOfLocale; the second writes the process environment
 * and asks userLanguage, so its answers depend on the variables set just before the call. Both
 * walk a table and print the row that failed.
 */
#include "userLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(UserLanguage, TheLocaleNameDecides)
{
    // "Cy_GB" and "zhx_XX" begin like C and zh but must give English: the language part counts as
    // a whole, not by its first letters.
    const struct {
        const char* locale;
        UserLanguage language;
    } cases[] = {
        {nullptr, LANGUAGE_CHINESE},
        {"", LANGUAGE_CHINESE},
        {"C", LANGUAGE_CHINESE},
        {"C.UTF-8", LANGUAGE_CHINESE},
        {"POSIX", LANGUAGE_CHINESE},
        {"zh_CN.UTF-8", LANGUAGE_CHINESE},
        {"zh_TW", LANGUAGE_CHINESE},
        {"zh", LANGUAGE_CHINESE},
        {"en_US.UTF-8", LANGUAGE_ENGLISH},
        {"en", LANGUAGE_ENGLISH},
        {"de_DE@euro", LANGUAGE_ENGLISH},
        {"Cy_GB", LANGUAGE_ENGLISH},
        {"zhx_XX", LANGUAGE_ENGLISH},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(languageOfLocale(c.locale), c.language) << (c.locale ? c.locale : "(none)");
    }
}

TEST(UserLanguage, TheFirstSetVariableWins)
{
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        UserLanguage language;
    } cases[] = {
        {nullptr, nullptr, nullptr, LANGUAGE_CHINESE},
        {nullptr, nullptr, "en_GB.UTF-8", LANGUAGE_ENGLISH},
        {nullptr, "zh_CN.UTF-8", "en_GB.UTF-8", LANGUAGE_CHINESE},
        {"en_US.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", LANGUAGE_ENGLISH},
        {"", "", "fr_FR.UTF-8", LANGUAGE_ENGLISH},
        {"", "C", "fr_FR.UTF-8", LANGUAGE_CHINESE},
    };
    // A null value removes the variable, while "" leaves it set but empty. Both must be passed
    // over: {"", "", "fr_FR.UTF-8"} is decided by LANG.
    const auto set = [](const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    };
    for (const auto& c : cases) {
        set("LC_ALL", c.all);
        set("LC_MESSAGES", c.messages);
        set("LANG", c.lang);
        EXPECT_EQ(userLanguage(), c.language)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
    // The environment is shared by the whole process, so the last row must not reach later tests.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
}
