#include "server/HttpConnection.hpp"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <chrono>

namespace board {
namespace {

namespace net = boost::asio;
namespace http = boost::beast::http;
using boost::beast::error_code;

constexpr size_t kReadChunk = 4096;
// After a refusal the rest of what the client sends is read and dropped for a moment, so
// the refusal reaches it rather than a reset.
constexpr auto kDrainTime = std::chrono::seconds(1);
constexpr size_t kMostDrained = 1 << 20;
constexpr const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";

bool clientLeft(const error_code& error) {
    return error == http::error::end_of_stream || error == net::error::eof ||
           error == net::error::connection_reset || error == net::error::operation_aborted ||
           error == net::error::broken_pipe;
}

// A length is digits only: no sign, no list, no blanks inside.
bool plainLength(boost::beast::string_view value) {
    if (value.empty()) return false;
    for (char c : value)
        if (c < '0' || c > '9') return false;
    return true;
}

long long microsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

HttpConnection::HttpConnection(net::ip::tcp::socket socket, HttpHandler& handler, const HttpLimits& limits,
                               std::atomic<size_t>* open, net::thread_pool& workers, AnswersAwaited& awaited)
    : stream_(std::move(socket)), handler_(handler), limits_(limits), workers_(workers), awaited_(awaited), open_(open),
      deadline_(stream_.get_executor()) {
    error_code ignored;
    const auto remote = stream_.socket().remote_endpoint(ignored);
    remoteAddress_ = ignored ? "-" : remote.address().to_string();
}

HttpConnection::~HttpConnection() {
    if (open_) --*open_;
}

void HttpConnection::serve() {
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->waitForRequest(); });
}

void HttpConnection::refuse(HttpAnswer answer) {
    answer.close = true;
    net::dispatch(stream_.get_executor(), [self = shared_from_this(), answer = std::move(answer)]() mutable {
        self->request_.remoteAddress = self->remoteAddress_;
        self->respond(std::move(answer), -1);
    });
}

// Waiting for a request costs the service nothing but the socket, for as long as `idle`.
void HttpConnection::waitForRequest() {
    if (buffer_.size() > 0) return readHeader(); // the next request came with the last
    stream_.expires_after(limits_.idle);
    stream_.async_read_some(buffer_.prepare(kReadChunk), [self = shared_from_this()](error_code error, size_t read) {
        if (error) return; // idle too long, or gone: nothing to answer
        self->buffer_.commit(read);
        self->readHeader();
    });
}

void HttpConnection::readHeader() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits_.headerBytes));
    parser_->body_limit(static_cast<std::uint64_t>(limits_.bodyBytes));
    stream_.expires_never();
    startDeadline(limits_.header); // one deadline for all the headers, however they trickle in
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](error_code error, size_t) { self->headerRead(error); });
}

void HttpConnection::startDeadline(std::chrono::milliseconds time) {
    const unsigned step = ++steps_;
    deadline_.expires_after(time);
    deadline_.async_wait([self = shared_from_this(), step](error_code error) {
        if (error || step != self->steps_) return; // that step ended in time
        self->timedOut_ = true;
        self->stream_.cancel();
    });
}

void HttpConnection::endDeadline() {
    ++steps_;
    deadline_.cancel();
}

void HttpConnection::headerRead(error_code error) {
    endDeadline();
    if (error) return refuseRequest(error);
    request_ = requestSoFar();
    const std::string problem = framingProblem();
    if (!problem.empty()) return refuseWith(400, problem);
    if (std::optional<HttpAnswer> early = handler_.beforeBody(request_)) {
        early->close = true;
        return respond(std::move(*early), -1);
    }
    if (!boost::beast::iequals(parser_->get()[http::field::expect], "100-continue") || parser_->is_done())
        return readBody();
    stream_.expires_after(limits_.write);
    net::async_write(stream_, net::buffer(kContinue, sizeof kContinue - 1),
                     [self = shared_from_this()](error_code failed, size_t) {
                         if (!failed) self->readBody();
                     });
}

void HttpConnection::readBody() {
    stream_.expires_never();
    startDeadline(limits_.body);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](error_code error, size_t) { self->bodyRead(error); });
}

