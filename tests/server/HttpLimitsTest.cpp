// Clients that are slow, idle, greedy or ambiguous: none of them may take the service from
// anyone else, and each gets a JSON refusal where the protocol lets it have one.
#include "BoardHarness.hpp"
#include "support/ChildProcess.hpp"
#include "RawConnection.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using board_test::BoardHarness;
using board_test::RawConnection;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// More clients of each kind than the test service has threads (8).
constexpr int kCrowd = 24;

board::HttpLimits shortLimits() {
    board::HttpLimits limits;
    limits.idle = 400ms;
    limits.header = 400ms;
    limits.body = 400ms;
    return limits;
}

const std::string kListingStart = "GET /boards/stars/entries HTTP/1.1\r\nHost: x\r\n";

// An ordinary client's listing, given up after `wait`.
bool listingAnswers(int port, std::chrono::seconds wait) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(wait);
    client.set_connection_timeout(wait);
    const auto result = client.Get("/boards/stars/entries");
    return result && result->status == 200;
}

// Connections that each hold the service in their own way until told to stop (bounded by
// `most` in any case), sending one byte every 50 ms where they send at all.
class Crowd {
public:
    enum class Kind { Idle, SlowHeader, SlowBody };

    Crowd(int port, Kind kind, int count, std::chrono::milliseconds most = 5s) {
        for (int i = 0; i < count; ++i) connections_.push_back(std::make_unique<RawConnection>(port));
        const std::string start = kind == Kind::SlowBody
                                      ? "POST /boards/stars/register HTTP/1.1\r\nHost: x\r\nContent-Length: 200\r\n\r\n"
                                      : kListingStart;
        if (kind == Kind::Idle) return;
        trickler_ = std::thread([this, start, most] {
            const auto end = std::chrono::steady_clock::now() + most;
            for (size_t at = 0; !stop_ && std::chrono::steady_clock::now() < end; ++at) {
                for (auto& connection : connections_) connection->send(std::string(1, at < start.size() ? start[at] : 'x'));
                std::this_thread::sleep_for(50ms);
            }
        });
    }
    ~Crowd() {
        stop_ = true;
        if (trickler_.joinable()) trickler_.join();
    }
    RawConnection& first() { return *connections_.front(); }

private:
    std::vector<std::unique_ptr<RawConnection>> connections_;
    std::atomic<bool> stop_{false};
    std::thread trickler_;
};

TEST(HttpLimits, IdleAndSlowClientsLeaveTheServiceToEveryoneElse) {
    BoardHarness board("sqlite");
    for (const Crowd::Kind kind : {Crowd::Kind::Idle, Crowd::Kind::SlowHeader, Crowd::Kind::SlowBody}) {
        Crowd crowd(board.port(), kind, kCrowd);
        std::this_thread::sleep_for(200ms); // every one of them connected and holding on
        EXPECT_TRUE(listingAnswers(board.port(), 3s)) << "crowd kind " << static_cast<int>(kind);
    }
}

TEST(HttpLimits, AClientThatSendsTooSlowlyIsAnsweredWithATimeoutAndCutOff) {
    BoardHarness board("sqlite", 0, shortLimits());
    struct Case {
        const char* label;
        Crowd::Kind kind;
        int status; // 0: closed without a reply
    };
    for (const Case& c : {Case{"idle", Crowd::Kind::Idle, 0}, Case{"slow header", Crowd::Kind::SlowHeader, 408},
                          Case{"slow body", Crowd::Kind::SlowBody, 408}}) {
        Crowd crowd(board.port(), c.kind, 1);
        // The trickle would go on for 5 s; the service ends it within its limits.
        const std::string received = crowd.first().readUntilClosed(3s);
        EXPECT_TRUE(crowd.first().closed()) << c.label;
        EXPECT_EQ(board_test::statusOf(received), c.status) << c.label << ": " << received;
        if (c.status) {
            EXPECT_EQ(json::parse(board_test::bodyOf(received)), json({{"error", "request timeout"}})) << c.label;
        }
    }
    EXPECT_TRUE(listingAnswers(board.port(), 3s));
}

TEST(HttpLimits, PastTheConnectionCapANewConnectionGetsAJson503) {
    board::HttpLimits limits;
    limits.maxConnections = 4;
    BoardHarness board("sqlite", 0, limits);
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 4; ++i) held.push_back(std::make_unique<RawConnection>(board.port()));
    held.back()->send(kListingStart + "\r\n");
    EXPECT_EQ(board_test::statusOf(held.back()->readSome(3s)), 200) << "the fourth is still served";
    RawConnection fifth(board.port());
    const std::string refused = fifth.readUntilClosed(3s);
    EXPECT_EQ(board_test::statusOf(refused), 503) << refused;
    EXPECT_EQ(json::parse(board_test::bodyOf(refused)), json({{"error", "too many connections"}}));
    held.clear();
    EXPECT_TRUE(board_test::waitUntil([&] { return listingAnswers(board.port(), 1s); })) << "served again once some close";
}

