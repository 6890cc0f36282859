#pragma once
// The pages of brinko-site: every page is a free function that takes plain
// records the handlers fill from the store and returns the whole HTML text
// (UTF-8). The pages never touch the store, the file system or the network.
// Every text that came from outside (captions, authors, search text,
// tokens) is escaped by the pages themselves, at one place, so a handler
// hands them over as they are.
//
// The pages hold no script at all, so the site's Content-Security-Policy
// (SITE_CONTENT_SECURITY_POLICY) can forbid every script; forms work as
// plain HTML forms.
//
// Users: the site's handlers (site/), the page tests and the browser test
// (tests/site/), the bench (scripts/bench).
#include "levelSearch.h" // PathPoint: the hero's place after each frame of the proven run
#include "screenLayout.h" // the addresses the game and the launcher open

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One published level as the pages show it. The store fills it; the
// caption and author are UTF-8 (the core decodes the level's bytes as the
// game does) but still hostile: the pages escape them.
struct PublishedLevel {
    int64_t id = 0;         // the level's number in /levels/ID and /api/levels/ID
    std::string caption;    // the level's caption, UTF-8
    std::string author;     // the uploader's name, UTF-8 (may be empty)
    int64_t uploaded = 0;   // seconds since 1970-01-01 UTC
    int frames = 0;         // length of the proven run in frames (FRAME_MILLISECONDS each)
    int difficulty = 0;     // the slip measure: frames of the run where another control costs the player
    int64_t plays = 0;      // downloads of the level file
    int64_t likes = 0;      // one per client address
};

// The orders of the scene list, as its `sort` parameter names them.
enum LevelSort {
    SORT_NEW,        // "new": newest upload first (the default)
    SORT_PLAYS,      // "plays": most played first
    SORT_LIKES,      // "likes": most liked first
    SORT_DIFFICULTY, // "difficulty": easiest first (fewest slip frames)
    SORT_COUNT,
};

// The parameter word of a sort ("new", "plays", "likes", "difficulty").
const char* sortWord(LevelSort sort);
// The sort a parameter names; SORT_NEW for anything else (missing, unknown).
LevelSort parseSort(std::string_view word);

// A page number from a request's `page` parameter (untrusted text): digits
// only, clamped to 1..pageCount (1 when pageCount < 1, or for anything
// that is not a number).
int clampPage(std::string_view text, int pageCount);

constexpr int SCENE_LIST_PAGE_SIZE = 20; // levels on one page of the scene list
constexpr int HOME_LIST_SIZE = 6;        // levels in each of the home page's three lists
constexpr int COLLECTION_SIZE = 6;       // levels in each collection of /club/softMobileGame.htm
constexpr int SEARCH_TEXT_LIMIT = 100;   // bytes of search text the list keeps (longer text is cut, whole characters)

// The home page: the three lists, each at most HOME_LIST_SIZE levels.
struct HomeListings {
    std::vector<PublishedLevel> newest;     // by upload time, newest first
    std::vector<PublishedLevel> mostPlayed; // by plays
    std::vector<PublishedLevel> mostLiked;  // by likes
    int64_t levelCount = 0;                 // every shown level on the site
};

// The collections page (the launcher's second tab), each at most
// COLLECTION_SIZE levels.
struct LevelCollections {
    std::vector<PublishedLevel> shipped; // the game's own levels, published on first start (author "Brinko"), by id
    std::vector<PublishedLevel> easiest; // fewest slip frames first
    std::vector<PublishedLevel> hardest; // most slip frames first
};

// One page of the scene list.
struct SceneListing {
    std::vector<PublishedLevel> levels; // at most SCENE_LIST_PAGE_SIZE, in the order of `sort`
    LevelSort sort = SORT_NEW;
    std::string query;  // the search text as the request gave it (UTF-8, hostile); empty: no search
    int page = 1;       // the page shown, 1-based (the pages clamp it again to 1..pageCount)
    int pageCount = 1;  // pages in the whole listing (at least 1, also when it is empty)
    int64_t total = 0;  // levels that match, over all pages
};

// What became of an upload through the make-scene form, shown on the
// make-scene page above the form.
enum UploadState {
    UPLOAD_NONE,          // nothing sent: the form alone (GET)
    UPLOAD_ACCEPTED,      // published: id, token (shown this once), its page
    UPLOAD_REFUSED,       // not read, or not finished by the search: cause and column
    UPLOAD_ALREADY_THERE, // the same bytes are on the site already: id
    UPLOAD_TOO_LARGE,     // over the size limit (413)
    UPLOAD_TOO_MANY,      // the client's rate limit (429): retryAfterSeconds
    UPLOAD_BUSY,          // the proof queue is full (503): retryAfterSeconds
    UPLOAD_BAD_FORM,      // no file, a form that is not multipart, or a wrong or missing csrf token (400/403)
};

struct UploadOutcome {
    UploadState state = UPLOAD_NONE;
    int64_t id = 0;            // ACCEPTED, ALREADY_THERE: the level
    std::string token;         // ACCEPTED: the secret that replaces or deletes the level
    std::string cause;         // REFUSED: "unreadable", "pit", "enemy", "wall" or "time" (causeWord and the API's word)
    int column = 0;            // REFUSED: the column the search's furthest attempt got to
    int retryAfterSeconds = 0; // TOO_MANY, BUSY
};

