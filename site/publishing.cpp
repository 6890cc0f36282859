/*
 * Takes an upload from its first checks to its answer in two stages. publishUpload runs on the
 * caller's thread, checks size, token and hourly count, and queues the rest. proveAndStore then
 * runs on a proof worker, where it proves the level, stores it and answers. Either stage may call
 * `done`, so a refusal can arrive before publishUpload returns. The game's own levels share
 * proveForStore but skip the queue, and their caller stores them.
 */
#include "publishing.h"

#include "levelLoader.h"
#include "runPath.h"
#include "siteSecrets.h"

#include <ctime>
#include <memory>

namespace {

constexpr size_t AUTHOR_LIMIT = 60;      // bytes of an author's name kept
constexpr int BUSY_RETRY_SECONDS = 10;   // what a full queue asks the client to wait

Published answer(int status, UploadState state)
{
    Published p;
    p.status = status;
    p.shown.state = state;
    return p;
}

// The proven level with its picture, ready for the store; false when refused.
bool proveForStore(const Site* site, const Upload& upload, const ProofBudget& budget, NewLevel* level, Published* refused)
{
    LevelProof proof;
    std::string picture;
    // The picture is drawn only once the proof has returned 0. A finished proof can still be
    // refused here for its picture, and its cause is then set to "unreadable", for which
    // refusalText gives its last sentence.
    if (proveLevel(upload.bytes, budget, &proof) != 0 || levelPicturePng(site->art, upload.bytes, &picture) != 0) {
        *refused = answer(422, UPLOAD_REFUSED);
        refused->shown.cause = proof.finished ? "unreadable" : proof.cause;
        refused->shown.column = proof.column;
        return false;
    }
    level->file = upload.bytes;
    level->hash = sha256Hex(upload.bytes);
    level->caption = proof.caption;
    level->author = displayText(upload.author, AUTHOR_LIMIT);
    level->uploaded = static_cast<int64_t>(std::time(nullptr));
    level->frames = proof.frames;
    level->difficulty = proof.difficulty;
    level->run = proof.run;
    level->path = formatRunPath(proof.path);
    level->picture = std::move(picture);
    return true;
}

// `tokenHashGiven` is empty for a new level and used only for a replacement. Each way out calls
// `done`, and a branch added here must too, or the client gets no answer.
void proveAndStore(Site* site, const Upload& upload, const std::string& tokenHashGiven,
                   const std::function<void(Published)>& done)
{
    NewLevel level;
    Published result;
    if (!proveForStore(site, upload, site->limits.budget, &level, &result))
        return done(result);
    int64_t id = 0;
    if (upload.replaceId == 0) {
        // The plain token goes out only in the 201 answer below; the store gets the salt and the
        // hash. An empty string from randomHex counts as a failure, before anything is stored.
        const std::string token = randomHex(16);
        level.tokenSalt = randomHex(16);
        if (token.empty() || level.tokenSalt.empty())
            return done(answer(500, UPLOAD_BAD_FORM));
        level.tokenHash = tokenHash(level.tokenSalt, token);
        const int stored = site->store->addLevel(level, &id);
        if (stored == STORE_DUPLICATE) {
            result = answer(409, UPLOAD_ALREADY_THERE);
            result.shown.id = id;
            return done(result);
        }
        if (stored != STORE_OK)
            return done(answer(500, UPLOAD_BAD_FORM));
        result = answer(201, UPLOAD_ACCEPTED);
        result.shown.id = id;
        result.shown.token = token;
        return done(result);
    }
    // Passes the hash that publishUpload checked the token against, so that a token changed during
    // the proof shows up here as STORE_NOT_FOUND.
    const int stored = site->store->replaceLevel(upload.replaceId, tokenHashGiven, level, &id);
    if (stored == STORE_DUPLICATE) {
        result = answer(409, UPLOAD_ALREADY_THERE);
        result.shown.id = id;
        return done(result);
    }
    // The level was deleted or its token changed while this was proven.
    if (stored == STORE_NOT_FOUND)
        return done(answer(403, UPLOAD_BAD_FORM));
    if (stored != STORE_OK)
        return done(answer(500, UPLOAD_BAD_FORM));
    result = answer(200, UPLOAD_ACCEPTED);
    result.shown.id = upload.replaceId;
    return done(result);
}

} // namespace

