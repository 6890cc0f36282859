/*
 * Chooses the base address, letting the environment override the built-in one only when it passes
 * the same check.
 */
#include "webSite.h"

#include <cstdio>
#include <cstdlib>

static_assert(isWebSite(BRINKO_WEB_SITE), "BRINKO_WEB_SITE must be an http or https address with a host (and port)");

const char* webSiteBase(const char* program)
{
    const char* fromEnvironment = std::getenv("BRINKO_WEB_SITE");
    if (!fromEnvironment || !*fromEnvironment)
        return BRINKO_WEB_SITE;
    // The result then points into the environment, so callers must not free it.
    if (isWebSite(fromEnvironment))
        return fromEnvironment;
    std::fprintf(stderr, "%s: BRINKO_WEB_SITE is not an http or https address with a host; using %s\n", program,
        BRINKO_WEB_SITE);
    return BRINKO_WEB_SITE;
}
