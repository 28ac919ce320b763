/*
 * Runs the real HTTP client against a small server on the loopback interface, so the tests need no
 * outside network. A request is started with get or post, and its reply is handed to the callback
 * only while the test thread is inside poll. The fixture's helpers start a request with a slot for
 * its reply and then poll until the client is idle. Around that rule the tests cover redirects,
 * error statuses, failed connections, timeouts, posting, nested requests and the destruction of a
 * busy client.
 */
#include "engine/net/CurlHttpClient.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A small web server on the loopback interface, serving from its own thread.
class LoopbackServer {
public:
    // The handlers are all registered before the serving thread starts. The constructor returns
    // only once the server is running, so a test can send its first request at once.
    LoopbackServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("1.0.3", "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/agent", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("User-Agent"), "text/plain");
        });
        // Echoes what was posted: its content type, a line break, its body.
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_content(req.get_header_value("Content-Type") + "\n" + req.body, "text/plain");
        });
        // One second is longer than the 0.2 s timeout used to provoke a failure, and shorter than
        // the default 10 s and the 5 s wait used elsewhere, so this path serves both the timeout
        // and the late reply tests.
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(1s);
            res.set_content("late", "text/plain");
        });
        // Binding happens here and not on the serving thread, so the port chosen by the system is
        // known before url() can be called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms); // so stop() cannot come too early
    }
    ~LoopbackServer() {
        // Stopping makes the listening call return, which lets the join finish. Destroying a
        // std::thread that has not been joined would end the program.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A loopback port that is bound but never listens, so connecting to it is refused.
class RefusingPort {
public:
    // The port is left at 0 so that the system picks a free one, and getsockname reads back which
    // it was. The socket stays open for the object's lifetime, which keeps the port from being
    // handed to a program that would accept the connection.
    RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Passed in as the size of the buffer and overwritten with the size of the address.
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(socket_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int socket_;
    int port_ = 0;
};

// What one callback saw.
struct Delivery {
    eng::HttpResponse response;
    // Compared with the test's own thread to show that callbacks do not run on a background
    // thread.
    std::thread::id thread;
};

class CurlHttpClientTest : public ::testing::Test {
protected:
    // Starts a GET whose reply lands in the returned slot.
    std::shared_ptr<std::optional<Delivery>> request(const std::string& url, float timeoutSeconds = 10.f) {
        // The callback holds its own share of the slot, so it can still write there after this
        // function has returned. An empty optional means nothing has been delivered yet.
        auto slot = std::make_shared<std::optional<Delivery>>();
        client_.get(url, [slot](const eng::HttpResponse& r) { *slot = Delivery{r, std::this_thread::get_id()}; },
                    timeoutSeconds);
        return slot;
    }
    // Polls like the main loop does until every request is delivered (with a safety cap).
    void pollUntilIdle() {
        // 2,000 rounds of at least 5 ms allow ten seconds or more. The assertion below ends only
        // this helper and not the calling test, which is why callers check their slot before
        // reading it.
        for (int frame = 0; frame < 2000 && client_.busy(); ++frame) {
            client_.poll();
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_FALSE(client_.busy()) << "requests still outstanding";
    }

    // Members are destroyed in reverse order, so the client goes first, while the server is still
    // up.
    LoopbackServer server_;
    eng::CurlHttpClient client_;
};

TEST_F(CurlHttpClientTest, RepliesArriveOnlyDuringPollOnTheCallingThread) {
    auto slot = request(server_.url("/hello"));
    std::this_thread::sleep_for(200ms); // time enough for the server to answer
    EXPECT_FALSE(slot->has_value()) << "delivered outside poll()";
    pollUntilIdle();
    ASSERT_TRUE(slot->has_value());
    EXPECT_EQ((*slot)->thread, std::this_thread::get_id());
    EXPECT_EQ((*slot)->response.status, 200);
    EXPECT_EQ((*slot)->response.body, "1.0.3");
    EXPECT_TRUE((*slot)->response.ok());
}

TEST_F(CurlHttpClientTest, RepliesCarryStatusAndBody) {
    struct Case {
        std::string path;
        int status;
        std::string body;
        bool ok;
    };
    const Case cases[] = {
        {"/hello", 200, "1.0.3", true},
        {"/moved", 200, "1.0.3", true}, // redirects are followed
        {"/missing", 404, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto slot = request(server_.url(c.path));
        pollUntilIdle();
        ASSERT_TRUE(slot->has_value());
        // A 404 is a reply and not a failure: the error stays empty and the status is set, and
        // only ok() turns false.
        EXPECT_TRUE((*slot)->response.error.empty()) << (*slot)->response.error;
        EXPECT_EQ((*slot)->response.status, c.status);
        EXPECT_EQ((*slot)->response.body, c.body);
        EXPECT_EQ((*slot)->response.ok(), c.ok);
    }
}

TEST_F(CurlHttpClientTest, IdentifiesAsTheGame) {
    auto slot = request(server_.url("/agent"));
    pollUntilIdle();
    ASSERT_TRUE(slot->has_value());
    EXPECT_EQ((*slot)->response.body.rfind("Plinkora/", 0), 0u) << (*slot)->response.body;
}

TEST_F(CurlHttpClientTest, FailuresDeliverAnErrorDuringPoll) {
    RefusingPort refusing;
    struct Case {
        std::string what;
        std::string url;
        float timeoutSeconds;
    };
    // Two of these fail on the network and two because of the address itself. All must look alike
    // to the caller: a non-empty error, status 0, and a callback during poll.
    const Case cases[] = {
        {"refused connection", refusing.url(), 10.f},
        {"timed out", server_.url("/slow"), 0.2f},
        {"not a web address", "ftp://127.0.0.1/file.txt", 10.f},
        {"malformed address", "http://", 10.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto slot = request(c.url, c.timeoutSeconds);
        // Even an address that can be turned down at once must wait for poll, so callers can rely
        // on their callback not running inside get().
        EXPECT_FALSE(slot->has_value()) << "delivered inside get()";
        pollUntilIdle();
        ASSERT_TRUE(slot->has_value());
        EXPECT_EQ((*slot)->thread, std::this_thread::get_id());
        EXPECT_FALSE((*slot)->response.error.empty());
        EXPECT_EQ((*slot)->response.status, 0);
        EXPECT_FALSE((*slot)->response.ok());
    }
}

TEST_F(CurlHttpClientTest, PollDoesNotWaitForASlowServer) {
    auto slot = request(server_.url("/slow"));
    client_.poll();
    // The server sleeps a second before answering; a poll that waited would have the reply.
    EXPECT_FALSE(slot->has_value());
    EXPECT_TRUE(client_.busy());
    pollUntilIdle();
    ASSERT_TRUE(slot->has_value());
    EXPECT_EQ((*slot)->response.body, "late");
}

TEST_F(CurlHttpClientTest, ARequestMadeFromACallbackIsDeliveredLater) {
    std::shared_ptr<std::optional<Delivery>> second;
    // The inner request starts while poll is running the first callback. The client must count as
    // busy with it straight away, or pollUntilIdle would stop early and leave the second slot
    // empty.
    client_.get(server_.url("/hello"), [&](const eng::HttpResponse&) { second = request(server_.url("/agent")); });
    pollUntilIdle();
    ASSERT_TRUE(second);
    ASSERT_TRUE(second->has_value());
    EXPECT_EQ((*second)->response.status, 200);
}

TEST_F(CurlHttpClientTest, PostsAJsonBody) {
    std::optional<eng::HttpResponse> got;
    client_.post(server_.url("/echo"), R"({"name": "Mia", "score": 67})", [&](const eng::HttpResponse& r) { got = r; });
    pollUntilIdle();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->status, 201);
    // The echo puts the content type on the first line and the body after it, so this checks both
    // the JSON header and that the body arrives unchanged, spaces included.
    EXPECT_EQ(got->body, "application/json\n{\"name\": \"Mia\", \"score\": 67}");
}

TEST_F(CurlHttpClientTest, AwaitingRepliesKeepsThemForTheNextPoll) {
    auto slot = request(server_.url("/slow"));
    // The wait outlasts the server's one second, so the reply comes in meanwhile but is held back.
    // The single poll afterwards must then deliver it without further waiting.
    client_.awaitReplies(5.f);
    EXPECT_FALSE(slot->has_value()) << "delivered outside poll()";
    client_.poll();
    ASSERT_TRUE(slot->has_value()) << "the reply was not in when the wait ended";
    EXPECT_EQ((*slot)->response.body, "late");
}

TEST(CurlHttpClientShutdown, OutstandingRequestsAreDroppedWithoutACallback) {
    LoopbackServer server;
    bool called = false;
    {
        // The inner scope destroys the client with its request still unanswered. The flag and the
        // server are declared outside, so both are still there if a callback were to run during
        // that destruction.
        eng::CurlHttpClient client;
        client.get(server.url("/slow"), [&](const eng::HttpResponse&) { called = true; });
        client.poll();
    }
    EXPECT_FALSE(called);
}

} // namespace
