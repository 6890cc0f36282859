#pragma once
// Publishing a level, for the API and the make-scene form alike: the size
// and rate limits, the token of a replacement, then the proof on the proof
// queue, the picture, and the store's one transaction. The answer comes
// later, from the proof worker.
#include "site.h"

#include <cstdint>
#include <functional>
#include <string>

struct Upload {
    std::string bytes;      // the level file
    std::string author;     // untrusted bytes
    std::string client;     // the uploader's address
    int64_t replaceId = 0;  // PUT: the level to replace; 0 for a new one
    std::string token;      // PUT: the token given
};

struct Published {
    int status = 500;     // 201 new, 200 replaced, 403, 404, 409, 413, 422, 429, 500, 503
    UploadOutcome shown;  // what the make-scene page says about it
};

// Checks and queues the upload; `done` is called once, at once or from a proof worker.
void publishUpload(Site* site, Upload upload, std::function<void(Published)> done);

// Proves one of the game's own levels for publishing on first start (from
// any thread). Returns 0 with *level ready for the store, or -1 with *error set.
int proveShippedLevel(const Site* site, const std::string& bytes, NewLevel* level, std::string* error);

// The Chinese (and English) sentence that explains a refusal.
std::string refusalText(const std::string& cause, int column);

// The window start and the seconds left in it, for the hourly limits.
int64_t hourWindow(int64_t now, int* secondsLeft);
