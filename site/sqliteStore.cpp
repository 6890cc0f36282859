/*
 * Keeps levels, likes, rate counts and downloads in one SQLite file, reached through a fixed pool
 * of connections. Each store call borrows a connection with a Lease, waits when none is idle, and
 * gives it back on return. Changes run inside transaction(), which commits only when the work
 * returns STORE_OK and otherwise rolls back, so a refused or failed change leaves the tables as
 * they were. Statements go through run(), which binds the values and hands result rows to a
 * callback. Opening sets up the connections first and then makes the tables.
 */
#include "sqliteStore.h"

#include "storeSql.h"

#include <sqlite3.h>

#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <vector>

namespace {

// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
constexpr int BUSY_MILLISECONDS = 10000;

// Run at every start, so each statement has to do no harm to a database that already has its
// tables. IF NOT EXISTS leaves an existing table as it is: a column added here would not appear in
// older databases without an ALTER TABLE. The changes table holds exactly one row, which CHECK(id
// = 1) enforces and INSERT OR IGNORE keeps from being reset to 0.
const char* const SCHEMA = R"(
CREATE TABLE IF NOT EXISTS levels(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  hash TEXT NOT NULL UNIQUE,
  file BLOB NOT NULL,
  caption TEXT NOT NULL,
  author TEXT NOT NULL,
  uploaded INTEGER NOT NULL,
  frames INTEGER NOT NULL,
  difficulty INTEGER NOT NULL,
  run TEXT NOT NULL,
  path TEXT NOT NULL,
  picture BLOB NOT NULL,
  token_salt TEXT NOT NULL,
  token_hash TEXT NOT NULL,
  shipped INTEGER NOT NULL DEFAULT 0,
  plays INTEGER NOT NULL DEFAULT 0,
  likes INTEGER NOT NULL DEFAULT 0,
  hidden INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS levels_uploaded ON levels(uploaded);
CREATE INDEX IF NOT EXISTS levels_plays ON levels(plays);
CREATE INDEX IF NOT EXISTS levels_likes ON levels(likes);
CREATE INDEX IF NOT EXISTS levels_difficulty ON levels(difficulty);
CREATE TABLE IF NOT EXISTS likes(
  level_id INTEGER NOT NULL REFERENCES levels(id) ON DELETE CASCADE,
  client TEXT NOT NULL,
  PRIMARY KEY(level_id, client));
CREATE TABLE IF NOT EXISTS events(
  client TEXT NOT NULL,
  kind TEXT NOT NULL,
  window_start INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY(client, kind, window_start));
CREATE TABLE IF NOT EXISTS downloads(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL UNIQUE,
  bytes INTEGER NOT NULL,
  sha256 TEXT NOT NULL,
  added INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS download_chunks(
  download_id INTEGER NOT NULL REFERENCES downloads(id) ON DELETE CASCADE,
  seq INTEGER NOT NULL,
  bytes BLOB NOT NULL,
  PRIMARY KEY(download_id, seq));
CREATE TABLE IF NOT EXISTS changes(
  id INTEGER PRIMARY KEY CHECK(id = 1),
  generation INTEGER NOT NULL);
INSERT OR IGNORE INTO changes(id, generation) VALUES(1, 0);
)";

using Row = std::function<void(sqlite3_stmt*)>;

// `all` owns the connections and stays the same after opening; `idle` holds those not lent out and
// is guarded by `mutex`, with `freed` signalled when one comes back. A method that holds a Lease
// must not call another that takes one: with a single connection it would wait for itself.
struct SqliteStore final : Store {
    std::string path;
    std::mutex mutex;
    std::condition_variable freed;
    std::vector<sqlite3*> idle;
    std::vector<sqlite3*> all;

    ~SqliteStore() override
    {
        // Closes from `all`, so no Lease may be alive by now; its destructor would still use the
        // store's mutex and list.
        for (sqlite3* db : all)
            sqlite3_close_v2(db);
    }

    // A connection for the length of one call.
    struct Lease {
        SqliteStore* store;
        sqlite3* db;
        explicit Lease(SqliteStore* s) : store(s)
        {
            std::unique_lock lock(s->mutex);
            // The test runs under the lock and again after each wake-up, so two threads cannot
            // take the same connection.
            s->freed.wait(lock, [&] { return !s->idle.empty(); });
            db = s->idle.back();
            s->idle.pop_back();
        }
        ~Lease()
        {
            {
                // The inner block releases the mutex before the notify, so the woken thread does
                // not run straight into a held lock.
                std::lock_guard lock(store->mutex);
                store->idle.push_back(db);
            }
            store->freed.notify_one();
        }
    };

    static int fail(sqlite3* db, const char* what)
    {
        // sqlite3_errmsg tells of the latest call on this connection, so this has to run before
        // anything else uses it.
        std::fprintf(stderr, "brinko-site: database: %s: %s\n", what, sqlite3_errmsg(db));
        return STORE_FAILED;
    }

    // Runs one statement with its values bound; `row` sees each result row.
    // Returns SQLITE_DONE, SQLITE_CONSTRAINT for a broken unique key, or another code (logged).
    static int run(sqlite3* db, const std::string& sql, const std::vector<SqlValue>& values, const Row& row = {})
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            fail(db, "prepare");
            return SQLITE_ERROR;
        }
        for (size_t i = 0; i < values.size(); ++i) {
            const SqlValue& v = values[i];
            // SQLite counts parameters from 1, so values[0] is ?1. A statement may name the same
            // number more than once, as replaceLevel does with ?4.
            const int at = static_cast<int>(i) + 1;
            if (v.kind == SqlValue::INTEGER)
                sqlite3_bind_int64(statement, at, v.number);
            else if (v.kind == SqlValue::TEXT)
                sqlite3_bind_text(statement, at, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_blob(statement, at, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_TRANSIENT);
        }
        int step;
        // Steps to the end even without a callback, so that a statement which yields rows still
        // finishes and returns SQLITE_DONE.
        while ((step = sqlite3_step(statement)) == SQLITE_ROW)
            if (row)
                row(statement);
        sqlite3_finalize(statement);
        // The low byte of an extended result code is its primary code: SQLITE_CONSTRAINT_UNIQUE is
        // 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT. A broken constraint is not logged, since
        // for callers such as addLike it is an ordinary answer.
        if (step != SQLITE_DONE && (step & 0xff) != SQLITE_CONSTRAINT)
            fail(db, "step");
        return (step & 0xff) == SQLITE_CONSTRAINT ? SQLITE_CONSTRAINT : step;
    }

    static std::string columnBytes(sqlite3_stmt* s, int column)
    {
        // SQLite gives a null pointer for NULL and for an empty blob, and both become an empty
        // string. The bytes are copied because the pointer is good only until the next step or
        // finalize.
        const void* data = sqlite3_column_blob(s, column);
        return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(sqlite3_column_bytes(s, column)))
                    : std::string();
    }

