// Won lines waiting for the level boards, in the game's own process with the HTTP double:
// which line waits for a level, and what each kind of answer leaves in the store.
#include "support/Harness.hpp"

#include "engine/net/FakeHttpClient.hpp"
#include "engine/runtime/Services.hpp"
#include "game/level/Data.hpp"
#include "game/online/LevelBoardOutbox.hpp"

#include <gtest/gtest.h>

using game::Data;
using game::LevelBoardOutbox;
using game::ReplayLine;
using Key = game::Data::Key;

namespace {
ReplayLine line(const std::string& level, int moves, long frames) {
    return {level, 1, R"({"events": []})", moves, frames};
}

// A player registered on the star board, as the leaderboard screen leaves one.
const std::vector<eng::StoreEntry> kRegistered{{Key::Name, std::string("Mia")},
                                               {Key::isSynced, 1},
                                               {Key::leaderboardToken, std::string(64, 'a')},
                                               {Key::leaderboardTokenName, std::string("Mia")}};
} // namespace

TEST(LevelBoardOutbox, AWaitingLineGivesWayOnlyToOneAheadOfItOnTheBoard) {
    struct Case {
        const char* level;
        int moves;
        long frames;
        bool replaces;
    };
    // Waiting: 10 moves, won on frame 1800.
    for (const Case c : {Case{"Level12", 9, 1900, true}, Case{"Level12", 10, 1700, true},
                         Case{"Level12", 10, 1800, false}, Case{"Level12", 11, 900, false},
                         Case{"Level30", 15, 1500, true}, Case{"Level30", 5, 1900, false},
                         Case{"Level60", 9, 1800, true}}) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.moves) + " " + std::to_string(c.frames));
        const Harness h;
        const int index = LevelBoardOutbox::levelNumber(c.level) + 1;
        LevelBoardOutbox::keep(line(c.level, 10, 1800));
        LevelBoardOutbox::keep(line(c.level, c.moves, c.frames));
        const auto waiting = ReplayLine::fromText(Data::getWaitingBoardLine(index));
        ASSERT_TRUE(waiting);
        EXPECT_EQ(waiting->moves, c.replaces ? c.moves : 10);
        EXPECT_EQ(waiting->frames, c.replaces ? c.frames : 1800);
    }
}

TEST(LevelBoardOutbox, OnlyLevelsHaveBoards) {
    for (const char* scene : {"tutorialLevel", "Level0", "Level61", "Level1x", "MainMenu", "Level"})
        EXPECT_EQ(LevelBoardOutbox::levelNumber(scene), 0) << scene;
    EXPECT_EQ(LevelBoardOutbox::levelNumber("Level1"), 1);
    EXPECT_EQ(LevelBoardOutbox::levelNumber("Level60"), 60);
}

TEST(LevelBoardOutbox, EachAnswerLeavesTheLineWaitingOrGone) {
    struct Case {
        eng::HttpResponse answer;
        bool waits;
        std::string entry;
    };
    for (const Case& c : {Case{{202, R"({"id": "7", "status": "pending"})", ""}, false, "7"},
                          Case{{0, "", "couldn't connect"}, true, ""},
                          Case{{503, R"({"error": "store unavailable"})", ""}, true, ""},
                          Case{{429, R"({"error": "too many requests"})", ""}, true, ""},
                          // The name is another player's: the line waits for the player's own.
                          Case{{403, R"({"error": "wrong token"})", ""}, true, ""},
                          Case{{404, R"({"error": "no such name"})", ""}, true, ""},
                          // Refused as it stands: sending it again would change nothing.
                          Case{{400, R"({"error": "bad level"})", ""}, false, ""}}) {
        SCOPED_TRACE(c.answer.status);
        const Harness h(kRegistered);
        auto& http = static_cast<eng::FakeHttpClient&>(eng::Services::theHttp());
        http.respondToOthers(c.answer);
        LevelBoardOutbox::keep(line("Level12", 10, 1800));
        LevelBoardOutbox::sendWaiting();
        LevelBoardOutbox::sendWaiting(); // one post at a time
        http.poll();
        http.poll();
        ASSERT_EQ(http.sent().size(), 1u);
        EXPECT_TRUE(http.sent()[0].url.ends_with("/levels/12/entries")) << http.sent()[0].url;
        EXPECT_EQ(!Data::getWaitingBoardLine(13).empty(), c.waits);
        EXPECT_EQ(Data::getBoardEntry(13), c.entry);
    }
}

TEST(LevelBoardOutbox, NothingGoesWithoutARegisteredName) {
    for (const auto& store : {std::vector<eng::StoreEntry>{{Key::Name, std::string("Mia")}},
                              std::vector<eng::StoreEntry>{{Key::Name, std::string("Mia")},
                                                           {Key::isSynced, 1},
                                                           {Key::leaderboardToken, std::string(64, 'a')},
                                                           {Key::leaderboardTokenName, std::string("Zed")}}}) {
        const Harness h(store);
        auto& http = static_cast<eng::FakeHttpClient&>(eng::Services::theHttp());
        LevelBoardOutbox::keep(line("Level12", 10, 1800));
        LevelBoardOutbox::sendWaiting();
        http.poll();
        http.poll();
        EXPECT_TRUE(http.sent().empty());
        EXPECT_FALSE(Data::getWaitingBoardLine(13).empty());
    }
}
