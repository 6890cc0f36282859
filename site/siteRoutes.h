#pragma once
// The site's routes: the API under /api/levels, the pages at the addresses
// the game and the launcher open, the style sheet and the program folder's
// few files. A handler reads the request, asks the store, fills a page or
// a JSON text; it never touches the file system or the network itself.
#include "site.h"
#include "siteHttp.h"

// Answers one request (possibly later, when it waits for a proof).
void handleRequest(Site* site, const SiteRequest& request, const Reply& reply);

// The API's part of it; false when the path is not the API's.
bool handleApi(Site* site, const SiteRequest& request, const std::string& path, const std::string& query,
               const Reply& reply);
// The pages' part of it; false when the path names no page.
bool handlePage(Site* site, const SiteRequest& request, const std::string& path, const std::string& query,
                const Reply& reply);

// The download page and its files under DOWNLOADS_PATH; false when the path is neither.
bool handleDownload(Site* site, const SiteRequest& request, const std::string& path, const Reply& reply);
// The Content-Type of an offered file, by the ending of its name.
std::string downloadContentType(const std::string& name);
// The Content-Disposition that saves a file under `name` (untrusted bytes: quoted and encoded).
std::string contentDisposition(const std::string& name);

// A level's (or an offered file's) id from the text of a path segment: 1 to 18 digits; 0 for anything else.
int64_t parseLevelId(const std::string& text);

// The headers every answer carries: no sniffing, the content policy, no referrer.
void addSecurityHeaders(SiteResponse* response, bool page);