    // Reads by position, so the order here must match PUBLISHED_COLUMNS; a column added in one
    // place only would shift the fields after it.
    static PublishedLevel readPublished(sqlite3_stmt* s)
    {
        PublishedLevel level;
        level.id = sqlite3_column_int64(s, 0);
        level.caption = columnBytes(s, 1);
        level.author = columnBytes(s, 2);
        level.uploaded = sqlite3_column_int64(s, 3);
        level.frames = sqlite3_column_int(s, 4);
        level.difficulty = sqlite3_column_int(s, 5);
        level.plays = sqlite3_column_int64(s, 6);
        level.likes = sqlite3_column_int64(s, 7);
        return level;
    }

    // Runs `work` inside BEGIN IMMEDIATE ... COMMIT; rolls back unless it
    // returns STORE_OK. A level's own changes are `durable`: synced to the
    // disk at their commit. Counts (plays, likes, rates) are committed with
    // WAL's NORMAL sync, which a killed process never loses and only a power
    // failure may take back, so that a play costs no disk sync.
    // A `shown` change counts in the change generation, in the same transaction.
    int transaction(sqlite3* db, const std::function<int()>& work, bool durable = false, bool shown = true)
    {
        // Set before BEGIN because SQLite does not change the sync level inside a transaction.
        if (durable && run(db, "PRAGMA synchronous=FULL", {}) != SQLITE_DONE)
            return STORE_FAILED;
        int result = STORE_FAILED;
        // IMMEDIATE takes the write lock at the start, so what `work` reads, such as idOfHash
        // before an insert, cannot be changed by another writer before the commit.
        if (run(db, "BEGIN IMMEDIATE", {}) == SQLITE_DONE) {
            result = work();
            // Comes after `work`, which has read sqlite3_changes by then; this UPDATE would
            // otherwise replace that count.
            if (result == STORE_OK && shown &&
                run(db, "UPDATE changes SET generation = generation + 1 WHERE id = 1", {}) != SQLITE_DONE)
                result = STORE_FAILED;
            if (result == STORE_OK && run(db, "COMMIT", {}) != SQLITE_DONE)
                result = STORE_FAILED;
            // Counted only once COMMIT has succeeded, so the counter never announces a change that
            // was rolled back.
            if (result == STORE_OK && shown)
                ++changesHere;
            if (result != STORE_OK)
                run(db, "ROLLBACK", {});
        }
        // The setting belongs to the connection and would outlast the lease, making later plays
        // and likes pay for a disk sync.
        if (durable)
            run(db, "PRAGMA synchronous=NORMAL", {});
        return result;
    }

