// The leaderboard screen through the game program (headless, with the network) against the
// leaderboard service program on a loopback port, opened from the main menu as a player would.
#include "engine/store/SqliteStore.hpp"
#include "game/level/Data.hpp"
#include "support/BoardProcess.hpp"
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using game::Data;
using Key = game::Data::Key;

namespace fs = std::filesystem;

namespace {
// A single JSON object without brackets or a trailing comma: the tests wrap it in "[" and "]" and
// may append later events after a comma, so it has to stay the first entry of the list.
const char* const kOpenBoard = R"({"frame": 5, "click": "Canvas/Menu/Buttons/LeaderboardButton"})";
const char* const kOfflinePanel = "Panels/OfflinePanel";
const char* const kTakenPanel = "Panels/NameTakenPanel";
const char* const kEntryPanel = "Panels/NameEntryPanel";

class LeaderboardProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = game_program::scratchFolder("plinkora-board-");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The one store file used for seeding and by the game. Seeds must be written before play(),
    // and a second play() in the same test starts from what the first one saved.
    std::string storePath() const { return (dir_ / "progress.db").string(); }

    // A player past the tutorial named `name`, with `levelStars` from three-star levels
    // (a multiple of 3) and `challengeStars` collected.
    void seedPlayer(const std::string& name, int levelStars, int challengeStars) const {
        // The store object is local, so it is destroyed before play() starts the game on the same
        // file.
        eng::SqliteStore store(storePath());
        store.setInt(Key::isDidTutorial, 1);
        store.setFloat(Key::music, 0.f);
        store.setFloat(Key::sound, 0.f);
        store.setString(Key::Name, name);
        // Each pass stores three stars, so 57 stars fill 19 keys, starsKey(2) to starsKey(20). The
        // division drops a remainder: 58 would still seed 57.
        for (int level = 0; level < levelStars / 3; ++level) store.setInt(game::Data::starsKey(level + 2), 3);
        store.setInt(Key::starsFromChallenges, challengeStars);
    }
    // The same player already registered online under `token`.
    void seedRegistered(const std::string& token) const {
        // Adds only the online keys, so the name and stars must come from seedPlayer(). The token
        // has to be the one the running board gave out for that same name.
        eng::SqliteStore store(storePath());
        store.setInt(Key::isSynced, 1);
        store.setString(Key::leaderboardToken, token);
    }

    // Plays from the main menu for `frames` frames with the input `events`, the settings
    // pointing at `boardUrl`; the dump at the end.
    nlohmann::json play(const std::string& boardUrl, const std::string& events, int frames,
                        bool network = true) const {
        const fs::path settings = dir_ / "settings.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the game reads it. Both addresses lead to the same service: stopping the
        // board makes the connectivity probe fail as well.
        std::ofstream(settings) << nlohmann::json{{"connectivityUrl", boardUrl + "/"}, {"leaderboardUrl", boardUrl}}.dump();
        return game_program::play(dir_,
                                  std::string(network ? "--network" : "") + " --scene MainMenu --frames " +
                                      std::to_string(frames) + " --store '" +
                                      storePath() + "' --settings '" + settings.string() + "'",
                                  events);
    }
    static const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
        return game_program::object(dump, path);
    }
    static bool shown(const nlohmann::json& dump, const std::string& path) {
        // The default covers an object without the key. A path that object() answers with null
        // makes value() throw, so a misspelt path ends the test with an error instead of passing
        // as hidden.
        return object(dump, path).value("activeSelf", false);
    }
    // The rows of the board as shown: "place name score" each.
    static std::vector<std::string> rows(const nlohmann::json& dump) {
        std::vector<std::string> out;
        // There is no upper limit: the loop ends at the first row number absent from the dump.
        // Rows must therefore be numbered from 1 without gaps, as rows behind a gap would be left
        // out.
        for (int place = 1;; ++place) {
            const std::string row = "Canvas/Board/Content/Row" + std::to_string(place);
            if (object(dump, row).is_null()) return out;
            out.push_back(object(dump, row + "/placeText")["text"].get<std::string>() + " " +
                          object(dump, row + "/nameText")["text"].get<std::string>() + " " +
                          object(dump, row + "/scoreText")["text"].get<std::string>());
        }
    }

    fs::path dir_;
};
} // namespace

