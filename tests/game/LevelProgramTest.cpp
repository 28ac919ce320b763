// Levels driven through the game program with input scripts that click the panels'
// buttons, read back from the state dump, as a player's session would go.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    // `settings` (JSON) overrides the shipped settings.
    nlohmann::json play(const std::string& scene, const std::string& events, int frames,
                        const std::string& settings = "{}") const {
        const fs::path overrides = dir_ / "settings.json";
        std::ofstream(overrides) << settings;
        const fs::path script = dir_ / "input.json", dump = dir_ / "dump.json";
        std::ofstream(script) << R"({"events": )" << events << "}";
        const std::string command = std::string("'") + PLINKORA_BINARY + "' --headless --scene " + scene +
                                    " --frames " + std::to_string(frames) + " --input '" + script.string() +
                                    "' --dump '" + dump.string() + "' --settings '" + overrides.string() +
                                    "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::ifstream in(dump);
        return nlohmann::json::parse(in);
    }
    static const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o;
        static const nlohmann::json none;
        return none;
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

// The pause menu stops time only once it has slid in; a resume or a loss before that must
// leave a level that runs and buttons that answer. The resume button comes on screen
// about 0.1 s into the slide.
TEST_F(LevelProgram, ResumingWhileThePauseMenuSlidesInKeepsTheLevelRunning) {
    auto dump = play("Level3", R"([
        {"frame": 30, "click": "Canvas/PauseButton"},
        {"frame": 40, "click": "Canvas/PauseMenu/Card/ResumeButton"}])",
                     120);
    EXPECT_EQ(dump["timeScale"], 1.0);
    EXPECT_EQ(dump["flags"]["GameIsPaused"], false);
    EXPECT_EQ(object(dump, "Canvas/PauseMenu")["activeSelf"], false);
    EXPECT_EQ(object(dump, "Canvas/PauseButton")["interactable"], true);
    EXPECT_NEAR(dump["time"].get<double>(), 119.0 / 60.0, 0.05) << "game time ran on";

    auto again = play("Level3", R"([
        {"frame": 30, "click": "Canvas/PauseButton"},
        {"frame": 40, "click": "Canvas/PauseMenu/Card/ResumeButton"},
        {"frame": 100, "click": "Canvas/PauseButton"}])",
                      160);
    EXPECT_EQ(again["flags"]["GameIsPaused"], true) << "the pause button works again";
    EXPECT_EQ(again["timeScale"], 0.0);
}

TEST_F(LevelProgram, LosingWhileThePauseMenuSlidesInLeavesTheGameOverPanelWorking) {
    // Level 2's first hazard lands on frame 322; pause a fifth of a second before.
    auto dump = play("Level2", R"([
        {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
        {"frame": 310, "click": "Canvas/PauseButton"},
        {"frame": 400, "click": "Canvas/GameOverPanel/Card/TryAgainButton"}])",
                     450);
    EXPECT_EQ(dump["scene"]["name"], "Level2");
    EXPECT_EQ(dump["flags"]["GameIsOver"], false) << "try again loaded a fresh level";
    EXPECT_EQ(dump["timeScale"], 1.0);
}

// Advertisements through the game program, with the house ads of the shipped settings
// (every load fills after a second).
namespace {
int historyCount(const nlohmann::json& dump, const std::string& format, const std::string& event) {
    int n = 0;
    for (const auto& e : dump["ads"]["history"]) n += e["format"] == format && e["event"] == event;
    return n;
}
} // namespace

