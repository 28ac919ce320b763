// Level boards through the real HTTP service, the same table for every store: a posted line
// is listed only once the game itself has replayed it and seen it win as claimed, and every
// refusal says why.
#include "BoardHarness.hpp"
#include "support/ChildProcess.hpp"
#include "RawConnection.hpp"
#include "StoredLines.hpp"

#include <gtest/gtest.h>

#include <fstream>

using board_test::Answer;
using board_test::BoardHarness;
using nlohmann::json;

namespace {

using board_test::movesOf;
using board_test::storedLine;

class LevelBoard : public ::testing::TestWithParam<std::string> {
protected:
    BoardHarness board{GetParam()};

    // A player of the star board, as the game registers one. The star board outlives a
    // test in Redis, so each test's players get names of their own: "Mira" becomes "Mira7".
    std::string player(std::string& name) {
        static int players = 0;
        name += std::to_string(++players);
        const Answer answer = board.registerName("stars", name, 10);
        EXPECT_EQ(answer.status, 201) << answer.text;
        return answer.body.value("token", "");
    }
    Answer post(int level, const std::string& name, const std::string& token, long long seed, int moves, const json& line) {
        return board.post("/levels/" + std::to_string(level) + "/entries",
                          json{{"name", name}, {"token", token}, {"seed", seed}, {"moves", moves}, {"line", line}}.dump());
    }
    // The entry once its verdict is in (or as it stands after 30 s).
    json decided(int level, const std::string& id) {
        json entry;
        board_test::waitUntil(
            [&] {
                entry = board.get("/levels/" + std::to_string(level) + "/entries/" + id).body;
                return entry.value("status", "") != "pending";
            },
            600);
        return entry;
    }
    // Posts and waits for the verdict.
    json verdictOf(int level, const std::string& name, const std::string& token, long long seed, int moves,
                   const json& line) {
        const Answer posted = post(level, name, token, seed, moves, line);
        EXPECT_EQ(posted.status, 202) << posted.text;
        EXPECT_EQ(posted.body.value("status", ""), "pending");
        return decided(level, posted.body.value("id", ""));
    }
};

TEST_P(LevelBoard, AStoredWinningLineIsVerifiedListedAndCanBeWatched) {
    std::string mira = "Mira";
    const std::string token = player(mira);
    const json line = storedLine("Level12.1");
    const int moves = movesOf("Level12.1");
    const json entry = verdictOf(12, mira, token, 1, moves, line);
    EXPECT_EQ(entry["status"], "verified") << entry;
    EXPECT_EQ(entry["moves"], moves);
    EXPECT_EQ(entry["reason"], "");
    EXPECT_EQ(entry["seed"], 1) << "a watcher plays the line on its own seed";

    const Answer list = board.get("/levels/12/entries?around=" + mira);
    ASSERT_EQ(list.status, 200) << list.text;
    EXPECT_EQ(list.body["total"], 1);
    EXPECT_EQ(list.body["own"], (json{{"place", 1}, {"name", mira}, {"moves", moves}, {"timeLeftMs", 0}, {"id", entry["id"]}}));
    EXPECT_EQ(list.body["entries"], json::array({list.body["own"]}));
    const Answer watched = board.get("/levels/12/entries/" + entry["id"].get<std::string>() + "/line");
    EXPECT_EQ(watched.status, 200);
    EXPECT_EQ(watched.body, line) << "the line as posted, for the replay player";
}

// A post whose reply was lost is sent again as it was: it is the same entry, replayed once.
TEST_P(LevelBoard, TheSamePostSentAgainIsTheSameEntry) {
    std::string mira = "Mira";
    const std::string token = player(mira);
    const int moves = movesOf("Level12.1");
    const Answer first = post(12, mira, token, 1, moves, storedLine("Level12.1"));
    const Answer again = post(12, mira, token, 1, moves, storedLine("Level12.1"));
    ASSERT_EQ(first.status, 202) << first.text;
    ASSERT_EQ(again.status, 202) << again.text;
    const std::string id = first.body.value("id", "");
    EXPECT_EQ(again.body.value("id", ""), id);
    EXPECT_EQ(decided(12, id)["status"], "verified");
    EXPECT_EQ(post(12, mira, token, 1, moves, storedLine("Level12.1")).body.value("id", ""), id) << "once decided too";

    struct Other {
        const char* label;
        long long seed;
        int moves;
        const char* line;
    };
    for (const Other o : {Other{"other moves", 1, moves + 1, "Level12.1"}, Other{"another seed", 2, moves, "Level12.1"},
                          Other{"another line", 2, movesOf("Level12.2"), "Level12.2"}}) {
        const Answer other = post(12, mira, token, o.seed, o.moves, storedLine(o.line));
        EXPECT_EQ(other.status, 202) << o.label;
        EXPECT_NE(other.body.value("id", ""), id) << o.label;
    }
    std::string otto = "Otto";
    const std::string ottoToken = player(otto);
    EXPECT_NE(post(12, otto, ottoToken, 1, moves, storedLine("Level12.1")).body.value("id", ""), id)
        << "another name's post of the same line is its own";
}

TEST_P(LevelBoard, EachNameKeepsItsBestLineFewestMovesFirst) {
    std::string miraName = "Mira", ottoName = "Otto";
    const std::string mira = player(miraName), otto = player(ottoName);
    // Of the two lines, Otto's better one is posted second and his worse one again after it.
    std::string better = "Level12.1", worse = "Level12.2";
    if (movesOf(worse) < movesOf(better)) std::swap(better, worse);
    const long long betterSeed = better == "Level12.1" ? 1 : 2, worseSeed = 3 - betterSeed;
    EXPECT_EQ(verdictOf(12, miraName, mira, worseSeed, movesOf(worse), storedLine(worse))["status"], "verified");
    EXPECT_EQ(verdictOf(12, ottoName, otto, worseSeed, movesOf(worse), storedLine(worse))["status"], "verified");
    const json best = verdictOf(12, ottoName, otto, betterSeed, movesOf(better), storedLine(better));
    EXPECT_EQ(best["status"], "verified");
    EXPECT_EQ(verdictOf(12, ottoName, otto, worseSeed, movesOf(worse), storedLine(worse))["status"], "verified")
        << "a worse line is still true";
    const Answer list = board.get("/levels/12/entries?around=" + miraName);
    EXPECT_EQ(list.body["total"], 2);
    ASSERT_EQ(list.body["entries"].size(), 2u);
    EXPECT_EQ(list.body["entries"][0]["moves"], movesOf(better));
    EXPECT_EQ(list.body["entries"][0]["id"], best["id"]) << "the best line is the one to watch";
    if (movesOf(better) < movesOf(worse)) {
        EXPECT_EQ(list.body["entries"][0]["name"], ottoName);
        EXPECT_EQ(list.body["own"]["place"], 2);
    }
    EXPECT_EQ(board.get("/levels/13/entries").body["total"], 0) << "each level has its own board";
}

// Every way a line can fail to be what it claims; each entry ends refused, saying why, and
// nothing of it reaches the board.
TEST_P(LevelBoard, ALineThatDoesNotWinAsClaimedIsRefusedWithItsReason) {
    std::string mira = "Mira";
    const std::string token = player(mira);
    const int moves = movesOf("Level12.1");
    const std::string fewer = std::to_string(moves - 1), more = std::to_string(moves + 1), used = std::to_string(moves);
    json cut = storedLine("Level12.1");
    cut["events"].erase(cut["events"].begin() + 3, cut["events"].end());
    json tooMany = json{{"events", json::array()}};
    for (int i = 0; i < 5001; ++i) tooMany["events"].push_back({{"frame", 1}});
    struct Case {
        const char* label;
        long long seed;
        int moves;
        json line;
        std::string reason; // what the reason begins with
    };
    const std::vector<Case> cases{
        {"fewer moves claimed than used", 1, moves - 1, storedLine("Level12.1"),
         "the line wins in " + used + " moves, not the " + fewer + " claimed"},
        {"more moves claimed than used", 1, moves + 1, storedLine("Level12.1"),
         "the line wins in " + used + " moves, not the " + more + " claimed"},
        {"a line that stops halfway", 1, 2, cut, "the line does not win Level12 on seed 1"},
        {"another level's line", 1, moves, storedLine("Level30.1"), "the line does not win Level12 on seed 1"},
        {"a flick faster than a finger", 1, 1,
         json{{"events", json::array({{{"frame", 100}, {"drag", {{"from", {-4, 0}}, {"to", {4, 1}}, {"frames", 3}}}}})}},
         "the line is beyond a hand: frame 101: finger 0 moves "},
        {"two fingers at once", 1, 2,
         json{{"events", json::array({{{"frame", 100}, {"touch", "began"}, {"world", {0, 0}}},
                                      {{"frame", 110}, {"touch", "began"}, {"world", {1, 1}}, {"finger", 1}}})}},
         "the line is beyond a hand: frame 110: finger 1 goes down with 1 fingers down already"},
        {"a line that never ends", 1, 6, json{{"events", json::array({{{"frame", 216000}, {"type", ""}}})}},
         "line goes on past frame 6000"},
        {"a line of too many events", 1, 0, tooMany, "line of more than 5000 events"},
        {"a line the game cannot read", 1, 0, json{{"events", json::array({{{"frame", 5}, {"touch", "hover"}}})}},
         "the game cannot play the line: line: events[0].touch: expected began, moved, stationary, ended or "
         "canceled, got \"hover\""},
    };
    for (const Case& c : cases) {
        const json entry = verdictOf(12, mira, token, c.seed, c.moves, c.line);
        EXPECT_EQ(entry["status"], "refused") << c.label << ": " << entry;
        EXPECT_EQ(entry.value("reason", "").rfind(c.reason, 0), 0u) << c.label << ": " << entry; // the start of it
    }
    EXPECT_EQ(board.get("/levels/12/entries?around=" + mira).body["total"], 0);
}

// Refused as soon as their size is known, before the rest is read or anything replayed. A raw
// connection reads the refusal even while its own upload is cut off.
TEST_P(LevelBoard, OversizedPostsAreRefusedAtTheDoor) {
    std::string mira = "Mira";
    const std::string token = player(mira);
    const std::string start = R"({"name": ")" + mira + R"(", "token": ")" + token + R"(", "seed": 1, "moves": 6, "line": )";
    std::string million = R"({"events": [)"; // a million events
    for (int i = 0; i < 1000000; ++i) million += i ? R"(,{"frame":1})" : R"({"frame":1})";
    million += "]}";
    std::string tenMegabytes = R"({"events": [{"frame": 1, "type": ")" + std::string(10 << 20, 'a') + R"("}]})";
    for (const std::string* line : {&tenMegabytes, &million}) {
        const std::string body = start + *line + "}";
        board_test::RawConnection connection(board.port());
        connection.send("POST /levels/12/entries HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\n\r\n" + body.substr(0, 65536));
        const std::string received = connection.readUntilClosed(std::chrono::seconds(3));
        EXPECT_EQ(board_test::statusOf(received), 413) << received.substr(0, 200);
        EXPECT_EQ(json::parse(board_test::bodyOf(received)), json({{"error", "body too large"}}));
    }
    EXPECT_EQ(board.get("/levels/12/entries").body["total"], 0);
}

TEST_P(LevelBoard, OnlyANamesHolderPostsAndBadRequestsChangeNothing) {
    std::string mira = "Mira";
    const std::string token = player(mira);
    const json line = storedLine("Level12.1");
    EXPECT_EQ(post(12, mira, std::string(64, '0'), 1, 6, line).status, 403);
    EXPECT_EQ(post(12, "Nobody", token, 1, 6, line).status, 404);
    struct Bad {
        std::string path, body;
    };
    const std::string good = json{{"name", mira}, {"token", token}, {"seed", 1}, {"moves", 6}, {"line", line}}.dump();
    for (const Bad& bad : {Bad{"/levels/0/entries", good}, Bad{"/levels/61/entries", good}, Bad{"/levels/x/entries", good},
                           Bad{"/levels/12/entries", json{{"name", mira}, {"seed", 1}, {"moves", 6}, {"line", line}}.dump()},
                           Bad{"/levels/12/entries", json{{"name", mira}, {"token", token}, {"seed", -1}, {"moves", 6},
                                                          {"line", line}}.dump()},
                           Bad{"/levels/12/entries", json{{"name", mira}, {"token", token}, {"seed", 1}, {"moves", 6},
                                                          {"line", "events"}}.dump()},
                           Bad{"/levels/12/entries", "not json"}}) {
        const Answer answer = board.post(bad.path, bad.body);
        EXPECT_EQ(answer.status, 400) << bad.path << " " << bad.body.substr(0, 80) << ": " << answer.text;
    }
    EXPECT_EQ(board.get("/levels/12/entries/999999").status, 404);
    EXPECT_EQ(board.get("/levels/12/entries/abc/line").status, 404);
    EXPECT_EQ(board.get("/levels/12/entries").body["total"], 0);
    // Once the holder has posted, the name with another token is still refused.
    EXPECT_EQ(post(12, mira, token, 1, 6, line).status, 202);
    EXPECT_EQ(post(12, mira, std::string(64, '0'), 2, 6, line).status, 403);
}

INSTANTIATE_TEST_SUITE_P(Stores, LevelBoard, board_test::kStoreKinds, board_test::storeName);

} // namespace
