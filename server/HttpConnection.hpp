#pragma once
#include "server/AnswersAwaited.hpp"
#include "server/HttpHandler.hpp"
#include "server/HttpMessage.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace board {

// One client connection, driven by events: no thread waits on it. Each request is read in
// three timed steps (its first byte, its headers, its body) so a client that sends slowly or
// not at all only holds its own socket until its time is up, and every size is capped
// whatever the framing. Requests whose framing could be read two ways are refused.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    // `open` (when given) counts the connections being served; this one was counted in and
    // is counted out when it ends.
    // Requests are answered on `workers`, so an answer that waits (on a disk, on Redis)
    // never holds up the threads that read and write connections; one the handler answers
    // from memory is answered where it was read, and one the handler takes to a thread of its
    // own (a store's writer) comes back from there.
    HttpConnection(boost::asio::ip::tcp::socket socket, HttpHandler& handler, const HttpLimits& limits,
                   std::atomic<size_t>* open, boost::asio::thread_pool& workers, AnswersAwaited& awaited);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    void serve();
    // Sends `answer` without reading anything and closes (a connection past the cap).
    void refuse(HttpAnswer answer);

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    void waitForRequest();
    void readHeader();
    void headerRead(boost::beast::error_code error);
    void readBody();
    void bodyRead(boost::beast::error_code error);
    // The handler's answer to the request read, and the microseconds it took.
    HttpAnswer answered(long long& micros);
    // The answer `make` makes, or a 500 when it fails.
    HttpAnswer made(const std::function<HttpAnswer()>& make);
    void answerOnWorker();
    // Makes the answer the handler handed back, on this connection's loop.
    void answerLater(const std::function<HttpAnswer()>& make, std::chrono::steady_clock::time_point start);
    void respond(HttpAnswer answer, long long micros);
    void written(boost::beast::error_code error, bool keepAlive);
    // A request refused while being read: its reply, then the connection ends.
    void refuseRequest(boost::beast::error_code error);
    void refuseWith(int status, const std::string& message);
    // The time a step of reading may take: once it is up, the step's read is cancelled and
    // the client told so (the stream's own timeout would close the socket unanswered).
    void startDeadline(std::chrono::milliseconds time);
    void endDeadline();
    void closeAfterReply();
    void drain();
    // Why the headers leave the body's length open to more than one reading ("" if they don't).
    std::string framingProblem() const;
    HttpRequest requestSoFar() const;

    boost::beast::tcp_stream stream_;
    HttpHandler& handler_;
    const HttpLimits& limits_;
    boost::asio::thread_pool& workers_;
    AnswersAwaited& awaited_;
    std::atomic<size_t>* open_ = nullptr;
    std::string remoteAddress_;
    boost::beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
    HttpRequest request_;
    HttpAnswer sent_; // what the last reply said, without its body
    long long micros_ = -1;
    boost::asio::steady_timer deadline_;
    unsigned steps_ = 0; // which step of reading the running deadline belongs to
    bool timedOut_ = false;
    std::array<char, 4096> drained_{};
    size_t drainedBytes_ = 0;
};

} // namespace board
