// The board from a web browser: the web build's site served under /play/ from the board's
// own origin, and CORS for pages of another origin, only where the operator allows it.
#include "BoardHarness.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Reply {
    int status = 0;
    httplib::Headers headers;
    std::string body;
    std::string header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? "" : it->second;
    }
};

class BrowserAccess : public ::testing::Test {
protected:
    Reply send(const std::string& method, const std::string& path, httplib::Headers headers = {}) {
        httplib::Client client("127.0.0.1", board_.port());
        httplib::Result r = method == "OPTIONS" ? client.Options(path, headers) : client.Get(path, headers);
        if (!r) return {};
        return {r->status, r->headers, r->body};
    }
    Reply fromPage(const std::string& origin, const std::string& path) { return send("GET", path, {{"Origin", origin}}); }
    Reply preflight(const std::string& origin) {
        return send("OPTIONS", "/boards/main/scores",
                    {{"Origin", origin}, {"Access-Control-Request-Method", "POST"},
                     {"Access-Control-Request-Headers", "content-type"}});
    }

    board_test::BoardHarness board_{"sqlite"};
};

TEST_F(BrowserAccess, NoOtherOriginIsAllowedUnlessTheOperatorSaysSo) {
    EXPECT_EQ(fromPage("http://game.example", "/boards/main/entries").header("Access-Control-Allow-Origin"), "");
    const Reply asked = preflight("http://game.example");
    EXPECT_NE(asked.status, 204);
    EXPECT_EQ(asked.header("Access-Control-Allow-Origin"), "");
}

TEST_F(BrowserAccess, AnAllowedOriginGetsHeadersAndPreflightAnswersOthersNone) {
    board_.server().allowOrigin("http://game.example");
    const Reply listing = fromPage("http://game.example", "/boards/main/entries");
    EXPECT_EQ(listing.status, 200);
    EXPECT_EQ(listing.header("Access-Control-Allow-Origin"), "http://game.example");
    EXPECT_EQ(listing.header("Vary"), "Origin");
    const Reply asked = preflight("http://game.example");
    EXPECT_EQ(asked.status, 204);
    EXPECT_EQ(asked.header("Access-Control-Allow-Origin"), "http://game.example");
    EXPECT_NE(asked.header("Access-Control-Allow-Methods").find("POST"), std::string::npos);
    EXPECT_NE(asked.header("Access-Control-Allow-Headers").find("Content-Type"), std::string::npos);
    EXPECT_EQ(fromPage("http://other.example", "/boards/main/entries").header("Access-Control-Allow-Origin"), "");
    EXPECT_EQ(preflight("http://other.example").header("Access-Control-Allow-Origin"), "");

    board_.server().allowOrigin("*");
    EXPECT_EQ(fromPage("http://any.example", "/boards/main/entries").header("Access-Control-Allow-Origin"), "*");
}

// Registrations and posts are answered from the store's commit, on another path than reads.
TEST_F(BrowserAccess, RegistrationsAndPostsFromAnAllowedOriginCarryTheHeadersToo) {
    board_.server().allowOrigin("http://game.example");
    httplib::Client client("127.0.0.1", board_.port());
    const httplib::Headers page{{"Origin", "http://game.example"}};
    const httplib::Result registered =
        client.Post("/boards/main/register", page, R"({"name":"ada","score":3})", "application/json");
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->status, 201);
    EXPECT_EQ(registered->get_header_value("Access-Control-Allow-Origin"), "http://game.example");
    const std::string token = nlohmann::json::parse(registered->body).at("token");
    const httplib::Result posted = client.Post(
        "/boards/main/scores", page, R"({"name":"ada","score":5,"token":")" + token + R"("})", "application/json");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200);
    EXPECT_EQ(nlohmann::json::parse(posted->body), nlohmann::json({{"place", 1}, {"name", "ada"}, {"score", 5}}));
    EXPECT_EQ(posted->get_header_value("Access-Control-Allow-Origin"), "http://game.example");
    const httplib::Result refused = client.Post("/boards/main/scores", {{"Origin", "http://other.example"}},
                                                R"({"name":"ada","score":6,"token":"nope"})", "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    EXPECT_FALSE(refused->has_header("Access-Control-Allow-Origin"));
}

TEST_F(BrowserAccess, TheSiteIsServedUnderPlayAndNothingBesideIt) {
    EXPECT_EQ(send("GET", "/play/").status, 404) << "no site unless one is named";
    const fs::path site = fs::path(board_.folder()) / "site";
    fs::create_directories(site);
    std::ofstream(site / "index.html") << "<!doctype html><title>Plinkora</title>";
    std::ofstream(site / "plinkora.wasm", std::ios::binary) << std::string("\0asm", 4);
    std::ofstream(site / ".hidden") << "secret";
    std::ofstream(fs::path(board_.folder()) / "outside.html") << "secret";
    board_.server().serveSite(site.string());

    const Reply page = send("GET", "/play/");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(page.body.find("Plinkora"), std::string::npos);
    const Reply game = send("GET", "/play/plinkora.wasm");
    EXPECT_EQ(game.status, 200);
    EXPECT_EQ(game.header("Content-Type"), "application/wasm");
    EXPECT_EQ(game.body.size(), 4u);
    for (const char* refused : {"/play/.hidden", "/play/../outside.html", "/play/%2e%2e/outside.html", "/play/missing.js",
                                "/play/sub/index.html"}) {
        SCOPED_TRACE(refused);
        const Reply r = send("GET", refused);
        EXPECT_EQ(r.status, 404);
        EXPECT_EQ(r.body.find("secret"), std::string::npos);
    }
}

} // namespace