    static int64_t idOfHash(sqlite3* db, const std::string& hash)
    {
        // Ids start at 1, so 0 stands for no such level. A failed query gives 0 as well; the
        // UNIQUE hash column then still keeps a second copy out.
        int64_t id = 0;
        run(db, "SELECT id FROM levels WHERE hash = ?1", {sqlText(hash)},
            [&](sqlite3_stmt* s) { id = sqlite3_column_int64(s, 0); });
        return id;
    }

    // A file already on the site gives STORE_DUPLICATE with *id set to the level that has it, and
    // a hidden level counts too. Otherwise *id is the new row's id. The commit is durable.
    int addLevel(const NewLevel& l, int64_t* id) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            if ((*id = idOfHash(lease.db, l.hash)) != 0)
                return static_cast<int>(STORE_DUPLICATE);
            const int step = run(lease.db,
                                 "INSERT INTO levels(hash, file, caption, author, uploaded, frames, difficulty, run, path, "
                                 "picture, token_salt, token_hash, shipped) "
                                 "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
                                 {sqlText(l.hash), sqlBlob(l.file), sqlText(l.caption), sqlText(l.author),
                                  sqlInteger(l.uploaded), sqlInteger(l.frames), sqlInteger(l.difficulty), sqlText(l.run),
                                  sqlText(l.path), sqlBlob(l.picture), sqlText(l.tokenSalt), sqlText(l.tokenHash),
                                  sqlInteger(l.shipped)});
            if (step != SQLITE_DONE)
                return static_cast<int>(STORE_FAILED);
            *id = sqlite3_last_insert_rowid(lease.db);
            return static_cast<int>(STORE_OK);
        }, true);
    }

    // *other receives the id of the level that already has this file, or 0. Being the same level
    // is no conflict, so sending an unchanged file again succeeds. The statement leaves the upload
    // time, plays, likes and hidden flag alone, and an empty author keeps the stored one.
    int replaceLevel(int64_t id, const std::string& tokenHash, const NewLevel& l, int64_t* other) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            *other = idOfHash(lease.db, l.hash);
            if (*other != 0 && *other != id)
                return static_cast<int>(STORE_DUPLICATE);
            const int step = run(lease.db,
                                 "UPDATE levels SET hash = ?1, file = ?2, caption = ?3, author = CASE WHEN ?4 = '' THEN author ELSE ?4 END, frames = ?5, "
                                 "difficulty = ?6, run = ?7, path = ?8, picture = ?9 WHERE id = ?10 AND token_hash = ?11",
                                 {sqlText(l.hash), sqlBlob(l.file), sqlText(l.caption), sqlText(l.author),
                                  sqlInteger(l.frames), sqlInteger(l.difficulty), sqlText(l.run), sqlText(l.path),
                                  sqlBlob(l.picture), sqlInteger(id), sqlText(tokenHash)});
            if (step != SQLITE_DONE)
                return static_cast<int>(STORE_FAILED);
            // The WHERE clause checks id and token hash together, so an unknown id and a wrong
            // token both change no row and both give STORE_NOT_FOUND.
            return static_cast<int>(sqlite3_changes(lease.db) == 1 ? STORE_OK : STORE_NOT_FOUND);
        }, true);
    }

    int removeLevel(int64_t id, const std::string& tokenHash) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            // Its likes go with it (ON DELETE CASCADE).
            if (run(lease.db, "DELETE FROM levels WHERE id = ?1 AND token_hash = ?2",
                    {sqlInteger(id), sqlText(tokenHash)}) != SQLITE_DONE)
                return static_cast<int>(STORE_FAILED);
            // sqlite3_changes counts only the rows the DELETE itself removed, not the likes that
            // went by cascade, so a removed level gives exactly 1.
            return static_cast<int>(sqlite3_changes(lease.db) == 1 ? STORE_OK : STORE_NOT_FOUND);
        }, true);
    }

    // *level is left untouched when nothing is found. Hidden levels count as missing unless
    // evenHidden is set.
    int findLevel(int64_t id, PublishedLevel* level, bool evenHidden) override
    {
        Lease lease(this);
        bool found = false;
        const std::string sql = std::string("SELECT ") + PUBLISHED_COLUMNS + " FROM levels WHERE id = ?1" +
                                (evenHidden ? "" : " AND hidden = 0");
        if (run(lease.db, sql, {sqlInteger(id)}, [&](sqlite3_stmt* s) {
                *level = readPublished(s);
                found = true;
            }) != SQLITE_DONE)
            return STORE_FAILED;
        return found ? STORE_OK : STORE_NOT_FOUND;
    }

    // A hidden level answers STORE_NOT_FOUND, so a caller that asks for the token first cannot go
    // on to change it.
    int levelToken(int64_t id, std::string* salt, std::string* hash) override
    {
        Lease lease(this);
        bool found = false;
        if (run(lease.db, "SELECT token_salt, token_hash FROM levels WHERE id = ?1 AND hidden = 0", {sqlInteger(id)},
                [&](sqlite3_stmt* s) {
                    *salt = columnBytes(s, 0);
                    *hash = columnBytes(s, 1);
                    found = true;
                }) != SQLITE_DONE)
            return STORE_FAILED;
        return found ? STORE_OK : STORE_NOT_FOUND;
    }

    int levelPart(int64_t id, LevelPart part, std::string* bytes) override
    {
        Lease lease(this);
        bool found = false;
        // A column name cannot be bound as a value, so it is joined into the text. It comes from
        // partColumn for an enum value, while the id is bound as usual.
        const std::string sql =
            std::string("SELECT ") + partColumn(part) + " FROM levels WHERE id = ?1 AND hidden = 0";
        if (run(lease.db, sql, {sqlInteger(id)}, [&](sqlite3_stmt* s) {
                *bytes = columnBytes(s, 0);
                found = true;
            }) != SQLITE_DONE)
            return STORE_FAILED;
        return found ? STORE_OK : STORE_NOT_FOUND;
    }

    // Adds a whole batch in one transaction: {3: 2, 7: 5} adds 2 plays to level 3 and 5 to level 7
    // with one commit, and a failure adds none of them. An id that no longer exists changes no row
    // and is not an error. Plays do not raise the change generation.
    int addPlays(const std::map<int64_t, int64_t>& plays) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            for (const auto& [id, count] : plays)
                if (run(lease.db, "UPDATE levels SET plays = plays + ?2 WHERE id = ?1",
                        {sqlInteger(id), sqlInteger(count)}) != SQLITE_DONE)
                    return static_cast<int>(STORE_FAILED);
            return static_cast<int>(STORE_OK);
        }, false, false);
    }

    int listLevels(const LevelQuery& q, std::vector<PublishedLevel>* levels, int64_t* total) override
    {
        Lease lease(this);
        // The count and the page share this clause, so that *total counts the same selection the
        // pages are cut from.
        std::string where = " WHERE hidden = 0";
        std::vector<SqlValue> values;
        if (q.shippedOnly)
            where += " AND shipped = 1";
        // The pattern can be ?1 because it is the only filter that binds a value; a second one
        // would need its own number. The C++ literal hands SQLite a single backslash as the escape
        // character.
        if (!q.captionContains.empty()) {
            where += " AND caption LIKE ?1 ESCAPE '\\'";
            values.push_back(sqlText(containsPattern(q.captionContains)));
        }
        *total = 0;
        if (run(lease.db, "SELECT count(*) FROM levels" + where, values,
                [&](sqlite3_stmt* s) { *total = sqlite3_column_int64(s, 0); }) != SQLITE_DONE)
            return STORE_FAILED;
        // Must be built before the two values are added, since it numbers them from the present
        // size: ?1 and ?2 without a caption filter, ?2 and ?3 with one.
        const std::string limits = " LIMIT ?" + std::to_string(values.size() + 1) + " OFFSET ?" +
                                   std::to_string(values.size() + 2);
        values.push_back(sqlInteger(q.pageSize));
        // Pages count from 1: page 3 of 20 skips 40 rows, and page 0 or below is read as the
        // first. The cast comes before the multiplication, so a large page number does not
        // overflow int.
        values.push_back(sqlInteger(static_cast<int64_t>(std::max(0, q.page - 1)) * q.pageSize));
        levels->clear();
        if (run(lease.db,
                std::string("SELECT ") + PUBLISHED_COLUMNS + " FROM levels" + where + orderClause(q) +
                    limits,
                values, [&](sqlite3_stmt* s) { levels->push_back(readPublished(s)); }) != SQLITE_DONE)
            return STORE_FAILED;
        return STORE_OK;
    }

    // The row in likes allows one like per client and level, and the counter in levels saves
    // counting those rows for each list. Both change in one transaction, so they stay in step.
    int addLike(int64_t id, const std::string& client) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            // The level is looked up first because a like for a missing one would break the
            // foreign key, and that also comes back as SQLITE_CONSTRAINT, which is read below as a
            // like already given.
            bool shown = false;
            if (run(lease.db, "SELECT 1 FROM levels WHERE id = ?1 AND hidden = 0", {sqlInteger(id)},
                    [&](sqlite3_stmt*) { shown = true; }) != SQLITE_DONE)
                return static_cast<int>(STORE_FAILED);
            if (!shown)
                return static_cast<int>(STORE_NOT_FOUND);
            const int step = run(lease.db, "INSERT INTO likes(level_id, client) VALUES(?1, ?2)",
                                 {sqlInteger(id), sqlText(client)});
            if (step == SQLITE_CONSTRAINT)
                return static_cast<int>(STORE_ALREADY);
            if (step != SQLITE_DONE ||
                run(lease.db, "UPDATE levels SET likes = likes + 1 WHERE id = ?1", {sqlInteger(id)}) != SQLITE_DONE)
                return static_cast<int>(STORE_FAILED);
            return static_cast<int>(STORE_OK);
        });
    }

    // Counts one event and tells whether the client is still within its limit. With a limit of 2
    // the first two calls in a window give STORE_OK and the third STORE_ALREADY; a limit of 0
    // refuses from the first.
    int countEvent(const std::string& client, const std::string& kind, int64_t windowStart, int limit) override
    {
        Lease lease(this);
        int64_t count = 0;
        const int result = transaction(lease.db, [&] {
            // Clears older windows of all clients and kinds, which keeps the table small. Because
            // kind is not checked, the kinds need to share the same window starts, or one would
            // erase another's counts.
            if (run(lease.db, "DELETE FROM events WHERE window_start < ?1", {sqlInteger(windowStart)}) != SQLITE_DONE ||
                run(lease.db,
                    "INSERT INTO events(client, kind, window_start, count) VALUES(?1, ?2, ?3, 1) "
                    "ON CONFLICT(client, kind, window_start) DO UPDATE SET count = count + 1",
                    {sqlText(client), sqlText(kind), sqlInteger(windowStart)}) != SQLITE_DONE ||
                run(lease.db, "SELECT count FROM events WHERE client = ?1 AND kind = ?2 AND window_start = ?3",
                    {sqlText(client), sqlText(kind), sqlInteger(windowStart)},
                    [&](sqlite3_stmt* s) { count = sqlite3_column_int64(s, 0); }) != SQLITE_DONE)
                return static_cast<int>(STORE_FAILED);
            return static_cast<int>(STORE_OK);
        }, false, false);
        if (result != STORE_OK)
            return result;
        // Judged after the commit: a refusal returned from inside the transaction would roll the
        // count back. Refused events are therefore counted as well.
        return count <= limit ? STORE_OK : STORE_ALREADY;
    }

    int setHidden(int64_t id, bool hidden) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            if (run(lease.db, "UPDATE levels SET hidden = ?1 WHERE id = ?2", {sqlInteger(hidden), sqlInteger(id)}) !=
                SQLITE_DONE)
                return static_cast<int>(STORE_FAILED);
            // SQLite counts a matched row even if its value stays the same, so hiding a hidden
            // level again gives STORE_OK; only an unknown id gives STORE_NOT_FOUND.
            return static_cast<int>(sqlite3_changes(lease.db) == 1 ? STORE_OK : STORE_NOT_FOUND);
        });
    }

    // Stores a file piece by piece, so it need not fit in memory. Until the commit, readers still
    // see the earlier file of that name, and a failure keeps it. The write lock is held while
    // `next` delivers, so a slow source holds up other writers.
    int addDownload(StoredDownload* file, const ChunkSource& next) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            // Deleting the old row takes its chunks along by cascade. The new row needs its id
            // before chunks can refer to it, so size and hash start as placeholders.
            if (run(lease.db, "DELETE FROM downloads WHERE name = ?1", {sqlText(file->name)}) != SQLITE_DONE ||
                run(lease.db, "INSERT INTO downloads(name, bytes, sha256, added) VALUES(?1, 0, '', ?2)",
                    {sqlText(file->name), sqlInteger(file->added)}) != SQLITE_DONE)
                return static_cast<int>(STORE_FAILED);
            file->id = sqlite3_last_insert_rowid(lease.db);
            std::string chunk;
            int64_t index = 0;
            // `next` returns 0 at the end and a negative number on failure; otherwise `chunk`
            // holds a piece. Three pieces get seq 0, 1 and 2, the indexes downloadChunk asks for.
            // An empty source leaves a row without chunks.
            for (int got; (got = next(&chunk)) != 0; ++index)
                if (got < 0 || run(lease.db, "INSERT INTO download_chunks(download_id, seq, bytes) VALUES(?1, ?2, ?3)",
                                   {sqlInteger(file->id), sqlInteger(index), sqlBlob(chunk)}) != SQLITE_DONE)
                    return static_cast<int>(STORE_FAILED);
            // Read from *file only after the last piece, so a source may work out size and hash
            // while it delivers.
            if (run(lease.db, "UPDATE downloads SET bytes = ?1, sha256 = ?2 WHERE id = ?3",
                    {sqlInteger(file->bytes), sqlText(file->sha256), sqlInteger(file->id)}) != SQLITE_DONE)
                return static_cast<int>(STORE_FAILED);
            return static_cast<int>(STORE_OK);
        }, true);
    }

    int removeDownload(const std::string& name) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            if (run(lease.db, "DELETE FROM downloads WHERE name = ?1", {sqlText(name)}) != SQLITE_DONE)
                return static_cast<int>(STORE_FAILED);
            return static_cast<int>(sqlite3_changes(lease.db) == 1 ? STORE_OK : STORE_NOT_FOUND);
        });
    }

    static StoredDownload readDownload(sqlite3_stmt* s)
    {
        // The fields are filled by position, so DOWNLOAD_COLUMNS and the members of StoredDownload
        // must keep the same order.
        return StoredDownload{sqlite3_column_int64(s, 0), columnBytes(s, 1), sqlite3_column_int64(s, 2),
                              columnBytes(s, 3), sqlite3_column_int64(s, 4)};
    }

    int listDownloads(std::vector<StoredDownload>* files) override
    {
        Lease lease(this);
        files->clear();
        // SQLite compares names byte by byte by default, so "B.zip" comes before "a.zip".
        return run(lease.db, std::string("SELECT ") + DOWNLOAD_COLUMNS + " FROM downloads ORDER BY name", {},
                   [&](sqlite3_stmt* s) { files->push_back(readDownload(s)); }) == SQLITE_DONE
                   ? STORE_OK
                   : STORE_FAILED;
    }

    int findDownload(int64_t id, StoredDownload* file) override
    {
        Lease lease(this);
        bool found = false;
        if (run(lease.db, std::string("SELECT ") + DOWNLOAD_COLUMNS + " FROM downloads WHERE id = ?1", {sqlInteger(id)},
                [&](sqlite3_stmt* s) {
                    *file = readDownload(s);
                    found = true;
                }) != SQLITE_DONE)
            return STORE_FAILED;
        return found ? STORE_OK : STORE_NOT_FOUND;
    }

    // One call fetches one chunk and then frees the connection, so a long download does not keep
    // it between pieces. An index past the last chunk gives STORE_NOT_FOUND, and so does any index
    // once the file has been replaced, since the replacement has a new id.
    int downloadChunk(int64_t id, int64_t index, std::string* bytes) override
    {
        Lease lease(this);
        bool found = false;
        if (run(lease.db, "SELECT bytes FROM download_chunks WHERE download_id = ?1 AND seq = ?2",
                {sqlInteger(id), sqlInteger(index)}, [&](sqlite3_stmt* s) {
                    *bytes = columnBytes(s, 0);
                    found = true;
                }) != SQLITE_DONE)
            return STORE_FAILED;
        return found ? STORE_OK : STORE_NOT_FOUND;
    }

    // Read from the database, so it also shows changes committed by other processes, such as a
    // hide command run beside the server. The stored number starts at 0, so -1 left in place means
    // that the row is missing.
    int changeGeneration(int64_t* generation) override
    {
        Lease lease(this);
        *generation = -1;
        if (run(lease.db, "SELECT generation FROM changes WHERE id = 1", {},
                [&](sqlite3_stmt* s) { *generation = sqlite3_column_int64(s, 0); }) != SQLITE_DONE)
            return STORE_FAILED;
        return *generation < 0 ? STORE_FAILED : STORE_OK;
    }

    int64_t levelCount() override
    {
        Lease lease(this);
        // Stays at -1 when the query fails, which keeps an error apart from an empty site. Hidden
        // levels are counted.
        int64_t count = -1;
        run(lease.db, "SELECT count(*) FROM levels", {}, [&](sqlite3_stmt* s) { count = sqlite3_column_int64(s, 0); });
        return count;
    }

    int backup(const std::string& target, std::string* error) override
    {
        Lease lease(this);
        sqlite3* copy = nullptr;
        // SQLite usually hands back a connection even when opening fails. It carries the error
        // text and still has to be closed; closing a null one does nothing.
        if (sqlite3_open_v2(target.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            *error = copy ? sqlite3_errmsg(copy) : "cannot open";
            sqlite3_close_v2(copy);
            return STORE_FAILED;
        }
        sqlite3_backup* b = sqlite3_backup_init(copy, "main", lease.db, "main");
        // Stays an error if the backup could not be started, so the checks below report a failure.
        int step = SQLITE_ERROR;
        if (b) {
            // A few pages at a time, so that writers are not held off for long.
            while ((step = sqlite3_backup_step(b, 64)) == SQLITE_OK || step == SQLITE_BUSY || step == SQLITE_LOCKED)
                sqlite3_sleep(5);
            sqlite3_backup_finish(b);
        }
        // Backup errors are kept on the target connection, so the text is taken from there and
        // before it is closed.
        if (step != SQLITE_DONE)
            *error = sqlite3_errmsg(copy);
        sqlite3_close_v2(copy);
        return step == SQLITE_DONE ? STORE_OK : STORE_FAILED;
    }
};

