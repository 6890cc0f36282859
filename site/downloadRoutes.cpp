// The download page and its files: the files come out of the store a chunk
// at a time, found by number, so that no request names a path on disk.
#include "siteRoutes.h"

#include "screenLayout.h"
#include "urlText.h"

namespace {

struct TypeOfName {
    const char* ending;
    const char* contentType;
};
constexpr TypeOfName TYPES_OF_NAMES[] = {
    {".deb", "application/vnd.debian.binary-package"},
    {".tar.gz", "application/gzip"},
    {".tgz", "application/gzip"},
    {".tar.xz", "application/x-xz"},
    {".zip", "application/zip"},
    {".txt", "text/plain; charset=utf-8"},
};

bool endsWith(const std::string& text, const std::string& ending)
{
    // The size test must come first: for a text shorter than the ending the subtraction would wrap
    // round.
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::string pathOf(const char* address)
{
    std::string path, query;
    splitTarget(address, &path, &query);
    return path;
}

SiteResponse notFound()
{
    SiteResponse r;
    r.status = 404;
    r.contentType = PAGE_CONTENT_TYPE;
    r.body = errorPage(404);
    addSecurityHeaders(&r, true);
    return r;
}

SiteResponse downloadPageResponse(Site* site)
{
    return cachedPage(&site->pageCache, site->store, "downloads", [site] {
        std::vector<StoredDownload> files;
        SiteResponse r;
        r.contentType = PAGE_CONTENT_TYPE;
        if (site->store->listDownloads(&files) != STORE_OK) {
            r.status = 500;
            r.body = errorPage(500);
        } else {
            std::vector<DownloadOffer> offers;
            for (const StoredDownload& file : files)
                offers.push_back(DownloadOffer{file.name, downloadAddress(file.id), file.bytes, file.sha256});
            r.body = downloadPage(offers);
        }
        addSecurityHeaders(&r, true);
        return r;
    });
}

SiteResponse downloadFileResponse(Site* site, int64_t id)
{
    StoredDownload file;
    // An id of 0 never reaches the store; it is answered 404 like an unknown number.
    const int found = id == 0 ? STORE_NOT_FOUND : site->store->findDownload(id, &file);
    if (found == STORE_NOT_FOUND)
        return notFound();
    SiteResponse r;
    if (found != STORE_OK) {
        r.status = 500;
        r.contentType = PAGE_CONTENT_TYPE;
        r.body = errorPage(500);
        addSecurityHeaders(&r, true);
        return r;
    }
    r.contentType = downloadContentType(file.name);
    addSecurityHeaders(&r, false);
    r.headers.emplace_back("Content-Disposition", contentDisposition(file.name));
    // The server sends this as Content-Length before it asks for a chunk, so the chunks must add
    // up to exactly this many bytes.
    r.streamLength = file.bytes;
    Store* store = site->store;
    // This runs after the function has returned, once for each chunk, so it copies the store
    // pointer and the id instead of referring to locals. The Store itself must outlive the answer.
    // The status line has gone out by then, so a failure can no longer become a 500: it returns
    // -1, and the server closes the connection.
    r.nextChunk = [store, id](int64_t index, std::string* bytes) {
        return store->downloadChunk(id, index, bytes) == STORE_OK ? 0 : -1;
    };
    return r;
}

} // namespace

std::string downloadContentType(const std::string& name)
{
    // The comparison is case-sensitive and on the whole ending: "a.tar.gz" is application/gzip,
    // while "a.gz" and "a.ZIP" fall through to the general type.
    for (const TypeOfName& type : TYPES_OF_NAMES)
        if (endsWith(name, type.ending))
            return type.contentType;
    return "application/octet-stream";
}

std::string contentDisposition(const std::string& name)
{
    // A plain name for old clients (every byte but letters, digits and
    // ".-_" becomes "_"), and the exact name percent-encoded for the rest.
    std::string plain;
    // This goes byte by byte, so a character of two UTF-8 bytes becomes two underscores, and "a
    // b.zip" becomes "a_b.zip". It also keeps quotes and backslashes out of the quoted filename.
    for (unsigned char c : name)
        plain.push_back((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                                c == '-' || c == '_'
                            ? static_cast<char>(c)
                            : '_');
    return "attachment; filename=\"" + plain + "\"; filename*=UTF-8''" + percentEncode(name);
}

// Returns false, with reply not called, when the path is not a download path, so that the caller
// can try elsewhere. Once it returns true, reply has been called exactly once, for refusals and
// errors too.
bool handleDownload(Site* site, const SiteRequest& request, const std::string& path, const Reply& reply)
{
    const bool page = path == pathOf(PAGE_DOWNLOAD);
    // rfind with position 0 can match just at the start, so this is a prefix test.
    if (!page && path.rfind(DOWNLOADS_PATH, 0) != 0)
        return false;
    // HEAD passes this test because the server hands it over as GET with the head flag set; hence
    // Allow names both.
    if (request.method != "GET") {
        SiteResponse r;
        r.status = 405;
        r.contentType = PAGE_CONTENT_TYPE;
        r.body = errorPage(405);
        r.headers.emplace_back("Allow", "GET, HEAD");
        addSecurityHeaders(&r, true);
        reply(std::move(r));
    } else if (page)
        reply(downloadPageResponse(site));
    else
        reply(downloadFileResponse(site, parseLevelId(path.substr(std::string(DOWNLOADS_PATH).size()))));
    return true;
}
