/*
 * Accepts TCP connections and runs each as a Session, a chain of asynchronous steps: read the
 * header, read the body, call the handler, write the answer, then read the next request or close.
 * Each callback holds a shared_ptr to its session, and that alone keeps the session alive between
 * steps. Answers go out whole through send, or as a header and then chunks through sendHeader and
 * sendChunk; a request over a limit ends through refuse and drain. Options and handler are held by
 * reference, so they must outlive the connections.
 */
#include "httpServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// What a refused request's body is drained of at most before the
// connection closes, so that the client reads the refusal instead of a reset.
constexpr size_t DRAIN_LIMIT = 4 * 1024 * 1024;

// Text that does not parse counts as not loopback, and so does the empty client of a peer whose
// address could not be read.
bool isLoopback(const std::string& address)
{
    beast::error_code bad;
    const net::ip::address parsed = net::ip::make_address(address, bad);
    return !bad && parsed.is_loopback();
}

// The callbacks of one session run on its strand, so the fields need no lock. Whatever an
// asynchronous read or write works on is a member, because it must stay valid until the callback
// runs.
struct Session : std::enable_shared_from_this<Session> {
    beast::tcp_stream stream;
    // Kept from one request to the next: it may already hold the first bytes of the following
    // request.
    beast::flat_buffer buffer;
    // A Beast parser serves a single message, so readHeader builds a new one in place for each
    // request.
    std::optional<http::request_parser<http::string_body>> parser;
    const ServerOptions& options;
    const Handler& handler;
    std::string client;
    std::shared_ptr<http::response<http::string_body>> answer;
    std::shared_ptr<http::response<http::empty_body>> headerOnly; // HEAD, and a streamed body's header
    ChunkReader nextChunk;
    int64_t streamLeft = 0;
    int64_t chunkIndex = 0;
    std::string chunk;
    std::vector<char> drainBuffer;
    size_t drained = 0;

    Session(tcp::socket socket, const ServerOptions& o, const Handler& h)
        : stream(std::move(socket)), options(o), handler(h)
    {
        beast::error_code error;
        const tcp::endpoint peer = stream.socket().remote_endpoint(error);
        client = error ? "" : peer.address().to_string();
    }

    void start()
    {
        // This cannot be done in the constructor, where shared_from_this does not work yet.
        net::dispatch(stream.get_executor(), [self = shared_from_this()] { self->readHeader(); });
    }

    void readHeader()
    {
        parser.emplace();
        parser->header_limit(static_cast<std::uint32_t>(HEADER_LIMIT));
        parser->body_limit(options.bodyLimit);
        // This one deadline covers the header, the 100-continue and the body, as none of the later
        // reading steps renews it. It also ends a kept-alive connection on which no further
        // request comes.
        stream.expires_after(std::chrono::seconds(options.requestSeconds));
        http::async_read_header(stream, buffer, *parser,
                                [self = shared_from_this()](beast::error_code e, size_t) { self->onHeader(e); });
    }

