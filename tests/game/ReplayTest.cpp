// Lines of play watched in their levels: stored winning lines replayed through the replay
// player, the recording of a player's runs, the ghost finger, "Show me" after two losses in
// a row and "Watch your best", each played on the real level scenes.
#include "support/GameProgram.hpp"
#include "support/Harness.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/level/Data.hpp"
#include "game/play/GameMaster.hpp"
#include "game/replay/ReplayLine.hpp"
#include "game/replay/ReplaySession.hpp"
#include "game/replay/RunRecorder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using game::ReplayLine;
using game::ReplaySession;
using game::ReplaySource;

namespace {
const std::string kPanel = "Canvas/Replay/Panel";
const std::string kShowMe = "Canvas/GameOverPanel/Card/ShowMe/ShowMeButton";
// Two losses of level 5 in a row: a goo dragged onto another, the level tried again, and again.
const std::string kLoseOnce = R"(
    {"frame": 30, "drag": {"from": [5.0, -2.2], "to": [-0.5, -2.8], "frames": 30}})";
const std::string kLoseTwice = kLoseOnce + R"(,
    {"frame": 200, "click": "Canvas/GameOverPanel/Card/TryAgainButton"},
    {"frame": 300, "drag": {"from": [5.0, -2.2], "to": [-0.5, -2.8], "frames": 30}})";

std::vector<eng::StoreEntry> entries(eng::KeyValueStore& store) { return store.entries(); }

bool sameEntries(const std::vector<eng::StoreEntry>& a, const std::vector<eng::StoreEntry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || a[i].value != b[i].value) return false;
    return true;
}

const nlohmann::json& fields(const nlohmann::json& dump, const std::string& path, const std::string& type) {
    for (const auto& c : game_program::object(dump, path)["components"])
        if (c["type"] == type) return c["fields"];
    static const nlohmann::json none;
    return none;
}

bool shown(const nlohmann::json& dump, const std::string& path) {
    return game_program::object(dump, path)["activeInHierarchy"] == true;
}

class ReplayProgram : public ::testing::Test {
protected:
    void SetUp() override { dir_ = game_program::scratchFolder("plinkora-replay-"); }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// A replay watched in the harness: the level it replays, run frame by frame.
class ReplayInLevel : public ::testing::Test {
protected:
    // Starts `line` from the level map, as a player would come to it.
    void watch(const ReplayLine& line, ReplaySource source) {
        h_.load("LevelSelector");
        h_.step(2);
        ASSERT_TRUE(ReplaySession::play(line, source));
        h_.step();
        ASSERT_EQ(h_.scene().name(), line.level);
    }
    bool panelShown() {
        eng::GameObject* panel = h_.find(kPanel);
        return panel && panel->activeInHierarchy();
    }
    Harness h_;
};
} // namespace

// Each stored line, replayed, ends on the replay panel on the frame that the same line,
// played as an input script on its seed, wins the level; and the player's store is the same
// after as before.
class StoredLineReplay : public ReplayInLevel, public ::testing::WithParamInterface<std::string> {};

TEST_P(StoredLineReplay, EndsOnThePanelAtTheFrameTheLineWinsAndLeavesTheStoreAlone) {
    const fs::path dir = game_program::scratchFolder("plinkora-replay-line-");
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(GetParam() + "." + std::to_string(seed));
        auto line = ReplayLine::stored(GetParam(), seed);
        ASSERT_TRUE(line);
        h_.store().setInt(game::Data::starsKey(5), 2);
        const auto before = entries(h_.store());
        watch(*line, ReplaySource::Solution);
        ASSERT_TRUE(h_.runUntil([&] { return panelShown(); }, static_cast<int>(line->frames) + 600));
        const long ended = ReplaySession::frame();
        EXPECT_TRUE(h_.label(kPanel + "/Card/Message").starts_with("Won with")) << h_.label(kPanel + "/Card/Message");
        EXPECT_TRUE(sameEntries(before, entries(h_.store()))) << "a replay writes nothing of the player's";

        // The line alone on its seed: not yet won on the frame before, won on that frame.
        const fs::path script = dir / "line.json";
        std::ofstream(script) << nlohmann::json::parse(line->script).dump();
        const std::string run = "--scene " + line->level + " --seed " + std::to_string(seed) + " --frames ";
        const auto won = [&](long frames) {
            return fields(game_program::run(dir, run + std::to_string(frames), script), "Canvas", "GameMaster")["winGotCalled"];
        };
        EXPECT_EQ(won(ended), false);
        EXPECT_EQ(won(ended + 1), true);
        ReplaySession::end();
    }
    fs::remove_all(dir);
}

