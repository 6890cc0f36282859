// The pages at the addresses the game and the launcher open, the level
// pages, the upload form, the style sheet and the program folder's files.
#include "siteRoutes.h"

#include "csrf.h"
#include "publishing.h"
#include "runPath.h"
#include "screenLayout.h"
#include "urlText.h"

namespace {

SiteResponse pageResponse(int status, std::string html)
{
    SiteResponse r;
    r.status = status;
    r.contentType = PAGE_CONTENT_TYPE;
    r.body = std::move(html);
    addSecurityHeaders(&r, true);
    return r;
}

SiteResponse notAllowed(const char* allow)
{
    SiteResponse r = pageResponse(405, errorPage(405));
    r.headers.emplace_back("Allow", allow);
    return r;
}

// The path part of one of common/screenLayout.h's addresses.
std::string pathOf(const char* address)
{
    std::string path, query;
    splitTarget(address, &path, &query);
    return path;
}

std::vector<PublishedLevel> listed(Site* site, LevelSort sort, int count, bool shippedOnly = false,
                                   bool hardestFirst = false)
{
    LevelQuery q;
    q.sort = sort;
    q.pageSize = count;
    q.shippedOnly = shippedOnly;
    q.hardestFirst = hardestFirst;
    std::vector<PublishedLevel> levels;
    int64_t total = 0;
    site->store->listLevels(q, &levels, &total);
    return levels;
}

SiteResponse homePageResponse(Site* site)
{
    HomeListings listings;
    listings.newest = listed(site, SORT_NEW, HOME_LIST_SIZE);
    listings.mostPlayed = listed(site, SORT_PLAYS, HOME_LIST_SIZE);
    listings.mostLiked = listed(site, SORT_LIKES, HOME_LIST_SIZE);
    LevelQuery all;
    all.pageSize = 0;
    std::vector<PublishedLevel> none;
    site->store->listLevels(all, &none, &listings.levelCount);
    return pageResponse(200, homePage(listings));
}

SiteResponse homeResponse(Site* site)
{
    return cachedPage(&site->pageCache, site->store, "home", [site] { return homePageResponse(site); });
}

SiteResponse collectionsResponse(Site* site)
{
    return cachedPage(&site->pageCache, site->store, "collections", [site] {
        LevelCollections collections;
        collections.shipped = listed(site, SORT_NEW, COLLECTION_SIZE, true);
        collections.easiest = listed(site, SORT_DIFFICULTY, COLLECTION_SIZE);
        collections.hardest = listed(site, SORT_DIFFICULTY, COLLECTION_SIZE, false, true);
        return pageResponse(200, collectionsPage(collections));
    });
}

SiteResponse sceneListPageResponse(Site* site, LevelSort sort, const std::string& search, int page)
{
    SceneListing listing;
    listing.sort = sort;
    listing.query = search;
    LevelQuery q;
    q.sort = listing.sort;
    q.captionContains = listing.query;
    q.page = page;
    if (site->store->listLevels(q, &listing.levels, &listing.total) != STORE_OK)
        return pageResponse(500, errorPage(500));
    listing.pageCount = static_cast<int>(std::max<int64_t>(1, (listing.total + q.pageSize - 1) / q.pageSize));
    // A page past the end shows the last one.
    if (q.page > listing.pageCount) {
        q.page = listing.pageCount;
        site->store->listLevels(q, &listing.levels, &listing.total);
    }
    listing.page = q.page;
    return pageResponse(200, sceneListPage(listing));
}

// The pages of the whole list are kept; a search's are made each time (there
// are too many searches to keep, and few ask for the same one).
SiteResponse sceneListResponse(Site* site, const std::string& query)
{
    const LevelSort sort = parseSort(queryValue(query, "sort"));
    const std::string search = displayText(queryValue(query, "q"), SEARCH_TEXT_LIMIT);
    const int page = clampPage(queryValue(query, "page"), INT32_MAX);
    if (!search.empty())
        return sceneListPageResponse(site, sort, search, page);
    return cachedPage(&site->pageCache, site->store, std::string("list ") + sortWord(sort) + " " + std::to_string(page),
                      [&] { return sceneListPageResponse(site, sort, search, page); });
}

// A level's page without a client's token: its like form's token field is
// left empty, to be filled per answer (levelResponse).
SiteResponse levelPageResponse(Site* site, int64_t id)
{
    PublishedLevel level;
    std::string pathText;
    const int found = id == 0 ? STORE_NOT_FOUND : site->store->findLevel(id, &level);
    if (found == STORE_NOT_FOUND)
        return pageResponse(404, errorPage(404));
    if (found != STORE_OK || site->store->levelPart(id, PART_PATH, &pathText) != STORE_OK)
        return pageResponse(500, errorPage(500));
    std::vector<PathPoint> path;
    parseRunPath(pathText, &path);
    return pageResponse(200, levelPage(level, path, ""));
}

// The page is kept like the lists; the client's own token goes into the
// like form of each answer. The form's empty token field is the one place
// the marker can stand: every outside text on the page is escaped, so no
// caption or author can hold its quotes and angle bracket.
SiteResponse levelResponse(Site* site, const SiteRequest& request, int64_t id)
{
    SiteResponse r = cachedPage(&site->pageCache, site->store, "level " + std::to_string(id),
                                [&] { return levelPageResponse(site, id); });
    if (r.status != 200)
        return r;
    const std::string field = std::string("name=\"") + CSRF_FIELD + "\" value=\"";
    const size_t at = r.body.find(field + "\"");
    if (at == std::string::npos)
        return pageResponse(500, errorPage(500));
    r.body.insert(at + field.size(), csrfTokenFor(request, &r));
    return r;
}

void makeScene(Site* site, const SiteRequest& request, const Reply& reply)
{
    if (request.method == "GET") {
        SiteResponse r = pageResponse(200, "");
        r.body = makeScenePage(UploadOutcome{}, csrfTokenFor(request, &r));
        return reply(std::move(r));
    }
    std::map<std::string, std::string> fields;
    const bool readable = formFields(request.contentType, request.body, &fields) == 0;
    const auto file = fields.find(UPLOAD_FILE_FIELD);
    if (!readable || !csrfMatches(request, fields) || file == fields.end() || file->second.empty()) {
        SiteResponse r = pageResponse(readable && !csrfMatches(request, fields) ? 403 : 400, "");
        UploadOutcome outcome;
        outcome.state = UPLOAD_BAD_FORM;
        r.body = makeScenePage(outcome, csrfTokenFor(request, &r));
        return reply(std::move(r));
    }
    const std::string author = fields.count(UPLOAD_AUTHOR_FIELD) ? fields[UPLOAD_AUTHOR_FIELD] : "";
    const std::string csrf = cookieValue(request.cookie, CSRF_COOKIE);
    publishUpload(site, Upload{file->second, author, request.client, 0, ""}, [reply, csrf](Published p) {
        // A published level's page is shown with its token once: 200, not 201, for the browser.
        SiteResponse r = pageResponse(p.status == 201 ? 200 : p.status, makeScenePage(p.shown, csrf));
        if (p.shown.retryAfterSeconds > 0)
            r.headers.emplace_back("Retry-After", std::to_string(p.shown.retryAfterSeconds));
        reply(std::move(r));
    });
}

} // namespace