// A file the download page offers, put up by the site's keeper.
struct DownloadOffer {
    std::string name;    // file name shown, e.g. "brinko_1.0.0_amd64.deb"
    std::string address; // where the site serves it (a path on this site)
    int64_t bytes = 0;
    std::string sha256;  // hex, may be empty
};

// The forms carry the CSRF token the handler made for this client in a
// hidden field named CSRF_FIELD; the handler checks it on the POST.
constexpr const char* CSRF_FIELD = "csrf";

// Addresses the pages link to and the site serves. The six page addresses
// the game and the launcher open are in common/screenLayout.h.
constexpr const char* PAGE_HOME = ONLINE_PAGES[0];        // /club/softIndex.htm
constexpr const char* PAGE_COLLECTIONS = ONLINE_PAGES[1]; // /club/softMobileGame.htm
constexpr const char* PAGE_MUSIC = ONLINE_PAGES[2];       // /club/softMobileSong.htm
constexpr const char* SCENE_LIST_PATH = "/scene/sceneC.asp";         // with method=listByType&type=4&page=N[&sort=][&q=]
constexpr const char* MAKE_SCENE_FORM_TARGET = "/club/makeScene.asp?type=1"; // GET the page, POST multipart/form-data:
constexpr const char* UPLOAD_FILE_FIELD = "level";                   //   the level file,
constexpr const char* UPLOAD_AUTHOR_FIELD = "author";                //   the author's name, and CSRF_FIELD
constexpr const char* SITE_STYLE_ADDRESS = "/site.css";              // siteStyleSheet()

constexpr const char* SITE_MUSIC_ADDRESS = "/site/music.wav";       // the background tune (in SITE_STATIC_FILES)
constexpr const char* SITE_ICON_ADDRESS = "/site/icon.png";         // the pages' icon (in SITE_STATIC_FILES)

// Files the pages link that the site serves from the program folder
// (build/dist/, installed lib/brinko/): a fixed table, so that no request
// names a path on disk.
struct SiteStaticFile {
    const char* address;     // on the site
    const char* programFile; // relative to the program folder
    const char* contentType;
};
inline constexpr SiteStaticFile SITE_STATIC_FILES[] = {
    {SITE_MUSIC_ADDRESS, "sounds/bg.wav", "audio/wav"},          // the background tune, on the music page
    {"/site/prize.bmp", "bmps/texture1.bmp", "image/bmp"},       // the tiles of the pages' heading
    {"/site/brick.bmp", "bmps/texture2.bmp", "image/bmp"},
    {"/site/stone.bmp", "bmps/texture3.bmp", "image/bmp"},
    {"/site/ground.bmp", "bmps/texture4.bmp", "image/bmp"},
    {"/site/goal.bmp", "bmps/gloab.bmp", "image/bmp"},
    {SITE_ICON_ADDRESS, "brinko.png", "image/png"},                // so that browsers ask for no /favicon.ico
};

// What the pages need from the Content-Security-Policy: no script, no
// inline style, pictures, sound and forms from the site itself.
constexpr const char* SITE_CONTENT_SECURITY_POLICY =
    "default-src 'none'; img-src 'self'; style-src 'self'; media-src 'self'; form-action 'self'; "
    "base-uri 'none'; frame-ancestors 'none'";
constexpr const char* PAGE_CONTENT_TYPE = "text/html; charset=utf-8";
constexpr const char* STYLE_CONTENT_TYPE = "text/css; charset=utf-8";

// Addresses of one level, also for the handlers' redirects and the API's "page".
std::string levelPageAddress(int64_t id);      // /levels/ID
std::string levelPictureAddress(int64_t id);   // /api/levels/ID/picture.png
std::string levelFileAddress(int64_t id);      // /api/levels/ID/file
std::string levelLikeAddress(int64_t id);
// A file of the download page, by its number in the store.
constexpr const char* DOWNLOADS_PATH = "/downloads/";
std::string downloadAddress(int64_t id);       // /downloads/ID      // /api/levels/ID/like (POST, form field CSRF_FIELD; answer 303 to the level's page)
// A page of the scene list: /scene/sceneC.asp?method=listByType&type=4&page=N,
// then &sort=WORD unless SORT_NEW, then &q=TEXT (percent-encoded) unless empty.
std::string sceneListAddress(LevelSort sort, std::string_view query, int page);

// The one escape of the pages: text for HTML text and quoted attribute
// values (& < > " ' escaped, NUL and other control characters but tab and
// newline dropped, bytes that are not UTF-8 replaced by U+FFFD).
std::string escapeHtml(std::string_view text);
// Percent-encoding for a query parameter value (every byte but A-Z a-z 0-9 - . _ ~).
std::string percentEncode(std::string_view text);

// The pages. A `csrf` argument is the token the page's forms carry.
std::string homePage(const HomeListings& listings);
std::string collectionsPage(const LevelCollections& collections);
std::string musicPage();
std::string sceneListPage(const SceneListing& listing);
std::string makeScenePage(const UploadOutcome& outcome, std::string_view csrf);
std::string downloadPage(const std::vector<DownloadOffer>& offers);
// The page of one level: `run` is the proven run's path, one point per frame
// (may be empty: the page then shows the picture alone).
std::string levelPage(const PublishedLevel& level, const std::vector<PathPoint>& run, std::string_view csrf);
// The page for a failed request: 404 (no such page or level), 400, 403,
// 413, 429, 500, 503 and others (a general text for an unknown status).
std::string errorPage(int status);

// The style sheet at SITE_STYLE_ADDRESS.
const std::string& siteStyleSheet();