TEST_F(LevelProgram, SkippingLostLevelTwoByWatchingTheRewardedAdOpensTheNextLevel) {
    // Lose, press skip once the ad has loaded, let the countdown run out, close the ad.
    auto dump = play("Level2", R"([
        {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
        {"frame": 440, "click": "Canvas/GameOverPanel/Card/SkipLevel/SkipLevelButton"},
        {"frame": 800, "click": "Ads/Rewarded/CloseButton"}])",
                     840);
    EXPECT_EQ(dump["scene"]["name"], "LevelSelector");
    EXPECT_EQ(dump["store"]["isFinished3"], 1);
    EXPECT_EQ(dump["store"]["startsCount3"], 0);
    EXPECT_EQ(dump["store"]["skiplevelcounter"], 1);
    EXPECT_EQ(object(dump, "Canvas/SkipNotice")["activeSelf"], true) << "the map tells of the skip";
    EXPECT_EQ(historyCount(dump, "rewarded", "earnedReward"), 1);
    EXPECT_EQ(dump["ads"]["banners"][0]["unit"], "house-banner-menu") << "the map's own banner";
}

TEST_F(LevelProgram, SixRestartsFromTheGameOverPanelShowTheInterstitialOnce) {
    // Each round drags one goo onto another, so the level is lost at once, and tries again;
    // a round lasts 111 frames from one level load to the next.
    std::string rounds;
    for (int round = 0; round < 6; ++round) {
        const int start = round * 111;
        rounds += std::string(round ? "," : "") + R"({"frame": )" + std::to_string(start + 10) +
                  R"(, "drag": {"from": [0, -0.6], "to": [-3.2, -2.0], "frames": 12}, "space": "world"},)" +
                  R"({"frame": )" + std::to_string(start + 80) + R"(, "click": "Canvas/GameOverPanel/Card/TryAgainButton"})";
    }
    auto shown = play("Level3", "[" + rounds + "]", 700);
    EXPECT_EQ(shown["ads"]["covering"], true) << "the sixth restart shows the interstitial";
    EXPECT_EQ(shown["ads"]["interstitials"][0]["state"], "showing");
    EXPECT_EQ(shown["store"]["gamesUntilTransionaladcounter"], 0);
    EXPECT_EQ(shown["flags"]["GameIsOver"], true) << "the lost level waits under the ad";

    auto after = play("Level3", "[" + rounds + R"(, {"frame": 830, "click": "Ads/Interstitial/CloseButton"}])", 900);
    EXPECT_EQ(historyCount(after, "interstitial", "shown"), 1);
    EXPECT_EQ(historyCount(after, "interstitial", "closed"), 1);
    EXPECT_EQ(after["scene"]["name"], "Level3");
    EXPECT_EQ(after["flags"]["GameIsOver"], false) << "closing the ad lets the restart go on";
}

TEST_F(LevelProgram, PausingALevelShowsItsBannerTopRight) {
    auto dump = play("Level3", R"([{"frame": 70, "click": "Canvas/PauseButton"}])", 100);
    const auto& banner = dump["ads"]["banners"][0];
    EXPECT_EQ(banner["unit"], "house-banner-level");
    EXPECT_EQ(banner["shown"], true);
    EXPECT_EQ(banner["rect"], (nlohmann::json{1120.0, 360.0, 160.0, 360.0}));
}

TEST_F(LevelProgram, AScriptDecidesTheScriptedAdsOutcomes) {
    // The rewarded ad fails to load while the game-over panel shows; the interstitial loads.
    auto dump = play("Level2", R"([
        {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
        {"frame": 420, "ad": "failedToLoad", "format": "rewarded"},
        {"frame": 421, "ad": "loaded", "format": "interstitial"},
        {"frame": 422, "ad": "closed", "format": "interstitial"}])",
                     430, R"({"adProvider": "scripted"})");
    const std::string skip = "Canvas/GameOverPanel/Card/SkipLevel/SkipLevelButton";
    EXPECT_EQ(object(dump, skip + "/Status")["text"], "Unavailable");
    EXPECT_EQ(object(dump, skip)["interactable"], false);
    EXPECT_EQ(dump["ads"]["interstitials"][0]["state"], "loaded");
    EXPECT_EQ(dump["ads"]["banners"][0]["state"], "loading") << "undecided loads wait";
    EXPECT_NE(std::find(dump["log"].begin(), dump["log"].end(),
                        "input script: frame 422: no scripted ad waits for that outcome"),
              dump["log"].end());
}