sqlite3* openConnection(const std::string& path, std::string* error)
{
    sqlite3* db = nullptr;
    // NOMUTEX drops SQLite's own locking of the connection, so only one thread may use it at a
    // time; the Lease sees to that.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        *error = path + ": " + (db ? sqlite3_errmsg(db) : "cannot open");
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, BUSY_MILLISECONDS);
    char* message = nullptr;
    // WAL is remembered in the file, but the other two belong to the connection and must be set on
    // each one. Foreign keys are commonly off by default, and without them deleting a level or a
    // download would leave its likes or chunks behind.
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;", nullptr, nullptr,
                     &message) != SQLITE_OK) {
        *error = path + ": " + (message ? message : "cannot set WAL");
        sqlite3_free(message);
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

} // namespace

std::unique_ptr<Store> openSqliteStore(const std::string& path, int connections, std::string* error)
{
    auto store = std::make_unique<SqliteStore>();
    store->path = path;
    // At least one connection is opened, since a Lease on an empty pool would wait forever.
    for (int i = 0; i < std::max(1, connections); ++i) {
        sqlite3* db = openConnection(path, error);
        // Dropping the store here closes the connections already opened, as they are in `all`.
        if (!db)
            return nullptr;
        store->all.push_back(db);
        store->idle.push_back(db);
    }
    char* message = nullptr;
    // One connection is enough, as the tables belong to the file that all of them share.
    if (sqlite3_exec(store->all[0], SCHEMA, nullptr, nullptr, &message) != SQLITE_OK) {
        *error = path + ": " + (message ? message : "cannot make the tables");
        sqlite3_free(message);
        return nullptr;
    }
    return store;
}
