// The level boards through the game program (headless, with the network) against the
// leaderboard service program on a loopback port: a won level posts its line, which the
// service replays before it lists it; the leaderboard screen lists a level's board, shows
// what became of the player's own line, and plays a board line in the replay player.
#include "engine/store/SqliteStore.hpp"
#include "game/level/Data.hpp"
#include "game/replay/ReplayLine.hpp"
#include "support/BoardProcess.hpp"
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

using game::Data;
using Key = game::Data::Key;
using nlohmann::json;

namespace fs = std::filesystem;

namespace {
constexpr int kLevel = 12;
constexpr int kLevelIndex = kLevel + 1;
const std::string kSolution = std::string(PLINKORA_ASSETS) + "/solutions/Level12.1.json";
// The stored line wins Level12 on seed 1 well inside this many frames.
constexpr int kWinFrames = 1900;
const char* const kLevelsTab = R"({"frame": 30, "click": "Canvas/Tabs/LevelsTab"})";
// The first row's "Watch", clicked once the Levels tab has listed the board.
constexpr int kWatchAt = 70;
const char* const kWatch = R"({"frame": 70, "click": "Canvas/LevelBoards/List/Content/Row1/WatchButton"})";

class LevelBoardProgram : public ::testing::Test {
protected:
    void SetUp() override { dir_ = game_program::scratchFolder("plinkora-levels-"); }
    void TearDown() override { fs::remove_all(dir_); }

    std::string storePath() const { return (dir_ / "progress.db").string(); }

    // A player past the tutorial, registered on `board` under `name`.
    void seedPlayer(const BoardProcess& board, const std::string& name) const {
        const std::string token = board.registerName(name, 10);
        ASSERT_FALSE(token.empty());
        eng::SqliteStore store(storePath());
        store.setInt(Key::isDidTutorial, 1);
        store.setFloat(Key::music, 0.f);
        store.setFloat(Key::sound, 0.f);
        store.setString(Key::Name, name);
        store.setInt(Key::isSynced, 1);
        store.setString(Key::leaderboardToken, token);
        store.setString(Key::leaderboardTokenName, name);
    }

    // The game from `scene` for `frames` frames with the input script `script`; the dump.
    json run(const BoardProcess& board, const std::string& scene, int frames, const fs::path& script,
             bool network = true, const std::string& more = "") const {
        const fs::path settings = dir_ / "settings.json";
        std::ofstream(settings) << json{{"connectivityUrl", board.url() + "/"}, {"leaderboardUrl", board.url()}}.dump();
        return game_program::run(dir_,
                                 std::string(network ? "--network " : "") + "--scene " + scene + " --frames " +
                                     std::to_string(frames) + " --store '" + storePath() + "' --settings '" +
                                     settings.string() + "' " + more,
                                 script);
    }
    json runWith(const BoardProcess& board, const std::string& scene, int frames, const std::string& events) const {
        const fs::path script = dir_ / "events.json";
        std::ofstream(script) << R"({"events": )" << events << "}";
        return run(board, scene, frames, script);
    }
    // Wins Level12 with its stored line on seed 1.
    json winLevel(const BoardProcess& board, bool network = true) const {
        return run(board, "Level12", kWinFrames, kSolution, network, "--seed 1");
    }

    // The entry `id` of Level12 once the service has decided it (or as it stands after 60 s).
    game::ReplayLine postAnotherPlayersLine(const BoardProcess& board) const;
    static json decided(const BoardProcess& board, const std::string& id) {
        json entry;
        board_test::waitUntil(
            [&] {
                entry = board.get("/levels/12/entries/" + id);
                return entry.value("status", "pending") != "pending";
            },
            1200);
        return entry;
    }
    static std::string text(const json& dump, const std::string& path) {
        return game_program::object(dump, path).value("text", "<none>");
    }
    static const json& movesCounter(const json& dump) {
        for (const json& component : game_program::object(dump, "Canvas")["components"])
            if (component["type"] == "GameMaster") return component["fields"]["movesCounter"];
        throw std::runtime_error("no level controller");
    }

    fs::path dir_;
};
} // namespace

