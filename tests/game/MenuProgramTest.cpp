// The main menu driven through the game program with input scripts, on a store file, as a
// player's session would leave it.
#include "engine/store/SqliteStore.hpp"
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <array>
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
    int play(const std::string& events, int frames, const std::string& extra = "") const {
        const fs::path script = dir_ / "input.json";
        std::ofstream(script) << R"({"events": )" << events << "}";
        const std::string command = std::string("'") + PLINKORA_BINARY + "' --headless --scene MainMenu --frames " +
                                    std::to_string(frames) + " --store '" + storePath() + "' --input '" +
                                    script.string() + "' " + extra + " >/dev/null 2>'" + (dir_ / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The state dump after playing `events` for `frames` frames.
    nlohmann::json dumpAfter(const std::string& events, int frames) const {
        const fs::path dump = dir_ / "dump.json";
        EXPECT_EQ(play(events, frames, "--dump '" + dump.string() + "'"), 0);
        std::ifstream in(dump);
        return nlohmann::json::parse(in);
    }
    static std::array<float, 4> rectOf(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o["rect"].get<std::array<float, 4>>();
        ADD_FAILURE() << path << " is not in the dump";
        return {};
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

TEST_F(MenuProgram, TheMusicSliderAnswersOnItsWholeHandleAndTheBandAroundTheTrack) {
    const std::string openSettings = R"({"frame": 5, "click": "Canvas/Menu/Buttons/SettingsButton"})";
    const auto dump = dumpAfter("[" + openSettings + "]", 45);
    const auto track = rectOf(dump, "Canvas/SettingsPanel/Card/MusicRow/Slider/Track");
    const auto handle = rectOf(dump, "Canvas/SettingsPanel/Card/MusicRow/Slider/Handle");
    ASSERT_GT(handle[0] + handle[2], track[0] + track[2]) << "at full volume the handle stands out past the track";
    const float right = handle[0] + handle[2] - 3.f, middle = track[0] + track[2] / 2.f;
    const float trackMiddle = track[1] + track[3] / 2.f;
    struct Case {
        const char* where;
        float x, y;
    };
    for (const Case& c : {Case{"the right edge of the handle", right, trackMiddle},
                          Case{"just above the track", middle + 40.f, track[1] + track[3] + 8.f},
                          Case{"just below the track", middle + 40.f, track[1] - 8.f}}) {
        fs::remove(storePath());
        // Drag from there to the middle of the track and save: half the range.
        const std::string drag = R"({"frame": 45, "drag": {"from": [)" + std::to_string(c.x) + ", " +
                                 std::to_string(c.y) + "], \"to\": [" + std::to_string(middle) + ", " +
                                 std::to_string(c.y) + R"(], "frames": 10}, "space": "screen"})";
        ASSERT_EQ(play("[" + openSettings + ", " + drag +
                           R"(, {"frame": 70, "click": "Canvas/SettingsPanel/Card/SaveButton"}])",
                       90),
                  0);
        eng::SqliteStore store(storePath());
        EXPECT_NEAR(store.getFloat("music", 0.f), -40.f, 1.f) << c.where;
    }
}
