/*
 * Checks a site address by walking one pointer over scheme, host and port, and lets the
 * environment replace the built-in site only when that check succeeds.
 */
#include "webSite.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

static const char* afterScheme(const char* text)
{
    for (const char* scheme : {"http://", "https://"}) {
        size_t length = std::strlen(scheme);
        if (std::strncmp(text, scheme, length) == 0)
            return text + length;
    }
    return nullptr;
}

static bool isHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool isWebSite(const char* text)
{
    const char* p = afterScheme(text);
    if (!p)
        return false;
    const char* host = p;
    while (isHostCharacter(*p))
        ++p;
    if (p == host)
        return false;
    if (*p == ':') {
        const char* port = ++p;
        // Takes at most five digits: in ":123456" the 6 is left over and fails the final test for
        // the end of the text.
        while (*p >= '0' && *p <= '9' && p - port < 5)
            ++p;
        if (p == port)
            return false;
    }
    return *p == '\0';
}

const char* webSiteBase()
{
    const char* fromEnvironment = std::getenv("BRINKO_WEB_SITE");
    if (!fromEnvironment || !*fromEnvironment)
        return BRINKO_WEB_SITE;
    // The pointer returned is the environment's own string, not a copy.
    if (isWebSite(fromEnvironment))
        return fromEnvironment;
    std::fprintf(stderr, "pebo: BRINKO_WEB_SITE is not an http or https address with a host; using %s\n",
        BRINKO_WEB_SITE);
    return BRINKO_WEB_SITE;
}
