// The board's requests through the real HTTP service, the same table for every store.
#include "BoardHarness.hpp"
#include "support/ChildProcess.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

using board_test::Answer;
using board_test::BoardHarness;
using nlohmann::json;

namespace {

// GoogleTest builds a new fixture for each test, so each has its own server, folder and log. The
// Redis stores outlive the fixture, which is why the tests work on a fresh board name.
class BoardTable : public ::testing::TestWithParam<std::string> {
protected:
    BoardHarness board{GetParam()};
    std::string name = board_test::freshBoard();

    std::string registered(const std::string& player, int score) {
        const Answer answer = board.registerName(name, player, score);
        // A fatal ASSERT can't be used in a function that returns a value, so a failed
        // registration is reported here and the test goes on.
        EXPECT_EQ(answer.status, 201) << answer.text;
        return answer.body.value("token", "");
    }
};

// The same token with its first character changed.
std::string otherToken(std::string token) {
    // The result is still 64 hex digits, so it can only be refused for being the wrong token, not
    // for its form. "a1..." becomes "b1..." and "71..." becomes "a1...".
    token[0] = token[0] == 'a' ? 'b' : 'a';
    return token;
}

// Tests compare whole objects with this one, so a reply with an extra field, such as a token,
// fails as surely as one with a wrong value.
json entryJson(int place, const std::string& player, int score) {
    return {{"place", place}, {"name", player}, {"score", score}};
}

TEST_P(BoardTable, RegisteringAddsTheNameAndHandsOutASecretToken) {
    const Answer answer = board.registerName(name, "Mira", 67);
    ASSERT_EQ(answer.status, 201) << answer.text;
    EXPECT_EQ(answer.body["name"], "Mira");
    EXPECT_EQ(answer.body["score"], 67);
    EXPECT_EQ(answer.body["place"], 1);
    const std::string token = answer.body["token"];
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Reading the entry back shows that it was stored, and that the token is handed out by the
    // registration alone.
    EXPECT_EQ(board.entry(name, "Mira").body, entryJson(1, "Mira", 67));
    EXPECT_NE(registered("Otto", 1), token) << "every name gets its own token";
}

TEST_P(BoardTable, ANameBelongsToWhoeverRegisteredItFirst) {
    const std::string token = registered("Mira", 40);
    // The second try brings a higher score on purpose: 40 must stay, so a refused registration
    // can't serve as a way to post without the token.
    const Answer again = board.registerName(name, "Mira", 200);
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(again.body, json({{"error", "name taken"}}));
    EXPECT_EQ(board.entry(name, "Mira").body, entryJson(1, "Mira", 40));
    EXPECT_EQ(board.postScore(name, "Mira", 41, token).status, 200) << "the first holder's token still works";
}

// A client that makes its own secret can send its registration again when no reply came
// (the service or its store stalled): the retry succeeds instead of finding the name taken.
TEST_P(BoardTable, ARegistrationSentAgainWithItsOwnSecretSucceedsAgain) {
    const std::string secret(64, 'c');
    const auto registerWith = [&](const std::string& player, int score, const std::string& key) {
        return board.post("/boards/" + name + "/register",
                          json{{"name", player}, {"score", score}, {"secret", key}}.dump());
    };
    const Answer first = registerWith("Mira", 40, secret);
    ASSERT_EQ(first.status, 201) << first.text;
    EXPECT_EQ(first.body["token"], secret) << "the secret is the name's token";
    const Answer again = registerWith("Mira", 45, secret);
    EXPECT_EQ(again.status, 201) << again.text;
    EXPECT_EQ(again.body, json({{"name", "Mira"}, {"score", 45}, {"place", 1}, {"token", secret}}));
    EXPECT_EQ(registerWith("Mira", 30, secret).body["score"], 45) << "a late retry keeps the better score";
    EXPECT_EQ(registerWith("Mira", 50, std::string(64, 'd')).status, 409) << "another secret is another player";
    EXPECT_EQ(board.registerName(name, "Mira", 50).status, 409);
    EXPECT_EQ(board.postScore(name, "Mira", 60, secret).body["score"], 60);
    EXPECT_EQ(board.listing(name).body["total"], 1);
}

TEST_P(BoardTable, TheBoardKeepsEachNamesBestScore) {
    const std::string token = registered("Mira", 40);
    registered("Otto", 50);
    struct Post {
        int score, best, place;
    };
    // Mira starts at 40 behind Otto's 50. Posting 30 keeps 40 and place 2, and 57 takes place 1.
    // Repeating 57 or posting 0 changes nothing, and 298 is the top score allowed. A post that
    // doesn't improve the score is still answered with 200 and the best score so far.
    for (const Post& p : {Post{30, 40, 2}, Post{57, 57, 1}, Post{57, 57, 1}, Post{0, 57, 1}, Post{298, 298, 1}}) {
        const Answer answer = board.postScore(name, "Mira", p.score, token);
        ASSERT_EQ(answer.status, 200) << answer.text;
        EXPECT_EQ(answer.body, entryJson(p.place, "Mira", p.best)) << "posted " << p.score;
    }
    EXPECT_EQ(board.entry(name, "Mira").body, entryJson(1, "Mira", 298));
}

TEST_P(BoardTable, APostWithoutTheNamesTokenIsRefusedAndChangesNothing) {
    const std::string mira = registered("Mira", 40);
    const std::string otto = registered("Otto", 10);
    const std::string changed = otherToken(mira);
    struct Refusal {
        std::string player, token;
        int status;
        std::string error;
    };
    // The tokens are another name's real one, one with a changed digit, an empty one and one cut
    // to 63 digits. An empty token counts as wrong, while a missing one is a malformed request and
    // gets 400. An unknown name gets 404 even with a token that is valid for Mira.
    for (const Refusal& r : {Refusal{"Mira", otto, 403, "wrong token"}, Refusal{"Mira", changed, 403, "wrong token"},
                             Refusal{"Mira", "", 403, "wrong token"}, Refusal{"Mira", mira.substr(1), 403, "wrong token"},
                             Refusal{"Nobody", mira, 404, "no such name"}}) {
        const Answer answer = board.postScore(name, r.player, 298, r.token);
        EXPECT_EQ(answer.status, r.status) << r.player << " " << r.token;
        EXPECT_EQ(answer.body, json({{"error", r.error}}));
    }
    // The refused posts all carried 298, so a single one getting through would show up here as a
    // changed score.
    const Answer list = board.listing(name);
    EXPECT_EQ(list.body["entries"], json::array({entryJson(1, "Mira", 40), entryJson(2, "Otto", 10)}));
    EXPECT_EQ(list.body["total"], 2);
}

TEST_P(BoardTable, OneNamesEntryOrNoSuchName) {
    registered("Mira", 40);
    const Answer missing = board.entry(name, "Nobody");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, json({{"error", "no such name"}}));
    // Asking for an unknown name is an error for the entry path but not for the listing, which
    // still has the board to show and only leaves "own" null.
    const Answer absent = board.listing(name, "Nobody");
    EXPECT_EQ(absent.status, 200);
    EXPECT_TRUE(absent.body["own"].is_null());
    EXPECT_TRUE(board.listing(name).body["own"].is_null()) << "no name given";
    // The query is written out by hand because listing() drops the parameter when the name is
    // empty.
    const Answer empty = board.get("/boards/" + name + "/entries?name=");
    EXPECT_EQ(empty.status, 200);
    EXPECT_TRUE(empty.body["own"].is_null()) << "an empty name is no name";
}