    void onHeader(beast::error_code error)
    {
        if (error == http::error::header_limit)
            return refuse(431);
        // Reported already here when Content-Length announces too much; a chunked body has no
        // announced length and is caught in onBody.
        if (error == http::error::body_limit)
            return refuse(413);
        // end_of_stream means that the client closed between two requests, which is a normal end.
        if (error)
            return close(error == http::error::end_of_stream ? beast::error_code{} : error);
        // A client that waits for leave to send its body (curl does, for uploads) gets it.
        if (beast::iequals(parser->get()[http::field::expect], "100-continue")) {
            auto goOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_,
                                                                            parser->get().version());
            // The callback captures goOn to keep the message alive until it is written. The body
            // is read after that, so no read and write overlap.
            return http::async_write(stream, *goOn, [self = shared_from_this(), goOn](beast::error_code e, size_t) {
                if (e)
                    return self->close(e);
                self->readBody();
            });
        }
        readBody();
    }

    void readBody()
    {
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code e, size_t) { self->onBody(e); });
    }

    void onBody(beast::error_code error)
    {
        if (error == http::error::body_limit)
            return refuse(413);
        if (error)
            return close(error);
        const auto& request = parser->get();
        SiteRequest site;
        site.method = std::string(request.method_string());
        // HEAD is answered as GET is, with the headers alone.
        site.head = request.method() == http::verb::head;
        if (site.head)
            site.method = "GET";
        site.target = std::string(request.target());
        site.client = client;
        if (options.trustProxy && isLoopback(client)) {
            const std::string forwarded(request["X-Forwarded-For"]);
            const size_t comma = forwarded.rfind(',');
            // For "a, b" the text after the last comma is " b", and erasing the leading space
            // leaves "b". Without a comma the whole value is taken. Earlier entries are passed
            // over because the client can send what it likes there. If the header is absent or its
            // last entry is not an address, the peer's address stays.
            std::string last = forwarded.substr(comma == std::string::npos ? 0 : comma + 1);
            last.erase(0, last.find_first_not_of(' '));
            beast::error_code bad;
            net::ip::make_address(last, bad);
            if (!last.empty() && !bad)
                site.client = last;
        }
        site.contentType = std::string(request[http::field::content_type]);
        site.cookie = std::string(request[http::field::cookie]);
        site.authorization = std::string(request[http::field::authorization]);
        site.body = std::move(parser->get().body());
        // Copied now because the answer may come after this function has returned.
        const bool keepAlive = request.keep_alive();
        const unsigned version = request.version();
        const bool head = site.head;
        // The answer may come from a proof worker: it is carried back onto
        // this connection's strand.
        handler(site, [self = shared_from_this(), keepAlive, version, head](SiteResponse response) {
            net::post(self->stream.get_executor(), [self, keepAlive, version, head, r = std::move(response)]() mutable {
                if (head || r.nextChunk)
                    self->sendHeader(std::move(r), keepAlive, version, head);
                else
                    self->send(std::move(r), keepAlive, version, false);
            });
        });
    }

    // The headers of an answer whose body is not held here: none for HEAD
    // (Content-Length as GET would send it), else a streamed body after them.
    void sendHeader(SiteResponse site, bool keepAlive, unsigned version, bool head)
    {
        headerOnly = std::make_shared<http::response<http::empty_body>>(static_cast<http::status>(site.status), version);
        if (!site.contentType.empty())
            headerOnly->set(http::field::content_type, site.contentType);
        for (const auto& [name, value] : site.headers)
            headerOnly->set(name, value);
        // Taken before nextChunk is moved away below. A HEAD for a page of 500 bytes thus
        // announces 500 and sends none. A negative streamLength is raised to 0, as it would turn
        // into a huge unsigned number.
        const int64_t length = site.nextChunk ? site.streamLength : static_cast<int64_t>(site.body.size());
        headerOnly->content_length(static_cast<std::uint64_t>(std::max<int64_t>(0, length)));
        headerOnly->keep_alive(keepAlive);
        // For HEAD the reader is left empty and streamLeft is 0, so sendChunk goes straight to its
        // end-of-answer branch.
        nextChunk = head ? ChunkReader{} : std::move(site.nextChunk);
        streamLeft = nextChunk ? std::max<int64_t>(0, length) : 0;
        chunkIndex = 0;
        // Set anew before writing: the handler may have used up the reading deadline, and the next
        // operation on an expired stream times out at once.
        stream.expires_after(std::chrono::seconds(options.requestSeconds));
        http::async_write(stream, *headerOnly, [self = shared_from_this()](beast::error_code e, size_t) {
            if (e)
                return self->close(e);
            self->sendChunk();
        });
    }

    // One chunk of a streamed body at a time, each within the write time;
    // a chunk that cannot be had, or is not the length promised, ends the connection.
    void sendChunk()
    {
        // Also reached at once for HEAD and for an empty file. The reader and the chunk are
        // dropped here so that an idle connection does not hold on to them.
        if (streamLeft == 0) {
            nextChunk = {};
            chunk = std::string();
            if (!headerOnly->keep_alive())
                return close({});
            return readHeader();
        }
        // With 10 bytes promised, chunks of 4 and 4 leave 2, and a next chunk of 3 closes the
        // connection. An empty chunk counts as failure, or the loop would never advance.
        // Content-Length has been sent, so closing early is what tells the client that the body is
        // incomplete.
        if (nextChunk(chunkIndex++, &chunk) != 0 || chunk.empty() || static_cast<int64_t>(chunk.size()) > streamLeft)
            return close({});
        streamLeft -= static_cast<int64_t>(chunk.size());
        stream.expires_after(std::chrono::seconds(options.requestSeconds));
        net::async_write(stream, net::buffer(chunk), [self = shared_from_this()](beast::error_code e, size_t) {
            if (e)
                return self->close(e);
            self->sendChunk();
        });
    }

    void send(SiteResponse site, bool keepAlive, unsigned version, bool thenDrain)
    {
        answer = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(site.status), version);
        if (!site.contentType.empty())
            answer->set(http::field::content_type, site.contentType);
        for (const auto& [name, value] : site.headers)
            answer->set(name, value);
        answer->body() = std::move(site.body);
        // A connection that is to be drained is never reused, since the rest of the refused
        // request would be read as a new one.
        answer->keep_alive(keepAlive && !thenDrain);
        // Computes Content-Length from the body, so it must follow the assignment of the body.
        answer->prepare_payload();
        stream.expires_after(std::chrono::seconds(options.requestSeconds));
        http::async_write(stream, *answer, [self = shared_from_this(), thenDrain](beast::error_code e, size_t) {
            if (e)
                return self->close(e);
            if (thenDrain)
                return self->drain();
            if (!self->answer->keep_alive())
                return self->close({});
            self->readHeader();
        });
    }

    // A request refused before its body was read: the answer, then whatever
    // the client still sends is read and dropped (bounded), then the end.
    void refuse(int status)
    {
        SiteResponse response;
        response.status = status;
        response.contentType = "application/json";
        response.body = status == 413 ? "{\"error\":\"文件太大 too large\"}" : "{\"error\":\"请求头太大 headers too large\"}";
        // 11 is Beast's number for HTTP/1.1; it is fixed here because a refused header may not
        // have been parsed to its end.
        send(std::move(response), false, 11, true);
    }

    void drain()
    {
        beast::error_code ignored;
        // Ends the sending side alone: the client sees that the answer is complete while its
        // remaining bytes are still read.
        stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        drainBuffer.resize(64 * 1024);
        // No new deadline is set, so the one from send limits the draining in time as DRAIN_LIMIT
        // does in bytes. With full reads of 64 KB, 64 of them reach exactly 4 MB and go on; the
        // 65th passes the limit and closes.
        stream.async_read_some(net::buffer(drainBuffer), [self = shared_from_this()](beast::error_code e, size_t n) {
            self->drained += n;
            if (e || self->drained > DRAIN_LIMIT)
                return self->close({});
            self->drain();
        });
    }

    // Starts no further operation, so once the running callback returns, the last shared_ptr goes
    // and the session is destroyed.
    void close(beast::error_code)
    {
        beast::error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream.socket().close(ignored);
    }
};

