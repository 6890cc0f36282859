#pragma once
// The site's store: every level with its file, picture, proven run and
// token hash, plays, likes and the clients' rate counters. One interface,
// two forms: SQLite (sqliteStore.h, one machine) and PostgreSQL
// (postgresStore.h, several instances sharing one database). Statements are
// parameterised only. A level is written whole in one transaction or not at
// all. Every function may be called from any thread.
#include "pages.h" // PublishedLevel, LevelSort

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum StoreResult {
    STORE_OK = 0,
    STORE_FAILED = -1,   // the database failed (logged on standard error)
    STORE_NOT_FOUND = 1, // no such level, or hidden, or the token hash did not match
    STORE_DUPLICATE = 2, // a level with the same content hash is there (its id given)
    STORE_ALREADY = 3,   // this client liked the level already
};

// Everything a level is published with, written at once.
struct NewLevel {
    std::string file;     // the level file's exact bytes
    std::string hash;     // sha256Hex of file: a level is on the site once
    std::string caption;  // UTF-8, shown
    std::string author;   // UTF-8, shown
    int64_t uploaded = 0; // seconds since 1970
    int frames = 0;
    int difficulty = 0;
    std::string run;      // the proven run, replayText's form
    std::string path;     // the hero's path along it, runPath's form
    std::string picture;  // PNG
    std::string tokenSalt;
    std::string tokenHash;
    bool shipped = false; // one of the game's own levels, published on first start
};

// The large parts of a level, fetched one at a time.
enum LevelPart { PART_FILE, PART_PICTURE, PART_RUN, PART_PATH };

struct LevelQuery {
    LevelSort sort = SORT_NEW;
    std::string captionContains; // "" for every level
    int page = 1;                // 1-based
    int pageSize = SCENE_LIST_PAGE_SIZE;
    bool shippedOnly = false;    // only the game's own levels, by id
    bool hardestFirst = false;   // SORT_DIFFICULTY the other way round
};

constexpr const char* SHIPPED_AUTHOR = "Brinko";

// A file the site's keeper offers on the download page (the package, the
// source). It lives in the database, in chunks of DOWNLOAD_CHUNK bytes, so
// that every instance serves it and none holds it whole in memory.
struct StoredDownload {
    int64_t id = 0;
    std::string name;   // the keeper's file name: shown escaped, never a path
    int64_t bytes = 0;
    std::string sha256; // hex
    int64_t added = 0;  // seconds since 1970
};
constexpr size_t DOWNLOAD_CHUNK = 256 * 1024;

// Gives the next chunk of a file being added: 1 with *chunk filled, 0 at
// the end, -1 when the file cannot be read (nothing is added).
using ChunkSource = std::function<int(std::string* chunk)>;

struct Store {
    virtual ~Store() = default;
    // Publishes a level; *id is the new level's, or on STORE_DUPLICATE the one already there.
    virtual int addLevel(const NewLevel& level, int64_t* id) = 0;
    // Replaces the level `id` whose token hash is `tokenHash` (plays, likes,
    // token and, when the new one is empty, the author kept). STORE_DUPLICATE with *other when another
    // level has the new bytes.
    virtual int replaceLevel(int64_t id, const std::string& tokenHash, const NewLevel& level, int64_t* other) = 0;
    virtual int removeLevel(int64_t id, const std::string& tokenHash) = 0;
    // A shown level's record (hidden ones only when `evenHidden`).
    virtual int findLevel(int64_t id, PublishedLevel* level, bool evenHidden = false) = 0;
    virtual int levelToken(int64_t id, std::string* salt, std::string* hash) = 0;
    // A part of a shown level (plays are counted apart: playCounter.h).
    virtual int levelPart(int64_t id, LevelPart part, std::string* bytes) = 0;
    // Adds plays to the levels' counts (id -> new plays) in one transaction,
    // in the order of the ids; a level gone since is passed over.
    virtual int addPlays(const std::map<int64_t, int64_t>& plays) = 0;
    // Shown levels matching the query, one page, and how many match in all.
    virtual int listLevels(const LevelQuery& query, std::vector<PublishedLevel>* levels, int64_t* total) = 0;
    virtual int addLike(int64_t id, const std::string& client) = 0;
    // Counts one event of `kind` for `client` in the window starting at
    // `windowStart`; STORE_OK while the count is within `limit`,
    // STORE_ALREADY once it is past. Old windows are dropped.
    virtual int countEvent(const std::string& client, const std::string& kind, int64_t windowStart, int limit) = 0;
    virtual int setHidden(int64_t id, bool hidden) = 0;
    virtual int64_t levelCount() = 0; // every level, hidden too; -1 on failure
    // Adds file->name's chunks from `next` in one transaction, replacing a
    // file of the same name; file->bytes and file->sha256 are read after the
    // last chunk (the source sets them), file->id is set.
    virtual int addDownload(StoredDownload* file, const ChunkSource& next) = 0;
    virtual int removeDownload(const std::string& name) = 0;
    virtual int listDownloads(std::vector<StoredDownload>* files) = 0; // by name
    virtual int findDownload(int64_t id, StoredDownload* file) = 0;
    // Chunk `index` (0-based) of the download `id`; STORE_NOT_FOUND once it is gone or replaced.
    virtual int downloadChunk(int64_t id, int64_t index, std::string* bytes) = 0;

    // The count of changes the pages show (levels added, replaced, removed,
    // hidden or shown; likes; downloads), kept in the database so that every
    // instance sees the others' changes. Plays are not counted: every level
    // download is one.
    virtual int changeGeneration(int64_t* generation) = 0;
    // Changes made through this store object, counted after their commit.
    std::atomic<uint64_t> changesHere{0};

    // A copy of the whole database into `path`, consistent while the site runs.
    virtual int backup(const std::string& path, std::string* error) = 0;
};

// Opens the store the options name: PostgreSQL for a "postgresql://" or
// "postgres://" address, else SQLite at dataFolder/site.db (the folder made
// when missing). `connections` is how many may be used at once. Returns
// nullptr with *error set.
std::unique_ptr<Store> openStore(const std::string& database, const std::string& dataFolder, int connections,
                                 std::string* error);
