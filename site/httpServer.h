#pragma once
// The HTTP server under the site: Boost.Beast on Boost.Asio, a few I/O
// threads serving many connections. Every request is read with limits:
// headers of at most HEADER_LIMIT bytes (431 beyond), a body of at most
// bodyLimit bytes (413 beyond, known from Content-Length before the body is
// read), and the whole request within requestSeconds, so that a slow client
// holds a connection, never a thread.
#include "siteHttp.h"

#include <cstddef>
#include <functional>
#include <string>

constexpr size_t HEADER_LIMIT = 8 * 1024;

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080;          // 0: the system picks one
    int threads = 2;
    size_t bodyLimit = 0;
    int requestSeconds = 15;  // to read one request, and again to write its answer
    // Behind a reverse proxy on this machine: the client is the last address
    // of X-Forwarded-For (the one the proxy added) when the peer is a loopback address.
    bool trustProxy = false;
    // Called on SIGINT or SIGTERM before the I/O threads stop, so that work
    // which answers later (the proofs) can end while answers can still be sent.
    std::function<void()> beforeStop;
};

// Listens, prints "brinko-site: serving http://HOST:PORT/" on standard
// output, and serves until SIGINT or SIGTERM. Returns 0, or 1 with a
// message when the address cannot be taken.
int runServer(const ServerOptions& options, const Handler& handler);
