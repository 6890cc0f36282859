#pragma once
// A request and its answer as the site's handlers see them: plain records,
// free of the HTTP library, filled by the server (httpServer.h).
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct SiteRequest {
    std::string method;        // "GET", "POST", ...
    std::string target;        // path and query as sent
    std::string client;        // the peer's address, for likes and rate limits
    std::string contentType;
    std::string cookie;        // the Cookie header, whole
    std::string authorization; // the Authorization header, whole
    std::string body;          // at most the server's body limit
};

struct SiteResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers; // beside Content-Type and Content-Length
};

// Called once with the answer, from any thread.
using Reply = std::function<void(SiteResponse)>;
using Handler = std::function<void(const SiteRequest&, Reply)>;
