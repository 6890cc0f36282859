/*
 * Keeps levels, likes, event counts and downloads in PostgreSQL through a fixed pool of libpq
 * connections. A method that needs the database takes a Lease on one connection, sends its
 * statements through run, and reads the answer from a Rows. Changes made of several statements go
 * through transaction, which commits when the work returns STORE_OK and rolls back otherwise.
 * Values are bound as parameters; the SQL text is put together from constants and parameter
 * numbers. openPostgresStore connects the whole pool and makes the tables before anyone gets the
 * store.
 */
#include "postgresStore.h"

#include "storeSql.h"

#include <libpq-fe.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <vector>

namespace {

// The schema, made by whichever instance comes first; an advisory lock keeps
// two instances starting at once from making it together.
const char* const SCHEMA = R"(
SELECT pg_advisory_xact_lock(727274);
CREATE TABLE IF NOT EXISTS levels(
  id BIGSERIAL PRIMARY KEY,
  hash TEXT NOT NULL UNIQUE,
  file BYTEA NOT NULL,
  caption TEXT NOT NULL,
  author TEXT NOT NULL,
  uploaded BIGINT NOT NULL,
  frames INTEGER NOT NULL,
  difficulty INTEGER NOT NULL,
  run TEXT NOT NULL,
  path TEXT NOT NULL,
  picture BYTEA NOT NULL,
  token_salt TEXT NOT NULL,
  token_hash TEXT NOT NULL,
  shipped INTEGER NOT NULL DEFAULT 0,
  plays BIGINT NOT NULL DEFAULT 0,
  likes BIGINT NOT NULL DEFAULT 0,
  hidden INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS levels_uploaded ON levels(uploaded);
CREATE INDEX IF NOT EXISTS levels_plays ON levels(plays);
CREATE INDEX IF NOT EXISTS levels_likes ON levels(likes);
CREATE INDEX IF NOT EXISTS levels_difficulty ON levels(difficulty);
CREATE TABLE IF NOT EXISTS likes(
  level_id BIGINT NOT NULL REFERENCES levels(id) ON DELETE CASCADE,
  client TEXT NOT NULL,
  PRIMARY KEY(level_id, client));
CREATE TABLE IF NOT EXISTS events(
  client TEXT NOT NULL,
  kind TEXT NOT NULL,
  window_start BIGINT NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY(client, kind, window_start));
CREATE TABLE IF NOT EXISTS downloads(
  id BIGSERIAL PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  bytes BIGINT NOT NULL,
  sha256 TEXT NOT NULL,
  added BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS download_chunks(
  download_id BIGINT NOT NULL REFERENCES downloads(id) ON DELETE CASCADE,
  seq BIGINT NOT NULL,
  bytes BYTEA NOT NULL,
  PRIMARY KEY(download_id, seq));
CREATE TABLE IF NOT EXISTS changes(
  id INTEGER PRIMARY KEY CHECK(id = 1),
  generation BIGINT NOT NULL);
INSERT INTO changes(id, generation) VALUES(1, 0) ON CONFLICT DO NOTHING;
)";

// One statement's rows; `binary` asks for the values' raw bytes (for bytea).
struct Rows {
    // Owned by this struct and freed with it. Pass a Rows by reference: a copy would free the same
    // result twice.
    PGresult* result = nullptr;
    ~Rows() { PQclear(result); }
    int count() const { return PQntuples(result); }
    std::string text(int row, int column) const
    {
        // Copies by length, so bytes of a binary result survive even when they contain NUL. An SQL
        // NULL comes out as an empty string.
        return std::string(PQgetvalue(result, row, column), static_cast<size_t>(PQgetlength(result, row, column)));
    }
    // Parses decimal text, so it fits results fetched without `binary`.
    int64_t number(int row, int column) const { return std::strtoll(PQgetvalue(result, row, column), nullptr, 10); }
    // Rows touched by the last INSERT, UPDATE or DELETE. For a statement without such a count
    // libpq gives an empty string, which reads as 0.
    int64_t changed() const { return std::strtoll(PQcmdTuples(result), nullptr, 10); }
};

// The mutex guards `idle`, and `freed` signals that a connection has come back to it. `all` owns
// the connections and is filled before the store is handed out, so it needs no lock afterwards.
struct PostgresStore final : Store {
    std::string address;
    std::mutex mutex;
    std::condition_variable freed;
    std::vector<PGconn*> idle;
    std::vector<PGconn*> all;

    // Closes leased connections as well as idle ones, so no method may still be running.
    ~PostgresStore() override
    {
        for (PGconn* c : all)
            PQfinish(c);
    }

    // Holds one connection for the length of a method and waits while none is idle. Never take a
    // second Lease while holding one: with a pool of one connection the thread would wait for
    // itself. That is why run, transaction and idOfHash are given the caller's connection.
    struct Lease {
        PostgresStore* store;
        PGconn* db;
        explicit Lease(PostgresStore* s) : store(s)
        {
            std::unique_lock lock(s->mutex);
            s->freed.wait(lock, [&] { return !s->idle.empty(); });
            db = s->idle.back();
            s->idle.pop_back();
            // Reconnecting can take long, and the other threads need the mutex to take or return
            // connections meanwhile.
            lock.unlock();
            // PQstatus reports what libpq has already noticed and does not ask the server. A
            // connection lost while idle therefore fails one statement first and is reset at the
            // next lease. If the reset fails too, run returns -1.
            if (PQstatus(db) != CONNECTION_OK)
                PQreset(db);
        }
        ~Lease()
        {
            {
                std::lock_guard lock(store->mutex);
                store->idle.push_back(db);
            }
            // One connection came back, so waking one waiter is enough.
            store->freed.notify_one();
        }
    };

    // Runs one statement. Returns 0 with *rows filled, 1 for a broken unique
    // key, or -1 (logged).
    static int run(PGconn* db, const std::string& sql, const std::vector<SqlValue>& values, Rows* rows,
                   bool binary = false)
    {
        // Sized up front and never grown: `pointers` refers into these strings, and a reallocation
        // could move their characters.
        std::vector<std::string> texts(values.size());
        std::vector<const char*> pointers(values.size());
        std::vector<int> lengths(values.size()), formats(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            const SqlValue& v = values[i];
            // Integers travel as decimal text. Their length stays 0, because libpq ignores lengths
            // for parameters in text format.
            if (v.kind == SqlValue::INTEGER) {
                texts[i] = std::to_string(v.number);
                pointers[i] = texts[i].c_str();
            } else {
                pointers[i] = v.bytes.data();
                lengths[i] = static_cast<int>(v.bytes.size());
                // Format 1 sends the raw bytes with their length, so a blob needs no escaping and
                // may contain NUL.
                formats[i] = v.kind == SqlValue::BLOB ? 1 : 0;
                if (v.kind == SqlValue::TEXT) {
                    texts[i] = v.bytes; // text goes NUL-terminated
                    pointers[i] = texts[i].c_str();
                }
            }
        }
        // Frees the previous answer, so one Rows can serve all statements of a transaction. Read
        // what you need from it before the next run.
        PQclear(rows->result);
        // Without parameter types the server infers them from where each $n stands. The result
        // format applies to all columns at once, so a binary query should not select numbers meant
        // for Rows::number.
        rows->result = PQexecParams(db, sql.c_str(), static_cast<int>(values.size()), nullptr, pointers.data(),
                                    lengths.data(), formats.data(), binary ? 1 : 0);
        const ExecStatusType status = PQresultStatus(rows->result);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return 0;
        const char* state = PQresultErrorField(rows->result, PG_DIAG_SQLSTATE);
        if (state && std::string(state) == "23505")
            return 1;
        // libpq's message already ends with a newline.
        std::fprintf(stderr, "brinko-site: database: %s", PQerrorMessage(db));
        return -1;
    }

    // Reads by position, so the order here must match PUBLISHED_COLUMNS.
    static PublishedLevel readPublished(const Rows& r, int row)
    {
        PublishedLevel level;
        level.id = r.number(row, 0);
        level.caption = r.text(row, 1);
        level.author = r.text(row, 2);
        level.uploaded = r.number(row, 3);
        level.frames = static_cast<int>(r.number(row, 4));
        level.difficulty = static_cast<int>(r.number(row, 5));
        level.plays = r.number(row, 6);
        level.likes = r.number(row, 7);
        return level;
    }

    // A `shown` change (all but plays) counts in the change generation, in
    // the same transaction (the row is updated last, so that its lock is
    // held only for the commit).
    int transaction(PGconn* db, const std::function<int()>& work, bool shown = true)
    {
        Rows rows;
        if (run(db, "BEGIN", {}, &rows) != 0)
            return STORE_FAILED;
        // `work` must return something other than STORE_OK once a statement has failed. PostgreSQL
        // answers COMMIT in an aborted transaction with a rollback and reports no error, so the
        // loss would pass for success.
        const int result = work();
        if (result == STORE_OK &&
            (!shown || run(db, "UPDATE changes SET generation = generation + 1 WHERE id = 1", {}, &rows) == 0) &&
            run(db, "COMMIT", {}, &rows) == 0) {
            // Counted after the commit succeeded, so a change that was rolled back does not show.
            if (shown)
                ++changesHere;
            return STORE_OK;
        }
        // Also reached after a failed COMMIT. The connection must not return to the pool inside an
        // open transaction.
        run(db, "ROLLBACK", {}, &rows);
        // STORE_OK here means the work went well but was not committed, so it becomes a failure;
        // other results pass through.
        return result == STORE_OK ? STORE_FAILED : result;
    }

    // Returns 0 when no level has the hash and also when the query fails. BIGSERIAL starts at 1,
    // so 0 is not a generated id.
    static int64_t idOfHash(PGconn* db, const std::string& hash)
    {
        Rows rows;
        if (run(db, "SELECT id FROM levels WHERE hash = $1", {sqlText(hash)}, &rows) != 0 || rows.count() == 0)
            return 0;
        return rows.number(0, 0);
    }

    int addLevel(const NewLevel& l, int64_t* id) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            Rows rows;
            // ON CONFLICT DO NOTHING turns a known hash into an empty result and not an error. An
            // error would abort the transaction, and the lookup of the existing id below could not
            // run.
            const int inserted =
                run(lease.db,
                    "INSERT INTO levels(hash, file, caption, author, uploaded, frames, difficulty, run, path, picture, "
                    "token_salt, token_hash, shipped) VALUES($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13) "
                    "ON CONFLICT(hash) DO NOTHING RETURNING id",
                    {sqlText(l.hash), sqlBlob(l.file), sqlText(l.caption), sqlText(l.author), sqlInteger(l.uploaded),
                     sqlInteger(l.frames), sqlInteger(l.difficulty), sqlText(l.run), sqlText(l.path),
                     sqlBlob(l.picture), sqlText(l.tokenSalt), sqlText(l.tokenHash), sqlInteger(l.shipped)},
                    &rows);
            if (inserted != 0)
                return static_cast<int>(STORE_FAILED);
            // No row came back, so the hash is taken: `id` gets the level that holds it, and the
            // transaction is rolled back.
            if (rows.count() == 0) {
                *id = idOfHash(lease.db, l.hash);
                return static_cast<int>(STORE_DUPLICATE);
            }
            *id = rows.number(0, 0);
            return static_cast<int>(STORE_OK);
        });
    }

    int replaceLevel(int64_t id, const std::string& tokenHash, const NewLevel& l, int64_t* other) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            *other = idOfHash(lease.db, l.hash);
            // A level may be replaced by a file with its own hash; only a different level holding
            // that hash is a duplicate.
            if (*other != 0 && *other != id)
                return static_cast<int>(STORE_DUPLICATE);
            Rows rows;
            // The token hash is part of the WHERE clause, so check and change are one step. An
            // empty author keeps the old name. Upload time, plays, likes and the token itself stay
            // as they were.
            const int step = run(lease.db,
                                 "UPDATE levels SET hash = $1, file = $2, caption = $3, author = CASE WHEN $4 = '' THEN author ELSE $4 END, frames = $5, "
                                 "difficulty = $6, run = $7, path = $8, picture = $9 WHERE id = $10 AND token_hash = $11",
                                 {sqlText(l.hash), sqlBlob(l.file), sqlText(l.caption), sqlText(l.author),
                                  sqlInteger(l.frames), sqlInteger(l.difficulty), sqlText(l.run), sqlText(l.path),
                                  sqlBlob(l.picture), sqlInteger(id), sqlText(tokenHash)},
                                 &rows);
            if (step == 1) {
                *other = idOfHash(lease.db, l.hash);
                return static_cast<int>(STORE_DUPLICATE);
            }
            if (step != 0)
                return static_cast<int>(STORE_FAILED);
            // A wrong token and an unknown id both match no row and look the same to the caller.
            return static_cast<int>(rows.changed() == 1 ? STORE_OK : STORE_NOT_FOUND);
        });
    }

    int removeLevel(int64_t id, const std::string& tokenHash) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            Rows rows;
            // The level's likes go with it through ON DELETE CASCADE. As in replaceLevel, the
            // token is checked by the statement itself.
            if (run(lease.db, "DELETE FROM levels WHERE id = $1 AND token_hash = $2",
                    {sqlInteger(id), sqlText(tokenHash)}, &rows) != 0)
                return static_cast<int>(STORE_FAILED);
            return static_cast<int>(rows.changed() == 1 ? STORE_OK : STORE_NOT_FOUND);
        });
    }

    int findLevel(int64_t id, PublishedLevel* level, bool evenHidden) override
    {
        Lease lease(this);
        Rows rows;
        // `evenHidden` drops the filter, so hidden levels are found too; otherwise they count as
        // not found.
        const std::string sql = std::string("SELECT ") + PUBLISHED_COLUMNS + " FROM levels WHERE id = $1" +
                                (evenHidden ? "" : " AND hidden = 0");
        if (run(lease.db, sql, {sqlInteger(id)}, &rows) != 0)
            return STORE_FAILED;
        if (rows.count() == 0)
            return STORE_NOT_FOUND;
        *level = readPublished(rows, 0);
        return STORE_OK;
    }

    // Gives out the stored salt and hash, from which a caller can compute the tokenHash that
    // replaceLevel and removeLevel compare. Hidden levels are not found.
    int levelToken(int64_t id, std::string* salt, std::string* hash) override
    {
        Lease lease(this);
        Rows rows;
        if (run(lease.db, "SELECT token_salt, token_hash FROM levels WHERE id = $1 AND hidden = 0", {sqlInteger(id)},
                &rows) != 0)
            return STORE_FAILED;
        if (rows.count() == 0)
            return STORE_NOT_FOUND;
        *salt = rows.text(0, 0);
        *hash = rows.text(0, 1);
        return STORE_OK;
    }

    int levelPart(int64_t id, LevelPart part, std::string* bytes) override
    {
        Lease lease(this);
        Rows rows;
        // A column name cannot be a bound parameter, so it comes from partColumn and the id alone
        // is bound.
        const std::string sql = std::string("SELECT ") + partColumn(part) + " FROM levels WHERE id = $1 AND hidden = 0";
        // Binary, so a bytea column arrives as its raw bytes and not as hex text. A TEXT column
        // has the same bytes in both formats.
        if (run(lease.db, sql, {sqlInteger(id)}, &rows, true) != 0)
            return STORE_FAILED;
        if (rows.count() == 0)
            return STORE_NOT_FOUND;
        *bytes = rows.text(0, 0);
        return STORE_OK;
    }

    // In the order of the ids, so that instances adding at once lock rows in
    // the same order and never deadlock.
    int addPlays(const std::map<int64_t, int64_t>& plays) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            Rows rows;
            // std::map iterates by ascending key, which gives the lock order promised above. An id
            // that no longer exists updates no row and is no error, so its plays are dropped. If
            // one update fails, the rollback undoes them all and the caller can add the whole map
            // again.
            for (const auto& [id, count] : plays)
                if (run(lease.db, "UPDATE levels SET plays = plays + $2 WHERE id = $1",
                        {sqlInteger(id), sqlInteger(count)}, &rows) != 0)
                    return static_cast<int>(STORE_FAILED);
            return static_cast<int>(STORE_OK);
        }, false);
    }

    int listLevels(const LevelQuery& q, std::vector<PublishedLevel>* levels, int64_t* total) override
    {
        Lease lease(this);
        // Shared by the count and the page query, so both apply the same filter.
        std::string where = " WHERE hidden = 0";
        std::vector<SqlValue> values;
        if (q.shippedOnly)
            where += " AND shipped = 1";
        // The search text is always $1 when present, because it is the first value pushed.
        // Backslash is the escape character that containsPattern has to use for % and _ in the
        // text.
        if (!q.captionContains.empty()) {
            where += " AND caption ILIKE $1 ESCAPE '\\'";
            values.push_back(sqlText(containsPattern(q.captionContains)));
        }
        Rows rows;
        if (run(lease.db, "SELECT count(*) FROM levels" + where, values, &rows) != 0)
            return STORE_FAILED;
        *total = rows.number(0, 0);
        // Numbered after the values so far: $2 and $3 with a search text, $1 and $2 without.
        const std::string limits =
            " LIMIT $" + std::to_string(values.size() + 1) + " OFFSET $" + std::to_string(values.size() + 2);
        values.push_back(sqlInteger(q.pageSize));
        // Pages count from 1: page 3 at 20 a page skips 40 rows, and page 0 or less is treated as
        // page 1. The cast comes before the multiplication, so a large page number does not
        // overflow an int.
        values.push_back(sqlInteger(static_cast<int64_t>(std::max(0, q.page - 1)) * q.pageSize));
        if (run(lease.db,
                std::string("SELECT ") + PUBLISHED_COLUMNS + " FROM levels" + where + orderClause(q) +
                    limits,
                values, &rows) != 0)
            return STORE_FAILED;
        // Reached only after both queries succeeded, so a failure leaves the caller's list as it
        // was.
        levels->clear();
        for (int r = 0; r < rows.count(); ++r)
            levels->push_back(readPublished(rows, r));
        return STORE_OK;
    }

    // The likes table holds one row per level and client, and levels.likes is the running count of
    // those rows. Both change in one transaction, so they stay in step.
    int addLike(int64_t id, const std::string& client) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            Rows rows;
            // FOR UPDATE locks the level's row until the transaction ends, so it cannot be removed
            // or hidden between this check and the new like.
            if (run(lease.db, "SELECT 1 FROM levels WHERE id = $1 AND hidden = 0 FOR UPDATE", {sqlInteger(id)}, &rows) != 0)
                return static_cast<int>(STORE_FAILED);
            if (rows.count() == 0)
                return static_cast<int>(STORE_NOT_FOUND);
            if (run(lease.db, "INSERT INTO likes(level_id, client) VALUES($1, $2) ON CONFLICT DO NOTHING",
                    {sqlInteger(id), sqlText(client)}, &rows) != 0)
                return static_cast<int>(STORE_FAILED);
            // The client's row was already there. Returning here keeps the count from rising twice
            // for one client.
            if (rows.changed() == 0)
                return static_cast<int>(STORE_ALREADY);
            if (run(lease.db, "UPDATE levels SET likes = likes + 1 WHERE id = $1", {sqlInteger(id)}, &rows) != 0)
                return static_cast<int>(STORE_FAILED);
            return static_cast<int>(STORE_OK);
        });
    }

    int countEvent(const std::string& client, const std::string& kind, int64_t windowStart, int limit) override
    {
        Lease lease(this);
        Rows rows;
        // Clears windows that started before this one, for all clients and kinds, so the table
        // does not grow without end.
        if (run(lease.db, "DELETE FROM events WHERE window_start < $1", {sqlInteger(windowStart)}, &rows) != 0 ||
            run(lease.db,
                "INSERT INTO events(client, kind, window_start, count) VALUES($1, $2, $3, 1) "
                "ON CONFLICT(client, kind, window_start) DO UPDATE SET count = events.count + 1 RETURNING count",
                {sqlText(client), sqlText(kind), sqlInteger(windowStart)}, &rows) != 0 ||
            rows.count() != 1)
            return STORE_FAILED;
        // The event is counted before the comparison. With a limit of 3, the first three calls
        // give STORE_OK and the fourth STORE_ALREADY; refused events go on counting.
        return rows.number(0, 0) <= limit ? STORE_OK : STORE_ALREADY;
    }

    int setHidden(int64_t id, bool hidden) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            Rows rows;
            if (run(lease.db, "UPDATE levels SET hidden = $1 WHERE id = $2", {sqlInteger(hidden), sqlInteger(id)},
                    &rows) != 0)
                return static_cast<int>(STORE_FAILED);
            // PostgreSQL counts matched rows even if the value stays the same, so hiding a hidden
            // level is still STORE_OK.
            return static_cast<int>(rows.changed() == 1 ? STORE_OK : STORE_NOT_FOUND);
        });
    }

    // Replaces the download of the same name, chunk by chunk, so the file never has to be in
    // memory as a whole. Until the commit, other connections still see the old file, and a failure
    // leaves it in place. A replaced file gets a new id.
    int addDownload(StoredDownload* file, const ChunkSource& next) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            Rows rows;
            // Deleting the old row takes its chunks along through the cascade. The new row starts
            // with size 0 and no hash, because the chunks need its id before they can refer to it.
            if (run(lease.db, "DELETE FROM downloads WHERE name = $1", {sqlText(file->name)}, &rows) != 0 ||
                run(lease.db, "INSERT INTO downloads(name, bytes, sha256, added) VALUES($1, 0, '', $2) RETURNING id",
                    {sqlText(file->name), sqlInteger(file->added)}, &rows) != 0 ||
                rows.count() != 1)
                return static_cast<int>(STORE_FAILED);
            file->id = rows.number(0, 0);
            std::string chunk;
            int64_t index = 0;
            // `next` returns 0 at the end and a negative number on failure; anything else means
            // `chunk` is filled. Chunks are numbered from 0 without gaps, which is the index
            // downloadChunk asks for.
            for (int got; (got = next(&chunk)) != 0; ++index)
                if (got < 0 || run(lease.db, "INSERT INTO download_chunks(download_id, seq, bytes) VALUES($1, $2, $3)",
                                   {sqlInteger(file->id), sqlInteger(index), sqlBlob(chunk)}, &rows) != 0)
                    return static_cast<int>(STORE_FAILED);
            // Size and hash are read from `file` only now, after the last chunk, so the source may
            // work them out while it is being read.
            if (run(lease.db, "UPDATE downloads SET bytes = $1, sha256 = $2 WHERE id = $3",
                    {sqlInteger(file->bytes), sqlText(file->sha256), sqlInteger(file->id)}, &rows) != 0)
                return static_cast<int>(STORE_FAILED);
            return static_cast<int>(STORE_OK);
        });
    }

    int removeDownload(const std::string& name) override
    {
        Lease lease(this);
        return transaction(lease.db, [&] {
            Rows rows;
            // The chunks go with the row through ON DELETE CASCADE.
            if (run(lease.db, "DELETE FROM downloads WHERE name = $1", {sqlText(name)}, &rows) != 0)
                return static_cast<int>(STORE_FAILED);
            return static_cast<int>(rows.changed() == 1 ? STORE_OK : STORE_NOT_FOUND);
        });
    }

    // Fills the fields by position: DOWNLOAD_COLUMNS and the members of StoredDownload must both
    // run id, name, bytes, sha256, added.
    static StoredDownload readDownload(const Rows& r, int row)
    {
        return StoredDownload{r.number(row, 0), r.text(row, 1), r.number(row, 2), r.text(row, 3), r.number(row, 4)};
    }

    int listDownloads(std::vector<StoredDownload>* files) override
    {
        Lease lease(this);
        Rows rows;
        // Cleared before the query, so the list is empty after a failure.
        files->clear();
        if (run(lease.db, std::string("SELECT ") + DOWNLOAD_COLUMNS + " FROM downloads ORDER BY name", {}, &rows) != 0)
            return STORE_FAILED;
        for (int r = 0; r < rows.count(); ++r)
            files->push_back(readDownload(rows, r));
        return STORE_OK;
    }

    int findDownload(int64_t id, StoredDownload* file) override
    {
        Lease lease(this);
        Rows rows;
        if (run(lease.db, std::string("SELECT ") + DOWNLOAD_COLUMNS + " FROM downloads WHERE id = $1", {sqlInteger(id)},
                &rows) != 0)
            return STORE_FAILED;
        if (rows.count() == 0)
            return STORE_NOT_FOUND;
        *file = readDownload(rows, 0);
        return STORE_OK;
    }

    // Fetches one chunk and holds the connection just that long, so a slow reader does not block
    // the pool between chunks. An index past the last chunk gives STORE_NOT_FOUND.
    int downloadChunk(int64_t id, int64_t index, std::string* bytes) override
    {
        Lease lease(this);
        Rows rows;
        if (run(lease.db, "SELECT bytes FROM download_chunks WHERE download_id = $1 AND seq = $2",
                {sqlInteger(id), sqlInteger(index)}, &rows, true) != 0)
            return STORE_FAILED;
        if (rows.count() == 0)
            return STORE_NOT_FOUND;
        *bytes = rows.text(0, 0);
        return STORE_OK;
    }

    // Reads the number that transaction raises with each shown change. All instances share it
    // through the database, so a different value tells one of them that another has changed
    // something.
    int changeGeneration(int64_t* generation) override
    {
        Lease lease(this);
        Rows rows;
        // The schema inserts this row, so any count but 1 is a failure.
        if (run(lease.db, "SELECT generation FROM changes WHERE id = 1", {}, &rows) != 0 || rows.count() != 1)
            return STORE_FAILED;
        *generation = rows.number(0, 0);
        return STORE_OK;
    }

    // Counts hidden levels too. A failure gives -1, which keeps it apart from an empty table.
    int64_t levelCount() override
    {
        Lease lease(this);
        Rows rows;
        if (run(lease.db, "SELECT count(*) FROM levels", {}, &rows) != 0)
            return -1;
        return rows.number(0, 0);
    }

    int backup(const std::string&, std::string* error) override
    {
        *error = "a PostgreSQL site is backed up with PostgreSQL's own tools: pg_dump --format=custom DATABASE > FILE";
        return STORE_FAILED;
    }
};

} // namespace

