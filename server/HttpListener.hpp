#pragma once
#include "server/AnswersAwaited.hpp"
#include "server/HttpHandler.hpp"
#include "server/HttpMessage.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/thread_pool.hpp>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace board {

// Accepts connections and reads and writes them on a few threads that only wait for events,
// so idle and slow clients hold no thread; requests are answered on `threads` workers, which
// may wait on the store. Each event thread runs an event loop of its own and each connection
// lives on one loop, so a connection's steps never need a lock or a hop between threads.
// Past `limits.maxConnections` open connections a new one gets the handler's 503 refusal and
// is closed.
class HttpListener {
public:
    HttpListener(HttpHandler& handler, HttpLimits limits, int threads);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Binds to `port` (0: any free one) and returns the port, or -1.
    int bind(const std::string& host, int port);
    static constexpr int kEventThreads = 4;

    // Serves until stop(), on the calling thread (the first loop's) and the other event threads.
    void run();
    void stop();
    bool running() const { return running_; }
    size_t openConnections() const { return open_; }

private:
    using Loop = boost::asio::io_context;
    using KeepRunning = boost::asio::executor_work_guard<Loop::executor_type>;

    void accept();
    void accepted(boost::system::error_code error, boost::asio::ip::tcp::socket socket);
    Loop& nextLoop();

    HttpHandler& handler_;
    const HttpLimits limits_;
    boost::asio::thread_pool workers_;
    AnswersAwaited awaited_;
    std::atomic<size_t> open_{0};
    std::atomic<bool> running_{false};
    std::vector<std::unique_ptr<Loop>> loops_;
    std::vector<KeepRunning> keepRunning_; // loops without connections wait for some
    size_t nextLoop_ = 0;                  // the loop the next connection goes to (turn by turn)
    // The acceptor and its timer live on the first loop: stop() closes it from any thread.
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer retry_{acceptor_.get_executor()}; // accepting again after running out of files
};

} // namespace board
