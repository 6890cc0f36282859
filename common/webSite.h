#pragma once
// The publisher's web site, the one setting the game and the launcher put
// page paths after. It comes from the environment or the build, and is only
// ever used as a plain http or https address, so that no other kind of
// address (a local file, a script, an option for the opener) can be made
// from it.

// Whether text is "http://" or "https://" followed by a host name (letters,
// digits, '.', '-') and an optional ":port" of one to five digits, with
// nothing after it. The build's own setting is checked with it at compile
// time.
constexpr bool isWebSite(const char* text)
{
    const char* const schemes[] = {"https://", "http://"};
    const char* p = text;
    for (const char* scheme : schemes) {
        int i = 0;
        while (scheme[i] && text[i] == scheme[i])
            ++i;
        if (!scheme[i]) {
            p = text + i;
            break;
        }
    }
    if (p == text)
        return false;
    const char* host = p;
    while ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '.' || *p == '-')
        ++p;
    if (p == host)
        return false;
    if (*p == ':') {
        const char* port = ++p;
        while (*p >= '0' && *p <= '9' && p - port < 5)
            ++p;
        if (p == port)
            return false;
    }
    return *p == '\0';
}

// BRINKO_WEB_SITE from the environment when it is set, not empty and a web
// site; the site the programs were built with otherwise. A setting that is
// not a web site is reported on standard error under the name `program`.
const char* webSiteBase(const char* program);
