// Level boards through the real HTTP service, the same table for every store: a posted line
// is listed only once the game itself has replayed it and seen it win as claimed, and every
// refusal says why.
#include "BoardHarness.hpp"
#include "ChildProcess.hpp"
#include "RawConnection.hpp"

#include <gtest/gtest.h>

#include <fstream>

using board_test::Answer;
using board_test::BoardHarness;
using nlohmann::json;

namespace {

// The level bot's stored lines: on level 12, seed 1 wins in 6 moves and seed 2 in 3.
json storedLine(const std::string& name) {
    std::ifstream in(std::string(PLINKORA_ASSETS) + "/solutions/" + name + ".json");
    return json::parse(in);
}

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
    const json entry = verdictOf(12, mira, token, 1, 6, line);
    EXPECT_EQ(entry["status"], "verified") << entry;
    EXPECT_EQ(entry["moves"], 6);
    EXPECT_EQ(entry["reason"], "");

    const Answer list = board.get("/levels/12/entries?around=" + mira);
    ASSERT_EQ(list.status, 200) << list.text;
    EXPECT_EQ(list.body["total"], 1);
    EXPECT_EQ(list.body["own"], (json{{"place", 1}, {"name", mira}, {"moves", 6}, {"timeLeftMs", 0}, {"id", entry["id"]}}));
    EXPECT_EQ(list.body["entries"], json::array({list.body["own"]}));
    const Answer watched = board.get("/levels/12/entries/" + entry["id"].get<std::string>() + "/line");
    EXPECT_EQ(watched.status, 200);
    EXPECT_EQ(watched.body, line) << "the line as posted, for the replay player";
}

TEST_P(LevelBoard, EachNameKeepsItsBestLineFewestMovesFirst) {
    std::string miraName = "Mira", ottoName = "Otto";
    const std::string mira = player(miraName), otto = player(ottoName);
    EXPECT_EQ(verdictOf(12, miraName, mira, 1, 6, storedLine("Level12.1"))["status"], "verified");
    EXPECT_EQ(verdictOf(12, ottoName, otto, 1, 6, storedLine("Level12.1"))["status"], "verified");
    const json better = verdictOf(12, ottoName, otto, 2, 3, storedLine("Level12.2"));
    EXPECT_EQ(better["status"], "verified");
    EXPECT_EQ(verdictOf(12, ottoName, otto, 1, 6, storedLine("Level12.1"))["status"], "verified")
        << "a worse line is still true";
    const Answer list = board.get("/levels/12/entries?around=" + miraName);
    EXPECT_EQ(list.body["total"], 2);
    ASSERT_EQ(list.body["entries"].size(), 2u);
    EXPECT_EQ(list.body["entries"][0]["name"], ottoName);
    EXPECT_EQ(list.body["entries"][0]["moves"], 3);
    EXPECT_EQ(list.body["entries"][0]["id"], better["id"]) << "the best line is the one to watch";
    EXPECT_EQ(list.body["own"]["place"], 2);
    EXPECT_EQ(board.get("/levels/13/entries").body["total"], 0) << "each level has its own board";
}

// Every way a line can fail to be what it claims; each entry ends refused, saying why, and
// nothing of it reaches the board.
TEST_P(LevelBoard, ALineThatDoesNotWinAsClaimedIsRefusedWithItsReason) {
    std::string mira = "Mira";
    const std::string token = player(mira);
    json cut = storedLine("Level12.1");
    cut["events"].erase(cut["events"].begin() + 3, cut["events"].end());
    json tooMany = json{{"events", json::array()}};
    for (int i = 0; i < 5001; ++i) tooMany["events"].push_back({{"frame", 1}});
    struct Case {
        const char* label;
        long long seed;
        int moves;
        json line;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"fewer moves claimed than used", 1, 5, storedLine("Level12.1"), "the line wins in 6 moves, not the 5 claimed"},
        {"more moves claimed than used", 1, 7, storedLine("Level12.1"), "the line wins in 6 moves, not the 7 claimed"},
        {"a line that stops halfway", 1, 2, cut, "the line does not win Level12 on seed 1"},
        {"another level's line", 1, 6, storedLine("Level30.1"), "the line does not win Level12 on seed 1"},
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
        EXPECT_EQ(entry["reason"], c.reason) << c.label;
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
}

INSTANTIATE_TEST_SUITE_P(Stores, LevelBoard, board_test::kStoreKinds, board_test::storeName);

} // namespace
