// Every level through the game program: doing nothing loses it (the warm-up, level 1, is
// won that way), and each stored line of the level bot, replayed on its seed, wins with
// three stars. A designer who changes a level runs plinkora-bot again to refresh its lines.
#include "support/GameProgram.hpp"

#include "game/HeadlessGame.hpp"
#include "game/level/Data.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const fs::path kAssets = PLINKORA_ASSETS;
// Room after the clock for the outcome panel to open.
constexpr int kExtraSeconds = 4;

// The numbers of every level scene there is, in map order.
std::vector<int> levelsThatExist() {
    std::vector<int> levels;
    for (const std::string& scene : game::HeadlessGame::levels(kAssets.string()))
        levels.push_back(std::stoi(scene.substr(5)));
    return levels;
}

// The level's clock as its scene sets it on the level canvas.
int clockSeconds(const std::string& scene) {
    std::ifstream in(kAssets / "scenes" / (scene + ".json"));
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& object : doc["objects"])
        if (object.value("prefab", "") == "LevelCanvas")
            return static_cast<int>(object["set"]["GameMaster"].value("timer", 30.0));
    return 30;
}

// The level bot's line for a seed.
fs::path storedLine(const std::string& scene, int seed) {
    const fs::path line = kAssets / "solutions" / (scene + "." + std::to_string(seed) + ".json");
    return fs::exists(line) ? line : fs::path();
}

const nlohmann::json& gameMaster(const nlohmann::json& dump) {
    for (const auto& c : game_program::object(dump, "Canvas")["components"])
        if (c["type"] == "GameMaster") return c["fields"];
    static const nlohmann::json none;
    return none;
}

bool shown(const nlohmann::json& dump, const std::string& panel) {
    return game_program::object(dump, "Canvas/" + panel)["activeSelf"] == true;
}

class EveryLevel : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { dir_ = game_program::scratchFolder("plinkora-lines-"); }
    void TearDown() override { fs::remove_all(dir_); }

    std::string scene() const { return "Level" + std::to_string(GetParam()); }
    std::string arguments(int seed) const {
        return "--scene " + scene() + " --seed " + std::to_string(seed) + " --frames " +
               std::to_string((clockSeconds(scene()) + kExtraSeconds) * 60);
    }

    fs::path dir_;
};
} // namespace

TEST_P(EveryLevel, DoingNothingButClosingItsOpeningPopUpLosesItExceptTheWarmUp) {
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto dump = game_program::play(dir_, arguments(seed), R"([
            {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
            {"frame": 84, "click": "RateCanvas/RateUsPopUp/Card/LaterButton"}])");
        if (GetParam() == 1) {
            EXPECT_TRUE(shown(dump, "GameWinPanel")) << "the warm-up is won by waiting";
        } else {
            EXPECT_TRUE(shown(dump, "GameOverPanel")) << "doing nothing loses";
            EXPECT_FALSE(shown(dump, "GameWinPanel"));
        }
    }
}

TEST_P(EveryLevel, ItsStoredLineOnEachSeedWinsWithThreeStars) {
    const std::string stars = game::Data::starsKey(GetParam() + 1);
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const fs::path line = storedLine(scene(), seed);
        ASSERT_FALSE(line.empty()) << "no stored line: run plinkora-bot " << scene();
        // The script alone decides how long the run lasts: it plays the level to its end.
        auto dump = game_program::run(dir_, "--scene " + scene() + " --seed " + std::to_string(seed), line);
        EXPECT_TRUE(shown(dump, "GameWinPanel")) << line << " no longer wins: run plinkora-bot " << scene();
        EXPECT_LE(gameMaster(dump)["movesCounter"], gameMaster(dump)["threeStarMoves"]) << line;
        EXPECT_EQ(dump["store"][stars], 3) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(levelsThatExist()),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });
