// The main menu driven through the game program with input scripts, on a store file, as a
// player's session would leave it.
#include "engine/store/SqliteStore.hpp"
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
class MenuProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = game_program::scratchFolder("plinkora-menu-");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string storePath() const { return (dir_ / "progress.db").string(); }
    void seed(const std::vector<std::pair<std::string, int>>& values) const {
        eng::SqliteStore store(storePath());
        for (const auto& [key, value] : values) store.setInt(key, value);
    }
    // Plays the main menu headless for `frames` frames with the input `events`; the exit code.
    int play(const std::string& events, int frames) const {
        const fs::path script = dir_ / "input.json";
        std::ofstream(script) << R"({"events": )" << events << "}";
        const std::string command = std::string("'") + PLINKORA_BINARY + "' --headless --scene MainMenu --frames " +
                                    std::to_string(frames) + " --store '" + storePath() + "' --input '" +
                                    script.string() + "' >/dev/null 2>'" + (dir_ / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir_;
};
} // namespace

TEST_F(MenuProgram, TappingAnAchievedChallengeInTheChallengesPanelCollectsItsStars) {
    seed({{"challenge20status", 1}});
    // Open the panel, scroll the list up to its last rows, tap the token.
    ASSERT_EQ(play(R"([
        {"frame": 5, "click": "Canvas/Menu/Buttons/AchievementsButton"},
        {"frame": 40, "drag": {"from": [520, 220], "to": [520, 560], "frames": 20}, "space": "screen"},
        {"frame": 100, "click": "Canvas/AchievementsPanel/Card/Tokens/Content/Token20"}])",
                   130),
              0);
    eng::SqliteStore store(storePath());
    EXPECT_EQ(store.getInt("starsFromChallenges", 0), 15);
    EXPECT_EQ(store.getInt("challenge20status", 0), 2);
}

TEST_F(MenuProgram, AMovedAndSavedMusicSliderIsStored) {
    // The slider's centre is half way along its range.
    ASSERT_EQ(play(R"([
        {"frame": 5, "click": "Canvas/Menu/Buttons/SettingsButton"},
        {"frame": 45, "click": "Canvas/SettingsPanel/Card/MusicRow/Slider"},
        {"frame": 55, "click": "Canvas/SettingsPanel/Card/SaveButton"}])",
                   70),
              0);
    eng::SqliteStore store(storePath());
    ASSERT_TRUE(store.hasKey("music"));
    EXPECT_NEAR(store.getFloat("music", 1.f), -40.f, 1.f);
    EXPECT_EQ(store.getFloat("sound", 1.f), 0.f);
}