std::unique_ptr<Store> openPostgresStore(const std::string& address, int connections, std::string* error)
{
    auto store = std::make_unique<PostgresStore>();
    store->address = address;
    // At least one connection even when asked for 0 or fewer; without any, the first Lease would
    // wait forever.
    for (int i = 0; i < std::max(1, connections); ++i) {
        PGconn* db = PQconnectdb(address.c_str());
        if (PQstatus(db) != CONNECTION_OK) {
            *error = std::string("cannot connect to the database: ") + PQerrorMessage(db);
            // This connection is not in `all` yet, so it is closed here, after its message was
            // copied. Those opened before it are closed by the store's destructor on return.
            PQfinish(db);
            return nullptr;
        }
        store->all.push_back(db);
        store->idle.push_back(db);
    }
    // PQexec takes several statements at once in one transaction; no values are bound here.
    PGresult* made = PQexec(store->all[0], SCHEMA);
    // PQexec returns the result of the last statement, or of the one that failed, so this one
    // check covers the whole schema. The advisory lock ends with that transaction.
    const bool ok = PQresultStatus(made) == PGRES_COMMAND_OK || PQresultStatus(made) == PGRES_TUPLES_OK;
    if (!ok)
        *error = std::string("cannot make the tables: ") + PQerrorMessage(store->all[0]);
    PQclear(made);
    return ok ? std::move(store) : nullptr;
}