// Level 2 opens with an explanation that the line closes; level 5 is plain dragging; the
// ogre is a boss won by cannon hits.
INSTANTIATE_TEST_SUITE_P(Levels, StoredLineReplay, ::testing::Values("Level2", "Level5", "Level30"),
                         [](const auto& test) { return test.param; });

TEST_F(ReplayInLevel, TheGhostFingerIsDrawnWhereTheLineTouches) {
    auto line = ReplayLine::stored("Level5", 1);
    ASSERT_TRUE(line);
    watch(*line, ReplaySource::Solution);
    eng::GameObject* ghost = h_.find("GhostFinger");
    ASSERT_NE(ghost, nullptr);
    const auto drawn = [&] { return ghost->getComponent<eng::SpriteRenderer>()->enabled(); };
    EXPECT_FALSE(drawn()) << "no finger is down yet";
    // Each drag of the line: down at `from` on its frame, then straight on to `to`.
    int checked = 0;
    const nlohmann::json script = nlohmann::json::parse(line->script);
    for (const auto& e : script["events"]) {
        if (!e.contains("drag")) continue;
        const auto& d = e["drag"];
        const eng::Vec2 from{d["from"][0], d["from"][1]}, to{d["to"][0], d["to"][1]};
        const int frames = d["frames"];
        for (int k = 0; k <= frames; ++k) {
            while (ReplaySession::frame() < e["frame"].get<long>() + k) h_.step();
            const eng::Vec2 at = eng::Vec2::lerp(from, to, float(k) / float(frames));
            ASSERT_TRUE(drawn()) << "frame " << ReplaySession::frame();
            EXPECT_NEAR(ghost->transform().position().x, at.x, 1e-3);
            EXPECT_NEAR(ghost->transform().position().y, at.y, 1e-3);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    h_.step(3);
    EXPECT_FALSE(drawn()) << "the finger has lifted";
}

TEST_F(ReplayInLevel, TheWatchersTapsSkipAheadAndStopButNeverReachTheLevel) {
    auto line = ReplayLine::stored("Level5", 1);
    ASSERT_TRUE(line);
    watch(*line, ReplaySource::Solution);
    h_.step(10);
    auto* gm = h_.find("Canvas")->getComponent<game::GameMaster>();
    // A tap on a goo piece is the watcher's: no move, the replay goes twice as fast.
    h_.tap({5.0f, -2.2f});
    EXPECT_EQ(gm->movesCounter, 0);
    EXPECT_EQ(eng::Time::fastForward(), 2);
    EXPECT_EQ(h_.label("Canvas/Replay/Bar/Speed"), "2\u00d7");
    h_.tap({0.f, 0.f});
    EXPECT_EQ(eng::Time::fastForward(), 4);
    ASSERT_TRUE(h_.click("Canvas/Replay/Bar/StopButton"));
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(h_.label(kPanel + "/Card/Message"), "Stopped");
    EXPECT_EQ(eng::Time::fastForward(), 1);
    EXPECT_EQ(eng::Time::timeScale(), 0.f) << "the level stands still behind the panel";
    ASSERT_TRUE(h_.click(kPanel + "/Card/YourTurnButton"));
    h_.step();
    EXPECT_FALSE(ReplaySession::active());
    EXPECT_EQ(h_.scene().name(), "Level5");
    EXPECT_FALSE(h_.find("Canvas/Replay/Bar")->activeSelf()) << "the player's own run";
}

TEST_F(ReplayProgram, OneLossDoesNotOfferShowMeTwoInARowDoAndAWinClearsThem) {
    const auto one = game_program::play(dir_, "--scene Level5 --frames 180", "[" + kLoseOnce + "]");
    EXPECT_TRUE(shown(one, "Canvas/GameOverPanel"));
    EXPECT_FALSE(shown(one, kShowMe));
    const auto two = game_program::play(dir_, "--scene Level5 --frames 460", "[" + kLoseTwice + "]");
    EXPECT_TRUE(shown(two, kShowMe));
    EXPECT_EQ(two["store"][game::Data::lossesKey(6)], 2);
}

TEST_F(ReplayInLevel, AWinClearsTheLossesInARow) {
    h_.store().setInt(game::Data::lossesKey(6), 2);
    h_.load("Level5");
    // The stored line's drags on its seed, the one the first level of a run wakes with.
    auto line = ReplayLine::stored("Level5", 1);
    ASSERT_TRUE(line);
    const nlohmann::json script = nlohmann::json::parse(line->script);
    long frame = 0;
    for (const auto& e : script["events"]) {
        if (!e.contains("drag")) continue;
        h_.step(static_cast<int>(e["frame"].get<long>() - frame));
        const auto& d = e["drag"];
        h_.drag({d["from"][0], d["from"][1]}, {d["to"][0], d["to"][1]}, d["frames"]);
        frame = e["frame"].get<long>() + d["frames"].get<long>() + 2;
    }
    auto* gm = h_.find("Canvas")->getComponent<game::GameMaster>();
    ASSERT_TRUE(h_.runUntil([&] { return gm->winGotCalled; }, 2000));
    h_.step();
    EXPECT_EQ(h_.store().getInt(game::Data::lossesKey(6)), 0);
    EXPECT_FALSE(h_.store().getString(game::Data::bestLineKey(6)).empty()) << "the win is the level's best line";
}

TEST_F(ReplayProgram, LosingTwiceThenShowMePlaysTheStoredLineThenShowsItsPanel) {
    const fs::path script = fs::path(PLINKORA_TESTS_DIR) / "game/fixtures/replays/lose-twice-then-show-me.json";
    const auto playing = game_program::run(dir_, "--scene Level5 --seed 4 --frames 1200", script);
    // "Show me" fires as the click lifts on frame 461; the level wakes at its end, so the
    // line's frame 0 is the run's frame 462 and the run's last, 1199, is the line's 737.
    EXPECT_EQ(playing["replay"], (nlohmann::json{{"playing", true}, {"source", "solution"}, {"level", "Level5"},
                                                 {"seed", 1}, {"frame", 1199 - 462}}));
    EXPECT_TRUE(shown(playing, "Canvas/Replay/Bar"));
    EXPECT_FALSE(shown(playing, kPanel));
    const auto after = game_program::run(dir_, "--scene Level5 --seed 4", script);
    EXPECT_EQ(after["replay"]["playing"], false);
    EXPECT_TRUE(shown(after, kPanel));
    EXPECT_FALSE(shown(after, "Canvas/GameWinPanel")) << "the replay's panel stands in for the level's";
    EXPECT_FALSE(after["store"].contains(game::Data::starsKey(6))) << "a replay wins no stars";
}

TEST_F(ReplayProgram, ThePlayersBestLineReplaysToItsOwnResult) {
    // The player wins level 5 with the stored line's touches, then watches their best.
    std::ifstream in(fs::path(PLINKORA_ASSETS) / "solutions" / "Level5.2.json");
    nlohmann::json script = nlohmann::json::parse(in);
    const long end = script["events"].back()["frame"];
    script["events"].push_back({{"frame", end + 120}, {"click", "Canvas/GameWinPanel/Card/WatchBest/WatchBestButton"}});
    script["events"].push_back({{"frame", end + 120 + end + 300}, {"type", ""}});
    const fs::path file = dir_ / "best.json";
    std::ofstream(file) << script.dump();
    const auto dump = game_program::run(dir_, "--scene Level5 --seed 2", file);

    auto best = ReplayLine::fromText(dump["store"][game::Data::bestLineKey(6)].get<std::string>());
    ASSERT_TRUE(best);
    EXPECT_EQ(best->seed, 2u);
    EXPECT_EQ(dump["replay"]["source"], "own");
    EXPECT_EQ(dump["replay"]["frame"], best->frames) << "the replay wins on the frame the run was won";
    EXPECT_EQ(fields(dump, "Canvas", "GameMaster")["movesCounter"], best->moves);
    EXPECT_EQ(game_program::object(dump, kPanel + "/Card/Message")["text"],
              "Won with " + std::to_string(best->moves) + " moves");
}

TEST_F(ReplayProgram, TheRecordingStaysWithinItsCapOnALongRun) {
    // Four fingers sweep empty space through the whole of level 1, which waiting wins.
    nlohmann::json events = nlohmann::json::array();
    for (int finger = 1; finger <= 4; ++finger)
        events.push_back({{"frame", 10},
                          {"drag", {{"from", {-7.5, 4.0 - finger}}, {"to", {-6.0, 4.0 - finger}}, {"frames", 900}}},
                          {"finger", finger}});
    const auto dump = game_program::play(dir_, "--scene Level1 --frames 1000", events.dump());
    const auto& recorder = fields(dump, "Canvas", "RunRecorder");
    EXPECT_TRUE(shown(dump, "Canvas/GameWinPanel"));
    EXPECT_EQ(recorder["isCut"], true);
    EXPECT_LE(recorder["events"], game::RunRecorder::kMostEvents);
    EXPECT_FALSE(dump["store"].contains(game::Data::bestLineKey(2))) << "a line cut short is kept nowhere";
}

TEST_F(ReplayProgram, ThePauseMenusShowMeWaitsForItsAdAndPlaysTheLineOnlyForTheReward) {
    const fs::path settings = dir_ / "settings.json";
    std::ofstream(settings) << R"({"adProvider": "scripted"})";
    const std::string args = "--scene Level5 --seed 4 --settings '" + settings.string() + "' --frames ";
    const std::string button = "Canvas/PauseMenu/Card/ShowMe/ShowMeButton";
    const std::string paused = R"({"frame": 30, "click": "Canvas/PauseButton"})";

    const auto loading = game_program::play(dir_, args + "50", "[" + paused + "]");
    EXPECT_TRUE(shown(loading, button));
    EXPECT_EQ(game_program::object(loading, button)["interactable"], false) << "no ad yet";

    const auto failed = game_program::play(dir_, args + "70", "[" + paused + R"(,
        {"frame": 60, "ad": "failedToLoad", "format": "rewarded"}])");
    EXPECT_EQ(game_program::object(failed, button + "/Label")["text"], "Unavailable");
    EXPECT_EQ(game_program::object(failed, button)["interactable"], false);

    const std::string watched = paused + R"(,
        {"frame": 60, "ad": "loaded", "format": "rewarded"},
        {"frame": 70, "click": "Canvas/PauseMenu/Card/ShowMe/ShowMeButton"})";
    const auto closed = game_program::play(dir_, args + "120", "[" + watched + R"(,
        {"frame": 80, "ad": "closed", "format": "rewarded"}])");
    EXPECT_EQ(closed["replay"]["playing"], false) << "closed before its end, the ad gives no hint";
    EXPECT_EQ(closed["flags"]["GameIsPaused"], true);
    EXPECT_EQ(closed["ads"]["rewardedAds"].back()["state"], "loading") << "another ad is asked for";

    const auto rewarded = game_program::play(dir_, args + "200", "[" + watched + R"(,
        {"frame": 80, "ad": "earnedReward", "format": "rewarded"},
        {"frame": 81, "ad": "closed", "format": "rewarded"}])");
    EXPECT_EQ(rewarded["replay"]["playing"], true);
    EXPECT_EQ(rewarded["replay"]["source"], "solution");
    EXPECT_EQ(rewarded["flags"]["GameIsPaused"], false);
    EXPECT_EQ(rewarded["timeScale"], 1.0);
}

