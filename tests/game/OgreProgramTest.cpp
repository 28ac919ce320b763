// The ogre's fight through the game program: the stored plays that feed the loader at
// well-timed moments and keep the goo from under the bombs, and a run that leaves the fight
// alone and loses to the ogre itself.
#include "engine/inspect/InputScript.hpp"
#include "engine/inspect/LineLimits.hpp"
#include "game/level/Data.hpp"
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using game::Data;

namespace fs = std::filesystem;

namespace {
// Runs the ogre fight through the game program and judges it by the state dump that comes back.
// Each test gets its own scratch folder, which TearDown deletes. One test replays the stored input
// script belonging to each seed, the other sends no input at all; both then look up objects,
// component fields and store keys in the dump.
class OgreProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = game_program::scratchFolder("plinkora-ogre-");
    }
    void TearDown() override { fs::remove_all(dir_); }
    static std::string arguments(int frames, const std::string& seed) {
        return "--scene Level30 --frames " + std::to_string(frames) + " --seed " + seed;
    }
    // The reflected fields of the first component of `type` on the object at `path`.
    static nlohmann::json fields(const nlohmann::json& dump, const std::string& path, const std::string& type) {
        for (const auto& c : game_program::object(dump, path)["components"])
            if (c["type"] == type) return c["fields"];
        // A missing component gives a null value, so a caller's lookup of "gameOver" yields null
        // and the comparison with true fails.
        return {};
    }

    fs::path dir_;
};
} // namespace

TEST_F(OgreProgram, TheStoredPlaysWinTheFightOnlyAfterHalfTheClock) {
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(seed);
        const fs::path script = fs::path(PLINKORA_ASSETS) / "solutions" / (std::string("Level30.") + seed + ".json");
        auto dump = game_program::run(dir_, "--scene Level30 --seed " + std::string(seed), script);
        EXPECT_EQ(game_program::object(dump, "Canvas/GameWinPanel")["activeSelf"], true);
        EXPECT_TRUE(game_program::object(dump, "Ogre").is_null()) << "the ogre is beaten";
        EXPECT_EQ(dump["store"][Data::isFinishedKey(31)], 1);
        EXPECT_LT(fields(dump, "Canvas", "GameMaster")["timer"].get<float>(), 15.f) << "after half the 30 s clock";
        EXPECT_FALSE(dump["store"].contains(Data::challengeKey(8))) << "every stored line fires its first piece at once";
        if (std::string(seed) == "1") {
            EXPECT_EQ(dump["store"][Data::challengeKey(7)], 1) << "the quickest beats the ogre 18.5 s after its first hit";
        }
    }
}

// A line within a hand's limits that keeps the first two pieces of ammunition back, out of the
// bombs' way, and fires all five once the angry phase has brought the rest: the ogre falls
// 6.1 s after its first hit, which earns both quick-win challenges, though the fight still
// takes more than half the clock.
TEST_F(OgreProgram, ALineThatHoldsItsFirstPiecesBackBeatsTheOgreInUnderFifteenSecondsFromItsFirstHit) {
    const fs::path script = fs::path(PLINKORA_TESTS_DIR) / "game/fixtures/replays/Level30-holds-then-fires.json";
    const auto broken = eng::LineLimits().firstBreak(eng::InputScript::load(script.string()));
    ASSERT_FALSE(broken) << broken->describe();
    auto dump = game_program::run(dir_, arguments(60 * 26, "1"), script);
    EXPECT_EQ(game_program::object(dump, "Canvas/GameWinPanel")["activeSelf"], true);
    EXPECT_LT(fields(dump, "Canvas", "GameMaster")["timer"].get<float>(), 15.f) << "after half the 30 s clock";
    EXPECT_EQ(dump["store"][Data::challengeKey(7)], 1);
    EXPECT_EQ(dump["store"][Data::challengeKey(8)], 1);
    EXPECT_EQ(game_program::object(dump, "Canvas/GameWinPanel/Card/FightTime")["text"], "Beaten in 6.1 s from its first hit");
}

TEST_F(OgreProgram, LeftAloneTheOgresBombsPopAGooBeforeTheClockRunsOut) {
    auto dump = game_program::play(dir_, arguments(60 * 31, "1"), "[]");
    EXPECT_EQ(game_program::object(dump, "Canvas/GameOverPanel")["activeSelf"], true);
    EXPECT_EQ(game_program::object(dump, "Canvas/GameWinPanel")["activeSelf"], false);
    EXPECT_GT(fields(dump, "Canvas", "GameMaster")["timer"].get<float>(), 0.f) << "lost to the boss, not the clock";
    EXPECT_EQ(fields(dump, "BossShootSpot", "BossShooting")["isGameOver"], true);
    EXPECT_FALSE(dump["store"].contains(Data::isFinishedKey(31)));
}
