// The API under /api/levels: JSON unless a level's file, picture or run is asked for.
#include "siteRoutes.h"

#include "csrf.h"
#include "publishing.h"
#include "siteSecrets.h"
#include "urlText.h"

#include <nlohmann/json.hpp>

#include <ctime>

using json = nlohmann::json;

namespace {

constexpr const char* API_PREFIX = "/api/levels";

SiteResponse jsonResponse(int status, const json& body)
{
    SiteResponse r;
    r.status = status;
    r.contentType = "application/json";
    // Bytes that are not valid UTF-8 come out as replacement characters; with the default error
    // handler dump would throw on them.
    r.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    addSecurityHeaders(&r, false);
    return r;
}

SiteResponse errorResponse(int status, const std::string& message)
{
    return jsonResponse(status, json{{"error", message}});
}

// Shared by the list and the single record. The addresses of the page and the parts are added only
// to the single record.
json levelJson(const PublishedLevel& level)
{
    return json{{"id", level.id},           {"caption", level.caption}, {"author", level.author},
                {"uploaded", level.uploaded}, {"frames", level.frames},   {"difficulty", level.difficulty},
                {"plays", level.plays},     {"likes", level.likes}};
}

SiteResponse publishedResponse(const Published& p)
{
    const UploadOutcome& o = p.shown;
    SiteResponse r;
    switch (p.status) {
    case 201:
        // Among these answers only 201 carries the token, so the uploader has to keep it from here
        // for a later PUT or DELETE.
        r = jsonResponse(201, json{{"id", o.id}, {"token", o.token}, {"page", levelPageAddress(o.id)}});
        break;
    case 200:
        r = jsonResponse(200, json{{"id", o.id}, {"page", levelPageAddress(o.id)}});
        break;
    case 409:
        r = jsonResponse(409, json{{"error", "这个关卡已经在网站上了。 This level is on the site already."},
                                   {"id", o.id},
                                   {"page", levelPageAddress(o.id)}});
        break;
    case 422:
        // Cause and column are repeated as fields of their own, so a client can use them without
        // parsing the message.
        r = jsonResponse(422, json{{"error", refusalText(o.cause, o.column)}, {"cause", o.cause}, {"column", o.column}});
        break;
    case 413: r = errorResponse(413, "文件太大（最多 1 MB）。 The file is too large (1 MB at most)."); break;
    case 403: r = errorResponse(403, "口令不对。 Wrong or missing token."); break;
    case 404: r = errorResponse(404, "没有这个关卡。 No such level."); break;
    case 429:
    case 503:
        r = errorResponse(p.status, p.status == 429 ? "上传太频繁，请稍后再试。 Too many uploads; try again later."
                                                    : "正在验证的关卡太多，请稍后再试。 Too many levels being proven; try again soon.");
        r.headers.emplace_back("Retry-After", std::to_string(o.retryAfterSeconds));
        break;
    default: r = errorResponse(500, "网站出错了。 The site failed."); break;
    }
    return r;
}

std::string bearerToken(const std::string& authorization)
{
    const std::string scheme = "Bearer ";
    // The scheme is matched with its case and its one space. "Bearer " with nothing after it gives
    // an empty string, just like a missing header, and DELETE refuses that.
    if (authorization.size() <= scheme.size() || authorization.compare(0, scheme.size(), scheme) != 0)
        return "";
    return authorization.substr(scheme.size());
}

void listLevels(Site* site, const std::string& query, const Reply& reply)
{
    LevelQuery q;
    q.sort = parseSort(queryValue(query, "sort"));
    q.captionContains = displayText(queryValue(query, "q"), SEARCH_TEXT_LIMIT);
    std::vector<PublishedLevel> levels;
    int64_t total = 0;
    // The page number is clamped after counting: ask for page 1 first only when needed.
    q.page = clampPage(queryValue(query, "page"), INT32_MAX);
    if (site->store->listLevels(q, &levels, &total) != STORE_OK)
        return reply(errorResponse(500, "网站出错了。 The site failed."));
    // Rounds up: with a page size of 20, 41 levels give (41 + 19) / 20 = 3 pages. An empty result
    // still counts as one page.
    const int64_t pages = std::max<int64_t>(1, (total + q.pageSize - 1) / q.pageSize);
    json list = json::array();
    for (const PublishedLevel& level : levels)
        list.push_back(levelJson(level));
    reply(jsonResponse(200, json{{"levels", list}, {"pages", pages}, {"total", total}}));
}

// Counts the request against the client's hourly limit, then stores the like, and answers in one
// of two shapes: JSON for a program, or a redirect or HTML error page for a form.
void like(Site* site, const SiteRequest& request, int64_t id, const Reply& reply)
{
    // From the level page's form: the CSRF check, then back to the page.
    const bool fromForm = request.contentType.find("application/x-www-form-urlencoded") != std::string::npos ||
                          request.contentType.find("multipart/form-data") != std::string::npos;
    if (fromForm) {
        std::map<std::string, std::string> fields;
        // The token is compared only after the body has been parsed; a form that cannot be read
        // gets the same 403.
        if (formFields(request.contentType, request.body, &fields) != 0 || !csrfMatches(request, fields)) {
            SiteResponse r;
            r.status = 403;
            r.contentType = PAGE_CONTENT_TYPE;
            r.body = errorPage(403);
            addSecurityHeaders(&r, true);
            return reply(std::move(r));
        }
    }
    int secondsLeft = 0;
    const int64_t window = hourWindow(static_cast<int64_t>(std::time(nullptr)), &secondsLeft);
    // Counted before the like is stored, so repeated likes and likes for an unknown level use up
    // the allowance too.
    const int counted = site->store->countEvent(request.client, "like", window, site->limits.likesPerHour);
    // Stays at failed when counting did not succeed, so a store error there ends in the 500 below.
    // A reached limit is tested first and gives 429.
    int liked = STORE_FAILED;
    if (counted == STORE_OK)
        liked = site->store->addLike(id, request.client);
    // A repeated like counts as success for a form. The 303 makes the browser fetch the level page
    // with GET, so reloading it does not send the form again.
    if (fromForm && (liked == STORE_OK || liked == STORE_ALREADY)) {
        SiteResponse r;
        r.status = 303;
        r.headers.emplace_back("Location", levelPageAddress(id));
        addSecurityHeaders(&r, true);
        return reply(std::move(r));
    }
    SiteResponse r;
    // From countEvent this value means that the hour's limit is reached, not that the level was
    // liked before.
    if (counted == STORE_ALREADY) {
        r = errorResponse(429, "点赞太频繁，请稍后再试。 Too many likes; try again later.");
        r.headers.emplace_back("Retry-After", std::to_string(secondsLeft));
    } else if (liked == STORE_NOT_FOUND) {
        r = errorResponse(404, "没有这个关卡。 No such level.");
    } else if (liked == STORE_OK || liked == STORE_ALREADY) {
        PublishedLevel level;
        // Read after addLike, so the number in the answer includes the new like.
        site->store->findLevel(id, &level);
        // A first like gives 200 and a repeated one 409. Both carry the same fields, with "liked"
        // telling them apart.
        r = jsonResponse(liked == STORE_OK ? 200 : 409,
                         json{{"id", id}, {"likes", level.likes}, {"liked", liked == STORE_OK}});
    } else {
        r = errorResponse(500, "网站出错了。 The site failed.");
    }
    // Keeps the status chosen above but swaps the JSON for a page. The headers are cleared first,
    // because the JSON answer already added its own security headers.
    if (fromForm) {
        r.contentType = PAGE_CONTENT_TYPE;
        r.body = errorPage(r.status);
        r.headers.clear();
        addSecurityHeaders(&r, true);
    }
    reply(std::move(r));
}

const char* partName(LevelPart part)
{
    return part == PART_PICTURE ? "picture" : part == PART_RUN ? "run" : "file";
}

SiteResponse levelPartAnswer(Site* site, int64_t id, LevelPart part)
{
    std::string bytes;
    const int found = site->store->levelPart(id, part, &bytes);
    if (found == STORE_NOT_FOUND)
        return errorResponse(404, "没有这个关卡。 No such level.");
    if (found != STORE_OK)
        return errorResponse(500, "网站出错了。 The site failed.");
    SiteResponse r;
    r.contentType = part == PART_PICTURE ? "image/png" : part == PART_RUN ? "text/plain; charset=utf-8"
                                                                          : "application/octet-stream";
    r.body = std::move(bytes);
    addSecurityHeaders(&r, false);
    // The name is made from the numeric id, not from the caption, so nothing in it needs quoting
    // or escaping in the header.
    if (part == PART_FILE)
        r.headers.emplace_back("Content-Disposition", "attachment; filename=\"level" + std::to_string(id) + ".peboMap\"");
    return r;
}

// A level's parts are kept like its page: they change only with the level.
void levelPartResponse(Site* site, const SiteRequest& request, int64_t id, LevelPart part, const Reply& reply)
{
    // The part's name in the key keeps the three answers of one level apart: "file 7", "picture 7"
    // and "run 7".
    SiteResponse r = cachedPage(&site->pageCache, site->store, std::string(partName(part)) + " " + std::to_string(id),
                                [&] { return levelPartAnswer(site, id, part); });
    // Asking for a file's headers (HEAD) is not a play.
    if (r.status == 200 && part == PART_FILE && !request.head)
        countPlay(site->plays, id);
    reply(std::move(r));
}

SiteResponse notAllowed(const char* allow)
{
    SiteResponse r = errorResponse(405, "不支持这个方法。 Method not allowed.");
    r.headers.emplace_back("Allow", allow);
    return r;
}

} // namespace

