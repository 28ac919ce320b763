// Levels driven through the game program with input scripts that click the panels'
// buttons, read back from the state dump, as a player's session would go.
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
class LevelProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("plinkora-level-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Plays `scene` headless for `frames` frames with the input `events`; the dump at the end.
    nlohmann::json play(const std::string& scene, const std::string& events, int frames) const {
        return game_program::play(dir_, "--scene " + scene + " --frames " + std::to_string(frames), events);
    }
    static const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
        return game_program::object(dump, path);
    }

    fs::path dir_;
};
} // namespace

TEST_F(LevelProgram, LosingLevelTwoAndTryingAgainLoadsItAfresh) {
    // Close the opening explanation, let the hazard fall on the goo, then try again.
    auto dump = play("Level2", R"([
        {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
        {"frame": 420, "click": "Canvas/GameOverPanel/Card/TryAgainButton"}])",
                     470);
    EXPECT_EQ(dump["scene"]["name"], "Level2");
    EXPECT_EQ(dump["flags"]["GameIsOver"], false) << "a fresh level";
    EXPECT_EQ(object(dump, "Canvas/GameOverPanel")["activeSelf"], false);
    EXPECT_TRUE(object(dump, "TutorialCanvas/TutorialPopUp")["activeSelf"]) << "the explanation opens again";
}

TEST_F(LevelProgram, WinningLevelOneAndTakingTheNextLevelLoadsLevelTwo) {
    auto dump = play("Level1", R"([{"frame": 960, "click": "Canvas/GameWinPanel/Card/NextButton"}])", 1060);
    EXPECT_EQ(dump["scene"]["name"], "Level2");
    EXPECT_EQ(dump["scene"]["buildIndex"], 3);
    EXPECT_EQ(dump["store"]["startsCount2"], 3);
}

TEST_F(LevelProgram, PausingALevelStopsTime) {
    auto dump = play("Level3", R"([{"frame": 30, "click": "Canvas/PauseButton"}])", 100);
    EXPECT_EQ(dump["timeScale"], 0.0);
    EXPECT_EQ(dump["flags"]["GameIsPaused"], true);
    EXPECT_EQ(object(dump, "Canvas/PauseMenu")["activeSelf"], true);
}
