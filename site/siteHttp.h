#pragma once
// A request and its answer as the site's handlers see them: plain records,
// free of the HTTP library, filled by the server (httpServer.h).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct SiteRequest {
    std::string method;        // "GET", "POST", ...; a HEAD request comes as "GET" with `head` set
    bool head = false;         // only the answer's headers are sent: a handler need not fetch a streamed body
    std::string target;        // path and query as sent
    std::string client;        // the peer's address, for likes and rate limits
    std::string contentType;
    std::string cookie;        // the Cookie header, whole
    std::string authorization; // the Authorization header, whole
    std::string body;          // at most the server's body limit
};

// Fills `bytes` with chunk `index` (0-based) of a streamed body; returns 0,
// or -1 when it cannot (the connection is then closed, the body cut short).
using ChunkReader = std::function<int(int64_t index, std::string* bytes)>;

struct SiteResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers; // beside Content-Type and Content-Length
    // A body too large to hold at once: `streamLength` bytes sent as
    // `nextChunk` gives them, one chunk in memory at a time (`body` unused).
    int64_t streamLength = -1;
    ChunkReader nextChunk;
};

// Called once with the answer, from any thread.
using Reply = std::function<void(SiteResponse)>;
using Handler = std::function<void(const SiteRequest&, Reply)>;
