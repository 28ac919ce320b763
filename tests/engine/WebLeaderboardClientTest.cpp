// The web leaderboard client over the HTTP test double: what it asks the service, what it
// keeps of the replies, and that every request ends in exactly one completion.
#include "engine/core/Log.hpp"
#include "engine/net/FakeHttpClient.hpp"
#include "engine/net/WebLeaderboardClient.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
const std::string kBase = "http://board.test";
const std::string kBoard = kBase + "/boards/stars";
const std::string kToken = std::string(60, 'a') + "beef";
using NamedToken = eng::LeaderboardClient::NamedToken;

bool isSecret(const std::string& text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

const std::string kListing =
    R"({"entries": [{"place": 1, "name": "Ada", "score": 120}, {"place": 2, "name": "Mia", "score": 67}],
        "own": {"place": 2, "name": "Mia", "score": 67}, "total": 2})";

class WebLeaderboard : public ::testing::Test {
protected:
    WebLeaderboard() : client_(http_, kBase + "/") {
        eng::Log::setQuiet(true);
        eng::Log::clear();
        client_.keepTokensWith({[this] { return kept_; }, [this](const NamedToken& t) { kept_ = t; }});
        client_.setCompletionListener([this] { ++completions_; });
    }
    // Polls until nothing is outstanding.
    void finish() {
        for (int i = 0; i < 10 && http_.busy(); ++i) http_.poll();
    }
    nlohmann::json bodyOf(size_t request) const { return nlohmann::json::parse(http_.sent().at(request).body); }

    eng::FakeHttpClient http_;
    eng::WebLeaderboardClient client_;
    NamedToken kept_;
    int completions_ = 0;
};
} // namespace

TEST_F(WebLeaderboard, AFirstScoreRegistersTheNameKeepsItsTokenAndListsTheBoard) {
    http_.respond(kBoard + "/register", {201, R"({"name": "Mia", "score": 67, "place": 2, "token": ")" + kToken + "\"}", ""});
    http_.respond(kBoard + "/entries?name=Mia", {200, kListing, ""});
    client_.addScore("Mia", 67);
    finish();
    ASSERT_EQ(http_.sent().size(), 2u);
    EXPECT_EQ(http_.sent()[0].method, "POST");
    const nlohmann::json sent = bodyOf(0);
    EXPECT_EQ(sent["name"], "Mia");
    EXPECT_EQ(sent["score"], 67);
    EXPECT_TRUE(isSecret(sent.value("secret", ""))) << sent;
    EXPECT_EQ(http_.sent()[1].method, "GET");
    EXPECT_EQ(kept_.name, "Mia");
    EXPECT_EQ(kept_.token, kToken) << "the token the board answers with";
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(client_.entriesHighestFirst(), (std::vector<eng::BoardEntry>{{"Ada", 120, 1}, {"Mia", 67, 2}}));
}

TEST_F(WebLeaderboard, ALaterScoreCarriesTheKeptToken) {
    kept_ = {"Mia", kToken};
    http_.respond(kBoard + "/scores", {200, R"({"name": "Mia", "score": 67, "place": 2})", ""});
    http_.respond(kBoard + "/entries?name=Mia", {200, kListing, ""});
    client_.addScore("Mia", 67);
    finish();
    ASSERT_EQ(http_.requested(), (std::vector<std::string>{kBoard + "/scores", kBoard + "/entries?name=Mia"}));
    EXPECT_EQ(bodyOf(0), (nlohmann::json{{"name", "Mia"}, {"score", 67}, {"token", kToken}}));
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(client_.entriesHighestFirst().size(), 2u);
}