TEST_F(LeaderboardProgram, ARegisteredPlayerPostsLevelAndChallengeStarsAndSeesTheBoard) {
    BoardProcess board;
    board.seed("Ada", 120);
    board.seed("Bo", 20);
    seedPlayer("Mia", 57, 10);
    seedRegistered(board.registerName("Mia", 40));

    auto dump = play(board.url(), std::string("[") + kOpenBoard + "]", 60);
    EXPECT_EQ(dump["scene"]["name"], "LeaderBoard");
    EXPECT_EQ(rows(dump), (std::vector<std::string>{"1 Ada 120", "2 Mia 67", "3 Bo 20"}));
    EXPECT_EQ(object(dump, "Canvas/LeaderCard/LeaderName")["text"], "Ada");
    EXPECT_EQ(object(dump, "Canvas/PlayerCard/PlayerName")["text"], "Mia");
    EXPECT_FALSE(shown(dump, "Canvas/Board/Loading"));
    EXPECT_TRUE(object(dump, "Canvas/RefreshButton")["interactable"]);
    EXPECT_EQ(dump["store"][Key::isSynced], 1);
    EXPECT_EQ(board.scoreOf("Mia"), 67);
}

TEST_F(LeaderboardProgram, AFreeNameIsRegisteredAndItsTokenKept) {
    BoardProcess board;
    board.seed("Ada", 120);
    // No seedRegistered() here: the store has neither the flag nor a token, so both must come from
    // the run itself.
    seedPlayer("Kit", 30, 0);

    auto dump = play(board.url(), std::string("[") + kOpenBoard + "]", 60);
    EXPECT_EQ(rows(dump), (std::vector<std::string>{"1 Ada 120", "2 Kit 30"}));
    EXPECT_EQ(dump["store"][Key::isSynced], 1);
    EXPECT_EQ(dump["store"][Key::leaderboardToken].get<std::string>().size(), 64u);
    EXPECT_EQ(board.scoreOf("Kit"), 30);
}

TEST_F(LeaderboardProgram, ATakenNameAsksForAnotherAndANewValidNameRegisters) {
    BoardProcess board;
    board.seed("Zed", 200); // another player's
    seedPlayer("Zed", 9, 0);

    auto taken = play(board.url(), std::string("[") + kOpenBoard + "]", 60);
    EXPECT_TRUE(shown(taken, kTakenPanel));
    EXPECT_FALSE(shown(taken, "Canvas/Board/Loading"));
    EXPECT_EQ(taken["store"].value(Key::isSynced, 0), 0);

    // A tap on the notice opens the name entry; a name of one letter is refused, then a good one.
    auto dump = play(board.url(), std::string("[") + kOpenBoard + R"(,
        {"frame": 40, "touch": "began", "screen": [640, 360]},
        {"frame": 41, "touch": "ended", "screen": [640, 360]},
        {"frame": 50, "click": "Panels/NameEntryPanel/Card/NameInput"},
        {"frame": 52, "type": "N"},
        {"frame": 55, "click": "Panels/NameEntryPanel/Card/ConfirmButton"},
        {"frame": 60, "click": "Panels/NameEntryPanel/Card/NameInput"},
        {"frame": 62, "type": "ova"},
        {"frame": 65, "click": "Panels/NameEntryPanel/Card/ConfirmButton"}])",
                     110);
    EXPECT_FALSE(shown(dump, kTakenPanel));
    EXPECT_FALSE(shown(dump, kEntryPanel));
    EXPECT_EQ(rows(dump), (std::vector<std::string>{"1 Zed 200", "2 Nova 9"}));
    EXPECT_EQ(dump["store"][Key::Name], "Nova");
    EXPECT_EQ(dump["store"][Key::isSynced], 1);
    EXPECT_EQ(board.scoreOf("Zed"), 200) << "the other player's score is untouched";
}

// The board was reset (or the registration never arrived): the stored token's name is
// unknown there. The screen registers the name again with the same secret and lists the board,
// where it used to wait on its loading ring on every visit.
TEST_F(LeaderboardProgram, ANameTheBoardNoLongerHasIsRegisteredAgainWithItsSecret) {
    BoardProcess board;
    board.seed("Ada", 120);
    seedPlayer("Mia", 30, 0);
    const std::string secret(64, '5');
    seedRegistered(secret);

    auto dump = play(board.url(), std::string("[") + kOpenBoard + "]", 60);
    EXPECT_EQ(rows(dump), (std::vector<std::string>{"1 Ada 120", "2 Mia 30"}));
    EXPECT_FALSE(shown(dump, "Canvas/Board/Loading"));
    EXPECT_EQ(dump["store"][Key::leaderboardToken], secret);
    EXPECT_EQ(dump["store"][Key::leaderboardTokenName], "Mia");
    EXPECT_EQ(board.scoreOf("Mia"), 30);
}

