#include "server/HttpListener.hpp"

#include "server/HttpConnection.hpp"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <thread>
#include <vector>

namespace board {
namespace {

namespace net = boost::asio;
using net::ip::tcp;

// Out of file descriptors: try again shortly instead of spinning.
constexpr auto kAcceptRetry = std::chrono::milliseconds(50);

} // namespace

namespace {

std::vector<std::unique_ptr<net::io_context>> makeLoops(int count) {
    std::vector<std::unique_ptr<net::io_context>> loops;
    for (int i = 0; i < count; ++i) loops.push_back(std::make_unique<net::io_context>(1)); // one thread each
    return loops;
}

} // namespace

HttpListener::HttpListener(HttpHandler& handler, HttpLimits limits, int threads)
    : handler_(handler), limits_(limits), workers_(static_cast<size_t>(threads)), loops_(makeLoops(kEventThreads)),
      acceptor_(*loops_.front()) {}

HttpListener::~HttpListener() {
    awaited_.waitForAll();
    workers_.stop();
    workers_.join();
}

int HttpListener::bind(const std::string& host, int port) {
    boost::system::error_code error;
    const net::ip::address address = net::ip::make_address(host, error);
    if (error) return -1;
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    acceptor_.open(endpoint.protocol(), error);
    if (!error) acceptor_.set_option(net::socket_base::reuse_address(true), error);
    if (!error) acceptor_.bind(endpoint, error);
    if (!error) acceptor_.listen(net::socket_base::max_listen_connections, error);
    if (error) return -1;
    return acceptor_.local_endpoint().port();
}

void HttpListener::run() {
    for (const std::unique_ptr<Loop>& loop : loops_) keepRunning_.push_back(net::make_work_guard(*loop));
    running_ = true;
    accept();
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < loops_.size(); ++i) helpers.emplace_back([loop = loops_[i].get()] { loop->run(); });
    loops_.front()->run();
    for (std::thread& helper : helpers) helper.join();
    running_ = false;
}

void HttpListener::stop() {
    net::post(acceptor_.get_executor(), [this] {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
    });
    for (const std::unique_ptr<Loop>& loop : loops_) loop->stop();
}

HttpListener::Loop& HttpListener::nextLoop() {
    Loop& loop = *loops_[nextLoop_];
    nextLoop_ = (nextLoop_ + 1) % loops_.size();
    return loop;
}

// Only the acceptor's own loop calls this, so the turn needs no lock.
void HttpListener::accept() {
    acceptor_.async_accept(nextLoop(), [this](boost::system::error_code error, tcp::socket socket) {
        accepted(error, std::move(socket));
    });
}

void HttpListener::accepted(boost::system::error_code error, tcp::socket socket) {
    if (error == net::error::operation_aborted || !acceptor_.is_open()) return;
    if (error) {
        retry_.expires_after(kAcceptRetry);
        retry_.async_wait([this](boost::system::error_code stopped) {
            if (!stopped) accept();
        });
        return;
    }
    boost::system::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored); // small replies go out at once
    if (open_ >= limits_.maxConnections) {
        std::make_shared<HttpConnection>(std::move(socket), handler_, limits_, nullptr, workers_, awaited_)
            ->refuse(handler_.refusal(503, "too many connections"));
    } else {
        ++open_;
        std::make_shared<HttpConnection>(std::move(socket), handler_, limits_, &open_, workers_, awaited_)->serve();
    }
    accept();
}

} // namespace board