void HttpConnection::bodyRead(error_code error) {
    endDeadline();
    if (error) return refuseRequest(error);
    request_.body = std::move(parser_->get().body());
    if (handler_.answersAtOnce(request_)) {
        long long micros = 0;
        HttpAnswer reply = answered(micros);
        return respond(std::move(reply), micros);
    }
    const auto start = std::chrono::steady_clock::now();
    const auto later = [self = shared_from_this(), start](std::function<HttpAnswer()> make) {
        net::post(self->stream_.get_executor(), [self, start, make = std::move(make)] { self->answerLater(make, start); });
        self->awaited_.end();
    };
    awaited_.begin();
    if (handler_.answersLater(request_, later)) return;
    awaited_.end();
    // Nothing else happens on this connection until the answer is back on its loop.
    net::post(workers_, [self = shared_from_this()] { self->answerOnWorker(); });
}

HttpAnswer HttpConnection::answered(long long& micros) {
    const auto start = std::chrono::steady_clock::now();
    HttpAnswer reply = made([this] { return handler_.answer(request_); });
    micros = microsSince(start);
    return reply;
}

HttpAnswer HttpConnection::made(const std::function<HttpAnswer()>& make) {
    try {
        return make();
    } catch (const std::exception&) {
        return handler_.refusal(500, "internal error");
    }
}

void HttpConnection::answerLater(const std::function<HttpAnswer()>& make, std::chrono::steady_clock::time_point start) {
    HttpAnswer reply = made(make);
    respond(std::move(reply), microsSince(start));
}

void HttpConnection::answerOnWorker() {
    long long micros = 0;
    HttpAnswer reply = answered(micros);
    net::post(stream_.get_executor(), [self = shared_from_this(), reply = std::move(reply), micros]() mutable {
        self->respond(std::move(reply), micros);
    });
}

void HttpConnection::refuseRequest(error_code error) {
    if (timedOut_) return refuseWith(408, "request timeout");
    if (clientLeft(error)) return;
    if (parser_ && parser_->is_header_done() && request_.method.empty()) request_ = requestSoFar();
    if (error == http::error::header_limit) return refuseWith(413, "headers too large");
    if (error == http::error::body_limit) return refuseWith(413, "body too large");
    if (error == http::error::bad_content_length) return refuseWith(400, "bad Content-Length");
    if (error == http::error::bad_transfer_encoding) return refuseWith(400, "bad Transfer-Encoding");
    refuseWith(400, "bad request");
}

void HttpConnection::refuseWith(int status, const std::string& message) {
    request_.remoteAddress = remoteAddress_;
    HttpAnswer answer = handler_.refusal(status, message);
    answer.close = true;
    respond(std::move(answer), -1);
}

void HttpConnection::respond(HttpAnswer answer, long long micros) {
    micros_ = micros;
    const bool keepAlive = !answer.close && parser_ && parser_->is_done() && parser_->get().keep_alive();
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(answer.status));
    response_.set(http::field::content_type, answer.contentType);
    for (const auto& [name, value] : answer.headers) response_.set(name, value);
    response_.body() = std::move(answer.body);
    sent_ = std::move(answer);
    response_.keep_alive(keepAlive);
    response_.prepare_payload();
    stream_.expires_after(limits_.write);
    http::async_write(stream_, response_, [self = shared_from_this(), keepAlive](error_code error, size_t) {
        self->written(error, keepAlive);
    });
}

void HttpConnection::written(error_code error, bool keepAlive) {
    handler_.finished(request_, sent_, micros_);
    if (error) return;
    if (!keepAlive) return closeAfterReply();
    parser_.reset();
    request_ = {};
    timedOut_ = false;
    waitForRequest();
}

void HttpConnection::closeAfterReply() {
    error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    stream_.expires_after(kDrainTime);
    drain();
}

void HttpConnection::drain() {
    stream_.async_read_some(net::buffer(drained_), [self = shared_from_this()](error_code error, size_t read) {
        self->drainedBytes_ += read;
        if (!error && self->drainedBytes_ < kMostDrained) self->drain();
    });
}

std::string HttpConnection::framingProblem() const {
    const auto& headers = parser_->get();
    const size_t lengths = headers.count(http::field::content_length);
    const size_t encodings = headers.count(http::field::transfer_encoding);
    if (lengths > 1) return "more than one Content-Length";
    if (lengths == 1 && encodings > 0) return "both Content-Length and Transfer-Encoding";
    if (encodings > 1 || (encodings == 1 && !boost::beast::iequals(headers[http::field::transfer_encoding], "chunked")))
        return "unsupported Transfer-Encoding";
    if (lengths == 1 && !plainLength(headers[http::field::content_length])) return "bad Content-Length";
    return "";
}

HttpRequest HttpConnection::requestSoFar() const {
    const auto& headers = parser_->get();
    return {std::string(headers.method_string()), std::string(headers.target()), "", remoteAddress_,
            std::string(headers[http::field::origin]), std::string(headers[http::field::access_control_request_method])};
}

} // namespace board