bool handlePage(Site* site, const SiteRequest& request, const std::string& path, const std::string& query,
                const Reply& reply)
{
    const bool get = request.method == "GET";
    if (path == "/" && get) {
        SiteResponse r = pageResponse(302, "");
        r.headers.emplace_back("Location", PAGE_HOME);
        reply(std::move(r));
        return true;
    }
    if (path == pathOf(PAGE_MAKE_SCENE)) {
        if (get || request.method == "POST")
            makeScene(site, request, reply);
        else
            reply(notAllowed("GET, HEAD, POST"));
        return true;
    }
    if (!get) {
        const bool known = path == PAGE_HOME || path == PAGE_COLLECTIONS || path == PAGE_MUSIC ||
                           path == SCENE_LIST_PATH || path == SITE_STYLE_ADDRESS || path.rfind("/levels/", 0) == 0 ||
                           site->staticFiles.count(path);
        if (!known)
            return false;
        reply(notAllowed("GET, HEAD"));
        return true;
    }
    if (path == PAGE_HOME)
        reply(homeResponse(site));
    else if (path == PAGE_COLLECTIONS)
        reply(collectionsResponse(site));
    else if (path == PAGE_MUSIC)
        reply(pageResponse(200, musicPage()));
    else if (path == SCENE_LIST_PATH)
        reply(sceneListResponse(site, query));
    else if (path.rfind("/levels/", 0) == 0)
        reply(levelResponse(site, request, parseLevelId(path.substr(8))));
    else if (path == SITE_STYLE_ADDRESS) {
        SiteResponse r = pageResponse(200, siteStyleSheet());
        r.contentType = STYLE_CONTENT_TYPE;
        reply(std::move(r));
    } else if (auto file = site->staticFiles.find(path); file != site->staticFiles.end()) {
        SiteResponse r = pageResponse(200, file->second.bytes);
        r.contentType = file->second.contentType;
        reply(std::move(r));
    } else
        return false;
    return true;
}
