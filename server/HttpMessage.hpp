#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace board {

// One request as the service's routes see it: read whole, framing checked.
struct HttpRequest {
    std::string method;
    std::string target; // path and query as sent, still percent-encoded
    std::string body;
    std::string remoteAddress;
    std::string origin;        // the page's origin, where a browser sent one
    std::string corsMethod;    // the method a browser's preflight asks about
};

// One reply. `close` ends the connection once it is sent.
struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    bool close = false;
    std::string note; // for the request's log line only
    std::vector<std::pair<std::string, std::string>> headers; // more headers, by name and value
};

// What one slow, idle or greedy client may hold of the service.
struct HttpLimits {
    size_t maxConnections = 10000; // open at once; past it a connection gets 503 and is closed
    size_t headerBytes = 8192;     // request line and every header together
    size_t bodyBytes = 256 * 1024; // whatever the framing (the largest route's; each route has its own)
    std::chrono::milliseconds idle{60000};   // waiting for a request's first byte
    std::chrono::milliseconds header{10000}; // from a request's first byte to its last header
    std::chrono::milliseconds body{10000};   // from the last header to the body's last byte
    std::chrono::milliseconds write{10000};  // sending one reply
};

} // namespace board