TEST_F(LevelBoardProgram, AWonLevelPostsItsLineAndTheScreenListsItOnceVerified) {
    BoardProcess board;
    seedPlayer(board, "Mia");

    const json won = winLevel(board);
    const int moves = movesCounter(won).get<int>();
    EXPECT_EQ(won["store"].value(Data::waitingBoardLineKey(kLevelIndex), "?"), "") << "the line left the store";
    const std::string id = won["store"].value(Data::boardEntryKey(kLevelIndex), "");
    ASSERT_FALSE(id.empty()) << "the service took the line";
    const json entry = decided(board, id);
    EXPECT_EQ(entry["status"], "verified") << entry;
    EXPECT_EQ(entry["moves"], moves);
    EXPECT_EQ(entry["name"], "Mia");

    const json screen = runWith(board, "LeaderBoard", 60, std::string("[") + kLevelsTab + "]");
    EXPECT_FALSE(game_program::object(screen, "Canvas/Board")["activeSelf"]) << "the star board gives way";
    EXPECT_EQ(text(screen, "Canvas/LevelBoards/Picker/LevelLabel"), "Level 12") << "the last level won comes first";
    EXPECT_EQ(text(screen, "Canvas/LevelBoards/List/Content/Row1/nameText"), "Mia");
    EXPECT_EQ(text(screen, "Canvas/LevelBoards/List/Content/Row1/movesText"), std::to_string(moves) + " moves");
    EXPECT_TRUE(game_program::object(screen, "Canvas/LevelBoards/List/Content/Row2").is_null());
    EXPECT_EQ(text(screen, "Canvas/LevelCard/OwnPlace"), "#1");
}

TEST_F(LevelBoardProgram, ALineWonOfflineWaitsInTheStoreAndGoesOnceTheNetworkIsBack) {
    BoardProcess board;
    seedPlayer(board, "Mia");

    const json offline = winLevel(board, false);
    const auto line = game::ReplayLine::fromText(offline["store"].value(Data::waitingBoardLineKey(kLevelIndex), ""));
    ASSERT_TRUE(line) << "the won line waits in the store";
    EXPECT_EQ(line->level, "Level12");
    EXPECT_EQ(line->seed, 1u);
    EXPECT_EQ(line->moves, movesCounter(offline));
    EXPECT_EQ(offline["store"].value(Data::boardEntryKey(kLevelIndex), ""), "");

    // Back online, the main menu sends it; a second visit sends nothing more.
    const json back = runWith(board, "MainMenu", 10, "[]");
    EXPECT_EQ(back["store"].value(Data::waitingBoardLineKey(kLevelIndex), "?"), "");
    const std::string id = back["store"].value(Data::boardEntryKey(kLevelIndex), "");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(decided(board, id)["status"], "verified");
    const json again = runWith(board, "MainMenu", 10, "[]");
    EXPECT_EQ(again["store"].value(Data::boardEntryKey(kLevelIndex), ""), id);
    EXPECT_EQ(board.get("/levels/12/entries/" + std::to_string(std::stoi(id) + 1)).value("error", ""), "no such entry")
        << "the line went once";
}

TEST_F(LevelBoardProgram, ARefusedLineShowsItsReasonOnTheLevelsCard) {
    BoardProcess board;
    seedPlayer(board, "Mia");
    const json offline = winLevel(board, false);
    const int moves = movesCounter(offline).get<int>();
    // The waiting line claims fewer moves than it makes.
    json waiting = json::parse(offline["store"][Data::waitingBoardLineKey(kLevelIndex)].get<std::string>());
    waiting["moves"] = moves - 2;
    eng::SqliteStore(storePath()).setString(Data::waitingBoardLineKey(kLevelIndex), waiting.dump());

    const json sent = runWith(board, "MainMenu", 10, "[]");
    const std::string id = sent["store"].value(Data::boardEntryKey(kLevelIndex), "");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(decided(board, id)["status"], "refused");

    const json screen = runWith(board, "LeaderBoard", 60, std::string("[") + kLevelsTab + "]");
    EXPECT_EQ(text(screen, "Canvas/LevelCard/OwnStatus"),
              "Refused: the line wins in " + std::to_string(moves) + " moves, not the " +
                  std::to_string(moves - 2) + " claimed");
    EXPECT_EQ(text(screen, "Canvas/LevelCard/OwnPlace"), "-");
    EXPECT_EQ(text(screen, "Canvas/LevelBoards/Message"), "No line has won this level here yet");
}