// The two UTF-8 bytes of ë become %C3%AB, the space %20 and the slash %2F. A bare slash would
// split the name into two parts of the path.
TEST_F(WebLeaderboard, OneNamesEntryIsAskedForByItsEncodedName) {
    http_.respond(kBoard + "/entries/Zo%C3%AB%20K%2F1", {200, R"({"name": "Zoë K/1", "score": 5, "place": 9})", ""});
    client_.getScore("Zoë K/1");
    finish();
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(client_.entriesHighestFirst(), (std::vector<eng::BoardEntry>{{"Zoë K/1", 5, 9}}));

    // The client still holds Zoë's entry from the first request. The 404 must end in a completion
    // and also empty the list, or the old entry would be taken for the answer about Nobody.
    http_.respond(kBoard + "/entries/Nobody", {404, R"({"error": "no such name"})", ""});
    client_.getScore("Nobody");
    finish();
    EXPECT_EQ(completions_, 2);
    EXPECT_TRUE(client_.entriesHighestFirst().empty()) << "nobody holds the name";
}

// The service sends 20, 120, 20 and the client must hand out 120, 20, 20. Bo and Cy tie and stay
// in the order of their places, 2 before 3. A null "own" has to be accepted as well.
TEST_F(WebLeaderboard, EntriesComeHighestScoreFirst) {
    http_.respond(kBoard + "/entries",
                  {200, R"({"entries": [{"place": 2, "name": "Bo", "score": 20}, {"place": 1, "name": "Ada", "score": 120},
                                        {"place": 3, "name": "Cy", "score": 20}], "own": null, "total": 3})",
                   ""});
    client_.getScores();
    finish();
    EXPECT_EQ(client_.entriesHighestFirst(),
              (std::vector<eng::BoardEntry>{{"Ada", 120, 1}, {"Bo", 20, 2}, {"Cy", 20, 3}}));
}

TEST_F(WebLeaderboard, EveryFailureEndsTheRequestOnceWithNothingHeld) {
    struct Case {
        std::string what;
        eng::HttpResponse reply;
    };
    const std::vector<Case> failures{
        {"no network", {0, "", "Could not connect to server"}},
        {"name taken", {409, R"({"error": "name taken"})", ""}},
        {"wrong token", {403, R"({"error": "wrong token"})", ""}},
        {"too many requests", {429, R"({"error": "too many requests"})", ""}},
        {"not the service", {200, "<html>hello</html>", ""}},
    };
    const std::vector<std::pair<std::string, std::function<void(eng::LeaderboardClient&)>>> requests{
        {"register", [](eng::LeaderboardClient& c) { c.addScore("Mia", 67); }},
        {"post", [](eng::LeaderboardClient& c) { c.addScore("Mia", 67); }},
        {"get one", [](eng::LeaderboardClient& c) { c.getScore("Mia"); }},
        {"get all", [](eng::LeaderboardClient& c) { c.getScores(); }},
    };
    for (const Case& f : failures) {
        for (const auto& [name, start] : requests) {
            SCOPED_TRACE(f.what + " / " + name);
            eng::FakeHttpClient http;
            http.respondToOthers(f.reply);
            eng::WebLeaderboardClient client(http, kBase);
            NamedToken kept{"", name == "post" ? kToken : ""}; // a token kept before names were kept with it
            client.keepTokensWith({[&] { return kept; }, [&](const NamedToken& t) { kept = t; }});
            int completions = 0;
            client.setCompletionListener([&] { ++completions; });
            start(client);
            for (int i = 0; i < 10 && http.busy(); ++i) http.poll();
            EXPECT_EQ(completions, 1);
            EXPECT_TRUE(client.entriesHighestFirst().empty());
            // Only the board saying the name is someone else's sends the player to pick another,
            // and forgets the secret; after any other failure it is kept for the next try.
            const bool refusedName = (f.what == "name taken" && name == "register") ||
                                     (f.what == "wrong token" && name == "post");
            EXPECT_EQ(client.nameRefused(), refusedName);
            if (refusedName) {
                EXPECT_EQ(kept.token, "");
            } else if (name == "post") {
                EXPECT_EQ(kept.token, kToken);
            } else if (name == "register") {
                EXPECT_TRUE(isSecret(kept.token)) << kept.token;
                EXPECT_EQ(kept.name, "Mia");
            }
        }
    }
    EXPECT_FALSE(eng::Log::contains(kToken)) << "a token is never logged";
    EXPECT_TRUE(eng::Log::contains("name taken"));
}