// Names that look like commands to a database or to Redis are only names.
TEST_P(BoardTable, CommandTextInANameIsStoredAsPlainText) {
    // The quotes aim at SQL, the braces at Redis Cluster hash tags, the percent signs at
    // formatting and decoding, and the slash, question mark and hash at the URL path.
    const std::vector<std::string> names{"';DROP--", "x' OR 1=1", "FLUSHALL", "EVAL 0", "{stars}", "a}{b",
                                         "%s%n", "DEL *", "\"); --", "a/b c?d#e"};
    for (const std::string& player : names) registered(player, 100);
    for (const std::string& player : names) EXPECT_EQ(board.entry(name, player).body["name"], player);
    const Answer list = board.listing(name);
    EXPECT_EQ(list.body["total"], names.size());
    // All scores are equal, so the board must list the names in byte order, which is also how
    // std::string compares.
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(list.body["entries"][i]["name"], sorted[i]);
}

TEST_P(BoardTable, ListingShowsTheTop100AndTheCallersOwnPlaceWhereverItIs) {
    // 150 names, scores spread with ties; the expected order computed here.
    std::vector<std::pair<int, std::string>> expected;
    for (int i = 0; i < 150; ++i) {
        // 7919 leaves 919 modulo 1000, which shares no factor with 1000, so the 150 names are all
        // different. For i = 1 the name is "p919" with score 37.
        const std::string player = "p" + std::to_string(i * 7919 % 1000);
        // 37 and 120 share no factor, so the first 120 names take each score from 0 to 119 once
        // and the last 30 repeat the first 30 scores, giving 30 tied pairs.
        const int score = (i * 37) % 120;
        registered(player, score);
        // With the score negated, a plain ascending sort puts the highest score first and orders
        // ties by name.
        expected.push_back({-score, player});
    }
    std::sort(expected.begin(), expected.end());
    // Index 130 is place 131, well outside the 100 entries listed, so "own" can't be taken from
    // the list.
    const std::string own = expected[130].second;
    const Answer answer = board.listing(name, own);
    ASSERT_EQ(answer.status, 200) << answer.text;
    ASSERT_EQ(answer.body["entries"].size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(answer.body["entries"][i], entryJson(i + 1, expected[i].second, -expected[i].first)) << i;
    EXPECT_EQ(answer.body["own"], entryJson(131, own, -expected[130].first));
    EXPECT_EQ(answer.body["total"], 150);
    EXPECT_EQ(board.entry(name, own).body["place"], 131);
}

// Listings are written once per state of a board and kept: each change shows at once, and
// one board's listing never stands for another's.
TEST_P(BoardTable, AListingFollowsEveryChangeOfItsBoardAndOnlyOfIt) {
    const std::string token = registered("Mira", 40);
    registered("Otto", 50);
    const auto leaders = [&](const std::string& b) { return board.listing(b).body["entries"]; };
    const json before = leaders(name);
    EXPECT_EQ(leaders(name), before) << "read twice, unchanged";
    ASSERT_EQ(board.postScore(name, "Mira", 60, token).status, 200);
    EXPECT_EQ(leaders(name), json::array({entryJson(1, "Mira", 60), entryJson(2, "Otto", 50)}));
    ASSERT_EQ(board.postScore(name, "Mira", 10, token).status, 200);
    EXPECT_EQ(leaders(name)[0], entryJson(1, "Mira", 60)) << "a lower score changes nothing";
    registered("Ada", 99);
    EXPECT_EQ(leaders(name)[0], entryJson(1, "Ada", 99));
    EXPECT_EQ(board.listing(name).body["total"], 3);
    EXPECT_EQ(leaders(name + "x"), json::array()) << "another board";
}

TEST_P(BoardTable, EqualScoresStandInTheByteOrderOfTheirNames) {
    // Byte order puts upper case before lower case, a name before its longer form ("Zed" before
    // "Zed2"), and the byte 0xC3 after all ASCII. Sorting by locale, or by signed char, would give
    // another order. The names are registered out of order so that insertion order can't pass for
    // it.
    for (const char* player : {"Zed", "abe", "\xC3\x84rger", "Abe", "ab", "Zed2"}) registered(player, 77);
    registered("Top", 78);
    const Answer list = board.listing(name, "abe");
    const json expected = json::array({entryJson(1, "Top", 78), entryJson(2, "Abe", 77), entryJson(3, "Zed", 77),
                                       entryJson(4, "Zed2", 77), entryJson(5, "ab", 77), entryJson(6, "abe", 77),
                                       entryJson(7, "\xC3\x84rger", 77)});
    EXPECT_EQ(list.body["entries"], expected);
    EXPECT_EQ(list.body["own"], entryJson(6, "abe", 77));
    EXPECT_EQ(board.entry(name, "Zed2").body, entryJson(4, "Zed2", 77));
}

struct BadRequest {
    std::string label;
    std::string path; // under /boards/BOARD/
    std::string body; // empty for a GET
    int status = 400;
};

// Every way a request can be malformed. Each gets 400 (413 when too large) with a JSON error
// and changes nothing.
std::vector<BadRequest> badRequests(const std::string& token) {
    const std::string pad(5000, ' ');
    const auto reg = [](const std::string& label, const std::string& body) { return BadRequest{label, "register", body}; };
    const auto post = [&](const std::string& label, const std::string& body) { return BadRequest{label, "scores", body}; };
    const auto large = [](BadRequest bad) {
        bad.status = 413;
        return bad;
    };
    const std::string tokenField = ", \"token\": \"" + token + "\"";
    return {
        large(reg("body over 4 KiB", R"({"name": "Eve", "score": 1})" + pad)),
        large(post("post body over 4 KiB", R"({"name": "Mira", "score": 298)" + tokenField + "}" + pad)),
        reg("not JSON", "name=Eve&score=1"),
        reg("cut JSON", R"({"name": "Eve", "score": 1)"),
        reg("empty body", ""),
        reg("a list", R"([{"name": "Eve", "score": 1}])"),
        reg("a string", R"("Eve")"),
        reg("no name", R"({"score": 1})"),
        reg("no score", R"({"name": "Eve"})"),
        reg("name a number", R"({"name": 12345, "score": 1})"),
        reg("name null", R"({"name": null, "score": 1})"),
        reg("score as text", R"({"name": "Eve", "score": "1"})"),
        reg("score with a fraction", R"({"name": "Eve", "score": 1.5})"),
        reg("score true", R"({"name": "Eve", "score": true})"),
        reg("score below 0", R"({"name": "Eve", "score": -1})"),
        reg("score above 298", R"({"name": "Eve", "score": 299})"),
        reg("score far too big", R"({"name": "Eve", "score": 18446744073709551615})"),
        post("posted score above 298", R"({"name": "Mira", "score": 299)" + tokenField + "}"),
        post("posted score with a fraction", R"({"name": "Mira", "score": 297.5)" + tokenField + "}"),
        post("no token", R"({"name": "Mira", "score": 298})"),
        post("token a number", R"({"name": "Mira", "score": 298, "token": 7})"),
        reg("name of bad UTF-8", "{\"name\": \"Ev\xFF\", \"score\": 1}"),
        reg("name with a cut UTF-8 sequence", "{\"name\": \"Eve\xC3\", \"score\": 1}"),
        reg("name with a lone surrogate", R"({"name": "Ev\ud800", "score": 1})"),
        reg("name with a control character", R"({"name": "Ev\u0001e", "score": 1})"),
        reg("name with a line break", R"({"name": "Eve\nDEL x", "score": 1})"),
        reg("name with DEL", R"({"name": "Eve\u007f", "score": 1})"),
        reg("name with a C1 control", R"({"name": "Eve\u0085x", "score": 1})"),
        reg("name with a NUL", R"({"name": "Ev\u0000e", "score": 1})"),
        reg("name of one character", R"({"name": "E", "score": 1})"),
        reg("name of eleven characters", R"({"name": "Abcdefghijk", "score": 1})"),
        reg("name of six wide characters", R"({"name": "\ud83d\ude00\ud83d\ude00\ud83d\ude00\ud83d\ude00\ud83d\ude00\ud83d\ude00", "score": 1})"),
        reg("name of blanks", R"({"name": "    ", "score": 1})"),
        reg("empty name", R"({"name": "", "score": 1})"),
        reg("long SQL in a name", R"({"name": "'); DROP TABLE entries; --", "score": 1})"),
        reg("secret a number", R"({"name": "Eve", "score": 1, "secret": 7})"),
        reg("secret too short", R"({"name": "Eve", "score": 1, "secret": "abc123"})"),
        reg("secret not hex", "{\"name\": \"Eve\", \"score\": 1, \"secret\": \"" + std::string(64, 'g') + "\"}"),
        {"entry of a one-character name", "entries/E", ""},
        {"entry of a name with a control character", "entries/Ev%01e", ""},
        {"entry of a name of bad UTF-8", "entries/Ev%FF", ""},
        {"listing for a name of bad UTF-8", "entries?name=Ev%FF", ""},
        {"listing for a name of eleven characters", "entries?name=Abcdefghijk", ""},
    };
}

TEST_P(BoardTable, EveryBadInputIsRefusedWithAJsonErrorAndChangesNothing) {
    const std::string token = registered("Mira", 40);
    registered("Otto", 10);
    const std::string before = board.listing(name, "Mira").text;
    for (const BadRequest& bad : badRequests(token)) {
        const std::string path = "/boards/" + name + "/" + bad.path;
        const Answer answer = bad.path.starts_with("entries") ? board.get(path) : board.post(path, bad.body);
        EXPECT_EQ(answer.status, bad.status) << bad.label << ": " << answer.text;
        EXPECT_TRUE(answer.body.is_object() && answer.body["error"].is_string()) << bad.label << ": " << answer.text;
        EXPECT_EQ(board.listing(name, "Mira").text, before) << bad.label;
    }
}

TEST_P(BoardTable, BoardNamesOutsideTheRuleAreRefused) {
    // These break the rule by a capital, a space, a dot, a length of 33 and a letter outside
    // ASCII.
    for (const std::string bad : {"Stars", "st%20ars", "st.ars", "abcdefghijklmnopqrstuvwxyz0123456", "%C3%A4"}) {
        const Answer reg = board.post("/boards/" + bad + "/register", R"({"name": "Eve", "score": 1})");
        EXPECT_EQ(reg.status, 400) << bad;
        EXPECT_EQ(reg.body, json({{"error", "bad board"}})) << bad;
        EXPECT_EQ(board.get("/boards/" + bad + "/entries").status, 400) << bad;
    }
    EXPECT_EQ(board.registerName(std::string(32, 'a'), "Eve", 1).status, 201) << "32 characters are allowed";
}

TEST_P(BoardTable, UnknownPathsGetAJsonNotFound) {
    // "/boards/stars" has a valid board name but nothing after it, so it is an unknown path and
    // not a bad board.
    for (const char* path : {"/nothing", "/boards", "/boards/stars"}) {
        const Answer answer = board.get(path);
        EXPECT_EQ(answer.status, 404) << path;
        EXPECT_EQ(answer.body, json({{"error", "not found"}})) << path;
    }
}

TEST_P(BoardTable, ConcurrentPostsUnderOneNameKeepTheHighest) {
    const std::string token = registered("Mira", 0);
    std::vector<std::thread> posters;
    for (int t = 0; t < 6; ++t)
        posters.emplace_back([&, t] {
            // Each thread has its own client and so its own connection, which lets the requests
            // overlap in the server.
            httplib::Client client("127.0.0.1", board.port());
            for (int i = 0; i < 20; ++i) {
                // The index t * 20 + i runs through 0 to 119 once across the six threads. The
                // highest score, 289, comes at index 47 (47 * 37 = 1739 = 5 * 290 + 289), the
                // eighth post of thread 2. Its next post is only 36, so a store that let the last
                // write win would most likely end lower.
                const int score = (t * 20 + i) * 37 % 290;
                const json body{{"name", "Mira"}, {"score", score}, {"token", token}};
                const auto result = client.Post("/boards/" + name + "/scores", body.dump(), "application/json");
                EXPECT_TRUE(result && result->status == 200);
            }
        });
    for (std::thread& poster : posters) poster.join();
    int highest = 0;
    for (int k = 0; k < 120; ++k) highest = std::max(highest, k * 37 % 290);
    EXPECT_EQ(board.entry(name, "Mira").body, entryJson(1, "Mira", highest));
}

TEST_P(BoardTable, OfRegistrationsOfOneNameAtOnceExactlyOneWins) {
    std::vector<std::thread> players;
    std::mutex resultsMutex;
    std::vector<std::pair<int, std::string>> results; // status and token
    for (int p = 0; p < 8; ++p)
        players.emplace_back([&, p] {
            httplib::Client client("127.0.0.1", board.port());
            const auto res = client.Post("/boards/" + name + "/register",
                                         json{{"name", "Mira"}, {"score", 10 + p}}.dump(), "application/json");
            // A fatal failure here only leaves this thread's function. The count of eight results
            // after the joins is what stops the test.
            ASSERT_TRUE(res);
            const json body = json::parse(res->body);
            std::lock_guard lock(resultsMutex);
            // A refusal has no token in its body, so an empty string is kept for it.
            results.push_back({res->status, body.value("token", "")});
        });
    for (std::thread& player : players) player.join();
    ASSERT_EQ(results.size(), 8u);
    const auto winners = std::count_if(results.begin(), results.end(), [](const auto& r) { return r.first == 201; });
    const auto refused = std::count_if(results.begin(), results.end(), [](const auto& r) { return r.first == 409; });
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(refused, 7);
    const auto winner = std::find_if(results.begin(), results.end(), [](const auto& r) { return r.first == 201; });
    ASSERT_NE(winner, results.end());
    // The token from the 201 reply must be the one stored. If a losing registration had
    // overwritten it, this post would be refused.
    EXPECT_EQ(board.postScore(name, "Mira", 200, winner->second).status, 200);
    EXPECT_EQ(board.listing(name).body["total"], 1);
}

TEST_P(BoardTable, PastTheRateLimitAnAddressGets429AndChangesNothing) {
    // This second harness has a limit of 3 and its own clock; from the fixture only the board name
    // is used. The registration, the entry and the listing use up the three requests, and with the
    // clock standing still the post is the fourth.
    BoardHarness limited(GetParam(), 3);
    const std::string token = limited.registerName(name, "Mira", 10).body.value("token", "");
    EXPECT_EQ(limited.entry(name, "Mira").status, 200);
    EXPECT_EQ(limited.listing(name).status, 200);
    const Answer refused = limited.postScore(name, "Mira", 200, token);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.body, json({{"error", "too many requests"}}));
    EXPECT_EQ(limited.get("/").status, 429);
    // At 3 a second, 0.34 seconds refill 1.02 requests, while 0.33 would give only 0.99. It is
    // enough for one because the two refused requests cost nothing.
    limited.advanceClock(0.34); // one request's worth refilled
    EXPECT_EQ(limited.entry(name, "Mira").body, entryJson(1, "Mira", 10));
    EXPECT_EQ(limited.entry(name, "Mira").status, 429);
    // Ten seconds would be worth 30 requests, but the bucket holds 3, so the fourth is refused
    // again.
    limited.advanceClock(10); // a full bucket, never more
    for (int i = 0; i < 3; ++i) EXPECT_EQ(limited.get("/").status, 200) << i;
    EXPECT_EQ(limited.get("/").status, 429);
}

TEST_P(BoardTable, EveryRequestIsLoggedOnOneLineWithoutItsToken) {
    const std::string token = registered("Mira", 10);
    board.postScore(name, "Mira", 20, token);
    board.postScore(name, "Mira", 30, otherToken(token));
    // %0A decodes to a line break, which would split the log line if it were written as it is. The
    // log shows it as the text \x0A.
    board.get("/boards/" + name + "/entries/Ev%0Ae");
    const size_t expected = 4;
    ASSERT_TRUE(board_test::waitUntil([&] { return board.logLines().size() >= expected; }));
    const std::vector<std::string> lines = board.logLines();
    // The wait ends at four lines or more, so this exact count is what catches a request logged
    // twice.
    ASSERT_EQ(lines.size(), expected);
    // A line is written once its reply has gone out, so quick requests may log in either order.
    const std::vector<std::string> ends{"/register 201", "/scores 200", "/scores 403", "/entries/Ev\\x0Ae 400"};
    for (const std::string& end : ends)
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(end) != l.npos; }), 1)
            << end;
    for (const std::string& line : lines) {
        // The space before the address is at index 20, so the time takes up exactly the first 20
        // characters.
        EXPECT_EQ(line.find(" 127.0.0.1 "), 20u) << line; // after the time
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // The two tokens sent differ only in their first character, so a piece starting at index 1
        // finds either of them, even if the log had cut off the end.
        EXPECT_EQ(line.find(token.substr(1, 40)), std::string::npos) << "a token in the log: " << line;
    }
}