struct Listener : std::enable_shared_from_this<Listener> {
    net::io_context& context;
    tcp::acceptor acceptor;
    const ServerOptions& options;
    const Handler& handler;

    Listener(net::io_context& c, const ServerOptions& o, const Handler& h)
        : context(c), acceptor(net::make_strand(c)), options(o), handler(h)
    {
    }

    void accept()
    {
        // Each socket gets a strand of its own: several threads run the context, but the callbacks
        // of one connection never run at the same time.
        acceptor.async_accept(net::make_strand(context), [self = shared_from_this()](beast::error_code e, tcp::socket s) {
            if (!e)
                std::make_shared<Session>(std::move(s), self->options, self->handler)->start();
            // A failed accept loses just that connection and the loop goes on; it ends when the
            // acceptor has been closed on a signal.
            if (self->acceptor.is_open())
                self->accept();
        });
    }
};

} // namespace

int runServer(const ServerOptions& options, const Handler& handler)
{
    net::io_context context(options.threads);
    beast::error_code error;
    const net::ip::address address = net::ip::make_address(options.host, error);
    if (error) {
        std::fprintf(stderr, "brinko-site: %s is not an address to listen on\n", options.host.c_str());
        return 1;
    }
    auto listener = std::make_shared<Listener>(context, options, handler);
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(options.port));
    listener->acceptor.open(endpoint.protocol(), error);
    // Each step runs only if the one before succeeded, so error keeps the first failure for the
    // message. reuse_address has to be set before bind to have an effect; it allows a restart
    // while old connections linger.
    if (!error)
        listener->acceptor.set_option(net::socket_base::reuse_address(true), error);
    if (!error)
        listener->acceptor.bind(endpoint, error);
    if (!error)
        listener->acceptor.listen(net::socket_base::max_listen_connections, error);
    if (error) {
        std::fprintf(stderr, "brinko-site: cannot listen on %s:%d: %s\n", options.host.c_str(), options.port,
                     error.message().c_str());
        return 1;
    }
    // Asked from the socket because with port 0 the real number is known only after bind.
    const tcp::endpoint bound = listener->acceptor.local_endpoint();
    const std::string host = bound.address().is_v6() ? "[" + bound.address().to_string() + "]" : bound.address().to_string();
    std::printf("brinko-site: serving http://%s:%u/\n", host.c_str(), static_cast<unsigned>(bound.port()));
    // Output to a pipe is buffered, so without the flush a process waiting for this line would not
    // get it.
    std::fflush(stdout);
    listener->accept();

    net::signal_set signals(context, SIGINT, SIGTERM);
    signals.async_wait([&](beast::error_code, int) {
        // This runs on one of the I/O threads and blocks it, so answers can go out meanwhile only
        // through the others. It must come before context.stop(), after which queued callbacks are
        // no longer run.
        if (options.beforeStop)
            options.beforeStop();
        beast::error_code ignored;
        listener->acceptor.close(ignored);
        context.stop();
    });
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread runs the context too: for 2 threads one is started
    // here.
    for (int i = 1; i < options.threads; ++i)
        threads.emplace_back([&] { context.run(); });
    context.run();
    // The threads use context by reference, so they must end before it is destroyed.
    for (std::thread& t : threads)
        t.join();
    return 0;
}