// The token comes back twice: in the registration reply and again in the body of the failed
// listing. The log may name the status, 500, but must not repeat that body. The failed second step
// still ends the request with one completion.
TEST_F(WebLeaderboard, ATokenIsNeverWrittenToTheLog) {
    http_.respond(kBoard + "/register", {201, R"({"name": "Mia", "score": 67, "place": 2, "token": ")" + kToken + "\"}", ""});
    http_.respond(kBoard + "/entries?name=Mia", {500, "token " + kToken, ""});
    client_.addScore("Mia", 67);
    finish();
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(eng::Log::contains("listing the board failed: 500"));
    EXPECT_FALSE(eng::Log::contains(kToken));
}

// The registration's reply is lost; the next visit's post finds no such name and registers
// again with the secret made the first time, so the name stays this player's.
TEST_F(WebLeaderboard, ARegistrationWhoseReplyWasLostIsSentAgainWithTheSameSecret) {
    http_.respondToOthers({0, "", "Operation timed out"});
    client_.addScore("Mia", 67);
    finish();
    ASSERT_EQ(http_.sent().size(), 1u);
    const std::string secret = bodyOf(0)["secret"];
    EXPECT_EQ(kept_.token, secret);

    eng::FakeHttpClient http;
    eng::WebLeaderboardClient again(http, kBase);
    again.keepTokensWith({[this] { return kept_; }, [this](const NamedToken& t) { kept_ = t; }});
    http.respond(kBoard + "/scores", {404, R"({"error": "no such name"})", ""});
    http.respond(kBoard + "/register", {201, R"({"name": "Mia", "score": 67, "place": 2, "token": ")" + secret + "\"}", ""});
    http.respond(kBoard + "/entries?name=Mia", {200, kListing, ""});
    int completions = 0;
    again.setCompletionListener([&] { ++completions; });
    again.addScore("Mia", 68);
    for (int i = 0; i < 10 && http.busy(); ++i) http.poll();
    ASSERT_EQ(http.requested(), (std::vector<std::string>{kBoard + "/scores", kBoard + "/register", kBoard + "/entries?name=Mia"}));
    EXPECT_EQ(nlohmann::json::parse(http.sent()[1].body),
              (nlohmann::json{{"name", "Mia"}, {"score", 68}, {"secret", secret}}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(again.entriesHighestFirst().size(), 2u);
    EXPECT_EQ(kept_.token, secret);
}

// A token is this name's only: a new name registers with a secret of its own.
TEST_F(WebLeaderboard, ATokenKeptForAnotherNameIsNeverSent) {
    kept_ = {"Old", kToken};
    http_.respond(kBoard + "/register", {201, R"({"name": "Mia", "score": 67, "place": 2, "token": ")" + kToken + "1\"}", ""});
    http_.respond(kBoard + "/entries?name=Mia", {200, kListing, ""});
    client_.addScore("Mia", 67);
    finish();
    ASSERT_EQ(http_.requested().front(), kBoard + "/register");
    EXPECT_NE(bodyOf(0)["secret"], kToken);
    EXPECT_EQ(kept_.name, "Mia");
    EXPECT_EQ(completions_, 1);
}

TEST_F(WebLeaderboard, ATokenTheBoardRefusesIsForgotten) {
    kept_ = {"Mia", kToken};
    http_.respond(kBoard + "/scores", {403, R"({"error": "wrong token"})", ""});
    client_.addScore("Mia", 67);
    finish();
    EXPECT_TRUE(client_.nameRefused());
    EXPECT_EQ(kept_.token, "");
    EXPECT_EQ(completions_, 1);
}
