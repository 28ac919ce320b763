// The black hole's fight on "Level60" through the game program: the stored plays that feed
// the lasers, a run that feeds the hole instead, and a run that leaves the fight alone.
#include "support/GameProgram.hpp"

#include "engine/inspect/InputScript.hpp"
#include "engine/inspect/LineLimits.hpp"
#include "game/level/Data.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using game::Data;

namespace {
class BlackHoleProgram : public ::testing::Test {
protected:
    void SetUp() override { dir_ = game_program::scratchFolder("plinkora-hole-"); }
    // Runs after a failed check too, so the scratch folder is not left over.
    void TearDown() override { fs::remove_all(dir_); }
    static std::string arguments(int frames, const std::string& seed) {
        return "--scene Level60 --frames " + std::to_string(frames) + " --seed " + seed;
    }
    static nlohmann::json fields(const nlohmann::json& dump, const std::string& path, const std::string& type) {
        // Gives the first component of that type, or a null value when the object has none.
        for (const auto& c : game_program::object(dump, path)["components"])
            if (c["type"] == type) return c["fields"];
        return {};
    }
    static bool shown(const nlohmann::json& dump, const std::string& path) {
        return game_program::object(dump, path)["activeSelf"] == true;
    }

    fs::path dir_;
};
} // namespace

TEST_F(BlackHoleProgram, TheStoredPlaysFeedTheLasersAndBeatTheHoleOnlyAfterHalfTheClock) {
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(seed);
        const fs::path script = fs::path(PLINKORA_ASSETS) / "solutions" / (std::string("Level60.") + seed + ".json");
        auto dump = game_program::run(dir_, "--scene Level60 --seed " + std::string(seed), script);
        EXPECT_TRUE(shown(dump, "Canvas/GameWinPanel"));
        EXPECT_TRUE(game_program::object(dump, "BlackHole/Hole").is_null()) << "the hole is beaten";
        EXPECT_TRUE(game_program::object(dump, "BossBar").is_null());
        EXPECT_EQ(dump["store"][Data::isFinishedKey(61)], 1);
        EXPECT_LT(fields(dump, "Canvas", "GameMaster")["timer"].get<double>(), 30.0) << "after half the 60 s clock";
        EXPECT_FALSE(dump["store"].contains(Data::challengeKey(9))) << "both goo fed at once: the hole lasts half the clock";
        EXPECT_FALSE(dump["store"].contains(Data::challengeKey(10)));
    }
}

// A line within a hand's limits that keeps both goo clear of the hole's dives, feeds them
// to the right laser as the hole sweeps its range at 16 s, and the third as it comes: the
// hole falls 14.6 s after its first hit, which earns both quick-win challenges, though the
// fight still takes half the clock.
TEST_F(BlackHoleProgram, ALineThatStrikesLateBeatsTheHoleInUnderFifteenSecondsFromItsFirstHit) {
    const fs::path script = fs::path(PLINKORA_TESTS_DIR) / "game/fixtures/replays/Level60-strikes-late.json";
    const auto broken = eng::LineLimits().firstBreak(eng::InputScript::load(script.string()));
    ASSERT_FALSE(broken) << broken->describe();
    auto dump = game_program::run(dir_, arguments(60 * 38, "1"), script);
    EXPECT_TRUE(shown(dump, "Canvas/GameWinPanel"));
    EXPECT_LT(fields(dump, "Canvas", "GameMaster")["timer"].get<double>(), 30.0) << "after half the 60 s clock";
    EXPECT_EQ(dump["store"][Data::challengeKey(9)], 1);
    EXPECT_EQ(dump["store"][Data::challengeKey(10)], 1);
    EXPECT_EQ(game_program::object(dump, "Canvas/GameWinPanel/Card/FightTime")["text"], "Beaten in 14.6 s from its first hit");
}

TEST_F(BlackHoleProgram, FeedingThreeGooToTheHoleFillsItsBarAndLoses) {
    // Both goo of the start as the hole rises, then the first goo of the third phase.
    auto dump = game_program::play(dir_, arguments(60 * 33, "1"), R"([
        {"frame": 2, "drag": {"from": [-4.5, -1.5], "to": [0.0, 0.4], "frames": 21}},
        {"frame": 30, "drag": {"from": [4.5, -1.5], "to": [0.0, 1.0], "frames": 20}},
        {"frame": 1815, "drag": {"from": [6.2, 2.0], "to": [0.0, 1.2], "frames": 20}}])");
    EXPECT_TRUE(shown(dump, "Canvas/GameOverPanel"));
    EXPECT_FALSE(shown(dump, "Canvas/GameWinPanel"));
    const auto hole = fields(dump, "BlackHole/Hole", "BlackHoleBossBehavior");
    EXPECT_GE(hole["health"].get<double>(), 1.0) << "the bar is full";
    EXPECT_EQ(hole["isGameOverCalled"], true);
    EXPECT_EQ(hole["healthForThreadsSafety"], 1.25);
    EXPECT_FALSE(dump["store"].contains(Data::isFinishedKey(61)));
}

TEST_F(BlackHoleProgram, LeftAloneTheHoleSwallowsItsFillBeforeTheClockRunsOut) {
    auto dump = game_program::play(dir_, arguments(60 * 62, "1"), "[]");
    EXPECT_TRUE(shown(dump, "Canvas/GameOverPanel"));
    EXPECT_FALSE(shown(dump, "Canvas/GameWinPanel"));
    EXPECT_GT(fields(dump, "Canvas", "GameMaster")["timer"].get<double>(), 0.0) << "lost to the hole, not the clock";
    const auto hole = fields(dump, "BlackHole/Hole", "BlackHoleBossBehavior");
    EXPECT_EQ(hole["isGameOverCalled"], true);
    EXPECT_GE(hole["healthForThreadsSafety"].get<double>(), 1.25);
    EXPECT_FALSE(dump["store"].contains(Data::isFinishedKey(61)));
}

TEST_F(BlackHoleProgram, NextOnTheLastWinPanelRollsTheCredits) {
    std::ifstream file(fs::path(PLINKORA_ASSETS) / "solutions" / "Level60.1.json");
    nlohmann::json events = nlohmann::json::parse(file)["events"];
    // Past the hole's death and the panel's slide.
    const long next = events.back()["frame"].get<long>() + 60 * 3;
    events.push_back({{"frame", next}, {"click", "Canvas/GameWinPanel/Card/NextButton"}});
    auto dump = game_program::play(dir_, arguments(static_cast<int>(next) + 120, "1"), events.dump());
    EXPECT_EQ(dump["scene"]["name"], "EndGameCreditsScene");
}