std::string chunked(int chunks, int size) {
    std::string body;
    for (int i = 0; i < chunks; ++i) body += "3e8\r\n" + std::string(static_cast<size_t>(size), 'a') + "\r\n";
    return body + "0\r\n\r\n";
}

std::string manyHeaders(int count) {
    std::string headers;
    for (int i = 0; i < count; ++i) headers += "X-Filler-" + std::to_string(i) + ": " + std::string(90, 'h') + "\r\n";
    return headers;
}

struct Framing {
    const char* label;
    std::string request;
    int status;
    const char* error;
};

// Every way of sending more than the limits allow, or a body whose end two readers could
// find in different places.
std::vector<Framing> framings() {
    const std::string post = "POST /boards/stars/register HTTP/1.1\r\nHost: x\r\n";
    const std::string body = R"({"name": "Eve", "score": 1})";
    const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return {
        {"chunked body over the limit", post + "Transfer-Encoding: chunked\r\n\r\n" + chunked(300, 1000), 413, "body too large"},
        {"declared body over the limit", post + "Content-Length: 200000000\r\n\r\n" + std::string(1000, 'a'), 413,
         "body too large"},
        {"many small headers", post + manyHeaders(200) + length + "\r\n" + body, 413, "headers too large"},
        {"one huge header", post + "X-Big: " + std::string(20000, 'h') + "\r\n" + length + "\r\n" + body, 413,
         "headers too large"},
        {"two equal lengths", post + length + length + "\r\n" + body, 400, "more than one Content-Length"},
        {"length and chunked", post + length + "Transfer-Encoding: chunked\r\n\r\n" + chunked(1, 27), 400,
         "bad Transfer-Encoding"},
        {"chunked and length", post + "Transfer-Encoding: chunked\r\n" + length + "\r\n" + chunked(1, 27), 400,
         "bad Content-Length"},
        {"another encoding and length", post + "Transfer-Encoding: gzip\r\n" + length + "\r\n" + body, 400,
         "both Content-Length and Transfer-Encoding"},
        {"an encoding that is not chunked", post + "Transfer-Encoding: gzip\r\n\r\n" + body, 400,
         "unsupported Transfer-Encoding"},
        {"chunked twice", post + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(1, 27), 400,
         "bad Transfer-Encoding"},
        {"a signed length", post + "Content-Length: +27\r\n\r\n" + body, 400, "bad Content-Length"},
        {"a listed length", post + "Content-Length: 27, 27\r\n\r\n" + body, 400, "bad Content-Length"},
    };
}

TEST(HttpLimits, OversizedOrAmbiguousRequestsAreRefusedWithJsonAndChangeNothing) {
    BoardHarness board("sqlite");
    for (const Framing& f : framings()) {
        RawConnection connection(board.port());
        connection.send(f.request);
        const std::string received = connection.readUntilClosed(3s);
        EXPECT_EQ(board_test::statusOf(received), f.status) << f.label << ": " << received.substr(0, 300);
        const json refusal = json::parse(board_test::bodyOf(received), nullptr, false);
        EXPECT_EQ(refusal, json({{"error", f.error}})) << f.label;
        EXPECT_TRUE(connection.closed()) << f.label << ": the connection ends with the refusal";
    }
    EXPECT_EQ(board.entry("stars", "Eve").status, 404) << "no refused request registered anything";
}

TEST(HttpLimits, AChunkedOrContinuedBodyWithinTheLimitIsServed) {
    BoardHarness board("sqlite");
    const std::string body = R"({"name": "Eve", "score": 1})";
    RawConnection chunkedClient(board.port());
    chunkedClient.send("POST /boards/stars/register HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1b\r\n" +
                       body + "\r\n0\r\n\r\n");
    EXPECT_EQ(board_test::statusOf(chunkedClient.readSome(3s)), 201);

    RawConnection waiting(board.port());
    waiting.send("POST /boards/stars/register HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 27\r\n\r\n");
    EXPECT_EQ(board_test::statusOf(waiting.readSome(3s)), 100) << "the client may send its body";
    waiting.send(R"({"name": "Ida", "score": 1})");
    EXPECT_EQ(board_test::statusOf(waiting.readSome(3s)), 201);
}

} // namespace
