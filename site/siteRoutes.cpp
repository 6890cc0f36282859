/*
 * Offers each request to the API, the downloads and the pages in turn, and answers 404 itself when
 * none of them takes it. The id parser and the common headers are kept here too.
 */
#include "siteRoutes.h"

#include "urlText.h"

int64_t parseLevelId(const std::string& text)
{
    // Eighteen digits stay below the int64_t limit of about 9.2e18, so the sum below cannot
    // overflow. Refusing a leading zero gives each id one spelling: "12" is 12, "012" is 0.
    if (text.empty() || text.size() > 18 || text[0] == '0')
        return 0;
    int64_t id = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        id = id * 10 + (c - '0');
    }
    return id;
}

void addSecurityHeaders(SiteResponse* response, bool page)
{
    response->headers.emplace_back("X-Content-Type-Options", "nosniff");
    response->headers.emplace_back("Content-Security-Policy",
                                   page ? SITE_CONTENT_SECURITY_POLICY : "default-src 'none'; frame-ancestors 'none'");
    response->headers.emplace_back("Referrer-Policy", "same-origin");
    response->headers.emplace_back("Cache-Control", "no-cache");
}

void handleRequest(Site* site, const SiteRequest& request, const Reply& reply)
{
    std::string path, query;
    splitTarget(request.target, &path, &query);
    // A handler that returns true has taken over the reply, perhaps for later, and || then stops
    // the search, so the 404 is not sent as well.
    if (handleApi(site, request, path, query, reply) || handleDownload(site, request, path, reply) ||
        handlePage(site, request, path, query, reply))
        return;
    SiteResponse response;
    response.status = 404;
    response.contentType = PAGE_CONTENT_TYPE;
    response.body = errorPage(404);
    addSecurityHeaders(&response, true);
    reply(std::move(response));
}