// A token the board refuses is forgotten, and the player is asked for a name of their own.
TEST_F(LeaderboardProgram, ATokenTheBoardRefusesIsForgottenAndANewNameAskedFor) {
    BoardProcess board;
    board.registerName("Mia", 50); // another player's, under another token
    seedPlayer("Mia", 30, 0);
    seedRegistered(std::string(64, '6'));

    auto dump = play(board.url(), std::string("[") + kOpenBoard + "]", 60);
    EXPECT_TRUE(shown(dump, kTakenPanel));
    EXPECT_FALSE(shown(dump, "Canvas/Board/Loading"));
    EXPECT_EQ(dump["store"].value(Key::leaderboardToken, ""), "");
    EXPECT_EQ(dump["store"].value(Key::isSynced, 0), 0);
    EXPECT_EQ(board.scoreOf("Mia"), 50);
}

TEST_F(LeaderboardProgram, TheTopTenAndTopThreeChallengesFollowThePlayersPlace) {
    struct Case {
        int playersAhead;
        int topTen;
        int topThree;
    };
    // The places are 2, 7 and 11: inside both limits, inside the top ten only, and outside both.
    for (const Case c : {Case{1, 1, 1}, Case{6, 1, 0}, Case{10, 0, 0}}) {
        SCOPED_TRACE(c.playersAhead);
        // A challenge earned in the previous case would otherwise still be stored and spoil the
        // zeros. In the first case there is no file yet, which remove() accepts without an error.
        fs::remove(storePath());
        BoardProcess board;
        // Scores from 100 upwards all beat Mia's 30, and "Behind" with 1 stays below, so her place
        // is exactly playersAhead + 1.
        for (int i = 0; i < c.playersAhead; ++i) board.seed("Ahead" + std::to_string(i), 100 + i);
        board.seed("Behind", 1);
        seedPlayer("Mia", 30, 0);
        seedRegistered(board.registerName("Mia", 30));

        auto dump = play(board.url(), std::string("[") + kOpenBoard + "]", 60);
        // The index is zero-based, so playersAhead rows come before hers. With a board that is too
        // short, at() throws and the test fails.
        EXPECT_EQ(rows(dump).at(static_cast<size_t>(c.playersAhead)),
                  std::to_string(c.playersAhead + 1) + " Mia 30");
        EXPECT_EQ(dump["store"].value(Data::challengeKey(14), 0), c.topTen);
        EXPECT_EQ(dump["store"].value(Data::challengeKey(15), 0), c.topThree);
    }
}

TEST_F(LeaderboardProgram, AServiceDownAtEntryShowsTheOfflinePanelAtOnce) {
    BoardProcess board;
    board.stop(SIGTERM);
    seedPlayer("Mia", 30, 0);

    auto dump = play(board.url(), std::string("[") + kOpenBoard + "]", 16);
    EXPECT_TRUE(shown(dump, kOfflinePanel));
    EXPECT_FALSE(shown(dump, "Canvas/Board/Loading"));
    EXPECT_TRUE(rows(dump).empty());

    // A tap anywhere on it goes back to the main menu.
    auto back = play(board.url(), std::string("[") + kOpenBoard + R"(,
        {"frame": 20, "touch": "began", "screen": [640, 360]},
        {"frame": 21, "touch": "ended", "screen": [640, 360]}])",
                     30);
    EXPECT_EQ(back["scene"]["name"], "MainMenu");
}

TEST_F(LeaderboardProgram, WithoutTheNetworkFlagAHeadlessRunStaysOffline) {
    BoardProcess board;
    seedPlayer("Mia", 30, 0);
    // The service is up and the settings point at it, so only the absent flag can bring up the
    // offline panel.
    auto dump = play(board.url(), std::string("[") + kOpenBoard + "]", 30, false);
    EXPECT_TRUE(shown(dump, kOfflinePanel));
    // -1 is the answer for a name the board does not hold, as distinct from a score of 0.
    EXPECT_EQ(board.scoreOf("Mia"), -1) << "nothing reached the service";
}
