// The headless game that the program, the level bot, the benches and the harness all stand
// on: which scenes are levels, and a stored line played through it ends exactly as the
// program's own headless run of the same line does.
#include "support/GameProgram.hpp"

#include "engine/inspect/InputScript.hpp"
#include "game/HeadlessGame.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
const std::string kAssets = PLINKORA_ASSETS;

struct SceneName {
    const char* name;
    bool level;
};

void PrintTo(const SceneName& c, std::ostream* os) { *os << c.name; }

class LevelNames : public ::testing::TestWithParam<SceneName> {};

game::HeadlessGame::Setup seeded(std::uint32_t seed) {
    game::HeadlessGame::Setup setup;
    setup.folders = {kAssets, PLINKORA_GENERATED};
    setup.seed = seed;
    return setup;
}

const nlohmann::json& refereeFields(const nlohmann::json& dump) {
    for (const auto& c : game_program::object(dump, "Canvas")["components"])
        if (c["type"] == "GameMaster") return c["fields"];
    static const nlohmann::json none;
    return none;
}
} // namespace

TEST_P(LevelNames, ALevelIsLevelAndItsNumber) { EXPECT_EQ(game::HeadlessGame::isLevel(GetParam().name), GetParam().level); }

INSTANTIATE_TEST_SUITE_P(Scenes, LevelNames,
                         ::testing::Values(SceneName{"Level1", true}, SceneName{"Level60", true},
                                           SceneName{"LevelSelector", false}, SceneName{"Level", false},
                                           SceneName{"Level3b", false}, SceneName{"tutorialLevel", false},
                                           SceneName{"MainMenu", false}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(HeadlessGameLevels, AreTheBuildListsLevelScenesInMapOrder) {
    const auto levels = game::HeadlessGame::levels(kAssets);
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front(), "Level1");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_TRUE(game::HeadlessGame::isLevel(levels[i]));
        EXPECT_TRUE(fs::exists(kAssets + "/scenes/" + levels[i] + ".json")) << levels[i];
        if (i > 0) {
            EXPECT_LT(std::stoi(levels[i - 1].substr(5)), std::stoi(levels[i].substr(5)));
        }
    }
}

TEST(HeadlessGameRun, AStoredLineEndsAsTheProgramsHeadlessRunOfIt) {
    const fs::path line = fs::path(kAssets) / "solutions" / "Level30.2.json";
    ASSERT_TRUE(fs::exists(line));
    constexpr int kFrames = 60 * 40;

    game::HeadlessGame game(seeded(2));
    game.load("Level30");
    game.play(eng::InputScript::load(line.string()));
    game.step(kFrames);
    const game::HeadlessGame::Result result = game.result();
    EXPECT_EQ(game.frame(), kFrames);
    EXPECT_TRUE(result.won);
    EXPECT_FALSE(result.lost);

    const fs::path dir = game_program::scratchFolder("plinkora-headless-");
    const nlohmann::json dump =
        game_program::run(dir, "--scene Level30 --seed 2 --frames " + std::to_string(kFrames), line);
    fs::remove_all(dir);
    EXPECT_EQ(result.moves, refereeFields(dump)["movesCounter"].get<int>());
    EXPECT_FLOAT_EQ(result.timeLeft, refereeFields(dump)["timer"].get<float>());
    EXPECT_EQ(game.dump()["objects"], dump["objects"]) << "every object ends in the same state";
}

TEST(HeadlessGameRun, ASceneWithoutARefereeHasNoOutcome) {
    game::HeadlessGame game(seeded(1));
    game.load("MainMenu");
    game.step(10);
    const game::HeadlessGame::Result result = game.result();
    EXPECT_FALSE(result.won);
    EXPECT_FALSE(result.lost);
    EXPECT_EQ(result.moves, 0);
}