TEST_P(BoardTable, TheHomePageShowsTheTopTenOfTheStarsBoard) {
    // The home page always shows the game's board, so this test owns the name "stars" in its
    // store: it is the only one here that writes to it.
    const Answer page0 = board.get("/");
    ASSERT_EQ(page0.status, 200);
    // Looking for the prefix only leaves room for a charset after the type.
    EXPECT_EQ(page0.contentType.rfind("text/html", 0), 0u);
    EXPECT_NE(page0.text.find("<title>Plinkora leaderboard</title>"), std::string::npos);
    // Star0 to Star11 get 200 to 211. With the 298 added next there are 13 names, so the top ten
    // are that one and Star11 down to Star3.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(board.registerName("stars", "Star" + std::to_string(i), 200 + i).status, 201);
    EXPECT_EQ(board.registerName("stars", "<b>x</b>", 298).status, 201);
    const std::string page = board.get("/").text;
    EXPECT_NE(page.find("&lt;b&gt;x&lt;/b&gt;"), std::string::npos) << "names are escaped" << page;
    EXPECT_EQ(page.find("<b>x</b>"), std::string::npos);
    // The angle brackets around the name matter: a bare "Star1" would also be found inside
    // "Star10" and "Star11".
    for (int i = 3; i < 12; ++i) EXPECT_NE(page.find(">Star" + std::to_string(i) + "<"), std::string::npos) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page.find(">Star" + std::to_string(i) + "<"), std::string::npos) << i;
}

// Each test runs once per store, and storeName puts the kind at the end of its name, so a failure
// says which store it was.
INSTANTIATE_TEST_SUITE_P(Stores, BoardTable, board_test::kStoreKinds, board_test::storeName);

} // namespace