TEST_F(ReplayProgram, WatchAgainPlaysTheLineFromItsStartAndYourTurnPlaysAFreshLevel) {
    const fs::path script = fs::path(PLINKORA_TESTS_DIR) / "game/fixtures/replays/lose-twice-then-show-me.json";
    nlohmann::json events = nlohmann::json::parse(std::ifstream(script))["events"];
    const long over = events.back()["frame"];
    events.back() = {{"frame", over}, {"click", kPanel + "/Card/WatchAgainButton"}};
    const auto again = game_program::play(dir_, "--scene Level5 --seed 4 --frames " + std::to_string(over + 100),
                                          events.dump());
    EXPECT_EQ(again["replay"]["playing"], true);
    EXPECT_EQ(again["replay"]["frame"], 100 - 3) << "the click lifts on the next frame; the level wakes after it";
    events.back() = {{"frame", over}, {"click", kPanel + "/Card/YourTurnButton"}};
    const auto mine = game_program::play(dir_, "--scene Level5 --seed 4 --frames " + std::to_string(over + 100),
                                         events.dump());
    EXPECT_EQ(mine["replay"], (nlohmann::json{{"playing", false}}));
    EXPECT_EQ(fields(mine, "Canvas", "RunRecorder")["isRecording"], true) << "the player's own run";
    EXPECT_NE(fields(mine, "Canvas", "RunRecorder")["seed"], 1) << "with a fresh seed, as always";
    EXPECT_FALSE(shown(mine, "Canvas/Replay/Bar"));
}

TEST_F(ReplayProgram, TheMapsBulbTellsOfShowMeTheFirstTimeOnly) {
    const std::string text = "Canvas/HintBanner/Text";
    const auto first = game_program::play(dir_, "--scene LevelSelector --frames 60",
                                          R"([{"frame": 30, "click": "Canvas/Buttons/HintButton"}])");
    EXPECT_NE(game_program::object(first, text)["text"].get<std::string>().find("Show me"), std::string::npos);
    // The banner rises after about five seconds; a second tap shows the map's own hint.
    const auto second = game_program::play(dir_, "--scene LevelSelector --frames 460",
                                           R"([{"frame": 30, "click": "Canvas/Buttons/HintButton"},
                                               {"frame": 400, "click": "Canvas/Buttons/HintButton"}])");
    EXPECT_EQ(game_program::object(second, text)["text"].get<std::string>().find("Show me"), std::string::npos);
    EXPECT_EQ(second["store"][game::Data::Key::isShowMeExplained], 1);
}
