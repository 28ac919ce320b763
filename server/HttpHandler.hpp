#pragma once
#include "server/HttpMessage.hpp"

#include <functional>
#include <optional>
#include <string>

namespace board {

// Given once by a handler that answers a request later: how to make the answer, which the
// HTTP layer then makes on the connection's own thread (not on the thread that calls it).
using AnswerLater = std::function<void(std::function<HttpAnswer()> make)>;

// What the HTTP layer asks of the service. Called from many threads at once.
class HttpHandler {
public:
    virtual ~HttpHandler() = default;
    // Looked at once the headers are in, before any body is read: an answer here is sent at
    // once and the connection closed (the request's body stays unread). `request.body` is empty.
    virtual std::optional<HttpAnswer> beforeBody(const HttpRequest& request) = 0;
    virtual HttpAnswer answer(const HttpRequest& request) = 0;
    // Whether answer() for this request only reads memory, never a disk or the network: it is
    // then answered on the thread that read it, without the hand-over to a worker and back.
    virtual bool answersAtOnce(const HttpRequest&) const { return false; }
    // Takes the request (true) when it is answered by handing work to a thread of the handler's
    // own, which calls `later` once; neither the reading thread nor a worker waits for it.
    virtual bool answersLater(const HttpRequest&, AnswerLater) { return false; }
    // The reply for a request the HTTP layer refuses itself (framing, limits, time).
    virtual HttpAnswer refusal(int status, const std::string& message) = 0;
    // Called once per reply sent; `micros` is the time taken to answer, or -1 when the
    // request never reached answer().
    virtual void finished(const HttpRequest& request, const HttpAnswer& sent, long long micros) = 0;
};

} // namespace board