// Another player's verified line on Level12's board, with the line it was won by; the
// player "Mia" is registered and has finished Level12, so the board opens on it.
game::ReplayLine LevelBoardProgram::postAnotherPlayersLine(const BoardProcess& board) const {
    seedPlayer(board, "Mia");
    const json own = winLevel(board, false);
    const auto wonAt = game::ReplayLine::fromText(own["store"].value(Data::bestLineKey(kLevelIndex), ""));
    if (!wonAt) throw std::runtime_error("the stored line did not win Level12");
    eng::SqliteStore(storePath()).setString(Data::waitingBoardLineKey(kLevelIndex), "");
    const std::string token = board.registerName("Ada", 50);
    std::ifstream in(kSolution);
    const json posted = board.post("/levels/12/entries", {{"name", "Ada"}, {"token", token}, {"seed", 1},
                                                          {"moves", wonAt->moves}, {"line", json::parse(in)}});
    if (decided(board, posted.value("id", ""))["status"] != "verified") throw std::runtime_error("not verified");
    return *wonAt;
}

// Watched from the board: the line plays in its level on its own seed and stops on the frame
// it won, behind the replay's panel.
TEST_F(LevelBoardProgram, WatchPlaysABoardLineOnItsSeedAndStopsWhereItWon) {
    BoardProcess board;
    const game::ReplayLine wonAt = postAnotherPlayersLine(board);
    const json dump = runWith(board, "LeaderBoard", kWatchAt + static_cast<int>(wonAt.frames) + 120,
                              std::string("[") + kLevelsTab + "," + kWatch + "]");
    EXPECT_EQ(dump["scene"]["name"], "Level12");
    EXPECT_EQ(dump["replay"], (json{{"playing", false}, {"source", "board"}, {"level", "Level12"}, {"seed", 1},
                                    {"frame", wonAt.frames}}))
        << "the line stops on the frame it won, not later";
    EXPECT_EQ(movesCounter(dump), wonAt.moves);
    EXPECT_TRUE(game_program::object(dump, "Canvas/Replay/Panel")["activeSelf"]);
    EXPECT_TRUE(game_program::object(dump, "Canvas/Replay/Panel/Card/BoardButton")["activeSelf"]);
    EXPECT_EQ(eng::SqliteStore(storePath()).getString(Data::boardEntryKey(kLevelIndex), "?"), "?")
        << "a watched line posts nothing";
}

// The replay's panel leads back to the board the line was watched from: the level boards
// open on that level and list it again, and the store is the player's own once more.
TEST_F(LevelBoardProgram, BackToBoardAfterAWatchedLineOpensThatLevelsBoardAgain) {
    BoardProcess board;
    const game::ReplayLine wonAt = postAnotherPlayersLine(board);
    const int backAt = kWatchAt + static_cast<int>(wonAt.frames) + 90;
    const json dump = runWith(board, "LeaderBoard", backAt + 90,
                              std::string("[") + kLevelsTab + "," + kWatch + R"(, {"frame": )" +
                                  std::to_string(backAt) + R"(, "click": "Canvas/Replay/Panel/Card/BoardButton"}])");
    EXPECT_EQ(dump["scene"]["name"], "LeaderBoard");
    EXPECT_EQ(dump["replay"], (json{{"playing", false}}));
    EXPECT_TRUE(game_program::object(dump, "Canvas/LevelBoards")["activeSelf"]) << "the Levels tab, not the stars";
    EXPECT_FALSE(game_program::object(dump, "Canvas/Board")["activeSelf"]);
    EXPECT_EQ(text(dump, "Canvas/LevelBoards/Picker/LevelLabel"), "Level 12");
    EXPECT_EQ(text(dump, "Canvas/LevelBoards/List/Content/Row1/nameText"), "Ada");
    EXPECT_EQ(dump["store"].value(Data::isFinishedKey(kLevelIndex), 0), 1) << "the player's own store is back";
}