// Returns false, without replying, when the path is not under the prefix, so the caller can go on.
// True means the request is taken; for uploads the reply comes through the callback given to
// publishUpload.
bool handleApi(Site* site, const SiteRequest& request, const std::string& path, const std::string& query,
               const Reply& reply)
{
    const std::string prefix = API_PREFIX;
    // The prefix must end the path or be followed by "/", so "/api/levelsets" is not taken for
    // this API.
    if (path.compare(0, prefix.size(), prefix) != 0 || (path.size() > prefix.size() && path[prefix.size()] != '/'))
        return false;
    const std::string& method = request.method;
    // "/api/levels" and "/api/levels/" both leave this empty and mean the whole collection.
    std::string rest = path.size() > prefix.size() + 1 ? path.substr(prefix.size() + 1) : "";
    if (rest.empty()) {
        // A new upload carries id 0 and an empty token, where PUT below names both. The callbacks
        // hold their own copy of `reply`, so they do not depend on this call still running.
        if (method == "GET")
            listLevels(site, query, reply);
        else if (method == "POST")
            publishUpload(site, Upload{request.body, queryValue(query, "author"), request.client, 0, ""},
                          [reply](Published p) { reply(publishedResponse(p)); });
        else
            reply(notAllowed("GET, HEAD, POST"));
        return true;
    }
    const size_t slash = rest.find('/');
    // "12/run.txt" gives id 12 and part "run.txt". Without a slash substr takes the whole rest and
    // the part stays empty.
    const int64_t id = parseLevelId(rest.substr(0, slash));
    const std::string part = slash == std::string::npos ? "" : rest.substr(slash + 1);
    // An id of 0 stands for text that is no level id. "12/" is refused too, as its empty part is
    // not in the list, so from here on an empty part means that there was no slash.
    if (id == 0 || (slash != std::string::npos && part != "file" && part != "picture.png" && part != "run.txt" &&
                    part != "like")) {
        reply(errorResponse(404, "没有这个关卡。 No such level."));
        return true;
    }
    // Handled before the other parts because it is the one that takes POST; they take GET.
    if (part == "like") {
        if (method == "POST")
            like(site, request, id, reply);
        else
            reply(notAllowed("POST"));
        return true;
    }
    if (!part.empty()) {
        if (method != "GET")
            reply(notAllowed("GET, HEAD"));
        else
            levelPartResponse(site, request, id, part == "file" ? PART_FILE : part == "picture.png" ? PART_PICTURE : PART_RUN,
                              reply);
        return true;
    }
    if (method == "GET") {
        PublishedLevel level;
        const int found = site->store->findLevel(id, &level);
        if (found == STORE_NOT_FOUND)
            reply(errorResponse(404, "没有这个关卡。 No such level."));
        else if (found != STORE_OK)
            reply(errorResponse(500, "网站出错了。 The site failed."));
        else {
            // Starts from the fields the list shows and adds the addresses under which the level's
            // page and parts are found.
            json record = levelJson(level);
            record["page"] = levelPageAddress(id);
            record["file"] = levelFileAddress(id);
            record["picture"] = levelPictureAddress(id);
            record["run"] = std::string(API_PREFIX) + "/" + std::to_string(id) + "/run.txt";
            reply(jsonResponse(200, record));
        }
    } else if (method == "PUT") {
        // The id and token go along with the upload; a wrong token or unknown level comes back as
        // a status that publishedResponse words.
        publishUpload(site,
                      Upload{request.body, queryValue(query, "author"), request.client, id,
                             bearerToken(request.authorization)},
                      [reply](Published p) { reply(publishedResponse(p)); });
    } else if (method == "DELETE") {
        // The order of the tests decides the answer: unknown level, store failure, token, and only
        // then the removal. removeLevel also gets the hash the token was checked against, and if
        // it does not succeed the level is reported as not found.
        std::string salt, hash;
        const int found = site->store->levelToken(id, &salt, &hash);
        const std::string token = bearerToken(request.authorization);
        if (found == STORE_NOT_FOUND)
            reply(errorResponse(404, "没有这个关卡。 No such level."));
        else if (found != STORE_OK)
            reply(errorResponse(500, "网站出错了。 The site failed."));
        else if (token.empty() || !tokenMatches(salt, hash, token))
            reply(errorResponse(403, "口令不对。 Wrong or missing token."));
        else if (site->store->removeLevel(id, hash) != STORE_OK)
            reply(errorResponse(404, "没有这个关卡。 No such level."));
        else
            reply(jsonResponse(200, json{{"id", id}, {"deleted", true}}));
    } else {
        reply(notAllowed("GET, HEAD, PUT, DELETE"));
    }
    return true;
}