// Windows start on whole hours, not at a client's first upload. For now = 7300 the remainder is
// 100, so the window starts at 7200 with 3500 seconds left; exactly on the hour the full 3600 are
// left.
int64_t hourWindow(int64_t now, int* secondsLeft)
{
    const int64_t start = now - now % 3600;
    *secondsLeft = static_cast<int>(start + 3600 - now);
    return start;
}

void publishUpload(Site* site, Upload upload, std::function<void(Published)> done)
{
    if (upload.bytes.size() > LEVEL_FILE_LIMIT)
        return done(answer(413, UPLOAD_TOO_LARGE));
    std::string tokenHashGiven;
    if (upload.replaceId != 0) {
        std::string salt, hash;
        const int found = site->store->levelToken(upload.replaceId, &salt, &hash);
        if (found == STORE_NOT_FOUND)
            return done(answer(404, UPLOAD_BAD_FORM));
        if (found != STORE_OK)
            return done(answer(500, UPLOAD_BAD_FORM));
        if (upload.token.empty() || !tokenMatches(salt, hash, upload.token))
            return done(answer(403, UPLOAD_BAD_FORM));
        tokenHashGiven = hash;
    }
    int secondsLeft = 0;
    const int64_t window = hourWindow(static_cast<int64_t>(std::time(nullptr)), &secondsLeft);
    // Counted after the size and token checks, so those refusals use up none of the hour's
    // uploads, while a level that later fails its proof has used one.
    const int counted = site->store->countEvent(upload.client, "upload", window, site->limits.uploadsPerHour);
    if (counted == STORE_ALREADY) {
        Published p = answer(429, UPLOAD_TOO_MANY);
        p.shown.retryAfterSeconds = secondsLeft;
        return done(p);
    }
    if (counted != STORE_OK)
        return done(answer(500, UPLOAD_BAD_FORM));
    // The job outlives this call, so it must own the upload, and sharing it keeps a copy of the
    // job from copying the whole file. `done` is copied, not moved, because the busy answer below
    // still needs it.
    auto shared = std::make_shared<Upload>(std::move(upload));
    auto finish = std::make_shared<std::function<void(Published)>>(done);
    const bool queued = submitProof(site->proofs, [site, shared, tokenHashGiven, finish] {
        proveAndStore(site, *shared, tokenHashGiven, *finish);
    });
    if (!queued) {
        Published p = answer(503, UPLOAD_BUSY);
        p.shown.retryAfterSeconds = BUSY_RETRY_SECONDS;
        done(p);
    }
}

int proveShippedLevel(const Site* site, const std::string& bytes, NewLevel* level, std::string* error)
{
    Upload upload;
    upload.bytes = bytes;
    upload.author = SHIPPED_AUTHOR;
    // The game's own levels are trusted to be finishable: a long budget, so
    // that a slow machine never leaves one out.
    ProofBudget budget = site->limits.budget;
    // Two minutes, set in a copy, so that the budget for uploads stays as configured.
    budget.milliseconds = 120000;
    Published refused;
    if (!proveForStore(site, upload, budget, level, &refused)) {
        *error = refusalText(refused.shown.cause, refused.shown.column);
        return -1;
    }
    level->shipped = true;
    // Nobody holds a token for these: no token hashes to "-".
    level->tokenSalt = randomHex(16);
    level->tokenHash = "-";
    return 0;
}

// Causes are matched as text; one not listed here, "unreadable" included, gets the last sentence,
// which names no column.
std::string refusalText(const std::string& cause, int column)
{
    const std::string at = std::to_string(column);
    if (cause == "pit")
        return "找不到通关的路：最远到第 " + at + " 列，掉进了坑里。 No way to the goal: fell into a pit at column " + at + ".";
    if (cause == "enemy")
        return "找不到通关的路：最远到第 " + at + " 列，被敌人碰到了。 No way to the goal: hurt by an enemy at column " + at + ".";
    if (cause == "wall")
        return "找不到通关的路：到第 " + at + " 列就再也过不去了。 No way to the goal: stuck at column " + at + ".";
    if (cause == "time")
        return "在限定的时间内没能证明可以通关（最远到第 " + at + " 列）。 Not proven finishable in the time allowed (got to column " + at + ").";
    return "游戏读不懂这个文件：它不是关卡。 The game cannot read this file: it is not a level.";
}
